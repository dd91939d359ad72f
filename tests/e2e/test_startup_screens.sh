#!/bin/bash
# The three start-up screens and the menu, word for word at their rows, in
# the terminal's own colours, as a student sees them after starting drillrun.
. "$(dirname "$0")/harness.sh"

start_drillrun

e2e_step "the title screen"
expect_rows 1 <<'ROWS'
    *         ***       Zezurev Izararovovur          ***          *

                             1/24/92 Friday release

      It`s important to know this Zezurev Izararovovur exercise has

                        VARIABLE DIFFICULTY

                        for the purpose of

                            CHALLENGING

    anyone, by increasing in difficulty to whatever level of experience the
    person has reached, but with an attempt to adjust difficulty, so as to

                          NOT FRUSTRATE

    a person by becoming MORE DIFFICULT than their current experience level.

    Thus if you should stumble into some very hard looking questions, don`t
    worry: just  PRESS THE RETURN KEY  if the question looks too hard;
    the system is measuring your experience to set a difficulty level.

Please press any key to continue:
ROWS
colours=$(capture_pane_colours | sed -n '1,24p' | grep -oE $'\e\\[[0-9;]*m' | sort -u | tr -d '\n')
case $colours in
  "" | $'\e[0m' | $'\e[m' | $'\e[39m\e[49m') ;;
  *) e2e_fail "the title screen is not in the terminal's own colours: $(printf '%q' "$colours")" ;;
esac

e2e_step "an arrow key at the pause is taken whole; the release screen"
send_keys Down
expect_rows 1 <<'ROWS'
    *         ***       Zezurev Izararovovur          ***          *
                     BRIXO Drill: Zoredad Ada

                           1/24/92 Friday release

 DIFFICULTY is ADJUSTED to CHALLENGE WITHOUT FRUSTRATING the user. Beginners
 see easier material, but feedback will challenge experts appropriately
Please press any key to continue:
ROWS

e2e_step "the start instructions, with the wiped progress line below them"
send_keys Enter
expect_rows 1 <<'ROWS'

        Please start with choice: M (for Multiple choice)

     This is because some people have found the games to be
       excessively difficult and confusing (e.g. my wife)

  If you choose the Multiple choice version, then you must press either

                       1    2     or    3

                corresponding to your answer choice

      You may change to a game format or back to multiple choice
           on any question by typing the symbol:

                         #

           which is a SHIFT-3 on most keyboards

         Good Luck! and have fun. May you learn lots!

Please press any key to continue:
ROWS

e2e_step "the menu, scrolled by one row, its prompt on the last row"
send_text "x"
expect_rows 1 <<'ROWS'
         *                                           *
         *                Zezurev Izararovovur               *
         *                                           *
         *********************************************

           An autoadjust-difficulty educational game

  subject:  ->> logic gates, flip-flops, computer design <<-
            self-adjusting-difficulty educational game



Which of the following drill formats do you prefer:

S: Set SPEED for game difficulty
C: Select COLOR for screen
M: simple Multiple choice format
A: Arctic Sub Wars; submarine torpedoes answers
B: Bomber; bomb the correct answer
R: RaceCar: Steer into the correct answer - don`t crash
H: Hide a SECRET WORD

#: use this key [Shift-3] to change games

Please enter your choice: (S, C, M, A, B, R or H)
ROWS

e2e_step "a key outside the eight letters redraws the menu"
send_text "7"
expect_row 25 "Please enter your choice: (S, C, M, A, B, R or H)"
send_keys C-c
expect_exit_status 130
echo "ok"
