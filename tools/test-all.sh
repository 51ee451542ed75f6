#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DOVARO_BUILD_DIR:-$root/build}"
"$root/tools/setup.sh"
# The benchmarks' baseline programs, unless the benchmarks are left out.
case " $* " in
  *" -DDOVARO_BENCHMARKS=OFF "*) ;;
  *) "$root/tools/setup-bench.sh" ;;
esac
"$root/tools/build.sh" "$build" "$@"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
