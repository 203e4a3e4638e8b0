#!/usr/bin/env bash
# Configures, builds and runs every test through ctest.
#   scripts/test.sh              the normal build, in build/; then installs it into a temporary
#                                prefix and builds and runs the host programs of
#                                tests/consumers/ against it (find_package, pkg-config) and
#                                against this checkout (add_subdirectory); last it builds the
#                                demo as scripts/demo.sh does, without the tests, and runs it
#   scripts/test.sh --sanitize   the same tests under AddressSanitizer and UBSan, in build-sanitize/
#   scripts/test.sh --tsan       the same tests under ThreadSanitizer, in build-tsan/
# CMAKE_BUILD_PARALLEL_LEVEL, when set, limits the jobs of every build and of ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
# cmake_args, have_ccache and the compiler cache's settings.
source scripts/build-settings.sh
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

# The README's host example is the host program of tests/consumers/ that is built and run below.
diff -u tests/consumers/HostExample.cpp \
  <(awk '/^#+ Host example$/ { section = 1 } section && /^```/ { if (code) exit; code = 1; next } code' README.md) ||
  { echo "README.md: the code under \"Host example\" differs from tests/consumers/HostExample.cpp"; exit 1; }

# No sub-folder of a library includes from one above it.
scripts/check-layers.sh

# The sources are in the house format of .clang-format, as the clang-format that scripts/setup.sh
# installs writes it.
git ls-files -z '*.cpp' '*.h' | xargs -0 -n 64 -P "$jobs" clang-format-16 --dry-run --Werror ||
  { echo "format: run clang-format-16 -i on the files above"; exit 1; }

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
echo "== the README's host example"
timeout 120 "$prefix/consumer/quorvane_host_example"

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

echo "== the demo without the tests"
# What scripts/demo.sh builds and runs: the demo host program with the tests and benchmarks off.
demo_dir=build-demo
cmake -S . -B "$demo_dir" "${cmake_args[@]}" "${demo_cmake_args[@]}"
cmake --build "$demo_dir" --parallel "$jobs" --target quorvane_demo
mkdir -p "$prefix/demo"
"$demo_dir/demo/quorvane_demo" --out "$prefix/demo/last-frame.jpg" >"$prefix/demo.log" ||
  { cat "$prefix/demo.log"; exit 1; }
