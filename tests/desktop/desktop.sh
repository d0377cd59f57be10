# What the desktop tests share: sourced after the test has set $work and
# $source and defined fail(). Starts nothing by itself.

pids=()
# The game follows the desktop's language when the settings name none: these
# tests read its Japanese, whatever the machine's language.
export LC_ALL=C.UTF-8
unset LANGUAGE
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT

# Waits up to 30 s for a command to succeed.
await() {
  for _ in $(seq 600); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
  return 1
}

# An X server of WIDTHxHEIGHT with the openbox window manager; sets DISPLAY.
start_desktop() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  await test -s "$work/display" || fail "the X server did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  await sh -c 'xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "the window manager is not ready"
}

# A widget's rectangle in a screen's design: "x y width height".
rect_of() {
  grep -A6 "name=\"$2\"" "$source/screens/$1.ui" |
    sed -n 's|.*<x>\([0-9]*\)</x><y>\([0-9]*\)</y><width>\([0-9]*\)</width><height>\([0-9]*\)</height>.*|\1 \2 \3 \4|p' | head -n1
}
# The size of a screen's design: "width height".
size_of() { sed -n '5s|.*<width>\([0-9]*\)</width><height>\([0-9]*\)</height>.*|\1 \2|p' "$source/screens/$1.ui"; }
