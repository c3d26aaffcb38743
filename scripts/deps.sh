#!/usr/bin/env bash
# Installs the Debian 12 packages Tarvok needs (as root, or via sudo): `deps.sh run` what building
# and running need, `deps.sh test` (the default) those and what the tests need.
set -euo pipefail

# What building and running need (scripts/run.sh) ...
RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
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
  # printing checks, Windows resource checks, desktop metadata checks
  poppler-utils binutils-mingw-w64-x86-64 libxml2-utils appstream desktop-file-utils
  python3 time
)

case "${1:-test}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: deps.sh [run|test]" >&2; exit 2 ;;
esac

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null; then
  SUDO=(sudo)
else
  echo "deps.sh: run as root, or install sudo, to install: ${PACKAGES[*]}" >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
