#!/bin/bash
# Started in a directory without data files, the drill loads the bank it
# was built with, rings the bell when the bank is in, and asks its first
# question from level 1 of that bank.
. "$(dirname "$0")/harness.sh"

start_drillrun --no-data
for screen in "Zezurev Izararovovur" "BRIXO Drill: Zoredad Ada"; do
  wait_for_text "$screen"
  send_keys Enter
done

e2e_step "the bank loads below the instructions: a bell, the progress line wiped"
wait_for_text "Good Luck! and have fun."
expect_row 22 "$E2E_PAUSE"
e2e_poll test "$(pane_flag window_bell_flag)" = 1 || e2e_fail "no bell when the bank had loaded"
e2e_pane_has "Loading" && e2e_fail "the progress line was not wiped"

e2e_step "the first question comes from the built bank's first level"
send_keys Enter
wait_for_text "$E2E_MENU_PROMPT"
send_text m
wait_for_text "Please enter choice 1, 2 or 3"
question=$(capture_pane | sed -n 3p | sed 's/[[:space:]]*$//')
[ -n "$question" ] || e2e_fail "no question on row 3"
grep -qF -- "Q: $question" "$(dirname "$0")/../../data/tri.txt" ||
  e2e_fail "\"$question\" is not a question of the built bank's first level"
send_text q
wait_for_text "Your AVERAGE percentage SCORE was: 0"
echo "ok"
