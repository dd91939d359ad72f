#!/bin/bash
# The options a program's --help lists and those its manual page lists
# under OPTIONS must be the same, so neither can drift from the other; and
# for a program of commands, each "COMMAND --help" and the subsection
# (.SS COMMAND) of the page's COMMANDS section the same, with a subsection
# for each command its help lists:
#   options_agree.sh PROGRAM MANUAL_PAGE
# In a help, an option entry is a line of the "Options:" block indented
# by exactly two blanks (deeper lines continue the text before); in the
# manual page, it is the tag line after each .TP of the section.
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

# Escapes off: \- is a hyphen, and \fB and the like only change the font.
plain_page=$(sed -E -e 's/\\-/-/g' -e 's/\\f([BIRP]|\[[A-Z]*\])//g' "$page")

# The tags of the .TP entries of section $1 (and of its subsection $2).
page_options() {
  printf '%s\n' "$plain_page" |
    awk -v section="$1" -v subsection="${2-}" '
      /^\.SH / { name = $0; sub(/^\.SH "?/, "", name); sub(/"$/, "", name)
                 in_section = (name == section); inside = in_section && subsection == ""; tag = 0; next }
      /^\.SS / { if (subsection != "") inside = in_section && ($2 == subsection); tag = 0; next }
      inside && tag { print; tag = 0; next }
      inside && /^\.TP/ { tag = 1 }' |
    option_names
}

status=0
# Compares the options of "PROGRAM $@ --help" with those on standard input.
agree() {
  local what="$program${*:+ $*} --help" from_help from_page
  from_page=$(cat)
  if ! help=$("$program" "$@" --help); then
    echo "FAIL: $what failed" >&2
    status=1
    return
  fi
  from_help=$(printf '%s\n' "$help" |
    awk '/^Options:$/ { inside = 1; next } inside && /^$/ { exit } inside && /^  -/' |
    sed -E 's/^  //; s/  .*//' | option_names)
  if [ -z "$from_help" ]; then
    echo "FAIL: $what lists no options under \"Options:\"" >&2
    status=1
    return
  fi
  local only_help only_page
  only_help=$(comm -23 <(printf '%s\n' "$from_help") <(printf '%s\n' "$from_page"))
  only_page=$(comm -13 <(printf '%s\n' "$from_help") <(printf '%s\n' "$from_page"))
  if [ -n "$only_help" ]; then
    echo "FAIL: listed by $what but not in $(basename "$page"):" $only_help >&2
    status=1
  fi
  if [ -n "$only_page" ]; then
    echo "FAIL: listed in $(basename "$page") but not by $what:" $only_page >&2
    status=1
  fi
  [ -z "$only_help$only_page" ] && echo "ok: $what and the page list" $from_help
}

agree < <(page_options OPTIONS)
commands=$(printf '%s\n' "$plain_page" | awk '/^\.SH / { inside = ($0 ~ /^\.SH "?COMMANDS"?$/); next }
                                            inside && /^\.SS / { print $2 }')
# The commands the help lists (a "Commands" block) are the page's subsections.
listed=$("$program" --help | awk '/^Commands/ { inside = 1; next } inside && /^$/ { exit } inside { print $1 }')
if [ "$(printf '%s\n' $listed | sort)" != "$(printf '%s\n' $commands | sort)" ]; then
  echo "FAIL: $program --help lists the commands" $listed "but $(basename "$page") has" $commands >&2
  status=1
fi
for command in $commands; do
  agree "$command" < <(page_options COMMANDS "$command")
done
exit "$status"
