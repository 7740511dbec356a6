#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it: the engine
# (src/platform) and the scenario library (src/scenario) know nothing of the
# game or its executable, and the game folders know nothing of the executable.
set -euo pipefail
cd "$(dirname "$0")/.."

game='state|menus|garage|city|stunt'
status=0

check() {  # check FOLDER PATTERN WHAT
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($2)/" "$1" || true)
  if [ -n "$hits" ]; then
    echo "layers: $1 must not include $3:"
    echo "$hits" | sed 's/^/  /'
    status=1
  fi
}

check src/platform "app|scenario|$game" "the app, the scenario library or the game"
check src/scenario "app|$game" "the app or the game"
for dir in state menus garage city stunt; do
  [ -d "src/$dir" ] && check "src/$dir" "app" "the app (src/app)"
done

if [ "$status" -eq 0 ]; then
  echo "layers: no include crosses a layer"
fi
exit "$status"
