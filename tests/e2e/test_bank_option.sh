#!/bin/bash
# --bank DIR (or DRILLRUN_BANK) plays the bank in DIR from any folder, even
# one that holds another bank, and the option wins over the variable; a
# folder without a bank is named as the one place looked in.
. "$(dirname "$0")/harness.sh"

e2e_step "--bank names the fixture bank from a folder that holds the default one"
start_drillrun --default-bank DRILLRUN_BANK=/nonexistent -- --bank "$FIXTURE_DATA_DIR"
play_fixture_bank "that --bank names"

e2e_step "DRILLRUN_BANK naming a folder without a bank ends the run naming that folder alone"
e2e_tmux kill-server
rm -rf "$E2E_RUN_DIR" "$E2E_STATUS_FILE" "$E2E_PID_FILE"
empty=$E2E_WORK/empty
mkdir -p "$empty"
start_drillrun --default-bank DRILLRUN_BANK="$empty"
expect_exit_status 2
message=$(e2e_tmux capture-pane -p -J -t "$E2E_TARGET")
grep -qF "cannot find \"decodesq\" in $empty (I/O error 2)" <<<"$message" ||
  e2e_fail "the message does not name $empty alone: $message"
echo "ok"
