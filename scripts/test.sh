#!/usr/bin/env bash
# Configures, builds and runs every test through ctest.
#   scripts/test.sh              the normal build, in build/; then installs it into a temporary
#                                prefix and builds and runs the host programs of
#                                tests/consumers/ against it (find_package, pkg-config) and
#                                against this checkout (add_subdirectory)
#   scripts/test.sh --sanitize   the same tests under AddressSanitizer and UBSan, in build-sanitize/
#   scripts/test.sh --tsan       the same tests under ThreadSanitizer, in build-tsan/
# CMAKE_BUILD_PARALLEL_LEVEL, when set, limits the jobs of every build and of ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
# Line tables only: backtraces and sanitizer reports keep their file and line, while the build
# takes about a third less time and a quarter of the disk that full debug information needs.
cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# With a compiler cache, paths in the compile commands are taken relative to the checkout and the
# build directory is left out of the cache's key, so that the add_subdirectory host below finds the
# libraries' objects this build made. That only changes the directory the objects' line tables
# name, from which the same relative paths lead to the same sources.
have_ccache=false
if command -v ccache >/dev/null; then
  have_ccache=true
  cmake_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
fi
if [[ "${1:-}" == "--sanitize" ]]; then
  build_dir=build-sanitize
  cmake_args+=(-DQUORVANE_SANITIZE=ON -DQUORVANE_BUILD_BENCHMARKS=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
elif [[ "${1:-}" == "--tsan" ]]; then
  build_dir=build-tsan
  cmake_args+=(-DQUORVANE_TSAN=ON -DQUORVANE_BUILD_BENCHMARKS=OFF)
  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan-suppressions.txt ${TSAN_OPTIONS:-}"
fi

jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# No sub-folder of a library includes from one above it.
scripts/check-layers.sh

cmake -S . -B "$build_dir" "${cmake_args[@]}"
cmake --build "$build_dir" --parallel "$jobs"
# ctest counts a skipped test as passed: say how many there were.
ctest_log="$build_dir/ctest-output.log"
ctest_status=0
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300 | tee "$ctest_log" ||
  ctest_status=$?
echo "skipped tests: $(grep -c -- '\*\*\*Skipped' "$ctest_log" || true)"
((ctest_status == 0)) || exit "$ctest_status"

[[ "$build_dir" == build ]] || exit 0

# The ways a host takes the SDK in.
consumer_args=(-G Ninja)
if $have_ccache; then
  consumer_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

echo "== find_package consumer"
cmake -S tests/consumers/installed -B "$prefix/consumer" "${consumer_args[@]}" \
  -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$prefix/consumer" --parallel "$jobs"
"$prefix/consumer/quorvane_consumer"

echo "== pkg-config consumer"
export PKG_CONFIG_PATH="$(dirname "$(find "$prefix" -name QuorvaneSDK.pc)")"
# shellcheck disable=SC2046  # the flags are words
c++ -o "$prefix/pkgconfig_consumer" tests/consumers/pkgconfig/PkgConfigMain.cpp \
  $(pkg-config --cflags --libs QuorvaneSDK)
"$prefix/pkgconfig_consumer"

echo "== add_subdirectory consumer"
# This host builds the libraries a second time. With the compiler cache it does so beside build/
# and with its flags, so that their objects are the cache's. Without a cache it builds them
# without optimisation or debug information, which compiles fastest.
subdirectory_dir=build-subdirectory-consumer
if $have_ccache; then
  cmake -S tests/consumers/subdirectory -B "$subdirectory_dir" "${cmake_args[@]}"
else
  cmake -S tests/consumers/subdirectory -B "$subdirectory_dir" -G Ninja -DCMAKE_BUILD_TYPE=
fi
cmake --build "$subdirectory_dir" --parallel "$jobs"
"$subdirectory_dir/quorvane_consumer"
