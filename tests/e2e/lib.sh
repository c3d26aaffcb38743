# Sourced by the end-to-end scripts: start the program, find its window, click, expect an exit.
# The display CI started (TARVOK_E2E_DISPLAY), or a virtual one of our own; the program runs on
# X in the C locale whatever the caller's environment says.
use_x_display() {
  source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
  if [ -n "${TARVOK_E2E_DISPLAY:-}" ]; then
    export DISPLAY=$TARVOK_E2E_DISPLAY
  else
    start_xvfb
    trap stop_xvfb EXIT
    export DISPLAY=$XVFB_DISPLAY
  fi
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  export LC_ALL=C.UTF-8
}

step() { echo "--- $*"; }
fail() { echo "FAIL: $*" >&2; [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null; exit 1; }

start_program() {
  "$@" >"$out/program.log" 2>&1 &
  program_pid=$!
}

wait_for_window() {
  local id i
  for i in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Tarvok$' 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then
      sleep 0.3 # let the first paint land
      echo "$id"
      return 0
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before showing its window: $(cat "$out/program.log")"
    sleep 0.1
  done
  fail "no window appeared"
}

# How far the client area lies below the window's top: the menu bar's height. The client area
# has the design's height (442), so it is the rest of the window.
client_top() {
  local height
  height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
  echo $((height - 442))
}

# Clicks the middle of a control given by its design bounds (left top width height).
click_control() {
  local window=$1 left=$2 top=$3 width=$4 height=$5
  xdotool mousemove --window "$window" $((left + width / 2)) $(($(client_top "$window") + top + height / 2)) click 1
}

expect_exit() {
  local seconds=$1 expected=$2 i code
  for i in $(seq $((seconds * 10))); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      code=0
      wait "$program_pid" || code=$?
      [ "$code" = "$expected" ] || fail "exit code $code, expected $expected"
      program_pid=""
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end within $seconds s"
}

# Makes a window the keyboard focus: with no window manager nobody else does.
focus_window() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
}

# Replaces a field's text (design bounds) as a user does: click, select all, type, Return.
type_into_control() {
  local window=$1 left=$2 top=$3 width=$4 height=$5 text=$6
  click_control "$window" "$left" "$top" "$width" "$height"
  xdotool key ctrl+a
  [ -z "$text" ] || xdotool type --delay 20 -- "$text"
  xdotool key Return
}

# Puts a marker on the clipboard, so that a copy that did not happen cannot pass for one.
mark_clipboard() {
  printf '%s' '<nothing copied>' | xclip -loops 1 -selection clipboard -i
}

# Waits until the clipboard holds something other than the marker and prints it. The program
# serves its own clipboard, so it must still run.
read_clipboard() {
  local i text
  for i in $(seq 50); do
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    if [ -n "$text" ] && [ "$text" != '<nothing copied>' ]; then
      printf '%s\n' "$text"
      return 0
    fi
    sleep 0.1
  done
  fail "nothing was copied to the clipboard"
}

# Copies what is selected where the keyboard focus is: presses the keys $@ (if any), then
# ctrl+c, and prints what reached the clipboard.
copy_selection() {
  mark_clipboard
  xdotool key "$@" ctrl+c
  read_clipboard
}

# Copies all the text of a control (design bounds) by click, ctrl+a, ctrl+c; prints it.
copy_control_text() {
  local window=$1 left=$2 top=$3 width=$4 height=$5
  mark_clipboard
  click_control "$window" "$left" "$top" "$width" "$height"
  xdotool key ctrl+a ctrl+c
  read_clipboard
}

# Waits for a visible window whose title contains $1 and prints its id.
wait_for_window_named() {
  local id i
  for i in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled \"$1\" appeared"
}

# Waits until no visible window's title contains $1.
wait_for_window_gone() {
  local i
  for i in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window titled \"$1\" stayed open"
}

# Answers the unsaved-changes question 「変更を保存しますか？」 (a window titled "Tarvok" while
# the main window's title begins with "*"): dont_save (Tab to 保存しない, Space), cancel (Escape)
# or save (Return on the default 保存).
answer_question() {
  local box
  box=$(wait_for_window_named '^Tarvok$')
  focus_window "$box"
  sleep 0.2
  case $1 in
    dont_save) xdotool key Tab space ;;
    cancel) xdotool key Escape ;;
    save) xdotool key Return ;;
  esac
}

# Dismisses the message window $1 ("入力の確認") by Return and waits until it has gone.
dismiss_message() {
  focus_window "$1"
  xdotool key Return
  wait_for_window_gone '入力の確認'
}

# The list for plate radius H = $1 (k = 1.1, n = 1.52, R = 100 cm), worked out exactly with
# fractions, with the decimal separator $2 ("." by default): depth = (i^4 - k H^2 i^2) /
# (4 (n - 1) R^3) cm, shown in mm to 5 decimals, half away from zero.
expected_list() {
  python3 - "$1" "${2:-.}" <<'PY'
import sys
from fractions import Fraction

H = Fraction(sys.argv[1])
k, n, R = Fraction(11, 10), Fraction(152, 100), 100
for i in range(int(H + Fraction(1, 2)) + 1):
    mm = (i**4 - k * H * H * i * i) / (4 * (n - 1) * R**3) * 10
    units = int(abs(mm) * 10**5 + Fraction(1, 2))
    sign = "-" if mm < 0 else ""
    print(f"{i} : {sign}{units // 10**5}{sys.argv[2]}{units % 10**5:05d} mm")
PY
}

# The lines of text in a region of an image (left top width height), one per line found, as
# "top bottom left right" of its ink: dark pixels (below half brightness) in rows that run
# together. Lines of text lie apart by at least one row of background.
text_lines() {
  local image=$1 left=$2 top=$3 width=$4 height=$5
  convert "$image" -crop "${width}x${height}+${left}+${top}" +repage -colorspace gray \
    -threshold 50% -compress none pbm:- | tr -s ' \n' '\n\n' | awk '
    NR == 1 { next }                  # P1
    NR == 2 { w = $1; next }
    NR == 3 { next }
    {
      i = NR - 4; y = int(i / w); x = i % w
      if ($1 == 1) { ink[y] = 1; if (!(y in lo) || x < lo[y]) lo[y] = x; if (x > hi[y]) hi[y] = x }
      last = y
    }
    END {
      inline = 0
      for (y = 0; y <= last + 1; y++) {
        if (y in ink) {
          if (!inline) { inline = 1; t = y; l = lo[y]; r = hi[y] }
          if (lo[y] < l) l = lo[y]; if (hi[y] > r) r = hi[y]; b = y
        } else if (inline) { print t, b, l, r; inline = 0 }
      }
    }'
}
