#!/usr/bin/env bash
# Starts the real program on a virtual display, clicks it with xdotool and checks that the picture
# changed: the test scene hides its star when the screen is clicked.
set -euo pipefail
program=$1 content=$2 baked=$3
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 500))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" ACORN_CONTENT="$content:$baked" \
    "$program" --size 800x600 >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Acorn Clinic" | head -n1) || { echo "no window appeared:"; cat "$work/app.log"; exit 1; }
sleep 1.5
shot() { xwd -silent -id "$window" | md5sum | cut -d' ' -f1; }
before=$(shot)
sleep 0.5
still=$(shot)
if [[ $before != "$still" ]]; then echo "the picture changes by itself; cannot tell a click"; exit 1; fi
xdotool mousemove --window "$window" 400 300 click 1
sleep 1
after=$(shot)
kill -TERM "$app"
wait "$app" || { echo "the program did not end cleanly:"; cat "$work/app.log"; exit 1; }
if [[ $before == "$after" ]]; then echo "the click changed nothing on screen"; cat "$work/app.log"; exit 1; fi
if grep -E '^\[(error|exception)\]' "$work/app.log"; then exit 1; fi
echo "the click changed the picture"
