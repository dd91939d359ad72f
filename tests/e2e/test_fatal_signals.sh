#!/bin/bash
# Every fatal signal beyond Ctrl-C and SIGTERM (tested elsewhere) ends the
# run as the signal ends it, status 128 + its number, with the terminal as
# it was before the program started: its modes, the normal screen, the
# cursor shown, the keypad in normal mode.
HERE=$(dirname "$0")
Signals=(HUP QUIT ABRT SEGV BUS FPE ILL USR1 USR2 ALRM PIPE XCPU XFSZ)

# No core files from signals sent on purpose.
ulimit -c 0

# The modes a fresh tmux pane starts with, which the program's pane had
# before it: all of "stty -a" but the first line, which holds the size.
FreshModes=$(mktemp -d "${TMPDIR:-/tmp}/drillrun-modes.XXXXXX")
trap 'rm -rf "$FreshModes"' EXIT
TMUX_TMPDIR=$FreshModes tmux -L fresh -f /dev/null new-session -d \
  "stty -a | tail -n +2 > $FreshModes/modes.new; mv $FreshModes/modes.new $FreshModes/modes"
for _ in $(seq 100); do [ -f "$FreshModes/modes" ] && break; sleep 0.1; done
[ -f "$FreshModes/modes" ] || { echo "FAIL: a fresh pane never showed its modes" >&2; exit 1; }

end_by_signal() {
  local name=$1
  . "$HERE/harness.sh"
  e2e_step "SIG$name"
  start_drillrun
  wait_for_text "VARIABLE DIFFICULTY"
  kill -s "$name" "$(program_pid)"
  expect_exit_status $((128 + $(kill -l "$name")))
  expect_terminal_restored
  tail -n +2 "$E2E_STTY_AFTER" | diff "$FreshModes/modes" - ||
    e2e_fail "SIG$name left the terminal modes changed"
}

failed=()
for name in "${Signals[@]}"; do
  (end_by_signal "$name") || failed+=("SIG$name")
done
[ "${#failed[@]}" -eq 0 ] || {
  echo "FAIL: the terminal was not given back on ${failed[*]}" >&2
  exit 1
}
echo "ok"
