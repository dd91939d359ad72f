#!/bin/bash
# A terminal that cannot address its cursor gets a plain refusal and status
# 1, not a drill drawn as one garbled stream of text.
. "$(dirname "$0")/harness.sh"

start_drillrun TERM=dumb
expect_exit_status 1
expect_row 1 'drillrun: the terminal "dumb" cannot move its cursor; it needs one that can'
[ "$(capture_pane | grep -c .)" = 1 ] || e2e_fail "more than the refusal is on the terminal"
expect_terminal_restored
echo "ok"
