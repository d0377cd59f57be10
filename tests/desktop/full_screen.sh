#!/usr/bin/env bash
# Full screen on a handheld's or a television's output: F11, or the frame's
# maximise button (WAY f11 or maximise), shows the game full screen: the
# window covers the output, and the title and then the town are drawn whole
# in its middle (each compared block by block with the same screen drawn at
# the design's size by the script driver) at the largest size at which they
# fit. The next start is full screen again; F11 goes back to a window on the
# desktop. On X11 with openbox, or (PLATFORM wayland) under weston, where a
# script drives the game and weston's own screenshots are looked at.
#
#   full_screen.sh GAME PAINTED SOURCE_FOLDER WORK_FOLDER PLATFORM WIDTH HEIGHT WAY
# Exits 77 (skipped) when a tool is missing; scripts/setup installs them.
# The screenshots are left in WORK_FOLDER/shots to look at.
set -uo pipefail
game=$1 painted=$2 source=$(cd "$3" && pwd) work=$4 platform=$5 desk_w=$6 desk_h=$7 way=$8

tools=(awk)
if [ "$platform" = x11 ]; then tools+=(Xvfb openbox xdotool xprop xwininfo); else tools+=(weston weston-screenshooter); fi
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/save" "$work/home" "$work/config/KORVALIS" "$work/shots" "$work/reference/save"
cp "$source/tests/scripts/fixtures/char_all_skills.kv" "$work/save/kv_data"  # a hero in town
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

fail() { echo "FAILED (${desk_w}x$desk_h, $platform, $way): $*"; exit 1; }
calc() { awk "BEGIN { print ($*) }"; }

. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

# The title and the town drawn at the design's size.
{
  echo "kvdata $source/tests/scripts/fixtures/char_all_skills.kv"
  echo "shot $work/reference/TitleScreen.png"
  echo "click ボタンcontinue"
  echo "shot $work/reference/TownScreen.png"
} >"$work/reference.kvs"
QT_QPA_PLATFORM=offscreen "$game" --dir "$work/reference/save" --script "$work/reference.kvs" >"$work/reference.log" 2>&1 ||
  fail "the reference pictures were not made: $(tail -n3 "$work/reference.log")"

# Where design UI lies when drawn at FACTOR in the middle of the output:
# "X Y WIDTH HEIGHT" in the output's pixels.
middle() {
  local dw dh
  read -r dw dh <<<"$(size_of "$1")"
  awk "BEGIN { f = $2; lw = int($desk_w / f); lh = int($desk_h / f);
               printf \"%d %d %d %d\", int((lw - $dw) / 2) * f, int((lh - $dh) / 2) * f, $dw * f, $dh * f }"
}

# The screen of design UI is drawn whole in the middle of the picture: of
# the X server's screen, or of FILE.
whole_in_middle() {
  local ui=$1 factor=$2 file=${3:-} x y w h result qpa=xcb
  [ -n "$file" ] && qpa=offscreen
  read -r x y w h <<<"$(middle "$ui" "$factor")"
  result=$(env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=$qpa "$painted" ${file:+--from "$file"} \
             "$work/shots/${ui#*/}.png" "$x" "$y" "$w" "$h" "$work/reference/${ui#*/}.png" 2>/dev/null) ||
    fail "${ui#*/} is not drawn whole in the middle at $factor (${w}x$h at $x,$y): $result (see $work/shots/${ui#*/}.png)"
  echo "${ui#*/}: ${w}x$h at $x,$y: $result"
  # The whole output, to look at.
  [ -n "$file" ] || env -u QT_SCALE_FACTOR "$painted" "$work/shots/output_${ui#*/}.png" 0 0 "$desk_w" "$desk_h" 2>/dev/null
}

if [ "$platform" = wayland ]; then
  # --- weston: F11 from a script --------------------------------------------
  mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=korvalis-full QT_QPA_PLATFORM=wayland
  unset DISPLAY
  printf '[shell]\npanel-position=none\nbackground-color=0xff808080\n' >"$work/weston.ini"
  weston --backend=headless-backend.so --use-pixman --width="$desk_w" --height="$desk_h" \
    --config="$work/weston.ini" --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
  pids+=($!)
  await test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(tail -n3 "$work/weston.log")"
  printf 'kvdata %s\nkey 122\npause 30000\n' "$source/tests/scripts/fixtures/char_all_skills.kv" >"$work/game.kvs"
  "$game" --dir "$work/save" --script "$work/game.kvs" >"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  # Scripts play at the design's size: the title at 1 in the middle, once
  # the compositor has made the window full screen and the game drawn it.
  read -r x y w h <<<"$(middle title/TitleScreen 1)"
  full_screen_shown() {
    rm -rf "$work/weston-shots" && mkdir -p "$work/weston-shots"
    (cd "$work/weston-shots" && timeout 10 weston-screenshooter >/dev/null 2>&1)
    shot=$(ls "$work/weston-shots"/*.png 2>/dev/null | head -n1)
    [ -n "$shot" ] && cp "$shot" "$work/shots/output.png" || return 1
    # Not one pixel of weston's grey desktop shows, and the title is whole
    # in the middle.
    QT_QPA_PLATFORM=offscreen "$painted" --from "$shot" "$work/shots/all.png" 0 0 "$desk_w" "$desk_h" --no-grey &&
      QT_QPA_PLATFORM=offscreen "$painted" --from "$shot" "$work/shots/TitleScreen.png" "$x" "$y" "$w" "$h" \
        "$work/reference/TitleScreen.png"
  }
  await full_screen_shown 2>/dev/null ||
    fail "the game is not shown full screen with the title whole in its middle: $(full_screen_shown 2>/dev/null | tail -n1) (see $work/shots/output.png)"
  echo "TitleScreen: ${w}x$h at $x,$y: $(full_screen_shown 2>/dev/null | tail -n1)"
  echo "passed: full screen under weston on ${desk_w}x$desk_h"
  exit 0
fi

# --- X11 with openbox ----------------------------------------------------------
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
start_desktop "${desk_w}x${desk_h}"
# Full screen draws the game as large as the desktop allows.
largest=$(awk "BEGIN { a = ($desk_w - 16) / 958; b = ($desk_h - 48) / 660; m = a < b ? a : b;
                       print int(m * 100 + 1e-9) / 100 }")

# Waits for the game's window to cover the output; sets window.
await_full_screen() {
  await sh -c "for w in \$(xdotool search --onlyvisible --pid $game_pid); do
                 xwininfo -id \$w | grep -q 'Width: $desk_w\$' && xwininfo -id \$w | grep -q 'Height: $desk_h\$' &&
                 xwininfo -id \$w | grep -q 'Absolute upper-left X: *0\$' && exit 0; done; exit 1" ||
    fail "the game's window does not cover the output: $(xwininfo -id "$window" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
  window=$(xdotool search --onlyvisible --pid "$game_pid" | head -n1)
  # The screen in the middle has been drawn once the window shows it.
  await sh -c "[ \"\$(xdotool getwindowname $window)\" = '$1' ]" || fail "full screen shows no $1"
  sleep 0.3
}

launch_game "$work/game.log" KORVALIS
xdotool windowactivate --sync "$window" 2>/dev/null
case $way in
  f11) xdotool key --clearmodifiers F11 ;;
  maximise)
    # The frame's maximise button, second from the right in openbox's title bar.
    geometry "$window"
    xdotool mousemove $((X + WIDTH + RIGHT - 26)) $((Y - TOP + TOP / 2)) click 1 ;;
esac
await_full_screen KORVALIS
whole_in_middle title/TitleScreen "$largest"
# A hand-over keeps full screen, the next screen in the middle.
read -r x y w h <<<"$(middle title/TitleScreen "$largest")"
read -r bx by bw bh <<<"$(rect_of title/TitleScreen ボタンcontinue)"
xdotool mousemove "$(calc "int($x + ($bx + $bw / 2) * $largest)")" "$(calc "int($y + ($by + $bh / 2) * $largest)")" click 1
await_full_screen エルサーナ城下町
whole_in_middle town/TownScreen "$largest"

# --- The next start is full screen; F11 goes back to a window ------------------
kill "$game_pid"
for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
"$game" --dir "$work/save" >"$work/game2.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
await sh -c "xdotool search --onlyvisible --pid $game_pid" || fail "the game did not start again"
window=$(xdotool search --onlyvisible --pid "$game_pid" | head -n1)
await_full_screen KORVALIS
whole_in_middle title/TitleScreen "$largest"
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key --clearmodifiers F11
await sh -c "xdotool search --onlyvisible --pid $game_pid --name '^KORVALIS\$' | head -n1 |
             xargs -I{} xdotool getwindowgeometry --shell {} | grep -qx 'WIDTH=640'" ||
  fail "F11 did not bring back the title's window"
window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^KORVALIS$' | head -n1)
await sh -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q '='" || fail "the window was not framed"
sleep 0.3
geometry "$window"
on_desktop "the title's window"
# Grown by the window manager, the plain window takes its screen's size
# again (the game's last window, gone as the game started again, may have
# had the same id, and openbox restores that one's size to it).
xdotool windowsize "$window" 900 700
await sh -c "xdotool getwindowgeometry --shell $window | grep -qx 'WIDTH=640'" ||
  fail "the window kept the size the window manager gave it: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
echo "passed: full screen by $way on ${desk_w}x$desk_h and back"
