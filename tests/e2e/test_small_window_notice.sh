#!/bin/bash
# A window too small for 80 x 25: the request to enlarge it is drawn once,
# and again only when the size changes; in a very small window its
# sentences are broken into lines that fit.
. "$(dirname "$0")/harness.sh"

Output=$E2E_WORK/output
Title1="    *         ***       Zezurev Izararovovur          ***          *"

# How often the program has drawn the request so far.
requests_drawn() { grep -o "Please enlarge" "$Output" | wc -l; }
expect_requests_drawn() {
  local drawn
  drawn=$(requests_drawn)
  [ "$drawn" = "$1" ] || e2e_fail "the request was drawn $drawn times, not $1"
}

e2e_step "the title screen, every byte written from now on recorded"
start_drillrun
expect_row 1 "$Title1"
record_output "$Output"

e2e_step "at 70 x 20 for three seconds the request is drawn once"
resize_window 70 20
wait_for_text "this one is 70 x 20."
sleep 3
expect_requests_drawn 1

e2e_step "at 40 x 10 it is drawn again, each line within the width"
resize_window 40 10
wait_for_text "this one is 40 x 10."
expect_rows 3 <<'ROWS'
 drillrun needs a terminal of at least
                80 x 25;
          this one is 40 x 10.
  Please enlarge the window, or press
            Ctrl-C to leave.
ROWS
sleep 1
expect_requests_drawn 2

e2e_step "large enough again, the title screen is back"
resize_window 80 25
expect_row 1 "$Title1"
e2e_pane_has "enlarge" && e2e_fail "the enlarge request is still there"
expect_requests_drawn 2
echo "ok"
