#!/bin/bash
# An access code with letters beyond ASCII, set in UTF-8, is the code the
# student types at the prompt.
. "$(dirname "$0")/harness.sh"

e2e_step "start-up to the menu, with the access code café"
start_drillrun DRILLRUN_ACCESS_CODE=café
pass_start_up_screens

e2e_step "U takes café typed at the keyboard"
send_text u
expect_row 1 "Please enter the parent/teacher secret access code:"
send_text café
expect_row 2 "****"
send_keys Enter
expect_row 3 "Please enter your personal SECRET WORD, which will be"
echo "ok"
