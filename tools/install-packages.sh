#!/usr/bin/env bash
# Installs those of the Debian packages named that are missing:
#   tools/install-packages.sh PACKAGE...
set -euo pipefail
missing=()
for p in "$@"; do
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
