# Sourced by the end-to-end scripts: start the program, find its window, click, expect an exit.
step() { echo "--- $*"; }
fail() { echo "FAIL: $*" >&2; [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null; exit 1; }

start_program() {
  "$1" >"$out/program.log" 2>&1 &
  program_pid=$!
}

wait_for_window() {
  local id i
  for i in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -1 || true)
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

# Clicks the middle of a control given by its design bounds (left top width height).
click_control() {
  local window=$1 left=$2 top=$3 width=$4 height=$5
  xdotool mousemove --window "$window" $((left + width / 2)) $((top + height / 2)) click 1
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
