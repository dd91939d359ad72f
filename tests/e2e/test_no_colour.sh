#!/bin/bash
# NO_COLOR set and not empty: every screen in the terminal's own colours,
# whatever the colour menu chooses; blink stays what it is, not a colour.
. "$(dirname "$0")/harness.sh"

MenuPrompt="Please enter your choice: (S, C, M, A, B, R or H)"

# The colour parameters (30-38, 40-48, 90-97, 100-107) of the escapes on the pane.
colour_codes() {
  capture_pane_colours | grep -oE $'\e\\[[0-9;]*m' | tr -d $'\e[m' | tr ';' '\n' |
    grep -E '^(3[0-8]|4[0-8]|9[0-7]|10[0-7])$' | sort -u | tr '\n' ' '
}
expect_no_colour() {
  local codes
  codes=$(colour_codes)
  [ -z "$codes" ] || e2e_fail "$1 shows colours: $codes"
}

start_drillrun NO_COLOR=1
e2e_step "the title screen"
wait_for_text "Zezurev Izararovovur"
expect_no_colour "the title screen"
pass_start_up_screens

e2e_step "the colour menu, whose first line blinks in bright white"
send_text c
expect_row 3 "  White on Black"
expect_no_colour "the colour menu"
capture_row_colours 3 | grep -qF $'\e[5m' || e2e_fail "the blinking line does not blink"

e2e_step "blue on black chosen: the next screen is still in the terminal's colours"
send_text b
wait_for_text "$MenuPrompt"
send_text u
expect_row 1 "Please enter the parent/teacher secret access code:"
expect_no_colour "the access code prompt"
echo "ok"
