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

# The list for plate radius H (k = 1.1, n = 1.52, R = 100 cm), worked out exactly with fractions,
# with the decimal separator $2: depth = (i^4 - k H^2 i^2) / (4 (n - 1) R^3) cm, in mm to 5 places.
expected_list() {
  python3 - "$1" "$2" <<'PY'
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
