#!/bin/bash
# The folders are layers: console, then bank and settings, then engine, then
# formats, then shell on top. A file includes headers of its own folder and
# of the layers below it only; the packer uses the console and the bank.
#   check_layers.sh SOURCE_DIR
set -u
cd "$1" || exit 2

reachable() {
  case $1 in
    console) echo "console" ;;
    bank) echo "console bank" ;;
    settings) echo "console settings" ;;
    engine) echo "console bank settings engine" ;;
    formats) echo "console bank settings engine formats" ;;
    shell) echo "console bank settings engine formats shell" ;;
    bankpack) echo "console bank bankpack" ;;
  esac
}

faults=0
while IFS= read -r file; do
  folder=$(basename "$(dirname "$file")")
  allowed=" $(reachable "$folder") "
  while IFS= read -r included; do
    case $allowed in
      *" ${included%%/*} "*) ;;
      *) echo "$file includes $included, above its layer"; faults=$((faults + 1)) ;;
    esac
  done < <(sed -n 's/^#include "\([a-z_]*\/[^"]*\)".*/\1/p' "$file")
done < <(find src tools \( -name '*.cpp' -o -name '*.h' \) | sort)

[ "$faults" -eq 0 ] || exit 1
echo "every include keeps to its layer"
