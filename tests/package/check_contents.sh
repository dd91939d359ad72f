#!/bin/bash
# Builds the Debian package into a private directory, checks with dpkg-deb
# that every file stands where the FHS puts it, and runs the programs
# unpacked from it:
#   check_contents.sh CPACK CPACK_CONFIG VERSION
# Exits 77 (skipped) where dpkg-deb is missing.
set -u

if [ "$#" -ne 3 ]; then
  echo "usage: $0 CPACK CPACK_CONFIG VERSION" >&2
  exit 2
fi
cpack=$1 config=$2 version=$3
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
for name in copyright FORMAT.md tri.txt eas.txt med.txt har.txt; do
  expect_file -rw-r--r-- "/usr/share/doc/drillrun/$name"
done
expect_file -rw-r--r-- /usr/share/applications/drillrun.desktop
stray=$(awk '$2 !~ /^\.\/(usr\/?)?$/ && $2 !~ /^\.\/usr\/(bin|share)(\/|$)/ { print $2 }' "$work/contents")
[ -z "$stray" ] || fail "files outside /usr/bin and /usr/share: $stray"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = drillrun ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
for library in libc6 libncursesw6 libtinfo6 libstdc++6 libxml2; do
  field Depends | tr ',' '\n' | awk '{ print $1 }' | grep -qxF "$library" || fail "Depends lacks $library: $(field Depends)"
done

# Unpacked elsewhere, the programs run and name their installed documents.
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x failed"
for page in man6/drillrun.6 man1/bankpack.1; do
  gzip -dc "$work/root/usr/share/man/$page.gz" | grep -q "^\.TH .*$version" ||
    fail "$page is not a manual page of version $version"
done
shown=$("$work/root/usr/bin/drillrun" --version </dev/null)
[ "$shown" = "drillrun $version" ] || fail "drillrun --version says \"$shown\""
shown=$("$work/root/usr/bin/bankpack" --version)
[ "$shown" = "bankpack $version" ] || fail "bankpack --version says \"$shown\""
"$work/root/usr/bin/bankpack" --help | grep -qxF "  $work/root/usr/share/doc/drillrun/FORMAT.md" ||
  fail "bankpack --help does not name the unpacked FORMAT.md: $("$work/root/usr/bin/bankpack" --help)"
grep -qx "Terminal=true" "$work/root/usr/share/applications/drillrun.desktop" || fail "the menu entry lacks Terminal=true"

[ "$failures" -eq 0 ] || exit 1
echo "ok"
