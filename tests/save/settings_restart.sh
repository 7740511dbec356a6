#!/usr/bin/env bash
# Settings kept across a restart: one run of the game chooses them on the
# settings panel and ends; a second run on the same save folder finds them
# ticked on the panel and in force in a level.
# Usage: settings_restart.sh BUSLINE SCRIPT_FOLDER WORK_FOLDER
set -euo pipefail
busline=$1 scripts=$2 work=$3
rm -rf "$work" && mkdir -p "$work/data"
"$busline" --headless --log-level warn --data-dir "$work/data" --script "$scripts/settings_chosen.scn"
"$busline" --headless --log-level warn --data-dir "$work/data" --script "$scripts/settings_restored.scn"
