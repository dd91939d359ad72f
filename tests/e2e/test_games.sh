#!/bin/bash
# The three games and the speed screen on the fixture bank, in a real
# terminal: each game starts from the menu, draws its scene and goes back
# to the menu with #; the submarine and the race car answer a question; a
# bomber pass takes at least its time in real time, at the start speed and
# the fastest.
. "$(dirname "$0")/harness.sh"

Pause="Please press any key to continue:"
Review="Press any key to continue (Press A to see question AGAIN):"
MenuPrompt="Please enter your choice: (S, C, M, A, B, R or H)"
BomberHeader="[H:hint S:Score Q:Quit #:Game]   Question:"
SubHeader="Press a key to fire torpedo    [S:score H:Hint Q:Quit #:Game]    Question:"
RaceStart="Press any key to begin.  (Use the arrow keys to steer)"
Nose="◄"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
pane_has_any() {
  local text
  for text in "$@"; do e2e_pane_has "$text" && return 0; done
  return 1
}
wait_for_any() { e2e_poll pane_has_any "$@" || e2e_fail "the pane never showed any of: $*"; }
# The plane flies 74 steps a pass, waiting STEP_MS before each. Timed from
# before the key that started the bomber (STARTED, in ms) to a sighting of
# the plane back on a later pass, the first pass lies wholly inside: so
# however late tmux or this script looks, the time can only come out longer.
expect_first_pass_at_least() {
  local started=$1 step_ms=$2 column previous="" elapsed
  local deadline=$((started + 20000))
  while :; do
    column=$(column_of 6 "$Nose")
    if [ -n "$column" ]; then
      if [ -n "$previous" ] && [ "$column" -gt "$previous" ]; then break; fi
      previous=$column
    fi
    [ "$(now_ms)" -lt "$deadline" ] || e2e_fail "the plane never began a second pass"
    sleep 0.005
  done
  elapsed=$(($(now_ms) - started))
  [ "$elapsed" -ge $((74 * step_ms)) ] ||
    e2e_fail "a pass of 74 steps of $step_ms ms was over after $elapsed ms"
  echo "# the first pass was over within $elapsed ms (at least $((74 * step_ms)) ms wanted)"
}
back_to_menu() {
  send_text '#'
  wait_for_text "$MenuPrompt"
}

e2e_step "start-up screens, then the menu"
start_drillrun
pass_start_up_screens

e2e_step "S: the speed scale with the marker at the start value, and back to the menu"
send_text s
expect_row 10 "         WORMSPEED POKEY SLOW MEDIUM TROT SWIFT FAST LIGHTNING"
expect_row 12 "                                   ↑"
send_keys Enter
wait_for_text "YOUR SPEED HAS NOW BEEN SET"
wait_for_text "$MenuPrompt"

e2e_step "B: the bomber scene: question, plane, landscape, answers"
bomber_started=$(now_ms)
send_text b
expect_row 1 "$BomberHeader"
wait_for_text "Press any key to release bomb"
for p in 1 2 3; do
  case $(row_text $((22 + p))) in "$p: "*) ;; *) e2e_fail "answer $p is not on row $((22 + p))" ;; esac
done
case $(row_text 22) in *█*) ;; *) e2e_fail "no ground on row 22" ;; esac

e2e_step "a bomber pass at the start speed waits out its 74 steps of 31 ms"
expect_first_pass_at_least "$bomber_started" 31
back_to_menu

e2e_step "A: the submarine scene: question, sea line, answers on rows 10, 14 and 18"
send_text a
expect_row 1 "$SubHeader"
case $(row_text 5) in '/\/\'* | '\/\/'*) ;; *) e2e_fail "no sea line on row 5" ;; esac
for row in 10 14 18; do
  case $(row_text "$row") in [a-z][a-z][a-z]" "[0-9]*) ;; *) e2e_fail "no answer on row $row" ;; esac
done

e2e_step "a torpedo fired at random ends in a miss, a dud or a hit"
send_text f
wait_for_any "<missed>" "DUD... try again" "Your reflex speed was: "

e2e_step "a torpedo along the right answer's row explodes and the question is judged"
right_row=""
for row in 10 14 18; do
  case $(row_text "$row") in *" right"*) right_row=$row ;; esac
done
[ -n "$right_row" ] || e2e_pane_has "Your reflex speed was: " || e2e_fail "no answer row ends in \"right\""
deadline=$(($(now_ms) + 60000))
until e2e_pane_has "Your reflex speed was: "; do
  [ "$(now_ms)" -lt "$deadline" ] || e2e_fail "the right answer was never torpedoed"
  # Keys are read right after the hull moves down a row, so the key goes
  # while the hull still shows on the row above.
  if [ "$(column_of $((right_row - 1)) "$Nose")" = 70 ]; then send_text f; fi
  sleep 0.01
done
wait_for_text " (1000 maximum possible)"
wait_for_text "Weighted average speed: "
# Right only if the random torpedo was not a dud.
wait_for_any "Very Nice job. You got it right!" "You missed this question."
wait_for_text "$Review"
send_text x
expect_row 1 "$SubHeader"
back_to_menu

e2e_step "R: the race car's question screen, a race, a crash and the judgement"
send_text r
wait_for_text "$RaceStart"
wait_for_text "1: "
send_text ' '
crash=""
car=""
deadline=$(($(now_ms) + 60000))
until [ -n "$crash" ]; do
  [ "$(now_ms)" -lt "$deadline" ] || e2e_fail "the car never hit anything"
  screen=$(capture_pane)
  case $screen in
    *"*** RIGHT ANSWER ***"* | *">>> WRONG ANSWER <<<"* | *"BOOM!"*) crash=yes ;;
    *"▓"*) car=yes ;;
  esac
  sleep 0.05
done
[ -n "$car" ] || e2e_fail "the car was never seen on the race screen"
wait_for_any "Very Nice job. You got it right!" "You missed this question."
wait_for_text "$Review"
send_text x
wait_for_text "$RaceStart"
back_to_menu

e2e_step "at the fastest speed a pass still waits out its 74 steps of 1 ms"
send_text s
expect_row 12 "                                   ↑"
for _ in $(seq 26); do send_keys Right; done
expect_row 12 "                                                             ↑"
send_keys Enter
wait_for_text "$MenuPrompt"
bomber_started=$(now_ms)
send_text b
expect_first_pass_at_least "$bomber_started" 1
back_to_menu

e2e_step "Q in a game ends the run with status 0"
send_text r
wait_for_text "$RaceStart"
send_text q
wait_for_text "Your AVERAGE percentage SCORE was: "
send_keys Enter
wait_for_text "$Pause"
send_keys Enter
expect_exit_status 0
expect_terminal_restored
echo "ok"
