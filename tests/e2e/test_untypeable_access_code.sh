#!/bin/bash
# An access code that cannot be typed is refused before the drill starts:
# one plain line on the normal terminal, with nothing drawn before it.
. "$(dirname "$0")/harness.sh"

e2e_step "a code with a character no key gives ends with 78 before the terminal is taken"
start_drillrun "DRILLRUN_ACCESS_CODE=snow☃man"
expect_exit_status 78
expect_row 1 "drillrun: DRILLRUN_ACCESS_CODE holds a character that cannot be typed"
[ "$(capture_pane | grep -c .)" = 1 ] || e2e_fail "more than the refusal is on the terminal"
e2e_pane_has "☃" && e2e_fail "the message shows the code"
expect_terminal_restored
echo "ok"
