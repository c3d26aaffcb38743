# Sourced by the Wine end-to-end scripts: the Linux end-to-end helpers (tests/e2e/lib.sh), with
# the program started through Wine in the test prefix, and clicks placed in the client area of
# the frame Wine draws itself (no window manager on Xvfb).
# Needs: $program (Tarvok.exe), $prefix (the Wine prefix folder) and $out set by the caller.
here_wine=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here_wine/../../e2e/lib.sh"
source "$here_wine/../../../scripts/wine-env.sh"

use_wine_display() {
  use_x_display
  wine_prefix "$prefix"
}

# The design's client size, at the 96 dots per inch of the test display.
client_width=666 client_height=442

start_program() {
  wine "$@" >"$out/program.log" 2>&1 &
  program_pid=$!
}

# The client area's corner inside the X window: the frame is as wide at both sides and at the
# bottom, and the title bar and the menu bar take the rest at the top.
client_origin() {
  local window=$1 width height
  eval "$(xdotool getwindowgeometry --shell "$window")"
  width=$WIDTH height=$HEIGHT
  border=$(((width - client_width) / 2))
  caption=$((height - client_height - border))
}

click_control() {
  local window=$1 left=$2 top=$3 width=$4 height=$5
  client_origin "$window"
  xdotool mousemove --window "$window" $((border + left + width / 2)) \
    $((caption + top + height / 2)) click 1
}

# The close box at the title bar's right end, for a window whose client area is $2 wide (the
# design's by default); the title bar lies above any menu bar.
click_close_box() {
  local window=$1 width=${2:-$client_width} frame
  eval "$(xdotool getwindowgeometry --shell "$window")"
  frame=$(((WIDTH - width) / 2))
  xdotool mousemove --window "$window" $((WIDTH - frame - 11)) $((frame + 9)) click 1
}

# Copies a control's text and drops the carriage returns a multi-line edit control keeps.
copy_text() {
  copy_control_text "$@" | tr -d '\r'
}

# Checks that the text of message box $1 breaks before no lone last character: every line of
# text right of its icon and above its button is at least four full-width characters wide.
# The lines are measured on a screenshot ($2), as they are drawn.
expect_no_short_message_line() {
  local box=$1 image=$2 lines=0 first last left right
  import -window "$box" "$image"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  # Below the title bar Wine draws, right of the 32 px icon, above the OK button.
  while read -r first last left right; do
    lines=$((lines + 1))
    [ $((right - left + 1)) -ge 48 ] ||
      fail "line $lines of the message is $((right - left + 1)) px wide: a lone character (see $image)"
  done < <(text_lines "$image" 56 24 $((WIDTH - 64)) $((HEIGHT - 24 - 40)))
  [ "$lines" -ge 1 ] || fail "no text found in the message (see $image)"
  echo "$lines lines, none short"
}

# Checks that the first item of the menu just opened keeps a gap of at least 5 px between its
# text and its shortcut (印刷(P)...  Ctrl+P), on a screenshot ($1). The item is read unselected:
# the selection is moved to the next one first. The menu is the small untitled window Wine shows.
expect_shortcut_apart() {
  local image=$1 gap=0 previous="" columns popup="" id
  xdotool key Down
  sleep 0.3
  for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -lt 400 ] && popup=$id && break
  done
  [ -n "$popup" ] || fail "no menu window is open"
  import -window "$popup" "$image"
  # The item's row inside the menu's frame: the columns with ink, left to right.
  columns=$(convert "$image" -crop "$((WIDTH - 6))x14+3+4" +repage -colorspace gray \
    -threshold 50% -negate -scale "$((WIDTH - 6))x1!" -threshold 0 -compress none pbm:- |
    tail -n +3 | tr -s ' \n' '\n\n' | grep -n '^0$' | cut -d: -f1)
  for column in $columns; do
    [ -n "$previous" ] && [ $((column - previous - 1)) -gt "$gap" ] && gap=$((column - previous - 1))
    previous=$column
  done
  xdotool key Escape Escape
  [ "$gap" -ge 5 ] || fail "the widest gap in the menu item is $gap px: its shortcut runs into its text (see $image)"
  echo "shortcut $gap px apart"
}
