#!/usr/bin/env bash
# End to end under Wine: a new plate radius and Return recompute the list (計算 by Enter); letters
# in the field bring up the message box owned by the window, and once it is dismissed the focus
# is back in that field with the refused text selected and the list left as it was; Ctrl+P
# brings up the system's print dialog, and closing it leaves everything as it was; Ctrl+I opens
# the analysis window beside the main one, whose close box hides it and Esc too; バージョン情報 and
# the refusal keep their last character on its line; ファイル > 終了 ends the program while the
# analysis window is open, once the question about the changed design is answered 保存しない.
# The file menu's shortcut stands apart from its item's text.
set -euo pipefail
program=$1 prefix=$2 out=$3
mkdir -p "$out"
source "$(dirname "$0")/lib.sh"
use_wine_display
trap 'wine_decimal .; stop_xvfb' EXIT
wine_decimal .

# Design bounds (left top width height).
aperture=(132 69 61 21)
plate_radius=(132 123 61 21)
list=(305 40 160 388)
exit_button=(160 347 123 81)

start_program "$program"
window=$(wait_for_window)
focus_window "$window"

step "ファイル (Alt+F): 印刷's shortcut stands apart from its text"
xdotool key alt+f
sleep 0.3
expect_shortcut_apart "$out/menu-file.png"
focus_window "$window"

step "a plate radius of 10 cm and Return give eleven rows, 0 to 10"
type_into_control "$window" "${plate_radius[@]}" 10
shown=$(copy_text "$window" "${list[@]}")
printf '%s\n' "$shown" >"$out/list-10.txt"
[ "$shown" = "$(expected_list 10 .)" ] ||
  fail "the list differs: $(diff <(expected_list 10 .) <(echo "$shown"))"
aperture_shown=$(copy_text "$window" "${aperture[@]}")
[ "$aperture_shown" = 20 ] || fail "the aperture shows \"$aperture_shown\", expected 20"

step "letters in the plate radius bring up the message box"
type_into_control "$window" "${plate_radius[@]}" abc
box=$(wait_for_window_named '入力の確認')
sleep 0.3 # let the box paint
import -window root "$out/message-screen.png"
expect_no_short_message_line "$box" "$out/message.png"

step "Return dismisses it; the refused text is selected in the focused field"
dismiss_message "$box"
focus_window "$window"
selected=$(copy_selection)
[ "$selected" = abc ] || fail "the selection after the message is \"$selected\", expected abc"

step "the list is left as it was"
again=$(copy_text "$window" "${list[@]}")
[ "$again" = "$shown" ] || fail "the list changed after refused input: $again"

step "Ctrl+P asks the system for a printer; closing its box prints nothing and changes nothing"
focus_window "$window"
xdotool key ctrl+p
# This Wine prefix has no printer: the print dialog says so in its own box, titled "Print".
print_box=$(wait_for_window_named '^Print$')
focus_window "$print_box"
xdotool key Return
wait_for_window_gone '^Print$'
sleep 0.3
xdotool search --onlyvisible --name '^印刷$' >/dev/null 2>&1 && fail "an error box came up"
again=$(copy_text "$window" "${list[@]}")
[ "$again" = "$shown" ] || fail "the list changed after the print dialog: $again"

step "Ctrl+I opens the analysis window beside the main one; its close box only hides it"
focus_window "$window"
xdotool key ctrl+i
analysis=$(wait_for_window_named '^解析 - Tarvok$')
sleep 0.3
import -window "$analysis" "$out/analysis.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
main_right=$((X + WIDTH))
eval "$(xdotool getwindowgeometry --shell "$analysis")"
[ "$X" -ge "$main_right" ] || fail "the analysis window stands at x $X, over the main window (right edge $main_right)"
click_close_box "$analysis" 520 # the analysis window's design width
wait_for_window_gone '^解析 - Tarvok$'
kill -0 "$program_pid" 2>/dev/null || fail "the program ended with the analysis window"

step "Esc closes the analysis window with the focus in its figures"
focus_window "$window"
xdotool key ctrl+i
analysis=$(wait_for_window_named '^解析 - Tarvok$')
focus_window "$analysis"
xdotool key Tab Tab Tab # 波長, アッベ数, 計算, the figures
xdotool key Escape
wait_for_window_gone '^解析 - Tarvok$'

step "ヘルプ > バージョン情報 (Alt+H, A): its message keeps its last character on its line"
focus_window "$window"
xdotool key alt+h
sleep 0.3
xdotool key a
about=$(wait_for_window_named '^バージョン情報$')
sleep 0.3
expect_no_short_message_line "$about" "$out/about.png"
focus_window "$about"
xdotool key Return
wait_for_window_gone '^バージョン情報$'

step "with the analysis window open again, ファイル > 終了 (Alt+F, X) ends the program with code 0"
focus_window "$window"
xdotool key ctrl+i
wait_for_window_named '^解析 - Tarvok$' >/dev/null
# The analysis window opens beside the main window: a click on the main window's picture makes
# it active again; its menu is reached by its keys.
click_control "$window" 560 200 40 40
xdotool key alt+f
sleep 0.3
xdotool key x

step "the design was changed: the question comes first, and 保存しない ends the program"
box=$(wait_for_window_named '^Tarvok$')
sleep 0.5
import -window root "$out/question.png"
answer_question dont_save
expect_exit 10 0
echo "e2e passed"
