# Plays Quorvex under an X server as a player would, with xdotool clicks and
# screen colours: sign in, open the three-number game and play one Ten Problem
# Game by trying steps until each problem is solved. Sourced by the screenshot
# and install scripts; needs xdotool and ImageMagick's import and convert.
#
# The click positions are the three-number screen's fixed layout, in pixels
# from the top-left corner of the window below its menu bar.

# Commands run on the welcome screen, when a first step is accepted and when a
# problem is solved (with the problem's number); the screenshot script takes
# its pictures there.
: "${PLAY_ON_WELCOME:=:}"
: "${PLAY_ON_FIRST_STEP:=:}"
: "${PLAY_ON_SOLVED:=:}"

# Seconds to wait after a click that starts an animation; raise on a slow machine.
: "${PLAY_PAUSE:=0.7}"

play_log() { echo "play: $*" >&2; }

# The visible game window, and the origin of its 632 x 425 play area.
game_origin() {
  local window
  window=$(xdotool search --onlyvisible --name '^Quorvex' | tail -1)
  [ -n "$window" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  origin_x=$X
  origin_y=$((Y + HEIGHT - 425))
  game_window=$window
}

click_window() { # X Y in pixels from the window's top-left corner
  game_origin || { play_log "no game window"; return 1; }
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}

click_from_corner() { # X Y in pixels left of and above the window's bottom-right corner
  game_origin || { play_log "no game window"; return 1; }
  xdotool mousemove $((X + WIDTH - $1)) $((Y + HEIGHT - $2)) click 1
}

click_at() { # X Y in play-area pixels
  game_origin || { play_log "no game window"; return 1; }
  xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) click 1
}

# Colour at a play-area pixel, as "R G B".
colour_at() {
  game_origin || return 1
  import -window root -crop "1x1+$((origin_x + $1))+$((origin_y + $2))" -depth 8 txt:- 2>/dev/null \
    | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1
}

is_orange() { # X Y: the start button's and the error buttons' orange
  local r g b
  read -r r g b <<<"$(colour_at "$1" "$2")"
  [ "${r:-0}" -gt 200 ] && [ "${g:-255}" -lt 180 ] && [ "${b:-255}" -lt 100 ]
}

is_green() { # X Y: an available number
  local r g b
  read -r r g b <<<"$(colour_at "$1" "$2")"
  [ "${r:-255}" -lt 60 ] && [ "${g:-0}" -gt 200 ] && [ "${b:-255}" -lt 60 ]
}

wait_for() { # SECONDS COMMAND...: polls until the command succeeds
  local limit=$1 waited=0
  shift
  until "$@"; do
    sleep 0.2
    waited=$((waited + 1))
    [ "$waited" -lt $((limit * 5)) ] || return 1
  done
}

# Play-area positions.
square_x=(167 269 373)            # numbers A, B, C
square_y=70
result_x=543; result_y=219        # the first step's result
row1_op_x=(268 320 374 427); row1_op_y=216
row2_op_x=(268 324 379 435); row2_op_y=327
start_x=39; start_y=73            # start / next problem / show scores
start_panel_x=8; start_panel_y=95
first_error_x=450; first_error_y=292
second_error_x=464; second_error_y=137

start_showing() { is_orange "$start_panel_x" "$start_panel_y"; }

# Tries the second step with every operation; succeeds when the problem is solved.
try_second_step() { # REMAINING_SQUARE
  local op
  for op in 0 1 2 3; do
    click_at "$result_x" "$result_y"; sleep "$PLAY_PAUSE"
    click_at "${row2_op_x[$op]}" "$row2_op_y"; sleep 0.3
    click_at "${square_x[$1]}" "$square_y"; sleep "$PLAY_PAUSE"
    if start_showing; then return 0; fi
    if is_orange "$second_error_x" "$second_error_y"; then
      click_at "$second_error_x" "$second_error_y"; sleep 0.4
    fi
  done
  return 1
}

# Solves the problem on the board by trying first steps in turn.
solve_problem() { # uses $problem, the problem's number
  local pair op first second remaining
  for pair in "0 1 2" "0 2 1" "1 2 0"; do
    read -r first second remaining <<<"$pair"
    for op in 0 1 2 3; do
      click_at "${square_x[$first]}" "$square_y"; sleep "$PLAY_PAUSE"
      click_at "${row1_op_x[$op]}" "$row1_op_y"; sleep 0.3
      click_at "${square_x[$second]}" "$square_y"; sleep "$PLAY_PAUSE"
      if is_orange "$first_error_x" "$first_error_y"; then
        click_at "$first_error_x" "$first_error_y"; sleep 0.4
      elif is_green "$result_x" $((result_y + 25)); then
        $PLAY_ON_FIRST_STEP "$problem"
        try_second_step "$remaining" && return 0
        play_log "first step $first/$op/$second led nowhere"
        return 1
      fi
      # Otherwise the division was refused and the step starts over.
    done
  done
  return 1
}

# From the puzzle screen's start button to "show scores" (or only the first
# PLAY_PROBLEMS problems).
play_ten_problems() {
  local problem
  for ((problem = 1; problem <= ${PLAY_PROBLEMS:-10}; problem++)); do
    wait_for 20 start_showing || { play_log "no start button before problem $problem"; return 1; }
    click_at "$start_x" "$start_y"
    wait_for 20 is_green "${square_x[2]}" $((square_y + 28)) || { play_log "problem $problem was not dealt"; return 1; }
    sleep 0.3
    solve_problem || { play_log "could not solve problem $problem"; return 1; }
    $PLAY_ON_SOLVED "$problem"
    play_log "problem $problem solved"
  done
}

# From the splash screen to the three-number game's start button, signing in
# as a new player.
open_puzzle_game() { # PLAYER_NAME
  wait_for 60 game_origin || { play_log "the game did not open a window"; return 1; }
  sleep 1
  xdotool key space; sleep 1.5                    # splash: any key
  xdotool type --delay 40 "$1"; xdotool key Return; sleep 1.5
  $PLAY_ON_WELCOME
  click_window 514 312; sleep 1.5                 # welcome: Main Puzzle Games
  click_from_corner 65 38; sleep 1.5              # tutorial: Skip
}
