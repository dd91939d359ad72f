#!/bin/bash
# A FIFO in place of "decodesq" must not hold the drill on a blank screen:
# the run ends at once with the terminal given back, a message naming the
# file and I/O error 5.
. "$(dirname "$0")/harness.sh"

mkdir -p "$E2E_RUN_DIR"
cp "$FIXTURE_DATA_DIR"/DODUVID.* "$E2E_RUN_DIR"/ || e2e_fail "cannot copy the fixture bank"
mkfifo "$E2E_RUN_DIR/decodesq" || e2e_fail "cannot make a FIFO"
start_drillrun --no-data

e2e_step "the run ends instead of waiting for a writer"
if ! e2e_poll test -f "$E2E_STATUS_FILE"; then
  # A program blocked in open would outlive the test; it goes with it.
  kill -KILL "$(program_pid)" 2>/dev/null
  e2e_fail "the program is still waiting on the FIFO"
fi
expect_exit_status 5
wait_for_text 'drillrun: cannot read "decodesq": it is a FIFO, not a regular file (I/O error 5)'
expect_terminal_restored
echo "ok"
