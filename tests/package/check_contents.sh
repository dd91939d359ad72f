#!/bin/bash
# Builds the Debian package into a private directory, checks with dpkg-deb
# that every file stands where the FHS puts it, and runs the programs
# unpacked from it:
#   check_contents.sh CPACK CPACK_CONFIG SOURCE_DIR VERSION
# Exits 77 (skipped) where dpkg-deb is missing.
set -u

if [ "$#" -ne 4 ]; then
  echo "usage: $0 CPACK CPACK_CONFIG SOURCE_DIR VERSION" >&2
  exit 2
fi
cpack=$1 config=$2 source=$3 version=$4
if ! command -v dpkg-deb >/dev/null 2>&1; then
  echo "skipped: the package test needs dpkg-deb"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/drillrun-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! "$cpack" -G DEB --config "$config" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
packages=("$work"/*.deb)
if [ "${#packages[@]}" -ne 1 ] || [ ! -f "${packages[0]}" ]; then
  echo "FAIL: cpack made ${#packages[@]} packages: ${packages[*]}" >&2
  exit 1
fi
deb=${packages[0]}

# "MODE PATH" for every file, as dpkg-deb lists them (paths start with ./).
dpkg-deb -c "$deb" | awk '{ print $1, $6 }' >"$work/contents"
echo "---- contents of $(basename "$deb") ----"
cat "$work/contents"

expect_file() {
  local mode=$1 path=$2
  grep -qxF -- "$mode .$path" "$work/contents" || fail "no $path with mode $mode"
}
expect_file -rwxr-xr-x /usr/bin/drillrun
expect_file -rwxr-xr-x /usr/bin/bankpack
for name in decodesq DODUVID.hft DODUVID.hfe DODUVID.hfm DODUVID.hfh; do
  expect_file -rw-r--r-- "/usr/share/drillrun/$name"
done
expect_file -rw-r--r-- /usr/share/man/man6/drillrun.6.gz
expect_file -rw-r--r-- /usr/share/man/man1/bankpack.1.gz
for name in FORMAT.md tri.txt eas.txt med.txt har.txt; do
  expect_file -rw-r--r-- "/usr/share/drillrun/sources/$name"
done
expect_file -rw-r--r-- /usr/share/doc/drillrun/copyright
expect_file -rw-r--r-- /usr/share/doc/drillrun/changelog.gz
expect_file -rw-r--r-- /usr/share/applications/drillrun.desktop
expect_file -rw-r--r-- /usr/share/icons/hicolor/scalable/apps/drillrun.svg
expect_file -rw-r--r-- /usr/share/icons/hicolor/48x48/apps/drillrun.png
stray=$(awk '$2 !~ /^\.\/(usr\/?)?$/ && $2 !~ /^\.\/usr\/(bin|share)(\/|$)/ { print $2 }' "$work/contents")
[ -z "$stray" ] || fail "files outside /usr/bin and /usr/share: $stray"
documents=$(awk '$2 ~ /^\.\/usr\/share\/doc\/drillrun\/./ && $2 !~ /\/(copyright|changelog\.gz)$/ { print $2 }' "$work/contents")
[ -z "$documents" ] || fail "/usr/share/doc holds more than the copyright and the changelog: $documents"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = drillrun ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<\>@]+\ \<[^\<\>@\ ]+@[^\<\>@\ ]+\>$ ]] || fail "Maintainer is not Name <address>: $(field Maintainer)"
[ -z "$(field Homepage)" ] || fail "a Homepage without one configured: $(field Homepage)"
for library in libc6 libncursesw6 libtinfo6 libstdc++6; do
  field Depends | tr ',' '\n' | awk '{ print $1 }' | grep -qxF "$library" || fail "Depends lacks $library: $(field Depends)"
done

# Unpacked elsewhere, the programs run and name their installed documents.
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x failed"
for page in man6/drillrun.6 man1/bankpack.1; do
  gzip -dc "$work/root/usr/share/man/$page.gz" | grep -q "^\.TH .*$version" ||
    fail "$page is not a manual page of version $version"
done
top=$(gzip -dc "$work/root/usr/share/doc/drillrun/changelog.gz" | head -n 1)
[[ "$top" == "drillrun ($version) "* ]] || fail "the changelog's newest entry is not $version: $top"
# The copyright file's licence text, its blank lines written " .", is LICENSE's.
awk 'text { print } previous == "" && $0 == "License: Expat" { text = 1 } { previous = $0 }' \
  "$work/root/usr/share/doc/drillrun/copyright" | sed 's/^ //; s/^\.$//' >"$work/licence"
tail -n +5 "$source/LICENSE" | diff - "$work/licence" >&2 || fail "the copyright file's licence is not LICENSE's"
head -n 1 "$work/root/usr/share/doc/drillrun/copyright" |
  grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "the copyright file is not machine-readable"
shown=$("$work/root/usr/bin/drillrun" --version </dev/null)
[ "$shown" = "drillrun $version" ] || fail "drillrun --version says \"$shown\""
shown=$("$work/root/usr/bin/bankpack" --version)
[ "$shown" = "bankpack $version" ] || fail "bankpack --version says \"$shown\""
sources=$work/root/usr/share/drillrun/sources
"$work/root/usr/bin/bankpack" --help | grep -qxF "  $sources/FORMAT.md" ||
  fail "bankpack --help does not name the unpacked FORMAT.md: $("$work/root/usr/bin/bankpack" --help)"
"$work/root/usr/bin/bankpack" --check "$sources" >"$work/check.log" 2>&1 || fail "the installed sources do not check: $(cat "$work/check.log")"
grep -qx "Terminal=true" "$work/root/usr/share/applications/drillrun.desktop" || fail "the menu entry lacks Terminal=true"
grep -qx "Icon=drillrun" "$work/root/usr/share/applications/drillrun.desktop" || fail "the menu entry names no icon"

[ "$failures" -eq 0 ] || exit 1
echo "ok"
