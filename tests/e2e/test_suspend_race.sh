#!/bin/bash
# Ctrl-Z when the program shares its job with a launcher: the launcher stops
# first and the shell takes the terminal back before the program's own
# suspend has given the modes back. Here that order is forced: the launcher
# is stopped, the shell holds the terminal, and only then does the program
# get its SIGTSTP. It must still stop with the terminal given back, and go
# on (repainted, taking keys) when the shell continues the job.
. "$(dirname "$0")/harness.sh"

SIGTTOU_NUMBER=$(kill -l TTOU)
Title7="                        VARIABLE DIFFICULTY"

process_state() { awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null; }
is_stopped() { [ "$(process_state "$1")" = T ]; }
shell_holds_terminal() { [ "$(ps -o tpgid= -p "$1" | tr -d ' ')" != "$(ps -o pgid= -p "$1" | tr -d ' ')" ]; }

# A job-control shell starts each job with SIGTTOU and SIGTTIN at their
# defaults (the harness's job inherits them ignored), and only then does
# giving the modes back from behind the shell stop the program.
cat >"$E2E_WORK/default_job_signals" <<SCRIPT
#!/bin/sh
exec env --default-signal=TTOU,TTIN $(e2e_quote "$DRILLRUN") "\$@"
SCRIPT
chmod +x "$E2E_WORK/default_job_signals"
DRILLRUN=$E2E_WORK/default_job_signals

start_drillrun
expect_row 7 "$Title7"
pid=$(program_pid)
ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$pid/status")
(((0x$ignored >> (SIGTTOU_NUMBER - 1)) & 1)) && e2e_fail "the program ignores SIGTTOU: the race cannot happen"
# The job's shell that started the program: its launcher.
launcher=$(ps -o ppid= -p "$pid" | tr -d ' ')

e2e_step "the launcher stops and the shell takes the terminal back"
kill -TSTP "$launcher"
e2e_poll shell_holds_terminal "$pid" || e2e_fail "the shell never took the terminal back"
wait_for_text "$E2E_STOPPED_MARK"

e2e_step "the program's suspend comes now: it stops with the terminal given back"
kill -TSTP "$pid"
e2e_poll is_stopped "$pid" || e2e_fail "the program did not stop on SIGTSTP"
stty -a -F "$(pane_flag pane_tty)" >"$E2E_WORK/stty_suspended"
e2e_expect_modes "$E2E_WORK/stty_suspended" "while stopped"
[ "$(pane_flag alternate_on)" = 0 ] || e2e_fail "the stopped program left the alternate screen on"

e2e_step "the shell continues the job: the program repaints and takes keys"
continue_stopped
e2e_poll eval '[ "$(pane_flag alternate_on)" = 1 ]' || e2e_fail "the program never took the screen back"
expect_row 7 "$Title7"
is_stopped "$pid" && e2e_fail "the program is stopped again after the job was continued"
send_keys Enter
wait_for_text "BRIXO Drill: Zoredad Ada"

e2e_step "Ctrl-C still ends it with status 130 and the terminal restored"
send_keys C-c
expect_exit_status 130
expect_terminal_restored
echo "ok"
