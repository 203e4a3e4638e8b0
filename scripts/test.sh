#!/usr/bin/env bash
# Configures, builds and runs every test through ctest.
#   scripts/test.sh              the normal build, in build/
#   scripts/test.sh --sanitize   the same tests under AddressSanitizer and UBSan, in build-sanitize/
#   scripts/test.sh --tsan       the same tests under ThreadSanitizer, in build-tsan/
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${1:-}" == "--sanitize" ]]; then
  build_dir=build-sanitize
  cmake_args+=(-DQUORVANE_SANITIZE=ON -DQUORVANE_BUILD_BENCHMARKS=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
elif [[ "${1:-}" == "--tsan" ]]; then
  build_dir=build-tsan
  cmake_args+=(-DQUORVANE_TSAN=ON -DQUORVANE_BUILD_BENCHMARKS=OFF)
  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
fi

cmake -S . -B "$build_dir" "${cmake_args[@]}"
cmake --build "$build_dir" --parallel "$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 300
