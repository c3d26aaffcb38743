#!/usr/bin/env bash
# Start-up benchmark: Tarvok against a bare Qt window holding the same widgets.
# Builds both in release, then times each process from exec to exit (it quits once its picture
# has first been painted) and reads its peak resident memory, the two programs taking turns.
#
#   bench/startup.sh [--rounds N] [--warmup N] [--build-dir DIR] [--no-build] [--samples FILE]
#
# --build-dir DIR  configure and build in DIR instead of the release preset's build/release
#                  (same settings), so as not to disturb someone else's build there.
# --no-build       measure what is already built.
# --samples FILE   also keep every measurement, one line per run: program, wall ms, CPU ms,
#                  peak KiB.
set -euo pipefail
script="$(readlink -f "$0")"
cd "$(dirname "$script")/.."

rounds=30
warmup=3
build_dir=""
build=1
samples_out=""

usage() { sed -n '2,12s/^# \{0,1\}//p' "$script"; }

while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --warmup) warmup="$2"; shift 2 ;;
    --build-dir) build_dir="$2"; shift 2 ;;
    --no-build) build=0; shift ;;
    --samples) samples_out="$2"; shift 2 ;;
    -h | --help) usage; exit 0 ;;
    *) echo "startup.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
  esac
done
for number in "$rounds" "$warmup"; do
  case "$number" in
    '' | *[!0-9]*) echo "startup.sh: rounds and warm-up rounds are whole numbers" >&2; exit 2 ;;
  esac
done
[ "$rounds" -ge 1 ] || { echo "startup.sh: --rounds must be at least 1" >&2; exit 2; }

# GNU time reports the peak resident set (%M); the shell's own `time` keyword cannot.
if [ ! -x /usr/bin/time ]; then
  echo "startup.sh: /usr/bin/time is missing; installing Debian's package time" >&2
  apt-get update -qq && apt-get install -y -qq time >/dev/null
fi

# The build talks on stderr, so that stdout carries the table alone.
if [ "$build" = 1 ]; then
  if [ -n "$build_dir" ]; then
    cmake --preset release -B "$build_dir" -DTARVOK_BUILD_BENCH=ON >&2
    cmake --build "$build_dir" >&2
  else
    cmake --preset release -DTARVOK_BUILD_BENCH=ON >&2
    cmake --build --preset release >&2
  fi
fi
build_dir="${build_dir:-build/release}"
tarvok="$build_dir/app/Tarvok"
bare="$build_dir/bench/tarvok_bare_window"
for program in "$tarvok" "$bare"; do
  [ -x "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 1; }
done

work="$(mktemp -d)"
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
# shellcheck source=bench/lib.sh
source bench/lib.sh
cleanup() {
  local xvfb="${XVFB_PID:-}"
  stop_xvfb
  if [ -n "$xvfb" ]; then
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb

# Both programs see the same environment: the X display, and the request to quit after the
# first paint. Qt's note about XDG_RUNTIME_DIR is avoided rather than printed on every run.
export DISPLAY="$XVFB_DISPLAY" QT_QPA_PLATFORM=xcb TARVOK_QUIT_AFTER_FIRST_PAINT=1
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Runs one program once. Wall time and CPU time (user + system, the program and the two small
# wrappers) come from bash's `time` keyword, to the millisecond; the peak resident set from GNU
# time. Appends "name wall-ms cpu-ms peak-KiB" to the samples when asked to.
measure() {
  local name="$1" program="$2" keep="$3" TIMEFORMAT='%3R %3U %3S' real user sys peak
  if ! { time timeout 60 /usr/bin/time -f '%M' -o "$work/peak" "$program" \
    >"$work/log" 2>&1; } 2>"$work/times"; then
    echo "startup.sh: $program failed or did not quit after its first paint:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  read -r real user sys <"$work/times"
  peak="$(tail -n 1 "$work/peak")"
  if [ "$keep" = 1 ]; then
    echo "$name $(to_ms "$real") $(($(to_ms "$user") + $(to_ms "$sys"))) $peak" >>"$work/samples"
  fi
}

: >"$work/samples"
echo "Warming up ($warmup rounds each), then $rounds rounds each, taking turns, on display $DISPLAY" >&2
for ((i = 0; i < warmup; i++)); do
  measure tarvok "$tarvok" 0
  measure bare "$bare" 0
done
for ((i = 0; i < rounds; i++)); do
  measure tarvok "$tarvok" 1
  measure bare "$bare" 1
done
if [ -n "$samples_out" ]; then
  cp "$work/samples" "$samples_out"
fi

# Figures are written with a decimal point whatever the user's locale.
export LC_ALL=C

# "median low high" of one column (2: wall ms, 3: CPU ms, 4: KiB), scaled (ms stay ms, KiB
# become MiB).
figures() {
  spread "$work/samples" "$1" "$2" | awk -v scale="$3" '{
    printf "%.1f %.1f %.1f", $1 / scale, $2 / scale, $3 / scale }'
}

# One line per program: its name's first word, then wall, CPU and memory as median, low, high.
{
  echo "Tarvok $(figures tarvok 2 1) $(figures tarvok 3 1) $(figures tarvok 4 1024)"
  echo "bare $(figures bare 2 1) $(figures bare 3 1) $(figures bare 4 1024)"
} | awk -v rounds="$rounds" '
  function cell(m, lo, hi) { return sprintf("%7.1f [%6.1f-%6.1f]", m, lo, hi) }
  function ratio(x) { return sprintf("%7.2fx", x) }
  { name[NR] = ($1 == "bare") ? "bare Qt window" : $1; for (i = 2; i <= 10; i++) v[NR, i] = $i }
  END {
    printf "Start-up to first paint, %d runs each (median; quartiles in brackets)\n", rounds
    printf "%-15s%-24s%-24s%s\n", "", "     wall time (ms)", "     CPU time (ms)", "    peak RSS (MiB)"
    for (r = 1; r <= 2; r++)
      printf "%-15s%-24s%-24s%s\n", name[r], cell(v[r, 2], v[r, 3], v[r, 4]),
        cell(v[r, 5], v[r, 6], v[r, 7]), cell(v[r, 8], v[r, 9], v[r, 10])
    printf "%-15s%-24s%-24s%s\n", "Tarvok / bare", ratio(v[1, 2] / v[2, 2]),
      ratio(v[1, 5] / v[2, 5]), ratio(v[1, 8] / v[2, 8])
  }'
