#!/usr/bin/env bash
# End to end: at 1 mm steps every row of the list is one line on screen (none breaks before its
# unit), and a window made larger gives the list the extra room while the picture keeps its size
# at the list's right. With no window manager on the display, the window is made larger by
# xdotool, as a window manager would do on maximising.
set -euo pipefail
program=$1 out=$2
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
use_x_display

# Design bounds (left top width height).
list=(305 40 160 388)

# Checks that every line of text inside the list (design bounds, shifted right by $2 and made
# taller by $3) is a whole row: it starts at the list's left margin and is as wide as a row with
# a depth and its unit (a broken-off "mm" alone is a third as wide).
expect_whole_rows() {
  local image=$1 wider=${2:-0} taller=${3:-0} top=$menu lines=0 first last left right
  # Inside the frame, left of the vertical scroll bar and above the horizontal one.
  while read -r first last left right; do
    lines=$((lines + 1))
    [ "$left" -le 8 ] || fail "line $lines of the list starts at x $left: a broken row? (see $image)"
    [ $((right - left)) -ge 90 ] || fail "line $lines of the list is $((right - left + 1)) px wide: a broken row (see $image)"
  done < <(text_lines "$image" $((list[0] + 3)) $((top + list[1] + 3)) \
             $((list[2] + wider - 24)) $((list[3] + taller - 24)))
  [ "$lines" -ge 18 ] || fail "only $lines lines of text in the list (see $image)"
  echo "$lines whole rows"
}

start_program "$program"
window=$(wait_for_window)
focus_window "$window"
# The menu bar's height, while the client area has the design's height.
menu=$(client_top "$window")

step "表示 > 1 mm (Alt+V, M): every row on screen is one line"
xdotool key alt+v
sleep 0.3
xdotool key m
sleep 0.5
rows=$(copy_control_text "$window" "${list[@]}")
[ "$(printf '%s\n' "$rows" | wc -l)" = 127 ] || fail "not 127 rows at 1 mm: $(printf '%s\n' "$rows" | head -3)"
# The selection the copy left goes, so that the rows show as they are.
xdotool key ctrl+Home
sleep 0.3
import -window "$window" "$out/step-1mm.png"
expect_whole_rows "$out/step-1mm.png"

step "a window of 1280 x 800 gives the list the extra room; the picture stays at its right"
xdotool windowsize --sync "$window" 1280 800 || xdotool windowsize "$window" 1280 800
sleep 0.8
import -window "$window" "$out/large.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 1280 ] || fail "the window is $WIDTH wide, not 1280"
wider=$((1280 - 666))
taller=$((800 - 442 - $menu))
# The picture: as it was, pixel for pixel, moved right by the extra width.
convert "$out/large.png" -crop 105x388+$((512 + wider))+$((40 + $menu)) +repage \
  "$out/picture-large.png"
convert "$out/step-1mm.png" -crop 105x388+512+$((40 + $menu)) +repage \
  "$out/picture-design.png"
differing=$(compare -metric AE "$out/picture-large.png" "$out/picture-design.png" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "the picture changed in $differing pixels when it moved (see $out)"
# The list's white reaches into what was the picture's place, and down to the new bottom.
white() {
  [ "$(convert "$out/large.png" -format "%[pixel:p{$1,$(($2 + $menu))}]" info:)" = "white" ] ||
    [ "$(convert "$out/large.png" -format "%[pixel:p{$1,$(($2 + $menu))}]" info:)" = "srgb(255,255,255)" ]
}
white $((465 + wider - 30)) 20 && fail "the list reaches above its place"
white $((465 + wider - 30)) 300 || fail "the list does not reach $((465 + wider - 30)) px across (see $out/large.png)"
white 320 $((428 + taller - 30)) || fail "the list does not reach down the taller window (see $out/large.png)"
expect_whole_rows "$out/large.png" "$wider" "$taller"

step "終了, where it stood, asks about the changed step; 保存しない ends the program with code 0"
xdotool mousemove --window "$window" $((160 + 123 / 2)) $((menu + 347 + 81 / 2)) click 1
answer_question dont_save
expect_exit 5 0
echo "e2e passed"
