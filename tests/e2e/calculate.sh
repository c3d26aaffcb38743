#!/usr/bin/env bash
# End to end: type a plate radius of 10 cm into Tarvok on an X display and read the list back
# through the clipboard; type letters, expect the message window, the field selected and the
# list left alone; paste "12" with a line break as a spreadsheet copies it, expect it accepted;
# letters in the aperture beside a new plate radius bring up the message window; then "終了"
# ends the program with code 0. Last, a start in Persian (fa_IR.UTF-8, "12٫6") and Enter with
# no edit show no message.
set -euo pipefail
program=$1 out=$2
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
use_x_display

# Design bounds (left top width height) of the controls the test uses.
aperture=(132 69 61 21)
plate_radius=(132 123 61 21)
list=(305 40 160 388)
exit_button=(160 347 123 81)

start_program "$program"
window=$(wait_for_window)
focus_window "$window"

step "a plate radius of 10 cm gives eleven rows, 0 to 10"
type_into_control "$window" "${plate_radius[@]}" 10
shown=$(copy_control_text "$window" "${list[@]}")
printf '%s\n' "$shown" >"$out/list-10.txt"
expected=$(expected_list 10)
[ "$(printf '%s\n' "$shown" | wc -l)" = 11 ] || fail "the list has not 11 rows: $shown"
[ "$shown" = "$expected" ] || fail "the list differs from the expected one: $(diff <(echo "$expected") <(echo "$shown"))"
aperture_shown=$(copy_control_text "$window" "${aperture[@]}")
[ "$aperture_shown" = 20 ] || fail "the aperture shows \"$aperture_shown\", expected 20"

step "letters in the plate radius bring up the message window"
type_into_control "$window" "${plate_radius[@]}" abc
box=$(wait_for_window_named '入力の確認')
sleep 0.3 # let the box paint
import -window root "$out/message-screen.png"
import -window "$box" "$out/message.png"
ink=$(convert "$out/message.png" -colorspace gray -threshold 50% -format '%[fx:1-mean]' info:)
awk -v ink="$ink" 'BEGIN { exit !(ink > 0.01) }' || fail "the message window is blank (see $out)"

step "Return dismisses it; the refused text is selected in the focused field"
dismiss_message "$box"
selected=$(copy_selection)
[ "$selected" = abc ] || fail "the selection after the message is \"$selected\", expected abc"

step "the list is left as it was"
again=$(copy_control_text "$window" "${list[@]}")
[ "$again" = "$shown" ] || fail "the list changed after refused input: $again"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"

# Fails if a message window is open. Call it after a copy from the main window: the copy is
# served only once the key presses before it have been handled.
expect_no_message_window() {
  if xdotool search --onlyvisible --name '入力の確認' >/dev/null 2>&1; then
    import -window root "$out/unexpected-message.png" || true
    fail "a message window appeared: $1 (see $out)"
  fi
}

step "a pasted 12 with a line break is accepted"
# xclip serves the clipboard until the next copy takes it over.
printf '12\n' | xclip -selection clipboard -i >/dev/null 2>&1
click_control "$window" "${plate_radius[@]}"
xdotool key ctrl+a ctrl+v Return
shown=$(copy_control_text "$window" "${list[@]}")
expect_no_message_window "after a pasted 12 with a line break"
expected=$(expected_list 12)
[ "$shown" = "$expected" ] || fail "the list for 12 differs: $(diff <(echo "$expected") <(echo "$shown"))"
aperture_shown=$(copy_control_text "$window" "${aperture[@]}")
[ "$aperture_shown" = 24 ] || fail "the aperture shows \"$aperture_shown\", expected 24 (2H)"

step "aperture abc together with a new plate radius brings up the message window"
click_control "$window" "${aperture[@]}"
xdotool key ctrl+a
xdotool type --delay 20 -- abc
type_into_control "$window" "${plate_radius[@]}" 10
box=$(wait_for_window_named '入力の確認')
dismiss_message "$box"
selected=$(copy_selection)
[ "$selected" = abc ] || fail "the selection after the message is \"$selected\", expected abc in the aperture"
again=$(copy_control_text "$window" "${list[@]}")
[ "$again" = "$shown" ] || fail "the list changed after the refused aperture: $again"

step "終了 asks about the changed design; 保存しない ends the program with code 0"
click_control "$window" "${exit_button[@]}"
answer_question dont_save
expect_exit 5 0

step "a start in fa_IR.UTF-8 followed by Enter gives no message"
# Qt takes the Persian separator from LC_ALL itself; glibc need not know the locale.
LC_ALL=fa_IR.UTF-8 "$program" >"$out/program-fa.log" 2>&1 &
program_pid=$!
window=$(wait_for_window)
focus_window "$window"
plate=$(copy_control_text "$window" "${plate_radius[@]}")
[ "$plate" = "12٫6" ] || fail "the plate radius shows \"$plate\" in Persian, expected 12٫6"
xdotool key Return
shown=$(copy_control_text "$window" "${list[@]}")
expect_no_message_window "Enter in Persian with no edit"
row=$(printf '%s\n' "$shown" | sed -n 2p)
[ "$row" = "1 : -0٫00083 mm" ] || fail "row 1 in Persian is \"$row\""
click_control "$window" "${exit_button[@]}"
expect_exit 5 0
echo "e2e passed"
