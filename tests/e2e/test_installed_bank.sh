#!/bin/bash
# An install to a prefix named only at install time, then moved, finds its
# bank relative to its own binary when started from an unrelated directory,
# and never reads the bank at the build path: the installed bank is swapped
# for the fixture bank while the build tree keeps the default one, and with
# no installed bank the places it names never include the build tree.
# Everything happens in this test's own directory; the build tree is only
# read (cmake --install writes nothing there but its manifest).
. "$(dirname "$0")/harness.sh"
: "${E2E_BUILD_DIR:?run through ctest, which names the build tree}"
: "${E2E_CMAKE:?run through ctest, which names cmake}"

e2e_step "install to a private prefix, then move it"
env -u DESTDIR "$E2E_CMAKE" --install "$E2E_BUILD_DIR" --prefix "$E2E_WORK/prefix" >"$E2E_WORK/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(cat "$E2E_WORK/install.log")"
mv "$E2E_WORK/prefix" "$E2E_WORK/moved"
installed=$(realpath "$E2E_WORK/moved")
[ ! -e "$installed/bin/drillrun-build-data" ] || e2e_fail "the build tree's marker was installed"
rm "$installed"/share/drillrun/*
cp "$FIXTURE_DATA_DIR"/decodesq "$FIXTURE_DATA_DIR"/DODUVID.* "$installed/share/drillrun/"
DRILLRUN=$installed/bin/drillrun

e2e_step "started from a directory without data, it shows the title and plays the installed bank"
start_drillrun --no-data
play_fixture_bank "installed"

e2e_step "with no installed bank it names the places beside the binary, not the build tree"
e2e_tmux kill-server
rm -rf "$E2E_RUN_DIR" "$E2E_STATUS_FILE" "$E2E_PID_FILE"
rm -r "$installed/share/drillrun"
start_drillrun --no-data
expect_exit_status 2
message=$(e2e_tmux capture-pane -p -J -t "$E2E_TARGET")
grep -qF 'cannot find "decodesq"' <<<"$message" || e2e_fail "no message about the missing bank"
for place in "$installed/bin" "$installed/share/drillrun"; do
  grep -qxF "  $place" <<<"$message" || e2e_fail "the message does not name $place: $message"
done
case $message in
  *"$E2E_BUILD_DIR"*) e2e_fail "the installed binary looked in the build tree: $message" ;;
esac
echo "ok"
