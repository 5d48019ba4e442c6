#!/usr/bin/env bash
# Processor share of the whole game process in a real window under Xvfb, over 10 s each: the main
# menu with its rain and the hall standing still, at 856x476, 1920x1080 and 3840x2160, for each
# renderer. Prints one table row per renderer and size, in % of one core.
#
#   bash bench/window_cpu.sh [path/to/wendrel]       (default: build/bench/wendrel)
#
# RENDERERS picks the renderers (default "auto opengl"): "auto" lets the game choose, any other word
# is passed to SDL as SDL_RENDER_DRIVER ("software" also turns off SDL's framebuffer acceleration).
# SIZES (default the three above) the window sizes, SECONDS_MEASURED (default 10) the length of
# each measurement. With SHOTS=DIR a picture of the screen before each measurement goes there.
# Needs Xvfb and xdotool (scripts/install-deps.sh installs them), and python3-pil for SHOTS.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$here/build/bench/wendrel}")
assets=$(dirname "$game")
renderers=${RENDERERS:-auto opengl}
seconds=${SECONDS_MEASURED:-10}
read -r -a sizes <<< "${SIZES:-856x476 1920x1080 3840x2160}"
splash_button=(620 336)  # content units, from the driver's dump
menu_button=(453 293)    # Start, or Continue once a game was played

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window_cpu.sh: $tool is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$game" ] || { echo "window_cpu.sh: no game at $game" >&2; exit 1; }

work=$(mktemp -d)
display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 3840x2160x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# A data folder whose saved game resumes in the hall.
"$game" --headless --script "$here/bench/to_hall.txt" --data-dir "$work/hall" --assets "$assets" --seed 7 >/dev/null

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
share() {  # % of one core the process used over the next $seconds seconds
  local before after
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  awk -v d=$(( after - before )) -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * d / hz / s }'
}
# Clicks a point given in content units, through the letterbox of a window of w x h.
click() {
  local w=$1 h=$2 cx=$3 cy=$4
  read -r x y < <(awk -v w="$w" -v h="$h" -v cx="$cx" -v cy="$cy" 'BEGIN {
    s = w / 856; if (h / 476 < s) s = h / 476
    printf "%d %d\n", (w - 856 * s) / 2 + cx * s, (h - 476 * s) / 2 + cy * s }')
  xdotool mousemove "$x" "$y" click 1
}

shot() {  # the window's corner of the screen, to see what was measured
  [ -n "${SHOTS:-}" ] || return 0
  mkdir -p "$SHOTS"
  /usr/bin/python3 -c "import sys; from PIL import ImageGrab
ImageGrab.grab(bbox=(0, 0, int(sys.argv[2]), int(sys.argv[3])), xdisplay=sys.argv[4]).save(sys.argv[1])" \
    "$SHOTS/$1.png" "$w" "$h" "$DISPLAY"
}

printf "%-10s %-10s %-28s %10s %10s\n" renderer size "drawn with" "menu %" "hall %"
for renderer in $renderers; do
  for size in "${sizes[@]}"; do
    w=${size%x*}
    h=${size#*x}
    rm -rf "$work/run"
    cp -r "$work/hall" "$work/run"
    env_args=()
    if [ "$renderer" != auto ]; then env_args+=("SDL_RENDER_DRIVER=$renderer"); fi
    if [ "$renderer" = software ]; then env_args+=("SDL_FRAMEBUFFER_ACCELERATION=0"); fi
    env "${env_args[@]}" "$game" --data-dir "$work/run" --assets "$assets" --seed 7 >"$work/game.log" 2>&1 &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --pid "$pid" --name wendrel | head -1)
    xdotool windowmove "$window" 0 0 windowsize "$window" "$w" "$h"
    sleep 11
    click "$w" "$h" "${splash_button[@]}"
    sleep 6
    shot "$renderer-$size-menu"
    menu=$(share)
    click "$w" "$h" "${menu_button[@]}"
    sleep 6
    shot "$renderer-$size-hall"
    hall=$(share)
    drawn=$(grep -o "Drawing with SDL's [a-z0-9]* renderer" "$work/game.log" | head -1 | awk '{ print $4 }' || true)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    printf "%-10s %-10s %-28s %10s %10s\n" "$renderer" "$size" "${drawn:-(not logged)}" "$menu" "$hall"
  done
done
