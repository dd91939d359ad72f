#!/bin/bash
# Configures and builds the project for /usr in a private directory, builds
# the Debian package from it, checks with dpkg-deb that every file stands
# where the FHS puts it, runs lintian on it where lintian is installed, and
# runs the programs unpacked from it:
#   check_contents.sh CMAKE CPACK SOURCE_DIR VERSION GENERATOR CXX
# Exits 77 (skipped) where dpkg-deb or cpack is missing.
set -u

if [ "$#" -ne 6 ]; then
  echo "usage: $0 CMAKE CPACK SOURCE_DIR VERSION GENERATOR CXX" >&2
  exit 2
fi
cmake=$1 cpack=$2 source=$3 version=$4 generator=$5 compiler=$6
for tool in dpkg-deb "$cpack"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: the package test needs $tool"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/drillrun-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Runs a step with its output kept in a log, shown only when it fails.
step() {
  local log=$1
  shift
  if ! "$@" >"$work/$log" 2>&1; then
    cat "$work/$log" >&2
    echo "FAIL: $*" >&2
    exit 1
  fi
}
configure() {
  "$cmake" -S "$source" -B "$1" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" -DBUILD_TESTING=OFF "${@:2}"
}

# The programs carry their data directory, so a tree configured for another
# prefix is refused before anything is built.
step configure-local.log configure "$work/local" -DCMAKE_INSTALL_PREFIX=/usr/local
if "$cpack" -G DEB --config "$work/local/CPackConfig.cmake" -B "$work/local-out" >"$work/refused.log" 2>&1; then
  fail "cpack packed a build configured for /usr/local"
fi
grep -qF -- "-DCMAKE_INSTALL_PREFIX=/usr" "$work/refused.log" || fail "the refusal does not say how: $(cat "$work/refused.log")"

step configure.log configure "$work/build" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
configured=$(grep -o 'DRILLRUN_CONFIGURED_DATA_DIR=[^ ]*' "$work/build/compile_commands.json" | tr -d '\\"' | sort -u)
[ "$configured" = DRILLRUN_CONFIGURED_DATA_DIR=/usr/share/drillrun ] ||
  fail "the programs' last data directory is not /usr/share/drillrun: $configured"
step build.log "$cmake" --build "$work/build" -j2
step cpack.log "$cpack" -G DEB --config "$work/build/CPackConfig.cmake" -B "$work/out"
packages=("$work"/out/*.deb)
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
for name in FORMAT.md RESULTS.md tri.txt eas.txt med.txt har.txt; do
  expect_file -rw-r--r-- "/usr/share/drillrun/sources/$name"
done
expect_file -rw-r--r-- /usr/share/man/man6/drillrun.6.gz
expect_file -rw-r--r-- /usr/share/man/man1/bankpack.1.gz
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
for library in libc6 libncursesw6 libtinfo6 libstdc++6 libxml2; do
  field Depends | tr ',' '\n' | awk '{ print $1 }' | grep -qxF "$library" || fail "Depends lacks $library: $(field Depends)"
done

# Every error and warning fails, and the infos a packager would be asked about.
if command -v lintian >/dev/null 2>&1; then
  lintian -i -I -E --pedantic "$deb" >"$work/lintian" 2>&1
  status=$?
  echo "---- lintian ----"
  cat "$work/lintian"
  [ "$status" -eq 0 ] || fail "lintian exited with $status"
  findings=$(grep -E '^[EW]: ' "$work/lintian")
  [ -z "$findings" ] || fail "lintian errors or warnings: $findings"
  infos=$(grep -E '^I: [^ ]+ (hardening-no-bindnow|hardening-no-fortify-functions|hardening-no-pie|binary-has-unneeded-section|desktop-entry-lacks-icon-entry) ' "$work/lintian")
  [ -z "$infos" ] || fail "lintian infos: $infos"
else
  echo "lintian is not installed; its checks are left out"
fi

# Unpacked elsewhere, the programs run and name their installed documents.
root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
for page in man6/drillrun.6 man1/bankpack.1; do
  gzip -dc "$root/usr/share/man/$page.gz" | grep -q "^\.TH .*$version" ||
    fail "$page is not a manual page of version $version"
done
top=$(gzip -dc "$root/usr/share/doc/drillrun/changelog.gz" | head -n 1)
[[ "$top" == "drillrun ($version) "* ]] || fail "the changelog's newest entry is not $version: $top"
# The copyright file's licence text, its blank lines written " .", is LICENSE's.
awk 'text { print } previous == "" && $0 == "License: Expat" { text = 1 } { previous = $0 }' \
  "$root/usr/share/doc/drillrun/copyright" | sed 's/^ //; s/^\.$//' >"$work/licence"
tail -n +5 "$source/LICENSE" | diff - "$work/licence" >&2 || fail "the copyright file's licence is not LICENSE's"
head -n 1 "$root/usr/share/doc/drillrun/copyright" |
  grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "the copyright file is not machine-readable"
for program in drillrun bankpack; do
  shown=$("$root/usr/bin/$program" --version </dev/null)
  [ "$shown" = "$program $version" ] || fail "$program --version says \"$shown\""
done
sources=$root/usr/share/drillrun/sources
"$root/usr/bin/bankpack" --help | grep -qxF "  $sources/FORMAT.md" ||
  fail "bankpack --help does not name the unpacked FORMAT.md: $("$root/usr/bin/bankpack" --help)"
"$root/usr/bin/bankpack" --check "$sources" >"$work/check.log" 2>&1 || fail "the installed sources do not check: $(cat "$work/check.log")"
grep -qx "Terminal=true" "$root/usr/share/applications/drillrun.desktop" || fail "the menu entry lacks Terminal=true"
grep -qx "Icon=drillrun" "$root/usr/share/applications/drillrun.desktop" || fail "the menu entry names no icon"

# Hardened and stripped as a distribution's binaries are, lintian or not.
if command -v readelf >/dev/null 2>&1; then
  for program in drillrun bankpack; do
    binary=$root/usr/bin/$program
    readelf -h "$binary" | grep -q 'Type: *DYN' || fail "$program is not position-independent"
    readelf -d "$binary" | grep -qE 'BIND_NOW|FLAGS_1.* NOW' || fail "$program is not linked with -z now"
    readelf -lW "$binary" | grep -q GNU_RELRO || fail "$program has no read-only relocations"
    readelf --dyn-syms -W "$binary" | grep -qE ' __[a-z_]+_chk' || fail "$program calls no fortified function"
    ! readelf -SW "$binary" | grep -qF ' .comment ' || fail "$program keeps its .comment section"
  done
fi

# A distributor's own maintainer and homepage go into the package.
step reconfigure.log configure "$work/build" "-DDRILLRUN_MAINTAINER=A Packer <packer@example.net>" \
  -DDRILLRUN_HOMEPAGE=https://drillrun.example.net/
step cpack-again.log "$cpack" -G DEB --config "$work/build/CPackConfig.cmake" -B "$work/out-again"
again=("$work"/out-again/*.deb)
[ "$(dpkg-deb -f "${again[0]}" Maintainer)" = "A Packer <packer@example.net>" ] ||
  fail "the configured Maintainer is not the package's: $(dpkg-deb -f "${again[0]}" Maintainer)"
[ "$(dpkg-deb -f "${again[0]}" Homepage)" = "https://drillrun.example.net/" ] ||
  fail "the configured Homepage is not the package's: $(dpkg-deb -f "${again[0]}" Homepage)"

[ "$failures" -eq 0 ] || exit 1
echo "ok"
