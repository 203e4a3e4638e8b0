#!/usr/bin/env bash
# Builds the demo host program in build/ (configured as scripts/test.sh does) and runs it: a
# narrated co-browse session against local stand-ins of the backend and the customer hub.
#   scripts/demo.sh               run it
#   scripts/demo.sh --out PATH    also write the last frame the agent received, as JPEG, to PATH,
#                                 and beside it user-view.png, what the user saw, and
#                                 session-replay.html, which replays the session
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target quorvane_demo
exec build/demo/quorvane_demo "$@"
