#!/usr/bin/env bash
# Builds the demo host program in build-demo/ (with the flags of scripts/test.sh, tests and
# benchmarks off) and runs it: a narrated co-browse session against local stand-ins of the backend
# and the customer hub.
#   scripts/demo.sh               run it
#   scripts/demo.sh --out PATH    also write the last frame the agent received, as JPEG, to PATH,
#                                 and beside it user-view.png, what the user saw, and
#                                 session-replay.html, which replays the session
set -euo pipefail
cd "$(dirname "$0")/.."

# cmake_args, demo_cmake_args and the compiler cache's settings.
source scripts/build-settings.sh
cmake -S . -B build-demo "${cmake_args[@]}" "${demo_cmake_args[@]}"
cmake --build build-demo --target quorvane_demo
exec build-demo/demo/quorvane_demo "$@"
