#!/bin/bash
# In the C locale, whose character set is ASCII, the student is told
# before the first question which characters of the bank the terminal
# shows as others, and as what; the alternate characters show ≥ and · as
# themselves, so they are not among them.
. "$(dirname "$0")/harness.sh"

e2e_step "the default bank under LANG=C, up to the last start-up pause"
start_drillrun --default-bank LANG=C
pass_start_up_pauses

e2e_step "the notice names each character that changes, and its stand-in"
wait_for_text "This terminal cannot show some characters of the questions as they are;"
expect_rows 4 <<'ROWS'
  Greek alpha as "a", Greek capital Sigma as "S", micro sign as "u",
  Greek tau as "t", Greek capital Omega as "O", superscript two as "2".
ROWS
wait_for_text "In a UTF-8 locale (LANG=C.UTF-8, for one) the terminal shows them all."
e2e_pane_has "greater-than" && e2e_fail "the notice names a character the terminal shows"

e2e_step "a key goes on to the menu"
wait_for_text "$E2E_PAUSE"
send_keys Enter
wait_for_text "$E2E_MENU_PROMPT"
echo "ok"
