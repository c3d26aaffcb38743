#!/usr/bin/env bash
# End to end: the design as a document, driven from the keyboard as a user would, the file
# dialogs answered by typing a path. Save as under a Japanese name with a space (the extension
# added), a change brings the "*", 新規 after 保存しない, reopen and get the saved values; the
# question on 終了 (キャンセル keeps the window, 保存しない exits 0); a recent file reopened in a
# new run; CSV written and read back; `Tarvok file.tarvok` starts with that design; a broken file
# gives its message and the start-up design stays.
set -euo pipefail
program=$1 out=$2
rm -rf "$out"
mkdir -p "$out/designs" "$out/config"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
use_x_display
# The settings file (recent files) in the test's own folder, never the user's.
export XDG_CONFIG_HOME=$out/config

plate_radius=(132 123 61 21)
aperture=(132 69 61 21)
list=(305 40 160 388)
exit_button=(160 347 123 81)
design="$out/designs/補正板 20cm.tarvok"

# Waits until the main window's title is exactly $2.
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
  dialog=$(wait_for_window_named "^$1")
  focus_window "$dialog"
  # Qt's dialog selects its proposed name again once it has listed the folder, which takes longer
  # on a busy machine: type only after that.
  sleep 1.5
  focus_window "$dialog"
  xdotool key ctrl+a
  type_text "$2"
  xdotool key Return
  wait_for_window_gone "^$1"
}

# Types $1 slowly: xdotool maps a spare key code to each character outside the keyboard's
# layout, and the program must see each new mapping before the key press that uses it.
type_text() {
  xdotool type --delay 100 -- "$1"
}

field_text() {
  copy_control_text "$window" "$@"
}

start_program "$program"
window=$(wait_for_window)
focus_window "$window"

step "a plate radius of 14 cm, then 名前を付けて保存 (Ctrl+Shift+S) as 補正板 20cm"
type_into_control "$window" "${plate_radius[@]}" 14
expect_title "$window" "*Tarvok"
xdotool key ctrl+shift+s
answer_file_dialog '名前を付けて保存' "$out/designs/補正板 20cm"
expect_title "$window" "補正板 20cm.tarvok - Tarvok"
[ -f "$design" ] || fail "no file $design"
grep -q '^plate_radius_cm = 14' "$design" || fail "the file lacks the plate radius: $(cat "$design")"

step "a typed aperture not yet accepted brings the *"
click_control "$window" "${aperture[@]}"
xdotool key ctrl+a
xdotool type --delay 20 -- 30
expect_title "$window" "*補正板 20cm.tarvok - Tarvok"

step "新規 (Ctrl+N) asks; 保存しない gives the start-up design"
xdotool key ctrl+n
answer_question dont_save
expect_title "$window" "Tarvok"
[ "$(field_text "${plate_radius[@]}")" = 12.6 ] || fail "新規 left the plate radius changed"

step "開く (Ctrl+O) the saved file gives its values back"
focus_window "$window"
xdotool key ctrl+o
answer_file_dialog '開く' "$design"
expect_title "$window" "補正板 20cm.tarvok - Tarvok"
[ "$(field_text "${plate_radius[@]}")" = 14 ] || fail "the plate radius did not come back as 14"
[ "$(field_text "${aperture[@]}")" = 28 ] || fail "the aperture did not follow the plate (28)"
[ "$(field_text "${list[@]}")" = "$(expected_list 14)" ] || fail "the list of the reopened design differs"

step "CSV に書き出す (Alt+F, E) writes the list, read back to the same depths"
focus_window "$window"
xdotool key alt+f
sleep 0.3
xdotool key e
answer_file_dialog 'CSV に書き出す' "$out/designs/profile"
csv="$out/designs/profile.csv"
# The dialog goes before the program has written the file.
for i in $(seq 50); do [ -f "$csv" ] && break; sleep 0.1; done
[ -f "$csv" ] || fail "no file $csv"
python3 - "$csv" <(expected_list 14) <<'PY' || fail "the CSV does not match the list"
import sys
data = open(sys.argv[1], "rb").read().decode("utf-8")
assert data.endswith("\r\n"), "no CRLF at the end"
lines = data.split("\r\n")[:-1]
assert lines[0] == "zone_radius_mm,depth_mm,depth_um", lines[0]
listed = [l.split(" : ") for l in open(sys.argv[2]).read().splitlines()]
assert len(lines) - 1 == len(listed), (len(lines), len(listed))
for line, (radius_cm, depth) in zip(lines[1:], listed):
    r, mm, um = line.split(",")
    assert float(r) == int(radius_cm) * 10, (line, radius_cm)
    # The list rounds to 10 nm, the file to 1 nm: they agree within the two half-steps.
    assert abs(float(mm) - float(depth.split()[0])) <= 0.5e-5 + 0.5e-6, (line, depth)
    assert abs(float(mm) * 1000 - float(um)) < 0.0006, line
PY

step "終了 with a change: キャンセル keeps the window, 保存しない exits 0"
type_into_control "$window" "${plate_radius[@]}" 11
expect_title "$window" "*補正板 20cm.tarvok - Tarvok"
focus_window "$window"
xdotool key alt+f
sleep 0.3
xdotool key x
answer_question cancel
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "キャンセル ended the program"
expect_title "$window" "*補正板 20cm.tarvok - Tarvok"
click_control "$window" "${exit_button[@]}"
answer_question dont_save
expect_exit 5 0

step "a new run: 最近使ったファイル (Alt+F, R, 1) reopens the design"
start_program "$program"
window=$(wait_for_window)
focus_window "$window"
xdotool key alt+f
sleep 0.3
xdotool key r
sleep 0.3
xdotool key 1
expect_title "$window" "補正板 20cm.tarvok - Tarvok"
[ "$(field_text "${plate_radius[@]}")" = 14 ] || fail "the recent file did not give 14"
import -window root "$out/recent.png"
click_control "$window" "${exit_button[@]}"
expect_exit 5 0

step "Tarvok \"補正板 20cm.tarvok\" starts with that design"
start_program "$program" -ignored "$design" "$out/designs/profile.csv"
window=$(wait_for_window_named '^補正板 20cm.tarvok - Tarvok$')
focus_window "$window"
[ "$(field_text "${plate_radius[@]}")" = 14 ] || fail "the design from the command line did not give 14"
click_control "$window" "${exit_button[@]}"
expect_exit 5 0

step "a broken file on the command line: its message, then the start-up design"
printf 'format = = 1\n' >"$out/designs/broken.tarvok"
start_program "$program" "$out/designs/broken.tarvok"
box=$(wait_for_window_named 'ファイルを開く')
sleep 0.3
import -window root "$out/broken-message.png"
focus_window "$box"
xdotool key Return
window=$(wait_for_window)
focus_window "$window"
[ "$(field_text "${plate_radius[@]}")" = 12.6 ] || fail "the start-up design did not stay"
expect_title "$window" "Tarvok"
click_control "$window" "${exit_button[@]}"
expect_exit 5 0
echo "e2e passed"
