#!/usr/bin/env bash
# How a headless scripted run ends: SIGTERM in the middle of a long wait ends
# it after that frame (with the end picture written and a message naming the
# signal), and `--screenshot` writes the frame where the script ended, passed
# or failed.
# Usage: headless_run_end.sh BUSLINE WORK_FOLDER
set -uo pipefail
busline=$1 work=$2
rm -rf "$work" && mkdir -p "$work/data"
fail() { echo "FAILED: $*"; exit 1; }

run() {  # run NAME SCRIPT_TEXT: runs the script headless with an end picture; sets status
  printf '%s\n' "$2" >"$work/$1.scn"
  status=0
  "$busline" --headless --log-level warn --data-dir "$work/data" --script "$work/$1.scn" \
    --screenshot "$work/$1.png" 2>"$work/$1.err" || status=$?
}
is_png() { [[ -s $1 ]] && [[ $(head -c 8 "$1" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]; }

run passed "scene MainMenu
wait 0.5"
[[ $status == 0 ]] || fail "a passing script exited $status: $(cat "$work/passed.err")"
is_png "$work/passed.png" || fail "no picture after a passing script"

run failed "scene MainMenu
expect active NoSuchThing
wait 0.5"
[[ $status == 1 ]] || fail "a failing script exited $status, not 1"
is_png "$work/failed.png" || fail "no picture after a failing script"

# SIGTERM while the script waits for something that never comes (an hour of
# frames of 1 ms: far longer than the test). In a level: a menu's frame is so
# cheap that the hour of frames can pass within the test's few seconds.
printf '%s\n' "scene Level1" "wait until active NoSuchThing timeout 3600" >"$work/killed.scn"
"$busline" --headless --dt 0.001 --log-level warn --data-dir "$work/data" --script "$work/killed.scn" \
  --screenshot "$work/killed.png" 2>"$work/killed.err" &
pid=$!
sleep 3
kill -TERM "$pid"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  fail "still running 10 s after SIGTERM"
fi
status=0
wait "$pid" || status=$?
[[ $status == 143 ]] || fail "exited $status after SIGTERM, not 143"
grep -q "stopped by signal 15 (SIGTERM)" "$work/killed.err" || fail "no word of the signal: $(cat "$work/killed.err")"
is_png "$work/killed.png" || fail "no picture of the frame the signal stopped"
echo "passed"
