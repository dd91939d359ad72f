#!/bin/bash
# A drill that holds a secret word and the access code keeps them: another
# process of the same user reads neither its memory nor its environment in
# /proc, and a SIGQUIT (Ctrl-\) leaves no core file, though the limit allows
# one; the run still ends with status 131.
. "$(dirname "$0")/harness.sh"

Code=Heron
Word=robin

# Root may read every process, so as root the drill and the reader run as
# an unprivileged user instead, both the same one.
as_reader() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "skipped: as root, the test needs setpriv to run as another user"; exit 77; }
  User=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  "${User[@]}" test -x "$DRILLRUN" ||
    { echo "skipped: as root, the test runs the drill as user 65534, who cannot run $DRILLRUN"; exit 77; }
  as_reader() { "${User[@]}" "$@"; }
  # The program's folders open to that user, and its working directory
  # writable, so that a core file could be written there.
  chmod 755 "$E2E_WORK"
  mkdir -m 1777 "$E2E_RUN_DIR"
  Program=$DRILLRUN
  DRILLRUN=$E2E_WORK/as_user.sh
  printf '#!/bin/sh\nexec %s %s "$@"\n' "$(e2e_quote "${User[@]}")" "$(e2e_quote "$Program")" >"$DRILLRUN"
  chmod 755 "$DRILLRUN"
fi
ulimit -c unlimited 2>/dev/null || { echo "skipped: the core limit cannot be raised here"; exit 77; }

e2e_step "the open word given, the access code in the environment"
start_drillrun DRILLRUN_ACCESS_CODE=$Code
pass_start_up_screens
send_text h
wait_for_text "SECRET WORD"
send_text "$Word"
send_keys Enter
wait_for_text "Please enter your choice"
pid=$(program_pid)

e2e_step "another process of the user cannot read its environment or memory"
if environment=$(as_reader cat "/proc/$pid/environ" 2>/dev/null | tr '\0' '\n'); then
  case $environment in *"$Code"*) e2e_fail "/proc/$pid/environ gives the access code" ;; esac
fi
[ -z "$environment" ] || e2e_fail "/proc/$pid/environ can be read"
as_reader dd if="/proc/$pid/mem" count=0 status=none 2>/dev/null && e2e_fail "/proc/$pid/mem can be opened"

e2e_step "Ctrl-\\ ends the run as the signal does, and leaves no core file"
kill -s QUIT "$pid"
expect_exit_status 131
cores=$(find "$E2E_RUN_DIR" -name 'core*')
[ -z "$cores" ] || e2e_fail "a core file was written: $cores"
echo "ok"
