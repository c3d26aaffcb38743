#!/usr/bin/env bash
# Installs the Debian 12 packages for the Windows build (TARVOK_DEPS_WINDOWS=build) or for the
# build and its tests under Wine (the default), as root or via sudo.
set -euo pipefail

PACKAGES=(
  cmake ninja-build zip
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  # GoogleTest's sources, compiled by the cross build
  googletest
  # toml++'s headers, copied into the cross build (cmake/TomlPlusPlus.cmake)
  libtomlplusplus-dev
)
if [ "${TARVOK_DEPS_WINDOWS:-test}" != build ]; then
  PACKAGES+=(
    wine wine64
    # Tahoma (Wine's) and the IPA fonts the prefix maps ＭＳ 明朝 and MS UI Gothic to
    fonts-wine fonts-ipafont-mincho fonts-ipafont-gothic
    xvfb xauth xdotool xclip x11-utils imagemagick python3 time bc
  )
fi

source "$(dirname "$0")/apt-install.sh"
apt_install deps-windows.sh "${PACKAGES[@]}"
