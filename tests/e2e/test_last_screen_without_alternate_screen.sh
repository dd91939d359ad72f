#!/bin/bash
# A terminal without an alternate screen (the linux console): the frames
# are drawn on the normal screen, and the last screen stays there once, at
# the top, with the cursor below it, as it does on a terminal that has one.
. "$(dirname "$0")/harness.sh"

Prompt="Please enter the parent/teacher secret access code:"
Farewell="Terminating.  Type drillrun to restart this program"

e2e_step "start-up to the menu under TERM=linux"
start_drillrun TERM=linux
pass_start_up_screens

e2e_step "a wrong access code ends the run"
send_text u
expect_row 1 "$Prompt"
send_text wrong
send_keys Enter
expect_exit_status 0

e2e_step "the last screen once, at the top"
expect_row 1 "$Prompt"
expect_row 2 "*****"
expect_row 4 "Sorry that is not the correct access code"
expect_row 6 "$Farewell"
for line in "$Prompt" "$Farewell"; do
  count=$(capture_pane | grep -cF -- "$line")
  [ "$count" = 1 ] || e2e_fail "\"$line\" shows $count times"
done
[ "$(pane_flag cursor_y)" = 6 ] || e2e_fail "the cursor is on row $(($(pane_flag cursor_y) + 1)), not 7"
expect_terminal_restored
echo "ok"
