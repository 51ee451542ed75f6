#!/usr/bin/env bash
# Installs the programs the benchmarks compare against (pcal, ps2pdf and
# ghostscript), if any is missing. The main job does not need them.
set -euo pipefail
"$(dirname "$0")/install-packages.sh" pcal ghostscript
