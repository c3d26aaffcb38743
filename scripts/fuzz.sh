#!/usr/bin/env bash
# Builds every libFuzzer target (clang, build/fuzz) and runs each for SECONDS seconds (default 60)
# on a scratch copy of its seeds in fuzz/corpus/<name>, so the committed seeds stay as they are.
# Exits non-zero when a target finds anything: a crash, a broken property, a leak, a hang.
set -euo pipefail
cd "$(dirname "$0")/.."

duration=${1:-60}
if ! [[ $duration =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash scripts/fuzz.sh [SECONDS]   (a whole number, default 60)" >&2
  exit 2
fi

build=build/fuzz
# Optimised, as libFuzzer wants for a useful number of runs; the sanitizers and -g come from
# fuzz/CMakeLists.txt. Warnings as errors: this is the only clang build CI makes.
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVOK_BUILD_FUZZ=ON -DTARVOK_BUILD_TESTS=OFF -DTARVOK_BUILD_GUI=OFF -DTARVOK_BUILD_BENCH=OFF \
  -DTARVOK_WERROR=ON ${TARVOK_CMAKE_ARGS:-} >/dev/null
# With tests, GUI and benchmarks off, everything in this tree is a fuzz target or what it links.
cmake --build "$build"

mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -executable -name 'tarvok_fuzz_*' |
  sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz.sh: no fuzz targets in $build/fuzz" >&2
  exit 1
fi

# Leaks are findings too; undefined behaviour already stops the run (-fno-sanitize-recover).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=()
summary=()
for exe in "${targets[@]}"; do
  name=$(basename "$exe")
  seeds=fuzz/corpus/${name#tarvok_fuzz_}
  if [ ! -d "$seeds" ]; then
    echo "fuzz.sh: $name has no seeds: add $seeds" >&2
    failed+=("$name")
    continue
  fi
  corpus=$scratch/$name
  mkdir -p "$corpus"
  cp -R "$seeds"/. "$corpus"
  # Inputs that crash, leak or hang are kept here for a look after the run.
  findings=$build/findings/$name
  rm -rf "$findings"
  mkdir -p "$findings"
  log=$build/logs/$name.log
  mkdir -p "$(dirname "$log")"

  printf '\n---- %s: %s s on %s ----\n' "$name" "$duration" "$seeds"
  status=0
  "$exe" -max_total_time="$duration" -print_final_stats=1 -timeout=30 \
    -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  found=$(find "$findings" -type f | wc -l)
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    tail -n 60 "$log"
    echo "$name: FINDING (exit $status); input in $findings, full log $log"
    failed+=("$name")
  fi
  summary+=("$name: ${runs:-?} executions in $duration s")
done

printf '\n---- fuzzing summary ----\n'
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz.sh: findings in ${failed[*]}" >&2
  exit 1
fi
echo "fuzz.sh: no findings"
