#!/usr/bin/env bash
# Frames per second of a level in a real 1280x720 window under Xvfb (Mesa's
# llvmpipe draws it), with a fresh save folder, so at the graphics quality a
# first run picks. Prints the headline line "windowed-fps-<scene> VALUE".
#   scripts/windowed_fps.sh [SCENE] [FRAMES] [BUSLINE]
# SCENE defaults to Level1, FRAMES to 600; BUSLINE is the executable to measure
# (default: the optimised build in build/bench, built first).
set -euo pipefail
cd "$(dirname "$0")/.."
scene="${1:-Level1}"
frames="${2:-600}"
busline="${3:-}"
./scripts/setup.sh --xvfb >/dev/null
if [ -z "$busline" ]; then
  cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUSLINE_TESTS=OFF -DBUSLINE_BENCH=ON >/dev/null
  cmake --build build/bench --target busline >/dev/null
  busline=build/bench/src/app/busline
fi
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# Seconds of a windowed run of N frames, from a fresh save folder each time.
run_seconds() {
  rm -rf "$data/save" && mkdir -p "$data/save"
  local start end
  start=$(date +%s.%N)
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$busline" --data-dir "$data/save" --scene "$scene" --frames "$1" >"$data/run.log" 2>&1 || {
    echo "windowed_fps: the windowed run failed:" >&2
    tail -20 "$data/run.log" >&2
    exit 1
  }
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

# Two runs that differ only in length: start-up, loading and shutting down cancel out.
settle=60
short=$(run_seconds "$settle")
long=$(run_seconds $((settle + frames)))
awk -v n="$frames" -v s="$short" -v l="$long" -v name="$(echo "$scene" | tr '[:upper:]' '[:lower:]')" \
  'BEGIN { printf "windowed-fps-%s %.1f\n", name, n / (l - s) }'
