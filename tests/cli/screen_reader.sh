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

# An X server of its own (the desktop tests' own start, without a window
# manager), its files beside the reader's folder, which the reader empties.
work="$2.x"
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAILED: $*"; exit 1; }
. "$here/../desktop/desktop.sh"
start_x_server 1280x1024
unset WAYLAND_DISPLAY
dbus-run-session -- "$python" "$here/screen_reader.py" "$@"
