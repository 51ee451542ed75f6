#!/usr/bin/env bash
# Configures and builds into a build folder: tools/build.sh [BUILD_DIR] [cmake options...]
# DOVARO_TARGETS (names separated by spaces) builds only those targets. The
# jobs run in parallel are bounded by the cores and by the memory available
# (a compile of the larger sources takes up to about 600 MB).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
jobs="$(nproc)"
available_kb="$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)"
if [ -n "$available_kb" ]; then
  by_memory=$(( available_kb / (800 * 1024) ))
  [ "$by_memory" -lt 1 ] && by_memory=1
  [ "$by_memory" -lt "$jobs" ] && jobs="$by_memory"
fi
targets=()
for t in ${DOVARO_TARGETS:-}; do
  targets+=(--target "$t")
done
cmake --build "$build" --parallel "$jobs" "${targets[@]}"
