#!/usr/bin/env bash
# Starts a window program under Wine, waits (at most a minute) for its main
# window, takes a picture of the screen and asks the program to close.
# Usage: start-window.sh <program.exe> <picture.png> [arguments...]
set -euo pipefail
program=$1
picture=$2
shift 2
wine "$program" "$@" >/dev/null 2>&1 &
for _ in $(seq 60); do
  xdotool search --name '岑禾 v' >/dev/null 2>&1 && break
  sleep 1
done
xdotool search --name '岑禾 v' >/dev/null || { echo "no main window appeared" >&2; exit 1; }
sleep 6
import -window root "$picture"
wine taskkill /im "$(basename "$program")" >/dev/null 2>&1 || true
timeout 30 wineserver -w || wineserver -k
