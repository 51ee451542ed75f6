#!/usr/bin/env bash
# Installs the programs the benchmarks compare against (pcal, ps2pdf and
# ghostscript), if any is missing. The main job does not need them.
set -euo pipefail
packages=(pcal ghostscript)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  # Debian's packages, installed as root: directly, or through sudo.
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "$(basename "$0"): cannot install ${missing[*]}: apt-get is missing (the set-up expects Debian 12)" >&2
    exit 1
  fi
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "$(basename "$0"): installing ${missing[*]} needs root: run it as root, or install sudo" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
