#!/usr/bin/env bash
# Start-up benchmark under Wine: Tarvok.exe against a bare Win32 window holding the same
# controls (bench/BareWin32Window.cpp), taking turns, with a wineserver already running.
# Each process reports the moment its picture is first painted and then closes its window
# (TARVOK_QUIT_AFTER_FIRST_PAINT); the script reports the time from exec to that first paint,
# the time from exec to exit, and the peak resident memory of the Wine process (GNU time %M), as
# medians with quartiles, and the ratios Tarvok / bare.
#
#   bench/startup-wine.sh [--rounds N] [--warmup N] [--no-build]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
rounds=20 warmup=3 build=1
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    *) echo "startup-wine.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

if [ "$build" = 1 ]; then
  bash scripts/deps-windows.sh >&2
  cmake --preset windows -DTARVOK_BUILD_BENCH=ON >&2
  cmake --build --preset windows --target Tarvok tarvok_bare_win32_window >&2
fi
tarvok=build/windows/app/Tarvok.exe
bare=build/windows/bench/tarvok_bare_win32_window.exe
for program in "$tarvok" "$bare"; do
  [ -f "$program" ] || { echo "startup-wine.sh: $program is not built" >&2; exit 1; }
done

source scripts/xvfb.sh
source scripts/wine-env.sh
source bench/lib.sh
work=$(mktemp -d)
cleanup() { wine_server_stop; stop_xvfb; rm -rf "$work"; }
trap cleanup EXIT
start_xvfb
export DISPLAY=$XVFB_DISPLAY TARVOK_QUIT_AFTER_FIRST_PAINT=1
wine_prefix "$PWD/build/windows/wine-prefix"
wine_server_start

now_us() { echo "${EPOCHREALTIME//[.,]/}"; } # bash's clock, in the locale's decimal form

measure() {
  local name=$1 program=$2 keep=$3 TIMEFORMAT='%3R' real peak start painted tenths
  start=$(now_us)
  if ! { time timeout 60 /usr/bin/time -f '%M' -o "$work/peak" wine "$program" \
    >"$work/log" 2>&1; } 2>"$work/time"; then
    echo "startup-wine.sh: $program failed or did not quit after its first paint:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  real=$(tail -n 1 "$work/time")
  peak=$(tail -n 1 "$work/peak")
  # The program prints the first paint's time in microseconds since the Unix epoch, with the
  # line end of its C run time ("\r\n").
  painted=$(awk '$1 == "first-paint-us" { sub(/\r$/, "", $2); print $2 }' "$work/log")
  if [ -z "$painted" ]; then
    echo "startup-wine.sh: $program did not report its first paint:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  tenths=$(((painted - start) / 100))
  [ "$keep" = 1 ] &&
    echo "$name $(to_ms "$real") $((tenths / 10)).$((tenths % 10)) $peak" >>"$work/samples"
  return 0
}

: >"$work/samples"
for ((i = 0; i < warmup; i++)); do measure tarvok "$tarvok" 0; measure bare "$bare" 0; done
for ((i = 0; i < rounds; i++)); do
  # Alternate which goes first, so that neither always follows the other.
  if ((i % 2)); then
    measure bare "$bare" 1; measure tarvok "$tarvok" 1
  else
    measure tarvok "$tarvok" 1; measure bare "$bare" 1
  fi
done

export LC_ALL=C
read -r tw tl th <<<"$(spread "$work/samples" tarvok 2)"
read -r bw bl bh <<<"$(spread "$work/samples" bare 2)"
read -r tp tpl tph <<<"$(spread "$work/samples" tarvok 3)"
read -r bp bpl bph <<<"$(spread "$work/samples" bare 3)"
read -r tm tml tmh <<<"$(spread "$work/samples" tarvok 4)"
read -r bm bml bmh <<<"$(spread "$work/samples" bare 4)"
mib() { echo "$1 / 1024" | bc -l; }
echo "Start-up under Wine, $rounds runs each (median; quartiles in brackets)"
printf '%-18s %-24s %-24s %s\n' "" "first paint (ms)" "exit (ms)" "peak (MiB)"
row() { # name paint low high, exit low high, peak low high (KiB)
  printf '%-18s %6.1f [%6.1f-%6.1f]   %6.1f [%6.1f-%6.1f]   %5.1f [%.1f-%.1f]\n' "$1" "$2" "$3" \
    "$4" "$5" "$6" "$7" "$(mib "$8")" "$(mib "$9")" "$(mib "${10}")"
}
row Tarvok.exe "$tp" "$tpl" "$tph" "$tw" "$tl" "$th" "$tm" "$tml" "$tmh"
row "bare Win32 window" "$bp" "$bpl" "$bph" "$bw" "$bl" "$bh" "$bm" "$bml" "$bmh"
printf '%-18s %5.2fx %17s %5.2fx %17s %5.2fx\n' "Tarvok / bare" "$(echo "$tp / $bp" | bc -l)" "" \
  "$(echo "$tw / $bw" | bc -l)" "" "$(echo "$tm / $bm" | bc -l)"
