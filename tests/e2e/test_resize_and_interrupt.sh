#!/bin/bash
# A terminal too small for 80 x 25, then large enough; Ctrl-Z and Ctrl-C.
. "$(dirname "$0")/harness.sh"

Title7="                        VARIABLE DIFFICULTY"

e2e_step "a window of 80 x 24 shows the enlarge request"
start_drillrun --size 80x24
wait_for_text "drillrun needs a terminal of at least 80 x 25;"
wait_for_text "this one is 80 x 24."
wait_for_text "Please enlarge the window, or press Ctrl-C to leave."
send_text "x"  # typed while the screen is hidden: dropped, not taken as the pause key

e2e_step "enlarged to 80 x 25 it shows the title screen"
resize_window 80 25
expect_row 1 "    *         ***       Zezurev Izararovovur          ***          *"
expect_row 7 "$Title7"
expect_row 22 "    the system is measuring your experience to set a difficulty level."
e2e_pane_has "enlarge" && e2e_fail "the enlarge request is still there"
sleep 0.5
expect_row 7 "$Title7"

e2e_step "narrowed to 79 columns it asks again, and repaints when widened"
resize_window 79 25
wait_for_text "this one is 79 x 25."
resize_window 80 25
expect_row 7 "$Title7"

e2e_step "a larger window keeps the screen at the top left"
resize_window 100 30
expect_row 7 "$Title7"
resize_window 80 25

e2e_step "Ctrl-Z stops it with the terminal given back; continuing repaints"
send_keys C-z
expect_stopped
continue_stopped
expect_row 7 "$Title7"
[ "$(pane_flag alternate_on)" = 1 ] || e2e_fail "the program did not take the screen back"

e2e_step "keys still reach it after the stop: Enter leaves the title screen"
send_keys Enter
wait_for_text "BRIXO Drill: Zoredad Ada"

e2e_step "Ctrl-C ends it with status 130 and the terminal restored"
send_keys C-c
expect_exit_status 130
expect_terminal_restored
echo "ok"
