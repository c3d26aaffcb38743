#!/usr/bin/env bash
# End to end: start Tarvok on an X display, compare the picture on screen with the outline
# fixture, click "終了" and expect the process to end with code 0 within a few seconds.
set -euo pipefail
program=$1 fixtures=$2 out=$3
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
use_x_display

start_program "$program"
window=$(wait_for_window)

step "the picture on screen is the outline"
import -window "$window" "$out/window.png"
convert "$out/window.png" -crop 105x388+512+$((40 + $(client_top "$window"))) +repage -colorspace gray -threshold 50% "$out/picture.png"
convert "$fixtures/startup_outline.pbm" -colorspace gray "$out/fixture.png"
differing=$(compare -metric AE "$out/picture.png" "$out/fixture.png" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "picture differs from the fixture in $differing pixels (see $out)"

step "終了 ends the program with code 0"
click_control "$window" 160 347 123 81
expect_exit 5 0
echo "e2e passed"
