#!/usr/bin/env bash
# The Windows build and its tests, on Debian: installs mingw-w64, Wine and the test tools, builds
# the windows preset (Tarvok.exe, the zip and the test programs), makes the Wine prefix, starts a
# virtual display and a wineserver, and runs ctest: the plain tests and the printed page under
# Wine, the exe's resources and imports, and the program end to end under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps-windows.sh
cmake --preset windows ${TARVOK_CMAKE_ARGS:-}
cmake --build --preset windows

source scripts/xvfb.sh
source scripts/wine-env.sh
cleanup() {
  wine_server_stop
  [ -z "${own_xvfb:-}" ] || stop_xvfb
}
trap cleanup EXIT
if [ -n "${TARVOK_E2E_DISPLAY:-}" ]; then
  export DISPLAY=$TARVOK_E2E_DISPLAY
else
  start_xvfb
  own_xvfb=1
  export DISPLAY=$XVFB_DISPLAY TARVOK_E2E_DISPLAY=$XVFB_DISPLAY
fi
wine_prefix "$PWD/build/windows/wine-prefix"
# Started here, outside ctest: a wineserver started inside a test would hold ctest's output pipe.
wine_server_start
ctest --preset windows --no-tests=error
