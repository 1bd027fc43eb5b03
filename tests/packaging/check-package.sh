#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and packs it as a Debian
# package, then checks the installed layout, the desktop entries and metainfo,
# the icon, the manual page, copyright and changelog, the installed command
# (with no display, and a headless start that writes nothing into the tree),
# the package's control fields and files, and lintian's verdict on it.
# Usage: check-package.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
id=org.torvane.Torvane
sizes=(16 24 32 48 64 128 256)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
check() { # <what> <command...>
  local what=$1
  shift
  "$@" || fail "$what"
}

# Every file and link the tree holds below its prefix (relative to <root>).
expected_files() { # <root>
  {
    echo "$1/bin/torvane"
    echo "$1/lib/torvane/torvane"
    echo "$1/lib/torvane/torvane-exact"
    (cd "$build/bin" && find Data -type f) | sed "s|^|$1/lib/torvane/|"
    (cd "$build/bin" && find translations -type f -name '*.qm') | sed "s|^|$1/lib/torvane/|"
    echo "$1/share/applications/$id.desktop"
    echo "$1/share/applications/$id.Editor.desktop"
    echo "$1/share/doc/torvane/changelog.gz"
    echo "$1/share/doc/torvane/copyright"
    echo "$1/share/man/man1/torvane.1.gz"
    echo "$1/share/metainfo/$id.metainfo.xml"
    echo "$1/share/icons/hicolor/scalable/apps/$id.svg"
    for n in "${sizes[@]}"; do echo "$1/share/icons/hicolor/${n}x${n}/apps/$id.png"; done
  } | LC_ALL=C sort
}

echo "== install tree"
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
check "the installed files" diff -u <(expected_files usr) \
  <(cd "$work" && find usr \( -type f -o -type l \) | LC_ALL=C sort)
check "bin/torvane links to the program" test "$(readlink "$prefix/bin/torvane")" = ../lib/torvane/torvane
check "the program is executable" test -x "$prefix/lib/torvane/torvane"
check "the Data folder is the built one" diff -r "$build/bin/Data" "$prefix/lib/torvane/Data"
check "the interface catalogues are the built ones" diff -r "$build/bin/translations" "$prefix/lib/torvane/translations"
for n in "${sizes[@]}"; do
  check "${n}px icon" grep -q "PNG image data, $n x $n," \
    <(file "$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png")
done
check "scalable icon" grep -q "SVG Scalable Vector Graphics image" \
  <(file "$prefix/share/icons/hicolor/scalable/apps/$id.svg")

echo "== desktop entry and metainfo"
desktop=$prefix/share/applications/$id.desktop
editor_desktop=$prefix/share/applications/$id.Editor.desktop
check "desktop-file-validate" desktop-file-validate "$desktop" "$editor_desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
check "Exec starts the command" grep -qx "Exec=torvane" "$desktop"
check "Icon names the icon" grep -qx "Icon=$id" "$desktop"
check "Categories" grep -qx "Categories=Education;Math;" "$desktop"
for key in Name Comment; do
  check "$key in English" grep -q "^$key=" "$desktop"
  check "$key in Chinese" grep -q "^$key\[zh_CN\]=" "$desktop"
done
# Each tool one desktop action away, started as its launcher would.
check "desktop actions" grep -qx "Actions=grapher;calculator;editor;board;" "$desktop"
for tool in grapher calculator editor board; do
  check "action $tool" grep -qx "Exec=torvane --tool $tool" \
    <(sed -n "/^\[Desktop Action $tool\]/,/^\[/p" "$desktop")
done
check "the editor entry opens files" grep -qx "Exec=torvane --editor %F" "$editor_desktop"
check "the editor entry takes plain text" grep -q "^MimeType=text/plain;" "$editor_desktop"
check "metainfo release" grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml"

echo "== manual page, copyright and changelog"
man=$prefix/share/man/man1/torvane.1.gz
check "the manual page is compressed with gzip -9n" \
  cmp <(gzip -dc "$man" | gzip -9n -c) "$man"
check "man reads the manual page without warnings" \
  test -z "$(gzip -dc "$man" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)"
# Every option of --help is in the manual page.
options=$(env -u DISPLAY "$prefix/bin/torvane" --help | grep -oE -- '--[a-z]+' | sort -u)
check "--help lists options" test -n "$options"
for option in $options; do
  check "the manual page documents $option" grep -qF -- "${option//-/\\-}" <(gzip -dc "$man")
done
check "the changelog's version is the package's" \
  test "$(gzip -dc "$prefix/share/doc/torvane/changelog.gz" | sed -n '1s/^torvane (\(.*\)).*/\1/p')" = "$version"
check "the copyright file is machine-readable" \
  grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$prefix/share/doc/torvane/copyright"

echo "== installed command"
out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/torvane" --version 2>&1) ||
  fail "torvane --version exited with $?"
check "torvane --version answers '$out'" test "$(printf '%s\n' "$out" | head -n 1)" = "Torvane $version"
check "torvane --version names the licence" grep -q "GPL-3.0-or-later" <<<"$out"
# A headless start runs until stopped and writes nothing into the tree.
before=$(find "$work" -printf '%p %s %T@\n' | LC_ALL=C sort)
status=0
(cd / && QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/torvane") || status=$?
check "a headless start runs until stopped (exit status $status)" test "$status" = 124
check "nothing is written into the tree at run time" \
  diff <(echo "$before") <(find "$work" -printf '%p %s %T@\n' | LC_ALL=C sort)

echo "== Debian package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$work/package/torvane_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  fail "no package $(basename "$deb"): $(ls "$work/package")"
else
  field() { dpkg-deb -f "$deb" "$1"; }
  check "Package" test "$(field Package)" = torvane
  check "Version" test "$(field Version)" = "$version"
  check "Architecture" test "$(field Architecture)" = "$arch"
  check "Section" test "$(field Section)" = math
  depends=$(field Depends)
  depends_names=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ +//; s/ .*//')
  for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libginac11 \
    fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei fonts-liberation2; do
    check "Depends names $package: $depends" grep -qxF "$package" <<<"$depends_names"
  done
  check "no maintainer scripts" diff <(printf './control\n./md5sums\n') \
    <(dpkg-deb --ctrl-tarfile "$deb" | tar -t | LC_ALL=C sort)
  contents=$(dpkg-deb -c "$deb")
  # "<mode> <owner> <size> <date> <time> <path>[ -> <target>]"; paths may hold spaces.
  check "the package's files" diff -u <(expected_files ./usr) \
    <(grep -v '^d' <<<"$contents" | sed -E 's/^(\S+\s+){5}//; s/ -> .*//' | LC_ALL=C sort)
  check "owned by root" test -z "$(awk '$2 != "root/root"' <<<"$contents")"
  check "the command links to the program" grep -q ' ./usr/bin/torvane -> ../lib/torvane/torvane$' <<<"$contents"
  check "modes" test -z "$(awk '$1 != "drwxr-xr-x" && $1 != "-rw-r--r--" && $1 != "lrwxrwxrwx" &&
    !($1 == "-rwxr-xr-x" && ($NF == "./usr/lib/torvane/torvane" || $NF == "./usr/lib/torvane/torvane-exact"))' <<<"$contents")"
  dpkg-deb -x "$deb" "$work/unpacked"
  # Debian's own package checker: no error and no warning.
  lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $lintian_out"
  check "the packed program is stripped" grep -q ", stripped" <(file "$work/unpacked/usr/lib/torvane/torvane")
  check "the packed exact helper is stripped" grep -q ", stripped" <(file "$work/unpacked/usr/lib/torvane/torvane-exact")
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The install tree and the package are as expected."
