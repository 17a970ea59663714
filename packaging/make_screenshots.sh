#!/usr/bin/env bash
# Takes the software-centre screenshots in packaging/screenshots/ from the
# built game, played under Xvfb in a scratch folder.
# Usage: packaging/make_screenshots.sh [game binary, default build/src/quorvex]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(readlink -f "${1:-$here/../build/src/quorvex}")
out=$here/screenshots
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$game"
fi

# shellcheck source=play_game.sh
source "$here/play_game.sh"
scratch=$(mktemp -d)
cleanup() { [ -z "${game_pid:-}" ] || kill "$game_pid" 2>/dev/null || true; rm -rf -- "$scratch"; }
trap cleanup EXIT
mkdir -p "$out"

shot() { # NAME: the game window as it is now
  game_origin
  import -window "$game_window" "$out/$1.png"
  echo "screenshot: $out/$1.png"
}
first_step_shot() { [ "$1" != 1 ] || shot puzzle; }
solved_shot() { [ "$1" != 2 ] || { sleep 0.3; shot solved; }; }
PLAY_ON_WELCOME="shot welcome"
PLAY_ON_FIRST_STEP=first_step_shot
PLAY_ON_SOLVED=solved_shot

(cd "$scratch" && exec "$game") >/dev/null 2>&1 &
game_pid=$!
open_puzzle_game Ada
PLAY_PROBLEMS=2 play_ten_problems
