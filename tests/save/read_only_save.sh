#!/usr/bin/env bash
# The game on a save that sits on a read-only disk: it starts from the saved
# progress, shows why it cannot save, and its buttons still work under the
# banner. A small tmpfs in a mount namespace of this script alone stands for
# the disk; where no such namespace can be made the test is skipped (77).
# Usage: read_only_save.sh BUSLINE SCRIPT_FOLDER WORK_FOLDER
set -euo pipefail
busline=$1 scripts=$2 work=$3
if [[ ${BUSLINE_IN_NAMESPACE:-} != 1 ]]; then
  flags=(-m)
  [[ $(id -u) == 0 ]] || flags=(-r -m)
  unshare "${flags[@]}" true 2>/dev/null || { echo "skipped: no mount namespace here"; exit 77; }
  BUSLINE_IN_NAMESPACE=1 exec unshare "${flags[@]}" "$0" "$@"
fi
mount --make-rprivate /
rm -rf "$work" && mkdir -p "$work/data"
mount -t tmpfs -o size=1m tmpfs "$work/data"
"$busline" --headless --log-level warn --data-dir "$work/data" --script "$scripts/saved_progress.scn"
mount -o remount,ro "$work/data"
status=0
"$busline" --headless --log-level warn --data-dir "$work/data" --script "$scripts/read_only_main_menu.scn" \
  2>"$work/stderr" || status=$?
cat "$work/stderr"
grep -q "the log goes to the terminal only" "$work/stderr"
grep -q "progress cannot be saved for now" "$work/stderr"
exit $status
