#!/bin/bash
# SIGTERM from outside ends the run as the signal does, terminal restored.
. "$(dirname "$0")/harness.sh"

e2e_step "SIGTERM at the title screen gives status 143 and the normal terminal"
start_drillrun
wait_for_text "VARIABLE DIFFICULTY"
kill -TERM "$(program_pid)"
expect_exit_status 143
expect_terminal_restored
echo "ok"
