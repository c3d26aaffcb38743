#!/usr/bin/env bash
# Installs the Debian 12 packages for the Windows build (TARVOK_DEPS_WINDOWS=build) or for the
# build and its tests under Wine (the default), as root or via sudo.
set -euo pipefail

PACKAGES=(
  cmake ninja-build zip
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  # GoogleTest's sources, compiled by the cross build
  googletest
)
if [ "${TARVOK_DEPS_WINDOWS:-test}" != build ]; then
  PACKAGES+=(
    wine wine64
    # Tahoma (Wine's) and the IPA fonts the prefix maps ＭＳ 明朝 and MS UI Gothic to
    fonts-wine fonts-ipafont-mincho fonts-ipafont-gothic
    xvfb xauth xdotool xclip x11-utils imagemagick python3 time bc
  )
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null; then
  SUDO=(sudo)
else
  echo "deps-windows.sh: run as root, or install sudo, to install: ${PACKAGES[*]}" >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
