#!/usr/bin/env bash
# Installs the Debian 12 packages Tarvok needs (as root, or via sudo): `deps.sh run` what building
# and running need, `deps.sh test` (the default) those and what the tests need.
set -euo pipefail

# What building and running need (scripts/run.sh) ...
RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # toml++, header-only: the design files and the settings
  libtomlplusplus-dev
  # Japanese texts of Qt's own dialogs and menus
  qt6-translations-l10n
  # fonts the window uses: Tahoma (Wine's), IPA Mincho and Gothic for Japanese
  fontconfig fonts-wine fonts-ipafont-mincho fonts-ipafont-gothic
)
# ... and what the tests add (scripts/test.sh, CI).
TEST_PACKAGES=(
  git
  # tests, benchmarks, formatting, fuzzing
  libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
  # running under a virtual display, driving and looking at it
  xvfb xauth xdotool xclip x11-utils imagemagick
  # printing checks, Windows resource checks, desktop metadata and file type checks
  poppler-utils binutils-mingw-w64-x86-64 libxml2-utils appstream desktop-file-utils
  shared-mime-info
  python3 time
)

case "${1:-test}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: deps.sh [run|test]" >&2; exit 2 ;;
esac

source "$(dirname "$0")/apt-install.sh"
apt_install deps.sh "${PACKAGES[@]}"
