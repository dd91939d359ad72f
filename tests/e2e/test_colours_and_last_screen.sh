#!/bin/bash
# DOS colours as the terminal shows them, and the last screen left in the
# normal terminal, in its colours, when the run ends.
. "$(dirname "$0")/harness.sh"

MenuPrompt="Please enter your choice: (S, C, M, A, B, R or H)"
Esc=$'\e'

# True when the row, captured alone, holds each escape given.
row_has_codes() {
  local row=$1 line
  shift
  line=$(capture_row_colours "$row")
  for code in "$@"; do
    case $line in *"$Esc[${code}m"*) ;; *) return 1 ;; esac
  done
}
expect_row_codes() {
  e2e_poll row_has_codes "$@" ||
    e2e_fail "row $1 lacks the escapes $*: $(printf '%q' "$(capture_row_colours "$1")")"
}

e2e_step "start-up to the menu"
start_drillrun
pass_start_up_screens

e2e_step "the colour menu: blinking white on black, then white on black"
send_text c
expect_row 3 "  White on Black"
# Bright white is the terminal's colour 15 (SGR 97), blink is SGR 5, black 40.
expect_row_codes 3 5 97 40

e2e_step "B gives blue text on black: DOS 1 is the terminal's 4"
send_text b
wait_for_text "$MenuPrompt"
send_text u
expect_row 1 "Please enter the parent/teacher secret access code:"
expect_row_codes 1 34 40

e2e_step "a wrong code ends the run; its last screen stays, in blue, at the top"
send_text wrong
send_keys Enter
expect_exit_status 0
[ "$(pane_flag alternate_on)" = 0 ] || e2e_fail "the pane is still on the alternate screen"
expect_row 1 "Please enter the parent/teacher secret access code:"
expect_row 2 "*****"
expect_row 4 "Sorry that is not the correct access code"
expect_row 6 "Terminating.  Type drillrun to restart this program"
expect_row_codes 1 34 40
expect_row_codes 6 34 40
# The cursor waits on the row below the last text, where the program left it.
[ "$(pane_flag cursor_y)" = 6 ] || e2e_fail "the cursor is on row $(($(pane_flag cursor_y) + 1)), not 7"
expect_terminal_restored
echo "ok"
