#!/usr/bin/env bash
# Reads every screen over the accessibility bus as a screen reader would and
# listens to what the game tells it: a private session bus and accessibility
# bus on a display of their own. Skips (status 77) only when the tools for it
# are not installed.
# Usage: screen_reader.sh GAME FOLDER FIXTURE SOURCE
set -u
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
for tool in Xvfb xprop dbus-run-session /usr/libexec/at-spi-bus-launcher "$python"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

# The X server picks a display no other server holds, its sockets included
# (a fixed or guessed number can name another machine's server where
# containers share their abstract sockets), and writes it to the pipe. It
# never resets: a server resets whenever its last client leaves, and drops
# whoever connects meanwhile (the game, when the bus's helpers had just
# come and gone).
mkdir -p "$(dirname "$2")"
display_file=$(mktemp -p "$(dirname "$2")" display.XXXXXX)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 600); do [ -s "$display_file" ] && break; sleep 0.05; done
[ -s "$display_file" ] || { echo "the X server did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"
for _ in $(seq 600); do xprop -root -len 0 >/dev/null 2>&1 && break; sleep 0.05; done
unset WAYLAND_DISPLAY
dbus-run-session -- "$python" "$here/screen_reader.py" "$@"
