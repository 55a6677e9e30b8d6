#!/usr/bin/env bash
# Builds the Debian packages (quotaro for the pupils, quotaro-lehrer for the
# teacher) from a Release build folder and checks them: the
# control fields and dependencies, the file list, lintian, the desktop entry
# and the AppStream metadata, that apt resolves it, and that both programs
# run from the package unpacked into a temporary root, the teacher's desk too.
# Usage: scripts/package-check.sh BUILD_FOLDER
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1/CPackConfig.cmake" ]; then
  echo "usage: $0 BUILD_FOLDER (a configured build folder of Quotaro)" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step() { printf '\n== %s\n' "$*"; }
fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }

step "Building the packages (cpack -G DEB)"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || fail "no package version in $build/CPackConfig.cmake"
arch=$(dpkg --print-architecture)
# The pupils' package holds the trainer alone; the teachers' the desk and
# quotaro-cli, which prints the key of every exam.
deb=$build/quotaro_${version}_$arch.deb
deb_lehrer=$build/quotaro-lehrer_${version}_$arch.deb
rm -f "$deb" "$deb_lehrer"
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
for d in "$deb" "$deb_lehrer"; do
  [ -f "$d" ] || fail "cpack did not make $d"
  echo "$d"
done

app=de.quotaro.Quotaro
desk=de.quotaro.QuotaroLehrer
# check_control PACKAGE DEB WORD_DE WORD_EN: the control fields, and the
# dependencies every program of ours needs.
check_control() {
  local package=$1 file=$2
  field() { dpkg-deb -f "$file" "$1"; }
  step "Control fields of $package"
  [ "$(field Package)" = "$package" ] || fail "Package is '$(field Package)'"
  [ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
  [ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
  [ -n "$(field Maintainer)" ] || fail "no Maintainer"
  description=$(field Description)
  grep -q "$3" <<<"$description" || fail "the description of $package has no German part"
  grep -q "$4" <<<"$description" || fail "the description of $package has no English part"
  echo "Depends: $(field Depends)"
  # The package names alone, one a line.
  field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' >"$work/depends-$package"
  # The fonts, the SQLite driver and Qt's translations are loaded from their files, the libraries come from dpkg-shlibdeps.
  for p in fonts-crosextra-carlito fonts-liberation2 fonts-urw-base35 libqt6sql6-sqlite qt6-translations-l10n libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qxF "$p" "$work/depends-$package" || fail "Depends of $package lacks $p"
  done
}
check_control quotaro "$deb" Prozentrechnung "percentage calculation"
check_control quotaro-lehrer "$deb_lehrer" Prüfungscodes "exam codes"
grep -qxF libqt6sql6 "$work/depends-quotaro" || fail "Depends of quotaro lacks libqt6sql6"
sort -u "$work/depends-quotaro" "$work/depends-quotaro-lehrer" >"$work/depends"

# check_files PACKAGE DEB EXPECTED: the file list, modes and owners.
check_files() {
  step "File list of $1"
  dpkg-deb -c "$2" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort -k3 >"$work/files-$1"
  sort -k3 "$3" >"$work/expected-$1"
  diff -u "$work/expected-$1" "$work/files-$1" || fail "the file list of $1 differs from the expected one (- expected, + in the package)"
  echo "$(wc -l <"$work/files-$1") files, modes and owners as expected"
  dpkg-deb -c "$2" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { bad = 1; print } END { exit bad }' ||
    fail "directories with other modes than 0755 in $1"
}
{
  echo "-rwxr-xr-x root/root ./usr/bin/quotaro"
  echo "-rw-r--r-- root/root ./usr/share/applications/$app.desktop"
  echo "-rw-r--r-- root/root ./usr/share/doc/quotaro/changelog.gz"
  echo "-rw-r--r-- root/root ./usr/share/doc/quotaro/copyright"
  for size in 16 32 48 64 128 256; do
    echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
  done
  echo "-rw-r--r-- root/root ./usr/share/lintian/overrides/quotaro"
  for dir in man1 de/man1; do
    echo "-rw-r--r-- root/root ./usr/share/man/$dir/quotaro.1.gz"
  done
  echo "-rw-r--r-- root/root ./usr/share/metainfo/$app.metainfo.xml"
} >"$work/list-quotaro"
{
  echo "-rwxr-xr-x root/root ./usr/bin/quotaro-cli"
  echo "-rwxr-xr-x root/root ./usr/bin/quotaro-lehrer"
  echo "-rw-r--r-- root/root ./usr/share/applications/$desk.desktop"
  echo "-rw-r--r-- root/root ./usr/share/doc/quotaro-lehrer/changelog.gz"
  echo "-rw-r--r-- root/root ./usr/share/doc/quotaro-lehrer/copyright"
  for size in 16 32 48 64 128 256; do
    echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/$desk.png"
  done
  for dir in man1 de/man1; do
    echo "-rw-r--r-- root/root ./usr/share/man/$dir/quotaro-cli.1.gz"
    echo "-rw-r--r-- root/root ./usr/share/man/$dir/quotaro-lehrer.1.gz"
  done
  echo "-rw-r--r-- root/root ./usr/share/metainfo/$desk.metainfo.xml"
} >"$work/list-quotaro-lehrer"
check_files quotaro "$deb" "$work/list-quotaro"
check_files quotaro-lehrer "$deb_lehrer" "$work/list-quotaro-lehrer"

# A teacher's computer has both; the programs run from the two unpacked as one root.
pkgroot=$work/root
dpkg-deb -x "$deb" "$pkgroot"
dpkg-deb -x "$deb_lehrer" "$pkgroot"

step "Icons: square PNGs of their directory's size, the desk's its own"
for size in 16 32 48 64 128 256; do
  for id in $app $desk; do
    icon=$pkgroot/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
  done
  cmp -s "$pkgroot/usr/share/icons/hicolor/${size}x${size}/apps/$app.png" \
    "$pkgroot/usr/share/icons/hicolor/${size}x${size}/apps/$desk.png" && fail "the desk shows the trainer's icon at $size"
done
echo "16 32 48 64 128 256"

step "No path of the build or source tree in the programs; the faces come from Depends"
for exe in quotaro quotaro-cli quotaro-lehrer; do
  if grep -aqF -e "$build" -e "$root" "$pkgroot/usr/bin/$exe"; then
    fail "$exe names a path of the build or source tree"
  fi
done
strings "$pkgroot/usr/bin/quotaro" "$pkgroot/usr/bin/quotaro-cli" "$pkgroot/usr/bin/quotaro-lehrer" | grep '^/usr/share/fonts/' | sort -u >"$work/faces"
[ -s "$work/faces" ] || fail "no face files named in the programs"
while read -r face; do
  owner=$(dpkg -S "$face" 2>/dev/null | cut -d: -f1) || fail "$face belongs to no installed package"
  grep -qxF "$owner" "$work/depends" || fail "$face comes from $owner, which is not in Depends"
  echo "$face ($owner)"
done <"$work/faces"

step "lintian (errors and warnings fail; notes shown)"
# Running as root only earns a note from lintian: it just reads the file.
lintian_status=0
lintian --fail-on error,warning --display-info --show-overrides "$deb" "$deb_lehrer" >"$work/lintian" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found errors or warnings"
echo "lintian: $(grep -c '^E:' "$work/lintian" || true) errors, $(grep -c '^W:' "$work/lintian" || true) warnings, $(grep -c '^I:' "$work/lintian" || true) notes, $(grep -c '^O:' "$work/lintian" || true) overridden"

step "desktop-file-validate"
for id in $app $desk; do
  desktop-file-validate "$pkgroot/usr/share/applications/$id.desktop" || fail "desktop entry $id not valid"
  echo "$id.desktop: valid"
done
grep -qxF 'Name[de]=Quotaro für Lehrkräfte' "$pkgroot/usr/share/applications/$desk.desktop" ||
  fail "the desk's desktop entry lacks its German name"
grep -qxF 'Exec=quotaro-lehrer' "$pkgroot/usr/share/applications/$desk.desktop" ||
  fail "the desk's desktop entry does not start quotaro-lehrer"

step "appstreamcli validate --no-net (strict) and validate-tree"
for id in $app $desk; do
  appstreamcli validate --no-net --strict "$pkgroot/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo $id not valid"
done
for d in "$deb" "$deb_lehrer"; do
  alone=$work/alone-$(basename "$d")
  dpkg-deb -x "$d" "$alone"
  appstreamcli validate-tree --no-net --strict "$alone" || fail "metainfo, desktop entry and icons of $d do not agree"
done

step "Manual pages render without warnings"
for page in "$pkgroot"/usr/share/man/man1/*.1.gz "$pkgroot"/usr/share/man/de/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
  echo "${page#"$pkgroot"}"
done

step "apt-get install --simulate"
apt-get install --simulate "$deb" "$deb_lehrer" >"$work/apt" 2>&1 ||
  { cat "$work/apt" >&2; fail "apt cannot install the packages"; }
grep -E '^(Inst|Conf) ' "$work/apt"
grep -q '^Inst quotaro ' "$work/apt" || fail "apt would not install quotaro"
grep -q '^Inst quotaro-lehrer ' "$work/apt" || fail "apt would not install quotaro-lehrer"

step "The programs from the unpacked package, with a fresh home"
home=$work/home
mkdir -p "$home" "$work/cwd"
touch "$work/before"
run() {
  (cd "$work/cwd" && env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$home/run" "$@")
}
mkdir -m 700 "$home/run"
[ "$(run "$pkgroot/usr/bin/quotaro" --version)" = "Quotaro $version" ] || fail "quotaro --version"
help=$(run "$pkgroot/usr/bin/quotaro" --help) || fail "quotaro --help"
echo "${help%%$'\n'*}"
[ "$(run "$pkgroot/usr/bin/quotaro-lehrer" --version)" = "Quotaro für Lehrkräfte $version" ] ||
  fail "quotaro-lehrer --version"
run "$pkgroot/usr/bin/quotaro-lehrer" --help | grep -q '^Aufruf: quotaro-lehrer' || fail "quotaro-lehrer --help"
LANG=de_DE.UTF-8 MANWIDTH=80 man -l "$pkgroot/usr/share/man/de/man1/quotaro-lehrer.1.gz" 2>/dev/null |
  grep -q 'Schreibtisch' || fail "the German manual page of quotaro-lehrer is not shown"
# The desk under Xvfb: it must start and keep running until it is stopped.
desk_status=0
run xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb timeout 5 "$pkgroot/usr/bin/quotaro-lehrer" \
  2>"$work/desk" || desk_status=$?
[ "$desk_status" -eq 124 ] || { cat "$work/desk" >&2; fail "the desk ended by itself (status $desk_status)"; }
echo "quotaro-lehrer: ran under Xvfb until stopped"
run "$pkgroot/usr/bin/quotaro-cli" generate --kind aaFindeW0 --count 3 --seed 7 >"$work/generate" ||
  fail "quotaro-cli generate"
[ "$(grep -c '^{.*}$' "$work/generate")" -eq 3 ] || fail "quotaro-cli generate did not print three JSON lines"
echo "quotaro-cli generate: $(head -c 100 "$work/generate")..."
run "$pkgroot/usr/bin/quotaro-cli" render -o "$home/formel.png" '\frac{25}{100}\cdot 80\:\text{kg}' >"$work/render" ||
  fail "quotaro-cli render"
file -b "$home/formel.png" | grep -q '^PNG image data' || fail "quotaro-cli render wrote no PNG"
echo "quotaro-cli render: $(cat "$work/render")"
# The trainer under Xvfb: it reports its first frame and quits.
run xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb QUOTARO_FIRST_PAINT_REPORT=1 timeout 60 "$pkgroot/usr/bin/quotaro" 2>"$work/trainer" ||
  { cat "$work/trainer" >&2; fail "the trainer did not run"; }
grep -E '^first-paint [0-9]+ [0-9]+$' "$work/trainer" || { cat "$work/trainer" >&2; fail "no first-paint report"; }
# Nothing may be written into the installed tree or the working folder.
changed=$(find "$pkgroot" "$work/cwd" -newer "$work/before" -print)
[ -z "$changed" ] || fail "written outside the home folder: $changed"
echo "nothing written outside the home folder"

printf '\nPackage check passed: %s %s\n' "$deb" "$deb_lehrer"
