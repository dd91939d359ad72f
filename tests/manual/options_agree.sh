#!/bin/bash
# The options a program's --help lists and those its manual page lists
# under OPTIONS must be the same, so neither can drift from the other:
#   options_agree.sh PROGRAM MANUAL_PAGE
# In the help, an option entry is a line of the "Options:" block indented
# by exactly two blanks (deeper lines continue the text before); in the
# manual page, it is the tag line after each .TP of the OPTIONS section.
set -u
export LC_ALL=C

if [ "$#" -ne 2 ]; then
  echo "usage: $0 PROGRAM MANUAL_PAGE" >&2
  exit 2
fi
program=$1 page=$2

# Every option named in the lines on standard input, one a line, sorted.
option_names() {
  grep -oE -- '(^|[^A-Za-z0-9-])--?[A-Za-z][A-Za-z0-9-]*' | sed -E 's/^[^-]+//' | sort -u
}

if ! help=$("$program" --help); then
  echo "FAIL: $program --help failed" >&2
  exit 1
fi
from_help=$(printf '%s\n' "$help" |
  awk '/^Options:$/ { inside = 1; next } inside && /^$/ { exit } inside && /^  -/' |
  sed -E 's/^  //; s/  .*//' | option_names)

# Escapes off: \- is a hyphen, and \fB and the like only change the font.
from_page=$(sed -E -e 's/\\-/-/g' -e 's/\\f([BIRP]|\[[A-Z]*\])//g' "$page" |
  awk '/^\.SH / { inside = ($0 ~ /^\.SH "?OPTIONS"?$/); next }
       inside && tag { print; tag = 0; next }
       inside && /^\.TP/ { tag = 1 }' |
  option_names)

if [ -z "$from_help" ]; then
  echo "FAIL: $program --help lists no options under \"Options:\"" >&2
  exit 1
fi
status=0
only_help=$(comm -23 <(printf '%s\n' "$from_help") <(printf '%s\n' "$from_page"))
only_page=$(comm -13 <(printf '%s\n' "$from_help") <(printf '%s\n' "$from_page"))
if [ -n "$only_help" ]; then
  echo "FAIL: listed by $(basename "$program") --help but not in $(basename "$page"):" $only_help >&2
  status=1
fi
if [ -n "$only_page" ]; then
  echo "FAIL: listed in $(basename "$page") but not by $(basename "$program") --help:" $only_page >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "ok: both list" $from_help
exit "$status"
