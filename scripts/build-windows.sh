#!/usr/bin/env bash
# Cross-builds Tarvok for 64-bit Windows on Debian 12: installs mingw-w64 (as root, or via sudo)
# and leaves build/windows/app/Tarvok.exe and build/windows/Tarvok-<version>-win64.zip.
# It does not run the tests: scripts/test-windows.sh does, under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
TARVOK_DEPS_WINDOWS=build bash scripts/deps-windows.sh
cmake --preset windows ${TARVOK_CMAKE_ARGS:-}
cmake --build --preset windows --target Tarvok tarvok_windows_zip
ls -l build/windows/app/Tarvok.exe build/windows/Tarvok-*-win64.zip
