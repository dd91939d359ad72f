#!/bin/bash
# The instructions and the loading progress are on the terminal while a
# question file is slow to load. strace holds the opening of level 3's file
# back for some seconds, as a slow disk would, and the pane is read meanwhile.
. "$(dirname "$0")/harness.sh"

command -v strace >/dev/null 2>&1 || e2e_fail "this test needs strace"

HoldSeconds=4
Program=$DRILLRUN
SlowFile=DODUVID.hfm
DRILLRUN=$E2E_WORK/slow_disk.sh
cat >"$DRILLRUN" <<SCRIPT
#!/bin/bash
exec strace -qq -o /dev/null -e trace=openat -e inject=openat:delay_enter=${HoldSeconds}s \
  -P $SlowFile -P ./$SlowFile -P $(e2e_quote "$E2E_RUN_DIR/$SlowFile") $(e2e_quote "$Program")
SCRIPT
chmod +x "$DRILLRUN"
# A traced program cannot run the leak check at its end.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

e2e_step "past the title and release screens, the instructions show while level 3 loads"
start_drillrun
for screen in "Zezurev Izararovovur" "BRIXO Drill: Zoredad Ada"; do
  wait_for_text "$screen"
  wait_for_text "$E2E_PAUSE"
  send_keys Enter
done
expect_row 2 "        Please start with choice: M (for Multiple choice)"
expect_row 20 "         Good Luck! and have fun. May you learn lots!"
expect_row 22 "Please wait...Loading 1...Loading 2...Loading 3..."

e2e_step "once the file is let go, the progress line is wiped and the pause prompt follows"
expect_row 22 "$E2E_PAUSE"
echo "ok"
