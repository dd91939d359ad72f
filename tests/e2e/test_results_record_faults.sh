#!/bin/bash
# A results record that fails during the run, and a run killed outright:
# on a full device the student's run goes on and the loss is told after
# the terminal is given back, with status 74; after kill -9 every answer
# judged before it is in the file, whole.
. "$(dirname "$0")/harness.sh"

Review="Press any key to continue (Press A to see question AGAIN):"
Choose="Please enter choice 1, 2 or 3"

answer_one() {
  wait_for_text "$Choose"
  send_text 1
  wait_for_text "$Review"
  send_text x
}

e2e_step "a record on a full device: two answers, then Q"
start_drillrun -- --record /dev/full
pass_start_up_screens
send_text m
answer_one
answer_one
wait_for_text "$Choose"
send_text q
wait_for_text "Your AVERAGE percentage SCORE was: "
send_keys Enter
wait_for_text "Please press any key to continue:"
send_keys Enter
expect_exit_status 74
# The two answers and the end row were lost; the message's first line is
# one character wider than the pane.
expect_rows 1 <<'ROWS'
drillrun: cannot write the results record /dev/full: no space left on the device
;
3 rows lost
ROWS
expect_terminal_restored
e2e_tmux kill-server >/dev/null 2>&1
rm -rf "$E2E_RUN_DIR" "$E2E_STATUS_FILE" "$E2E_PID_FILE"

e2e_step "kill -9 after three answers leaves three whole rows"
start_drillrun -- --record record.csv
pass_start_up_screens
send_text m
answer_one
answer_one
answer_one
wait_for_text "$Choose"
kill -9 "$(program_pid)"
wait_for_exit >/dev/null
record=$E2E_RUN_DIR/record.csv
[ "$(wc -l <"$record")" = 4 ] || e2e_fail "the record holds $(wc -l <"$record") lines: $(cat "$record")"
[ "$(grep -c $'\r$' "$record")" = 4 ] || e2e_fail "a row is cut short: $(cat "$record")"
[ "$(tail -n +2 "$record" | awk -F, '$5 == "answer" && NF == 15' | wc -l)" = 3 ] ||
  e2e_fail "the three rows are not three whole answer rows: $(cat "$record")"
echo "ok"
