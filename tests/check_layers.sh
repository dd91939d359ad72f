#!/bin/bash
# The folders are layers: console, then bank and settings, then engine, then
# formats, then shell on top; the real terminal sits on the console apart,
# for the shell alone. A file includes headers of its own folder and of the
# layers below it only. The packer uses the console and the bank, and its
# rooms are layers of their own: the question model, the native sources,
# imports, packing, then unpack, export, the report and the results, with
# the command line on top.
# And no two modules (a header and its source file) include each other, not
# even through others.
#   check_layers.sh SOURCE_DIR
set -u
cd "$1" || exit 2

reachable() {
  case $1 in
    console) echo "console" ;;
    terminal) echo "console terminal" ;;
    bank) echo "console bank" ;;
    settings) echo "console settings" ;;
    engine) echo "console bank settings engine" ;;
    formats) echo "console bank settings engine formats" ;;
    shell) echo "console terminal bank settings engine formats shell" ;;
    bankpack/model) echo "console bank bankpack/model" ;;
    bankpack/sources) echo "console bank bankpack/model bankpack/sources" ;;
    bankpack/imports) echo "$(reachable bankpack/sources) bankpack/imports" ;;
    bankpack/pack) echo "$(reachable bankpack/imports) bankpack/pack" ;;
    bankpack/unpack) echo "$(reachable bankpack/pack) bankpack/unpack" ;;
    bankpack/export) echo "$(reachable bankpack/unpack) bankpack/export" ;;
    bankpack/report) echo "$(reachable bankpack/pack) bankpack/report" ;;
    bankpack/results) echo "$(reachable bankpack/unpack) bankpack/results" ;;
    bankpack/command_line) echo "$(reachable bankpack/export) bankpack/report bankpack/results bankpack/command_line" ;;
  esac
}

# A file's folder, and an include's, as the table above names them: the
# packer's by its room.
folder_of() {
  case $1 in
    bankpack/*) echo "${1%%/*}/$(echo "$1" | cut -d/ -f2)" ;;
    *) echo "${1%%/*}" ;;
  esac
}

faults=0
edges=$(mktemp)
trap 'rm -f "$edges" "$edges.next"' EXIT
while IFS= read -r file; do
  module=${file#*/}
  module=${module%.*}
  allowed=" $(reachable "$(folder_of "$module")") "
  while IFS= read -r included; do
    case $allowed in
      *" $(folder_of "$included") "*) ;;
      *) echo "$file includes $included, above its layer"; faults=$((faults + 1)) ;;
    esac
    [ "${included%.h}" = "$module" ] || echo "$module ${included%.h}" >>"$edges"
  done < <(sed -n 's/^#include "\([a-z_]*\/[^"]*\)".*/\1/p' "$file")
done < <(find src tools \( -name '*.cpp' -o -name '*.h' \) | sort)

# Modules that include nothing, or that nothing includes, are taken away
# with their includes until none is left; what stays is in a loop.
sort -u -o "$edges" "$edges"
while [ -s "$edges" ]; do
  includers=$(cut -d' ' -f1 "$edges" | sort -u)
  included=$(cut -d' ' -f2 "$edges" | sort -u)
  outside=$(comm -3 <(echo "$includers") <(echo "$included") | tr -d '\t')
  [ -n "$outside" ] || break
  awk 'NR == FNR { out[$1] = 1; next } !($1 in out) && !($2 in out)' <(printf '%s\n' $outside) "$edges" >"$edges.next"
  mv "$edges.next" "$edges"
done
if [ -s "$edges" ]; then
  echo "modules that include each other in a loop:"
  cut -d' ' -f1 "$edges" | sort -u | sed 's/^/  /'
  faults=$((faults + 1))
fi

[ "$faults" -eq 0 ] || exit 1
echo "every include keeps to its layer, and no modules include each other"
