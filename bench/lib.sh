# Sourced by the start-up benchmarks: turning bash's times into milliseconds, and the median and
# quartiles of a column of samples. Counting only; no program is started here.

# A time from bash's `time` keyword ("0.163", or "0,163" where the locale writes a comma) in ms.
to_ms() {
  local digits="${1/[.,]/}"
  echo $((10#$digits))
}

# "median low high" of one column of a samples file ("name value value …" per line) for one
# name: the median, then the lower and upper quartiles, to show how far the runs scatter.
spread() {
  local samples=$1 name=$2 column=$3
  awk -v name="$name" -v column="$column" '$1 == name { print $column }' "$samples" | sort -n |
    awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
      print m, v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}
