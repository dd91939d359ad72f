#!/bin/bash
# In a Latin-1 locale the characters Latin-1 has (the micro sign,
# superscript two, middle dot) show as themselves; the student is told only
# of the Greek letters. The locale is made with localedef in the test's own
# folder where the system has none; without localedef the test is skipped.
. "$(dirname "$0")/harness.sh"

Locale=en_US.ISO-8859-1
Locales=$E2E_WORK/locales
mkdir -p "$Locales"
charmap() { LOCPATH=$Locales LC_ALL=$Locale locale charmap 2>/dev/null; }
if [ "$(charmap)" != ISO-8859-1 ]; then
  localedef -f ISO-8859-1 -i en_US "$Locales/$Locale" >/dev/null 2>&1
fi
if [ "$(charmap)" != ISO-8859-1 ]; then
  echo "skipped: no $Locale locale, and localedef cannot make one"
  exit 77
fi

e2e_step "the default bank in $Locale, up to the last start-up pause"
start_drillrun --default-bank LANG=$Locale LOCPATH="$Locales"
pass_start_up_pauses

e2e_step "the notice names only the Greek letters"
wait_for_text "This terminal cannot show some characters of the questions as they are;"
expect_rows 4 <<'ROWS'
  Greek alpha as "a", Greek capital Sigma as "S", Greek tau as "t",
  Greek capital Omega as "O".
ROWS
for shown in "micro sign" "superscript two" "middle dot"; do
  e2e_pane_has "$shown" && e2e_fail "the notice names the $shown, which Latin-1 has"
done
send_keys Enter
wait_for_text "$E2E_MENU_PROMPT"
echo "ok"
