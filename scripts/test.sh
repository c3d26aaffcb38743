#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Tarvok with its tests and runs them all
# (unit tests, window tests offscreen, and the real program under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
cmake --preset dev ${TARVOK_CMAKE_ARGS:-}
cmake --build --preset dev
ctest --preset dev --no-tests=error
