#!/bin/bash
# The parent/teacher word behind the access code (here set through
# DRILLRUN_ACCESS_CODE), the open word, and a wrong code ending the run.
. "$(dirname "$0")/harness.sh"

Pause="Please press any key to continue:"
MenuPrompt="Please enter your choice: (S, C, M, A, B, R or H)"
Notice="Please enter your personal SECRET WORD, which will be
displayed ONLY after ALL of the hardest questions have been
answerd CORRECTLY.  This automates determining whether
a student has completed all this drill.  Just ask her or
him for your secret word, which may be changed each run!"

e2e_step "start-up to the menu, with the access code Heron"
start_drillrun DRILLRUN_ACCESS_CODE=Heron
pass_start_up_screens

e2e_step "U takes the code typed in lower case, masked, then the word"
send_text u
expect_row 1 "Please enter the parent/teacher secret access code:"
send_text heron
expect_row 2 "*****"
e2e_pane_has "heron" && e2e_fail "the access code shows in clear"
send_keys Enter
expect_rows 3 <<<"$Notice"
send_text owl
expect_row 10 "owl"
send_keys Enter
wait_for_text "$MenuPrompt"

e2e_step "H takes the open word once"
send_text h
expect_rows 1 <<<"$Notice"
send_text robin
send_keys Enter
wait_for_text "$MenuPrompt"

e2e_step "a second H says the word has been given"
send_text H
expect_rows 1 <<EXPECTED
Your secret word has already been given and cannot be
changed until the next run of this program.  This was
done so that people cannot change the word, once you
have entered it.
$Pause
EXPECTED
send_keys Enter
wait_for_text "$MenuPrompt"

e2e_step "U with the default code is refused when another is set, and the run ends"
send_text u
expect_row 1 "Please enter the parent/teacher secret access code:"
send_text pelican
expect_row 2 "*******"
send_keys Enter
expect_rows 3 <<EXPECTED

Sorry that is not the correct access code

Terminating.  Type drillrun to restart this program
EXPECTED
expect_exit_status 0
wait_for_text "Sorry that is not the correct access code"
wait_for_text "Terminating.  Type drillrun to restart this program"
e2e_pane_has "OWL" && e2e_fail "a secret word was shown"
expect_terminal_restored
echo "ok"
