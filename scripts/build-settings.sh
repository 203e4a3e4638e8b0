# Sourced by scripts/test.sh and scripts/demo.sh: the CMake arguments every build of theirs shares.
# Line tables only: backtraces and sanitizer reports keep their file and line, while the build
# takes about a third less time and a quarter of the disk that full debug information needs.
cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# With a compiler cache, paths in the compile commands are taken relative to the checkout and the
# build directory is left out of the cache's key, so that builds in other directories (the demo's,
# the add_subdirectory host of scripts/test.sh) find the objects that build/ made. That only
# changes the directory the objects' line tables name, from which the same relative paths lead to
# the same sources.
have_ccache=false
if command -v ccache >/dev/null; then
  have_ccache=true
  cmake_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
fi
# The demo alone: no tests, no benchmarks.
demo_cmake_args=(-DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCHMARKS=OFF -DQUORVANE_BUILD_DEMO=ON)
