# Library for the end-to-end tests, sourced by each tests/e2e/test_*.sh.
# It runs the real drillrun in a private tmux server, in a detached window of
# a fixed size, with the fixture bank in its working directory, and looks at
# the pane as the student would look at the terminal. run_one.sh sets
# DRILLRUN, FIXTURE_DATA_DIR and BANK_DATA_DIR.
#
#   start_drillrun [--size COLSxROWS] [--default-bank | --no-data] [NAME=VALUE ...] [-- ARGUMENT ...]
#   send_text TEXT            type TEXT literally
#   send_keys KEY ...         tmux key names: Enter Escape Up Down Left Right
#                             Home End PPage NPage IC DC F1..F10 BSpace C-c C-z
#   wait_for_text TEXT        until the pane shows TEXT somewhere
#   expect_row ROW TEXT       until pane row ROW (1-based) is exactly TEXT,
#                             trailing blanks ignored
#   expect_rows FIRST_ROW     the same for consecutive rows read from stdin
#   capture_pane              the pane as plain text, one line per row
#   capture_pane_colours      the same with the colour escapes tmux keeps
#   capture_row_colours ROW   one row with its escapes, from plain colours
#   wait_for_exit             until the program ends; prints its exit status
#   expect_exit_status N      waits for the end and checks the status
#   expect_terminal_restored  after the end: modes, cursor, screen, colours
#   pass_start_up_screens     Enter at the three start-up pauses, up to the menu
#   pass_start_up_pauses      the same, but only up to the last pause's Enter
#   play_fixture_bank WHERE   from the start: the first question is the fixture
#                             bank's, Q, the end screens, exit status 0
#   row_text ROW              column_of ROW TEXT (where TEXT starts, empty when absent)
#   resize_window COLS ROWS   pane_flag NAME   program_pid   e2e_fail MESSAGE
#   record_output FILE        from now on every byte the program writes, appended to FILE
#
# Every wait gives up after E2E_TIMEOUT seconds with a dump of the pane.

set -u

: "${DRILLRUN:?run the end-to-end tests through run_one.sh}"
: "${FIXTURE_DATA_DIR:?run the end-to-end tests through run_one.sh}"
: "${BANK_DATA_DIR:?run the end-to-end tests through run_one.sh}"

E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/drillrun-e2e.XXXXXX")
E2E_SOCKET=drillrun-e2e-$$
E2E_TARGET=drill:0.0
E2E_RUN_DIR=$E2E_WORK/run             # the program's working directory
E2E_STATUS_FILE=$E2E_WORK/exit_status
E2E_PID_FILE=$E2E_WORK/pid
E2E_STTY_AFTER=$E2E_WORK/stty_after   # terminal modes once the program has ended
E2E_STTY_STOPPED=$E2E_WORK/stty_stopped  # and while it is stopped by Ctrl-Z
E2E_STOPPED_MARK="[drillrun stopped: press Enter to continue it]"

# tmux itself must read and print UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset TMUX

e2e_tmux() {
  TMUX_TMPDIR=$E2E_WORK tmux -u -L "$E2E_SOCKET" -f "$E2E_WORK/tmux.conf" "$@"
}

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT
trap 'exit 1' INT TERM HUP

cat >"$E2E_WORK/tmux.conf" <<'CONF'
set -g status off
set -g default-terminal screen-256color
set -g history-limit 0
CONF

e2e_step() { echo "# $*"; }

e2e_dump_pane() {
  if ! e2e_tmux has-session -t drill 2>/dev/null; then
    echo "---- no pane: the tmux session has gone ----"
    return
  fi
  echo "---- pane ($(pane_flag pane_width) x $(pane_flag pane_height)," \
    "cursor at column $(($(pane_flag cursor_x) + 1)), row $(($(pane_flag cursor_y) + 1))) ----"
  capture_pane | awk '{ printf "%2d|%s\n", NR, $0 }'
  echo "----"
}

e2e_fail() {
  echo "FAIL: $*" >&2
  e2e_dump_pane >&2
  exit 1
}

# The quoted words of a command line, safe to paste into a script.
e2e_quote() { printf '%q ' "$@"; }

start_drillrun() {
  local size=80x25 data=$FIXTURE_DATA_DIR
  local -a program_env=(PATH="$PATH" HOME="${HOME:-/root}" TERM=screen-256color LANG=C.UTF-8)
  local -a program_args=()
  local name
  for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    if [ -n "${!name:-}" ]; then program_env+=("$name=${!name}"); fi
  done
  while [ "$#" -gt 0 ]; do
    case $1 in
      --size) size=$2; shift 2 ;;
      --default-bank) data=$BANK_DATA_DIR; shift ;;
      --no-data) data=""; shift ;;
      *=*) program_env+=("$1"); shift ;;
      --) shift; program_args=("$@"); break ;;
      *) e2e_fail "start_drillrun: unknown argument $1" ;;
    esac
  done
  mkdir -p "$E2E_RUN_DIR"
  if [ -n "$data" ]; then
    cp "$data"/decodesq "$data"/DODUVID.* "$E2E_RUN_DIR"/ || e2e_fail "cannot copy the bank from $data"
  fi

  # The program runs as a shell's foreground job, in its own process group
  # so Ctrl-C and Ctrl-Z reach it alone. The job's own shell records the
  # exit status (trapping SIGINT only so that it outlives the program); the
  # wrapper continues a stopped job on Enter, records the terminal modes
  # and keeps the pane open.
  cat >"$E2E_WORK/wrapper.sh" <<WRAPPER
cd $(e2e_quote "$E2E_RUN_DIR") || exit 1
set -m
( trap : INT
  bash -c 'echo \$\$ > "\$0"; exec "\$@"' $(e2e_quote "$E2E_PID_FILE" env -i "${program_env[@]}" "$DRILLRUN" "${program_args[@]}")
  echo "\$?" > $(e2e_quote "$E2E_STATUS_FILE.new") )
job=\$?
# Ctrl-Z stops the job's shell at once, but the program only once its
# handler has given the terminal back: wait for that (a few seconds at most).
program_stopped() {
  for _ in \$(seq 100); do
    case \$(sed 's/.*) //' /proc/\$(cat $(e2e_quote "$E2E_PID_FILE"))/stat 2>/dev/null) in T*) return ;; esac
    sleep 0.05
  done
}
continue_job() {
  if [ "\$job" -eq 148 ]; then
    program_stopped
    stty -a > $(e2e_quote "$E2E_STTY_STOPPED")
    echo $(e2e_quote "$E2E_STOPPED_MARK")
    read -r _
    rm -f $(e2e_quote "$E2E_STTY_STOPPED")
    fg > /dev/null
    job=\$?
    continue_job
  fi
}
continue_job
stty -a > $(e2e_quote "$E2E_STTY_AFTER")
mv $(e2e_quote "$E2E_STATUS_FILE.new" "$E2E_STATUS_FILE")
exec sleep 3600
WRAPPER
  # A watchdog in a second window takes the server down should this script
  # be killed outright (a test timeout). tmux 3.3a dies when a window is
  # made after window-size is manual, so that option comes last.
  e2e_tmux new-session -d -s drill -x "${size%x*}" -y "${size#*x}" "bash $(e2e_quote "$E2E_WORK/wrapper.sh")" \; \
    new-window -d -t drill:1 "while kill -0 $$ 2>/dev/null; do sleep 1; done; rm -rf $(e2e_quote "$E2E_WORK"); tmux kill-server" \; \
    set -g window-size manual || e2e_fail "cannot start tmux"
}

send_text() { e2e_tmux send-keys -t "$E2E_TARGET" -l -- "$1"; }
send_keys() { e2e_tmux send-keys -t "$E2E_TARGET" "$@"; }

capture_pane() { e2e_tmux capture-pane -p -t "$E2E_TARGET"; }
capture_pane_colours() { e2e_tmux capture-pane -p -e -t "$E2E_TARGET"; }
# One row (1-based) with its escapes, starting from plain colours.
capture_row_colours() { e2e_tmux capture-pane -p -e -t "$E2E_TARGET" -S $(($1 - 1)) -E $(($1 - 1)); }

pane_flag() { e2e_tmux display-message -p -t "$E2E_TARGET" "#{$1}"; }

resize_window() { e2e_tmux resize-window -t drill:0 -x "$1" -y "$2"; }

record_output() { e2e_tmux pipe-pane -o -t "$E2E_TARGET" "cat >> $(e2e_quote "$1")"; }

# Runs a check command again and again until it succeeds or the time is up.
e2e_poll() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then return 1; fi
    sleep 0.1
  done
}

e2e_pane_has() { capture_pane | grep -qF -- "$1"; }

wait_for_text() {
  e2e_poll e2e_pane_has "$1" || e2e_fail "the pane never showed: $1"
}

e2e_trim() { sed 's/[[:space:]]*$//'; }

# One row of the pane, trailing blanks dropped.
row_text() { capture_pane | sed -n "$1p" | e2e_trim; }
# The column of the first character of TEXT on a row (empty when absent);
# the locale counts characters, not bytes.
column_of() {
  local line
  line=$(row_text "$1")
  case $line in *"$2"*) ;; *) return 0 ;; esac
  local before=${line%%"$2"*}
  echo $((${#before} + 1))
}

e2e_rows_match() {
  local first=$1 expected=$2
  local count
  count=$(printf '%s\n' "$expected" | wc -l)
  [ "$(capture_pane | sed -n "${first},$((first + count - 1))p" | e2e_trim)" = \
    "$(printf '%s\n' "$expected" | e2e_trim)" ]
}

expect_row() {
  e2e_poll e2e_rows_match "$1" "$2" ||
    e2e_fail "row $1 is \"$(capture_pane | sed -n "$1p" | e2e_trim)\", expected \"$2\""
}

expect_rows() {
  local first=$1 expected
  expected=$(cat)
  e2e_poll e2e_rows_match "$first" "$expected" ||
    e2e_fail "rows from $first differ; expected:"$'\n'"$expected"
}

program_pid() {
  e2e_poll test -s "$E2E_PID_FILE" || e2e_fail "the program never started"
  cat "$E2E_PID_FILE"
}

wait_for_exit() {
  e2e_poll test -f "$E2E_STATUS_FILE" || e2e_fail "the program did not end"
  cat "$E2E_STATUS_FILE"
}

expect_exit_status() {
  local status
  status=$(wait_for_exit) || exit 1
  [ "$status" = "$1" ] || e2e_fail "exit status $status, expected $1"
}

e2e_expect_modes() {
  local file=$1 when=$2 mode
  for mode in echo icanon isig icrnl opost; do
    grep -qE "(^|[[:space:]])$mode([[:space:]]|$)" "$file" ||
      e2e_fail "$mode is off $when: $(cat "$file")"
  done
}

# What echoes at the cursor now must come out in the terminal's own colours.
e2e_expect_plain_echo() {
  local probe=$1 row line codes
  send_text "$probe"
  wait_for_text "$probe"
  row=$(capture_pane | grep -nF -- "$probe" | tail -n 1 | cut -d: -f1)
  # Captured alone, the line starts from plain colours, so tmux writes an
  # escape before the probe exactly when something is still set there.
  line=$(capture_row_colours "$row")
  line=${line%%"$probe"*}
  codes=$(printf '%s' "$line" | grep -oE $'\e\\[[0-9;]*m' | tr -d '\n')
  case $codes in
    "" | $'\e[0m' | $'\e[m' | $'\e[39m\e[49m') ;;
    *) e2e_fail "text typed after the end shows with leftover modes: $(printf '%q' "$line")" ;;
  esac
}

# After the program has ended: the modes it started with, the normal
# screen, a visible cursor, the keypad back in normal mode, plain colours.
expect_terminal_restored() {
  wait_for_exit >/dev/null || exit 1
  e2e_expect_modes "$E2E_STTY_AFTER" "after the end"
  [ "$(pane_flag alternate_on)" = 0 ] || e2e_fail "the pane is still on the alternate screen"
  [ "$(pane_flag cursor_flag)" = 1 ] || e2e_fail "the cursor is hidden"
  [ "$(pane_flag keypad_cursor_flag)" = 0 ] || e2e_fail "the cursor keys are left in application mode"
  e2e_expect_plain_echo "typed-after-the-end"
}

# Ctrl-Z: the wrapper's shell reports the stop; Enter continues the program.
expect_stopped() {
  wait_for_text "$E2E_STOPPED_MARK"
  e2e_expect_modes "$E2E_STTY_STOPPED" "while stopped"
  [ "$(pane_flag alternate_on)" = 0 ] || e2e_fail "the stopped program left the alternate screen on"
  [ "$(pane_flag cursor_flag)" = 1 ] || e2e_fail "the cursor is hidden while stopped"
}
continue_stopped() { send_keys Enter; }

E2E_PAUSE="Please press any key to continue:"
E2E_MENU_PROMPT="Please enter your choice: (S, C, M, A, B, R or H)"

# The title, release and instruction screens, each left with Enter, up to the menu.
pass_start_up_pauses() {
  local screen
  for screen in "Zezurev Izararovovur" "BRIXO Drill: Zoredad Ada" "Good Luck! and have fun."; do
    wait_for_text "$screen"
    wait_for_text "$E2E_PAUSE"
    send_keys Enter
  done
}
pass_start_up_screens() {
  pass_start_up_pauses
  wait_for_text "$E2E_MENU_PROMPT"
}

# The run plays the fixture bank (WHERE names where it was to come from),
# and ends as Q ends it.
play_fixture_bank() {
  pass_start_up_screens
  send_text m
  wait_for_text "Please enter choice 1, 2 or 3"
  local question
  question=$(capture_pane | sed -n 3p)
  case $question in
    "Fixture tri question "*) ;;
    *) e2e_fail "\"$question\" is not from the fixture bank $1" ;;
  esac
  send_text q
  local screen
  for screen in "Your AVERAGE percentage SCORE was: 0" "BRIXO Drill: Zoredad Ada"; do
    wait_for_text "$screen"
    send_keys Enter
  done
  expect_exit_status 0
}
