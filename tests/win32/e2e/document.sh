#!/usr/bin/env bash
# End to end under Wine: the design as a document through the Win32 common dialogs, answered by
# typing a path. Save as under a Japanese name with a space (the extension added by the
# dialog), 新規, reopen and get the saved values, then a CSV export read back.
set -euo pipefail
program=$1 prefix=$2 out=$3
rm -rf "$out"
mkdir -p "$out/designs"
source "$(dirname "$0")/lib.sh"
use_wine_display
trap 'stop_xvfb' EXIT
wine_decimal .

plate_radius=(132 123 61 21)
aperture=(132 69 61 21)
exit_button=(160 347 123 81)
folder=$(wine winepath -w "$out/designs" 2>/dev/null | tr -d '\r')
design="$out/designs/補正板 20cm.tarvok"

expect_title() {
  local i title=""
  for i in $(seq 50); do
    title=$(xdotool getwindowname "$1" 2>/dev/null || true)
    [ "$title" = "$2" ] && return 0
    sleep 0.1
  done
  fail "the title is \"$title\", expected \"$2\""
}

# Answers the file dialog titled $1 by typing the path $2 into its name field and Return.
answer_file_dialog() {
  local dialog
  dialog=$(wait_for_window_named "^$1\$")
  focus_window "$dialog"
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 100 -- "$2"
  sleep 0.3
  import -window root "$out/dialog-$3.png"
  xdotool key Return
  wait_for_window_gone "^$1\$"
}

start_program "$program"
window=$(wait_for_window)
focus_window "$window"

step "a plate radius of 14 cm, then 名前を付けて保存 (Ctrl+Shift+S) as 補正板 20cm"
type_into_control "$window" "${plate_radius[@]}" 14
expect_title "$window" "*Tarvok"
xdotool key ctrl+shift+s
answer_file_dialog '名前を付けて保存' "$folder\\補正板 20cm" save
expect_title "$window" "補正板 20cm.tarvok - Tarvok"
[ -f "$design" ] || fail "no file $design: $(ls "$out/designs")"
grep -q '^plate_radius_cm = 14' "$design" || fail "the file lacks the plate radius: $(cat "$design")"

step "新規 (Ctrl+N), then 開く (Ctrl+O) the saved file gives its values back"
focus_window "$window"
xdotool key ctrl+n
expect_title "$window" "Tarvok"
[ "$(copy_text "$window" "${plate_radius[@]}")" = 12.6 ] || fail "新規 left the plate radius"
xdotool key ctrl+o
answer_file_dialog '開く' "$folder\\補正板 20cm.tarvok" open
expect_title "$window" "補正板 20cm.tarvok - Tarvok"
[ "$(copy_text "$window" "${plate_radius[@]}")" = 14 ] || fail "the plate radius did not come back"
[ "$(copy_text "$window" "${aperture[@]}")" = 28 ] || fail "the aperture did not follow the plate"

step "CSV に書き出す (Alt+F, E) writes the 15 rows listed"
focus_window "$window"
xdotool key alt+f
sleep 0.3
xdotool key e
answer_file_dialog 'CSV に書き出す' "$folder\\profile" csv
csv="$out/designs/profile.csv"
# The dialog goes before the program has written the file.
for i in $(seq 50); do [ -f "$csv" ] && break; sleep 0.1; done
[ -f "$csv" ] || fail "no file $csv: $(ls "$out/designs")"
[ "$(head -1 "$csv")" = $'zone_radius_mm,depth_mm,depth_um\r' ] || fail "the header: $(head -1 "$csv")"
[ "$(wc -l <"$csv")" = 16 ] || fail "not 15 rows: $(cat "$csv")"
grep -q $'^140,-0.018' "$csv" || fail "no row at 140 mm: $(cat "$csv")"

step "終了 ends the program with code 0"
click_control "$window" "${exit_button[@]}"
expect_exit 10 0
echo "e2e passed"
