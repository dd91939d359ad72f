#!/bin/bash
# A terminal description whose cursor address asks for strings, where the
# frames give numbers, is refused with status 1 before any frame is
# formatted, and the terminal is given back.
. "$(dirname "$0")/harness.sh"

command -v tic >/dev/null || { echo "skipped: no tic to compile the terminal description"; exit 77; }
mkdir -p "$E2E_WORK/terminfo"
cat >"$E2E_WORK/hostile.src" <<'ENTRY'
hostile|a terminal whose cursor address takes strings,
	cup=\E[%p1%s;%p2%sH, use=xterm-256color,
ENTRY
tic -x -o "$E2E_WORK/terminfo" "$E2E_WORK/hostile.src" || e2e_fail "tic could not compile the description"

start_drillrun TERM=hostile TERMINFO="$E2E_WORK/terminfo"
expect_exit_status 1
expect_rows 1 <<'ROWS'
drillrun: the terminal "hostile" describes cup in a way the drill cannot use;
it needs another terminal type
ROWS
expect_terminal_restored
echo "ok"
