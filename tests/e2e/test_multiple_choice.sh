#!/bin/bash
# A student's run of the multiple-choice format on the fixture bank: a right and a
# wrong answer with their feedback, the review, the hint and score keys, a
# trip back to the menu and the end of the run with Q.
. "$(dirname "$0")/harness.sh"

Header="[H:hint S:Score Q:quit #:Game]   Question:"
Choose="Please enter choice 1, 2 or 3"
Pause="Please press any key to continue:"
Review="Press any key to continue (Press A to see question AGAIN):"
MenuPrompt="Please enter your choice: (S, C, M, A, B, R or H)"

# The position (1..3) on screen of the answer whose text ends in right or wrong.
digit_showing() { capture_pane | sed -nE "s/^([123]): [a-z]{3} [0-9]+ $1( [ab])?\$/\1/p" | head -n 1; }
row_starts_with() { case $(row_text "$1") in "$2"*) return 0 ;; *) return 1 ;; esac; }
expect_row_start() { e2e_poll row_starts_with "$1" "$2" || e2e_fail "row $1 does not start with \"$2\""; }
expect_question_screen() {
  expect_row 1 "$Header"
  wait_for_text "$Choose"
}

e2e_step "start-up: title, release and instruction screens, then the menu"
start_drillrun
pass_start_up_screens

e2e_step "M shows a level-1 question with its three answers"
send_text m
expect_question_screen
question=$(row_text 3)
case $question in "Fixture tri question "*) ;; *) e2e_fail "the first question is not from level 1: $question" ;; esac

e2e_step "the right answer shows the hint at row 10 and the praise"
right=$(digit_showing right)
[ -n "$right" ] || e2e_fail "no answer on screen ends in \"right\""
send_text "$right"
wait_for_text "Very Nice job. You got it right!"
wait_for_text "<<<<<<<<<<<<<<<<<<<<<<<"
expect_row_start 10 "          Fixture tri hint "
wait_for_text "$Review"

e2e_step "A shows the question, then its hint, and offers it again"
send_text a
expect_row 1 "$question"
wait_for_text "$Pause"
send_keys Enter
expect_row 1 "Hint:"
expect_row_start 4 "Fixture tri hint "
send_keys Enter
expect_row 1 "$Review"
send_text x
expect_question_screen

e2e_step "H shows the hint screen and then the same question"
question=$(row_text 3)
send_text h
expect_row_start 14 "hint: Fixture "
wait_for_text "$Pause"
send_keys Enter
expect_question_screen
[ "$(row_text 3)" = "$question" ] || e2e_fail "the question changed after the hint: $(row_text 3)"

e2e_step "a wrong answer shows the right one and a consolation"
wrong=$(digit_showing wrong)
right_text=$(capture_pane | sed -nE 's/^[123]: ([a-z]{3} [0-9]+ right)$/\1/p' | head -n 1)
[ -n "$wrong" ] && [ -n "$right_text" ] || e2e_fail "the answers are not on screen"
send_text "$wrong"
wait_for_text "You missed this question."
wait_for_text "The answer was: $right_text"
expect_row_start 10 "          Fixture "
wait_for_text "$Review"
send_text x
expect_question_screen

e2e_step "S shows the score: one right of two"
send_text s
expect_row 8 "Your current percentage score is: 50"
wait_for_text "$Pause"
send_keys Enter
expect_question_screen

e2e_step "# goes back to the menu; M again goes on with the same score"
send_text '#'
wait_for_text "$MenuPrompt"
send_text M
expect_question_screen
send_text S
expect_row 8 "Your current percentage score is: 50"
send_keys Enter
expect_question_screen

e2e_step "Q shows the average, the release screen, and ends with status 0"
send_text q
expect_row 9 "            Your AVERAGE percentage SCORE was: 50"
expect_row 10 "                     Thanks for practicing."
expect_row 17 "                  $Pause"
send_keys Enter
wait_for_text "BRIXO Drill: Zoredad Ada"
wait_for_text "$Pause"
send_keys Enter
expect_exit_status 0
# The last screen, cleared by the release screen's prompt, stays as it was:
# no secret words after a quit.
e2e_pane_has "Secret Word" && e2e_fail "the secret words were shown after Q"
e2e_pane_has "BRIXO" && e2e_fail "the release screen was not cleared"
expect_terminal_restored
echo "ok"
