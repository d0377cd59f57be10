#!/usr/bin/env bash
# The game under a Wayland compositor (weston, headless, drawing in
# software), where a program can neither place its window nor learn where
# it lies: the town (the widest screen) and the battle (the tallest) are
# shown wholly on the compositor's output, as its own screenshot shows.
# weston's desktop shell puts a new window at a random place where it fits
# wholly. Here its output is exactly as large as the window the game keeps
# under Wayland (display::EveryScreen; Qt's own frame is left out, so that
# the size does not depend on how Qt draws it), so weston can put that
# window only in the corner, and one game goes title, town, battle in it.
# The title's smaller window would be put anywhere, and a window that grew
# from it for the town and the battle would reach off the output unless
# weston had put it in the very corner. The shell runs without its panel:
# Qt learns nothing of panels under Wayland and counts the whole output as
# free, which here it is. Its background is grey, so that only the game's
# screens and their night are dark.
# A script drives the game (there is no pointer to move from outside); it
# holds a key the screen ignores down for some seconds on each screen
# (a million presses), so that a screenshot catches it.
#
#   wayland.sh GAME DARK_BOX SOURCE_FOLDER WORK_FOLDER
# Exits 77 (skipped) when weston or Qt's Wayland platform is missing;
# scripts/setup installs them.
set -uo pipefail
game=$1 dark_box=$2 source=$(cd "$3" && pwd) work=$4
out_w=958 out_h=660

for tool in weston weston-screenshooter; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  { echo "skipped: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }

rm -rf "$work"
mkdir -p "$work/save" "$work/home" "$work/config" "$work/runtime" "$work/shots"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export WAYLAND_DISPLAY=korvalis-test QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1
# The desktop's language decides when the settings name none: Japanese here.
export LC_ALL=C.UTF-8
unset LANGUAGE
unset DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

printf '[shell]\npanel-position=none\nbackground-color=0xff808080\n' >"$work/weston.ini"
weston --backend=headless-backend.so --use-pixman --width=$out_w --height=$out_h \
  --config="$work/weston.ini" --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(tail -n3 "$work/weston.log")"

# The held key: some seconds on a screen.
hold() { for _ in $(seq 1000); do echo "key 90 1000"; done; }
{
  echo "kvdata $source/tests/scripts/fixtures/char_all_skills.kv"
  echo "always 0.5"
  echo "expect screen タイトル"
  hold
  echo "click ボタンcontinue"
  echo "expect screen エルサーナ城下町"
  hold
  echo "open 戦闘"
  echo "expect screen 戦闘"
  hold
} >"$work/game.kvs"
"$game" --dir "$work/save" --script "$work/game.kvs" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

# While the game shows SCREEN (the last one the driver's log names), checks
# that it lies wholly on the output, from weston's own screenshot: NAME
# SCREEN W H.
check() {
  local name=$1 screen=$2 want_w=$3 want_h=$4 box="0 0 0 0" shot="" w=0 h=0
  for _ in $(seq 120); do
    sleep 0.25
    kill -0 "$game_pid" 2>/dev/null || break
    [ "$(grep '^open ' "$work/game.log" | tail -n1)" = "open $screen" ] || continue
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && timeout 10 weston-screenshooter >/dev/null 2>&1)
    shot=$(ls "$work/shots"/*.png 2>/dev/null | head -n1)
    # Taken while the game still showed the screen.
    [ -n "$shot" ] && [ "$(grep '^open ' "$work/game.log" | tail -n1)" = "open $screen" ] || continue
    cp "$shot" "$work/$name.png"
    box=$("$dark_box" "$shot" 0)
    read -r _ _ w h <<<"$box"
    [ "$w" -ge "$want_w" ] && [ "$h" -ge "$want_h" ] && break
  done
  [ -e "$work/$name.png" ] || fail "$name: no picture of $screen: $(tail -n3 "$work/game.log")"
  read -r x y w h <<<"$box"
  echo "$name: the game shows ${w}x$h at $x,$y on the ${out_w}x$out_h output"
  [ "$w" -ge "$want_w" ] && [ "$h" -ge "$want_h" ] ||
    fail "$name is not wholly on the output: ${w}x$h of ${want_w}x$want_h shown (see $work/$name.png)"
}

check town エルサーナ城下町 958 432
check battle 戦闘 880 660
echo "passed: the town and the battle wholly on the Wayland output"
