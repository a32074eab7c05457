#!/usr/bin/env bash
# Starts the real program on an X display: it opens a window, keeps a second game out of its folder,
# takes the back key and the mouse, and ends in good order when asked to.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb

"$game" --version | grep -q '^Dustvale [0-9]'
if "$game" --no-such-option 2>/dev/null; then exit 1; fi

"$game" --data-dir "$folder/save" 2>"$folder/errors" &
running=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Dustvale$')

if "$game" --data-dir "$folder/save" 2>"$folder/refusal"; then exit 1; fi
grep -q 'already running' "$folder/refusal"

xdotool windowsize "$window" 400 800 mousemove --window "$window" 5 5 click 1 key Escape sleep 1
kill -TERM $running
wait $running

test -s "$folder/save/preferences.db"
if grep -E '\.qml|Unhandled exception' "$folder/errors"; then exit 1; fi
