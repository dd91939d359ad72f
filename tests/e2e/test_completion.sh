#!/bin/bash
# A parent hides both words, the student answers every question right until
# the hardest level is done: the four screens of design projects, the score,
# the release screen and the two words, then the end with status 0.
. "$(dirname "$0")/harness.sh"

start_drillrun
pass_start_up_screens

e2e_step "U with the default code typed in lower case, then H"
send_text u
wait_for_text "Please enter the parent/teacher secret access code:"
send_text pelican
send_keys Enter
wait_for_text "him for your secret word, which may be changed each run!"
send_text owl
send_keys Enter
wait_for_text "$E2E_MENU_PROMPT"
send_text h
wait_for_text "him for your secret word, which may be changed each run!"
send_text robin
send_keys Enter
wait_for_text "$E2E_MENU_PROMPT"

judged() { e2e_pane_has "(Press A to see question AGAIN):" || e2e_pane_has "Congratulations."; }

e2e_step "multiple choice, every answer right (the fixture's right answers say so)"
send_text m
answers=0
until e2e_pane_has "Congratulations. You got ALL the hardest ones!"; do
  [ "$answers" -lt 40 ] || e2e_fail "the hardest level was not done after 40 right answers"
  e2e_poll e2e_pane_has "Please enter choice 1, 2 or 3" || e2e_fail "no question came"
  digit=$(capture_pane | sed -n 's/^\([123]\): .* right$/\1/p' | head -n 1)
  [ -n "$digit" ] || e2e_fail "no right answer among the choices"
  send_text "$digit"
  answers=$((answers + 1))
  e2e_poll judged || e2e_fail "no feedback after an answer"
  if ! e2e_pane_has "Congratulations."; then
    e2e_pane_has "You got it right!" || e2e_fail "a right answer was judged wrong"
    send_keys Enter
    e2e_poll e2e_pane_has "Please enter choice 1, 2 or 3" || e2e_fail "no next question"
  fi
done

echo "# $answers answers"
e2e_step "the four screens of design projects"
for first in "Congratulations. You got ALL the hardest ones!" \
  "6. Use the AWK language utility in a Unix operating system" \
  "10. Use the YACC utility on a Unix system to automatically" \
  "12. Examine and discover the instructions included in,  or"; do
  wait_for_text "$first"
  wait_for_text "$E2E_PAUSE"
  send_keys Enter
done

e2e_step "the score, the release screen and the words"
wait_for_text "Your AVERAGE percentage SCORE was: 100"
send_keys Enter
wait_for_text "BRIXO Drill: Zoredad Ada"
send_keys Enter
expect_exit_status 0
expect_rows 1 <<'ROWS'
Secret Word: OWL
Open Secret Word: ROBIN
ROWS
echo "ok"
