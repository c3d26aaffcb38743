#!/usr/bin/env bash
# End to end under Wine: Tarvok.exe's start-up texts (five fields, the 14 list lines) read back
# through the clipboard with a "." and then a "," decimal separator in the user's settings; the
# picture on screen against the outline fixture, also at 144 dots per inch, where the window is
# laid out half as large again and the outline keeps its bitmap pixels, one per device pixel;
# options on the command line (arguments beginning with "-") make no difference; 終了 and the close box both end it with code 0.
set -euo pipefail
program=$1 prefix=$2 fixtures=$3 out=$4
mkdir -p "$out"
source "$(dirname "$0")/lib.sh"
use_wine_display
trap 'wine_decimal .; wine_dpi 96; stop_xvfb' EXIT

# Design bounds (left top width height).
fields=("132 69 61 21" "132 96 61 21" "132 123 61 21" "132 150 61 21" "128 221 65 21")
list=(305 40 160 388)
exit_button=(160 347 123 81)

check_startup_texts() {
  local separator=$1 window=$2 expected shown i
  expected=("25${separator}2" 100 "12${separator}6" "1${separator}1" "1${separator}52")
  for i in 0 1 2 3 4; do
    # shellcheck disable=SC2086
    shown=$(copy_text "$window" ${fields[$i]})
    [ "$shown" = "${expected[$i]}" ] || fail "field $i shows \"$shown\", expected \"${expected[$i]}\""
  done
  shown=$(copy_text "$window" "${list[@]}")
  printf '%s\n' "$shown" >"$out/list-$separator.txt"
  [ "$shown" = "$(expected_list 12.6 "$separator")" ] ||
    fail "the list differs: $(diff <(expected_list 12.6 "$separator") <(echo "$shown"))"
}

step "start-up texts with the decimal separator \".\" (options are ignored)"
wine_decimal .
start_program "$program" --plate-radius=5 -n
window=$(wait_for_window)
focus_window "$window"
check_startup_texts . "$window"

# Compares the picture, width x height device pixels at client (left, top), with the outline
# fixture (105 x 388) in its top-left corner on white.
check_picture() {
  local window=$1 left=$2 top=$3 size=$4 name=$5 differing
  # Away from the picture, whose tooltip would cover part of it.
  xdotool mousemove 1270 790
  client_origin "$window"
  import -window "$window" "$out/window-$name.png"
  convert "$out/window-$name.png" -crop "$size+$((border + left))+$((caption + top))" +repage \
    -colorspace gray -threshold 50% "$out/picture-$name.png"
  convert "$fixtures/startup_outline.pbm" -colorspace gray -background white -gravity northwest \
    -extent "$size" "$out/fixture-$name.png"
  differing=$(compare -metric AE "$out/picture-$name.png" "$out/fixture-$name.png" null: 2>&1 ||
    true)
  [ "$differing" = "0" ] || fail "the picture differs from the fixture in $differing pixels (see $out)"
}

step "the picture on screen is the outline, pixel for pixel"
check_picture "$window" 512 40 105x388 96dpi

step "終了 ends the program with code 0"
click_control "$window" "${exit_button[@]}"
expect_exit 10 0

step "start-up texts with the decimal separator \",\""
wine_decimal ,
start_program "$program"
window=$(wait_for_window)
focus_window "$window"
check_startup_texts , "$window"

step "the close box ends the program with code 0"
click_close_box "$window"
expect_exit 10 0

step "at 144 dpi the controls lie half as far again; the bitmap is the picture's device size"
wine_decimal .
wine_dpi 144
start_program "$program"
window=$(wait_for_window)
client_width=999 client_height=663
check_picture "$window" 768 60 158x582 144dpi
click_control "$window" 240 521 185 122 # 終了, at 144 dpi
expect_exit 10 0
echo "e2e passed"
