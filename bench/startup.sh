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
# --samples FILE   also keep every measurement, one line per run: program, microseconds, KiB.
set -euo pipefail
script="$(readlink -f "$0")"
cd "$(dirname "$script")/.."

rounds=30
warmup=3
build_dir=""
build=1
samples_out=""

usage() { sed -n '2,11s/^# \{0,1\}//p' "$script"; }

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
  apt-get install -y time >/dev/null
fi

if [ "$build" = 1 ]; then
  if [ -n "$build_dir" ]; then
    cmake --preset release -B "$build_dir" -DTARVOK_BUILD_BENCH=ON
    cmake --build "$build_dir"
  else
    cmake --preset release -DTARVOK_BUILD_BENCH=ON
    cmake --build --preset release
  fi
fi
build_dir="${build_dir:-build/release}"
tarvok="$build_dir/app/Tarvok"
bare="$build_dir/bench/tarvok_bare_window"
for program in "$tarvok" "$bare"; do
  [ -x "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 1; }
done

work="$(mktemp -d)"
source scripts/xvfb.sh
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

# Sets stamp_us to the microseconds since the epoch; bash's EPOCHREALTIME needs no new process.
stamp() {
  if [ -n "${EPOCHREALTIME:-}" ]; then
    stamp_us="${EPOCHREALTIME/[.,]/}"
  else
    stamp_us=$(($(date +%s%N) / 1000))
  fi
}

# Runs one program once; appends "name microseconds KiB" to the samples when asked to.
measure() {
  local name="$1" program="$2" keep="$3" start peak
  stamp
  start="$stamp_us"
  if ! timeout 60 /usr/bin/time -f '%M' -o "$work/peak" "$program" >"$work/log" 2>&1; then
    echo "startup.sh: $program failed or did not quit after its first paint:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  stamp
  peak="$(tail -n 1 "$work/peak")"
  if [ "$keep" = 1 ]; then
    echo "$name $((stamp_us - start)) $peak" >>"$work/samples"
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

# The median of one column (2: microseconds, 3: KiB) for one program, by sort and awk alone.
median() {
  awk -v name="$1" -v column="$2" '$1 == name { print $column }' "$work/samples" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# The lower and upper quartiles of the same, as "low–high", to show how far runs scatter.
quartiles() {
  awk -v name="$1" -v column="$2" '$1 == name { print $column }' "$work/samples" | sort -n |
    awk '{ v[NR] = $1 } END { lo = int((NR + 3) / 4); hi = int((3 * NR + 3) / 4); print v[lo], v[hi] }'
}

tarvok_us="$(median tarvok 2)"
bare_us="$(median bare 2)"
tarvok_kib="$(median tarvok 3)"
bare_kib="$(median bare 3)"
read -r tarvok_us_lo tarvok_us_hi <<<"$(quartiles tarvok 2)"
read -r bare_us_lo bare_us_hi <<<"$(quartiles bare 2)"
read -r tarvok_kib_lo tarvok_kib_hi <<<"$(quartiles tarvok 3)"
read -r bare_kib_lo bare_kib_hi <<<"$(quartiles bare 3)"

awk -v rounds="$rounds" \
  -v tu="$tarvok_us" -v tul="$tarvok_us_lo" -v tuh="$tarvok_us_hi" \
  -v bu="$bare_us" -v bul="$bare_us_lo" -v buh="$bare_us_hi" \
  -v tk="$tarvok_kib" -v tkl="$tarvok_kib_lo" -v tkh="$tarvok_kib_hi" \
  -v bk="$bare_kib" -v bkl="$bare_kib_lo" -v bkh="$bare_kib_hi" 'BEGIN {
  printf "Start-up to first paint, %d runs each (median; quartiles in brackets)\n", rounds
  printf "%-14s %24s %26s\n", "", "time (ms)", "peak RSS (MiB)"
  printf "%-14s %8.1f [%6.1f-%6.1f] %10.1f [%6.1f-%6.1f]\n", "Tarvok", tu / 1000, tul / 1000, tuh / 1000, tk / 1024, tkl / 1024, tkh / 1024
  printf "%-14s %8.1f [%6.1f-%6.1f] %10.1f [%6.1f-%6.1f]\n", "bare Qt window", bu / 1000, bul / 1000, buh / 1000, bk / 1024, bkl / 1024, bkh / 1024
  printf "%-14s %23.2fx %25.2fx\n", "Tarvok / bare", tu / bu, tk / bk
}'
