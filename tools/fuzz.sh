#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) in a configuration of
# their own and runs each one on a copy of its seed corpus for a while:
#   tools/fuzz.sh [BUILD_DIR]     (DOVARO_FUZZ_SECONDS: seconds per target, 10)
# Every tests/fuzz/<name>_fuzzer.cpp is a target; its seeds are in
# tests/fuzz/corpus/<name>/. Fails on the first crash, leak or sanitizer report;
# the input that caused it is kept in BUILD_DIR/fuzz-artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${DOVARO_FUZZ_SECONDS:-10}"
cxx="$(command -v clang++-14 || command -v clang++)"
cc="$(command -v clang-14 || command -v clang)"
"$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOVARO_FUZZ=ON \
      -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# fontconfig's one block per process (drawing pages loads fonts) is not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp}"
for source in "$root"/tests/fuzz/*_fuzzer.cpp; do
  name="$(basename "$source" _fuzzer.cpp)"
  work="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts"
  mkdir -p "$work" "$artifacts"
  echo "fuzzing $name for ${seconds}s"
  # New inputs go to the working corpus; the seeds in the repository are only read.
  "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$name-" "$work" "$root/tests/fuzz/corpus/$name" 2>"$build/fuzz-$name.log" || {
    tail -n 60 "$build/fuzz-$name.log"
    echo "fuzz target $name failed; its input is in $artifacts/" >&2
    exit 1
  }
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$build/fuzz-$name.log" || true
done
