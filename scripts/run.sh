#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Tarvok in release mode and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
cmake --preset release
cmake --build --preset release
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Built build/release/app/Tarvok, but there is no display to open it on." >&2
  echo "Run this in a desktop session, or on a headless machine: xvfb-run -s '-screen 0 1280x800x24' build/release/app/Tarvok" >&2
  exit 1
fi
exec build/release/app/Tarvok
