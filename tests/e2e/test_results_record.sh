#!/bin/bash
# A run kept in a results record: a right and a wrong answer in multiple
# choice, then the submarine and the race car; the record holds exactly one
# row for each answer as the screen judged it, and one for the end.
. "$(dirname "$0")/harness.sh"

Review="Press any key to continue (Press A to see question AGAIN):"
MenuPrompt="Please enter your choice: (S, C, M, A, B, R or H)"
RaceStart="Press any key to begin.  (Use the arrow keys to steer)"
Nose="◄"
Record=$E2E_RUN_DIR/record.csv
Header="time,student,run,bank,row,level,question,format,chosen,correct,hint,seconds,level_after,average,completed"

level_number() { case $1 in tri) echo 1 ;; eas) echo 2 ;; med) echo 3 ;; har) echo 4 ;; esac; }
# "LEVEL,NUMBER" of the fixture question on the screen.
question_shown() {
  local found
  found=$(capture_pane | grep -oE "Fixture (tri|eas|med|har) question [0-9]+" | head -n 1)
  set -- $found
  echo "$(level_number "$2"),$4"
}
digit_showing() { capture_pane | sed -nE "s/^([123]): [a-z]{3} [0-9]+ $1( [ab])?\$/\1/p" | head -n 1; }
expected=()  # "level,number,format,chosen,correct", one per answer

e2e_step "start-up with a record for Ada"
mkdir -p "$E2E_RUN_DIR"
start_drillrun -- --record record.csv --student "Ada Lovelace"
pass_start_up_screens

e2e_step "multiple choice: the right answer, then a wrong one"
send_text m
wait_for_text "Please enter choice 1, 2 or 3"
asked=$(question_shown)
[ "${#asked}" -gt 2 ] || e2e_fail "no fixture question on the screen"
send_text "$(digit_showing right)"
wait_for_text "$Review"
expected+=("$asked,choice,right,yes")
send_text x
wait_for_text "Please enter choice 1, 2 or 3"
asked=$(question_shown)
[ "${#asked}" -gt 2 ] || e2e_fail "no fixture question on the screen"
wrong=$(capture_pane | sed -nE 's/^([123]): [a-z]{3} [0-9]+ wrong (a|b)$/\1 \2/p' | head -n 1)
send_text "${wrong%% *}"
wait_for_text "$Review"
[ "${wrong##* }" = a ] && chosen=wrong1 || chosen=wrong2
expected+=("$asked,choice,$chosen,no")
send_text x
wait_for_text "Please enter choice 1, 2 or 3"
send_text '#'
wait_for_text "$MenuPrompt"

e2e_step "the submarine: the first torpedo runs along the right answer's row"
send_text a
wait_for_text "Press a key to fire torpedo"
asked=$(question_shown)
[ "${#asked}" -gt 2 ] || e2e_fail "no fixture question on the screen"
right_row=""
for row in 10 14 18; do
  case $(row_text "$row") in *" right"*) right_row=$row ;; esac
done
[ -n "$right_row" ] || e2e_fail "no answer row ends in \"right\""
deadline=$((SECONDS + 60))
until e2e_pane_has "Your reflex speed was: "; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the right answer was never torpedoed"
  if [ "$(column_of $((right_row - 1)) "$Nose")" = 70 ]; then send_text f; fi
  sleep 0.01
done
wait_for_text "$Review"
expected+=("$asked,submarine,right,yes")
send_text x
wait_for_text "Press a key to fire torpedo"
send_text '#'
wait_for_text "$MenuPrompt"

e2e_step "the race car: whatever the car hits is what the record says"
send_text r
wait_for_text "$RaceStart"
wait_for_text "1: "
asked=$(question_shown)
[ "${#asked}" -gt 2 ] || e2e_fail "no fixture question on the screen"
send_text ' '
crash=""
deadline=$((SECONDS + 60))
until [ -n "$crash" ]; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the car never hit anything"
  case $(capture_pane) in
    *"*** RIGHT ANSWER ***"*) crash="right,yes" ;;
    *">>> WRONG ANSWER <<<"*) crash="wrong?,no" ;;
    *"BOOM!"*) crash="none,no" ;;
  esac
  sleep 0.02
done
wait_for_text "$Review"
expected+=("$asked,race,$crash")
send_text x
wait_for_text "$RaceStart"
send_text q
wait_for_text "Your AVERAGE percentage SCORE was: "
send_keys Enter
wait_for_text "Please press any key to continue:"
send_keys Enter
expect_exit_status 0

e2e_step "the record: the header, one row an answer as judged, the end row"
[ -f "$Record" ] || e2e_fail "no record was written"
mapfile -t rows < <(tr -d '\r' <"$Record")
[ "${rows[0]}" = "$Header" ] || e2e_fail "the first row is not the header: ${rows[0]}"
[ "${#rows[@]}" = 6 ] || e2e_fail "${#rows[@]} rows, expected the header, 4 answers and the end: $(cat "$Record")"
[ "$(grep -c $'\r$' "$Record")" = 6 ] || e2e_fail "not every row ends in CR LF"
run=""
for k in 1 2 3 4 5; do
  IFS=, read -r time student run_id bank kind level question format chosen correct hint seconds after average completed \
    <<<"${rows[$k]}"
  [[ $time =~ ^20[0-9]{2}-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-5][0-9][+-][0-9]{2}:[0-9]{2}$ ]] ||
    e2e_fail "row $k: the time is not ISO 8601 with its offset: $time"
  [ "$student" = "Ada Lovelace" ] || e2e_fail "row $k: student \"$student\""
  [[ $run_id =~ ^[0-9a-f]{16}$ && $bank =~ ^[0-9a-f]{16}$ ]] || e2e_fail "row $k: run $run_id, bank $bank"
  [ -z "$run" ] || [ "$run" = "$run_id" ] || e2e_fail "row $k is of another run"
  run=$run_id
  case $after in [1-4]) ;; *) e2e_fail "row $k: level after \"$after\"" ;; esac
  if [ "$k" = 5 ]; then
    [ "$kind,$after" = "end,$last_after" ] || e2e_fail "the end row: ${rows[$k]}"
    [[ $average =~ ^[0-9]+\.[0-9]$ && $completed = no ]] || e2e_fail "the end row: ${rows[$k]}"
    continue
  fi
  want=${expected[$((k - 1))]}
  got="$level,$question,$format,$chosen,$correct"
  case $got in $want) ;; *) e2e_fail "row $k is $got, expected $want" ;; esac
  [ "$kind,$hint" = "answer,no" ] || e2e_fail "row $k: ${rows[$k]}"
  [[ $seconds =~ ^[0-9]+\.[0-9]$ ]] || e2e_fail "row $k: seconds \"$seconds\""
  # The next question is drawn from the level the answer moved the drill to.
  [ "$k" = 1 ] || [ "$level" = "$last_after" ] || e2e_fail "row $k asks level $level after a move to $last_after"
  last_after=$after
done

e2e_step "the item analysis reads the run's record against the fixture bank"
bankpack=${E2E_BUILD_DIR:?}/bankpack
"$bankpack" --results "$Record" "$FIXTURE_DATA_DIR" >"$E2E_WORK/report.txt" 2>"$E2E_WORK/report.err" ||
  e2e_fail "bankpack --results failed: $(cat "$E2E_WORK/report.err")"
grep -q "Ada Lovelace" "$E2E_WORK/report.txt" || e2e_fail "the report names no Ada: $(cat "$E2E_WORK/report.txt")"
grep -qE "^Questions asked: [1-4] of 10$" "$E2E_WORK/report.txt" || e2e_fail "the report counts other questions: $(cat "$E2E_WORK/report.txt")"
# The drill names the bank by the digest the analysis computes from the packed files.
! grep -q "of other banks" "$E2E_WORK/report.txt" || e2e_fail "the record's bank is not the fixture bank"
grep -q "4 answers and 1 run end" "$E2E_WORK/report.txt" || e2e_fail "the report counts other rows: $(cat "$E2E_WORK/report.txt")"
echo "ok"
