#!/bin/bash
# Runs one end-to-end test script against a built drillrun:
#   run_one.sh SCRIPT DRILLRUN FIXTURE_DATA_DIR BANK_DATA_DIR
set -u

if [ "$#" -ne 4 ]; then
  echo "usage: $0 SCRIPT DRILLRUN FIXTURE_DATA_DIR BANK_DATA_DIR" >&2
  exit 2
fi
# 77 is the code ctest reports as "skipped"; CI installs tmux, so never skips.
if ! command -v tmux >/dev/null 2>&1; then
  echo "skipped: the end-to-end tests need tmux"
  exit 77
fi
for needed in "$2" "$3/decodesq" "$4/decodesq"; do
  if [ ! -e "$needed" ]; then
    echo "$0: missing $needed" >&2
    exit 1
  fi
done

DRILLRUN=$(realpath "$2")
FIXTURE_DATA_DIR=$(realpath "$3")
BANK_DATA_DIR=$(realpath "$4")
export DRILLRUN FIXTURE_DATA_DIR BANK_DATA_DIR
exec bash "$1"
