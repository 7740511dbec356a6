#!/usr/bin/env bash
# Two builds' headline figures side by side, measured in turns so that the
# machine's load falls on both alike: each round runs every benchmark program of
# the first build, then of the second; the table shows each figure's median.
#   scripts/bench_compare.sh BEFORE_BUILD AFTER_BUILD [ROUNDS] [PROGRAM ...]
# A build is a folder configured as scripts/bench.sh does (build/bench). PROGRAM
# names a benchmark program under bench/ (default: city_bench, level1_render_bench
# and the windowed frame rate, `windowed`).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: scripts/bench_compare.sh BEFORE_BUILD AFTER_BUILD [ROUNDS] [PROGRAM ...]" >&2
  exit 2
fi
before="$(cd "$1" && pwd)"
after="$(cd "$2" && pwd)"
rounds="${3:-3}"
shift $(($# < 3 ? $# : 3))
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(city_bench level1_render_bench windowed)

for build in "$before" "$after"; do
  [ -x "$build/src/app/busline" ] || { echo "bench_compare: $build has no src/app/busline: build it first" >&2; exit 2; }
done

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Runs one program of a build and appends its "NAME VALUE" lines to a file.
run_program() {
  local build="$1" program="$2" file="$3" path
  if [ "$program" = windowed ]; then
    scripts/windowed_fps.sh Level1 600 "$build/src/app/busline" >>"$file"
    return
  fi
  path="$(find "$build/bench" -type f -name "$program" -perm -u+x | head -1)"
  [ -n "$path" ] || { echo "bench_compare: $build has no benchmark program $program" >&2; exit 2; }
  (cd "$build" && "$path" 2>/dev/null | grep -E '^[a-z0-9-]+ [0-9.e+-]+$' >>"$file")
}

for round in $(seq "$rounds"); do
  for program in "${programs[@]}"; do
    run_program "$before" "$program" "$out/before"
    run_program "$after" "$program" "$out/after"
  done
  echo "round $round of $rounds done" >&2
done

# The median of every figure, in the order the programs print them.
python3 - "$out/before" "$out/after" <<'PY'
import statistics, sys
def medians(path):
    values = {}
    for line in open(path):
        name, value = line.split()
        values.setdefault(name, []).append(float(value))
    return {name: statistics.median(v) for name, v in values.items()}
before, after = medians(sys.argv[1]), medians(sys.argv[2])
print(f"{'figure':44} {'before':>14} {'after':>14}")
for name in list(before) + [n for n in after if n not in before]:
    cell = lambda table: f"{table[name]:.6g}" if name in table else "-"
    print(f"{name:44} {cell(before):>14} {cell(after):>14}")
PY
