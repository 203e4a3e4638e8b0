#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and benchmarks with.
# Idempotent: packages that are already present are skipped.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ca-certificates
  ccache  # scripts/test.sh's add_subdirectory host takes the libraries' objects from its build
  libcurl4-openssl-dev libboost1.81-dev libssl-dev nlohmann-json3-dev zlib1g-dev
  libturbojpeg0-dev libcairo2-dev libfreetype-dev libspdlog-dev libfmt-dev libicu-dev
  libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
  fonts-dejavu-core  # the sans-serif face, regular and bold, that views measure and draw text in
  chromium
  clang-16 libclang-rt-16-dev
  clang-format-16  # scripts/test.sh checks the format with it
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

# Node runs the interop check of our test hub against the official JavaScript client.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "setup: every package is present"
fi

# The official SignalR JavaScript client for the interop check of our test hub (tests/interop),
# and rrweb's player with puppeteer-core, which drives the chromium above, for the replay check
# (tests/replay); each pinned by its lock file.
# Without them those tests skip, so a failed install only warns.
tests_dir="$(cd "$(dirname "$0")/.." && pwd)/tests"
for npm_dir in interop replay; do
  if [ -f "$tests_dir/$npm_dir/package-lock.json" ]; then
    (cd "$tests_dir/$npm_dir" && npm ci --no-audit --no-fund) || echo "setup: npm ci in tests/$npm_dir failed"
  fi
done
