#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of a scripted run, ROUNDS times,
# and checks each save it leaves: SQLite's integrity check passes, the next
# start opens it without keeping it aside, and the progress is whole (cash and
# ownership agree, a level's reward and its unlock go together).
#
#   scripts/kill_rounds.sh level1|purchase [ROUNDS] [BUSLINE]
#
# level1 plays tests/scenarios/city/level1_complete.scn; purchase buys bus 2 in
# the garage (scripts/kill_rounds/purchase.scn). Prints one line a round that
# went wrong and a summary; exits 1 when any round did.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:?level1 or purchase}
rounds=${2:-100}
busline=${3:-build/test/src/app/busline}
case $kind in
  level1) script=tests/scenarios/city/level1_complete.scn ;;
  purchase) script=scripts/kill_rounds/purchase.scn ;;
  *) echo "unknown run $kind (level1, purchase)" >&2; exit 2 ;;
esac
work=$(mktemp -d /tmp/busline-kill-rounds.XXXXXX)
trap 'rm -rf "$work"' EXIT

now_ms() { date +%s%3N; }
value() { sqlite3 "$1" "SELECT value FROM kv WHERE key = '$2'" 2>/dev/null || echo "unreadable"; }

# How long a whole run takes here, so the kills spread over all of it.
start=$(now_ms)
"$busline" --headless --log-level off --data-dir "$work/timing" --script "$script"
duration=$(( $(now_ms) - start ))
echo "a whole $kind run takes $duration ms; $rounds rounds"

killed=0 finished=0 bad=0
declare -A states
for ((round = 1; round <= rounds; ++round)); do
  data="$work/round"
  rm -rf "$data" && mkdir -p "$data"
  "$busline" --headless --log-level off --data-dir "$data" --script "$script" &
  pid=$!
  delay=$(( RANDOM % (duration + 20) ))
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  if kill -9 "$pid" 2>/dev/null; then killed=$((killed + 1)); else finished=$((finished + 1)); fi
  wait "$pid" 2>/dev/null || true

  save="$data/progress.db"
  problem=""
  # The next start first, as the player would have it: the save must open as it is, never kept aside.
  "$busline" --headless --log-level off --data-dir "$data" --frames 2 || problem="the next start failed"
  if compgen -G "$data/progress.db.damaged-*" >/dev/null; then problem="${problem:+$problem; }kept aside at the next start"; fi
  check=$(sqlite3 "$save" "PRAGMA integrity_check" 2>&1 || true)
  [[ $check == ok ]] || problem="${problem:+$problem; }integrity check: $check"
  cash=$(value "$save" UserCash)
  if [[ $kind == level1 ]]; then
    levels=$(value "$save" totalLevels)
    state="cash=${cash:-none} levels=${levels:-none}"
    case "${cash:-none}/${levels:-none}" in
      none/none | 0/none | 0/1 | none/1 | 500/2) ;;
      *) problem="${problem:+$problem; }reward and unlock disagree: $state" ;;
    esac
  else
    bus=$(value "$save" Bus2Status)
    state="cash=${cash:-none} bus2=${bus:-none}"
    case "${cash:-none}/${bus:-none}" in
      none/none | 3200/none | 3200/0 | 1700/1) ;;
      *) problem="${problem:+$problem; }cash and ownership disagree: $state" ;;
    esac
  fi
  states[$state]=$(( ${states[$state]:-0} + 1 ))
  if [[ -n $problem ]]; then
    bad=$((bad + 1))
    echo "round $round (killed after $delay ms): $problem"
  fi
done

echo "$kind: $rounds rounds, $killed killed during the run, $finished finished before the kill, $bad went wrong"
for state in "${!states[@]}"; do echo "  ${states[$state]} x $state"; done | sort -rn
[[ $bad == 0 ]]
