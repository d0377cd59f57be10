#!/usr/bin/env bash
# The game under a Wayland compositor (weston, headless, drawing in
# software), where a program can neither place its window nor learn where
# it lies: the town (the widest screen) and the battle (the tallest) are
# shown wholly on the compositor's output, as its own screenshot shows.
# A script drives the game (there is no pointer to move from outside); it
# holds a key the screen ignores down for some seconds after each screen
# (three million presses), so that a screenshot catches it.
#
#   wayland.sh GAME DARK_BOX SOURCE_FOLDER WORK_FOLDER
# Exits 77 (skipped) when weston or Qt's Wayland platform is missing;
# scripts/setup installs them.
set -uo pipefail
game=$1 dark_box=$2 source=$(cd "$3" && pwd) work=$4
out_w=1366 out_h=768

for tool in weston weston-screenshooter; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  { echo "skipped: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }

rm -rf "$work"
mkdir -p "$work/save" "$work/home" "$work/config" "$work/runtime" "$work/shots"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export WAYLAND_DISPLAY=korvalis-test QT_QPA_PLATFORM=wayland
# The desktop's language decides when the settings name none: Japanese here.
export LC_ALL=C.UTF-8
unset LANGUAGE
unset DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

weston --backend=headless-backend.so --use-pixman --width=$out_w --height=$out_h \
  --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(tail -n3 "$work/weston.log")"

# Plays SCRIPT (its first lines; then a key the screen ignores, held) and
# checks that the screen it shows lies wholly on the output: NAME SCREEN W H.
check() {
  local name=$1 screen=$2 want_w=$3 want_h=$4 script="$work/$1.kvs" box
  {
    cat
    for _ in $(seq 3000); do echo "key 90 1000"; done
  } >"$script"
  rm -f "$work/save/kv_data"
  "$game" --dir "$work/save" --script "$script" >"$work/$name.log" 2>&1 &
  local game_pid=$!
  pids+=("$game_pid")
  box="0 0 0 0"
  for _ in $(seq 40); do
    sleep 0.5
    kill -0 "$game_pid" 2>/dev/null || fail "$name: the game ended early: $(tail -n3 "$work/$name.log")"
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && timeout 10 weston-screenshooter >/dev/null 2>&1)
    shot=$(ls "$work/shots"/*.png 2>/dev/null | head -n1)
    [ -n "$shot" ] || continue
    # Once the game has shown the screen (the driver's log says so).
    grep -q "^open $screen\$" "$work/$name.log" || continue
    box=$("$dark_box" "$shot" 40)  # below weston's panel
    read -r _ _ w h <<<"$box"
    [ "$w" -ge "$want_w" ] && [ "$h" -ge "$want_h" ] && break
  done
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  cp "$shot" "$work/$name.png" 2>/dev/null
  read -r x y w h <<<"$box"
  echo "$name: the game shows ${w}x$h at $x,$y on the ${out_w}x$out_h output"
  [ "$w" -ge "$want_w" ] && [ "$h" -ge "$want_h" ] ||
    fail "$name is not wholly on the output: ${w}x$h of ${want_w}x$want_h shown (see $work/$name.png)"
  [ $((x + w)) -le $out_w ] && [ $((y + h)) -le $out_h ] || fail "$name reaches off the output"
}

check town エルサーナ城下町 958 432 <<EOF
kvdata $source/tests/scripts/fixtures/char_all_skills.kv
click ボタンcontinue
expect screen エルサーナ城下町
EOF
check battle 戦闘 880 660 <<EOF
kvdata $source/tests/scripts/fixtures/char_all_skills.kv
always 0.5
open 戦闘
expect screen 戦闘
EOF
echo "passed: the town and the battle wholly on the Wayland output"
