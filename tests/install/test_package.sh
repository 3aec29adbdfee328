#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a fresh
# folder and checks what it installs: the tool runs and tells the version,
# the desktop entry and the metadata validate and agree with each other, the
# icon, manual page and completion are where the desktop looks for them.
#   test_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
id=org.vorlane.Vorlane
tmp=$(mktemp -d)
# CPack's staging install writes the build folder's install_manifest.txt;
# the one of the user's own "cmake --install" (or none) is put back.
manifest=$build/install_manifest.txt
[ -e "$manifest" ] && cp -p "$manifest" "$tmp/manifest.saved"
restore() {
  if [ -e "$tmp/manifest.saved" ]; then mv -f "$tmp/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$tmp"
}
trap restore EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$tmp"/out/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}

# Control fields: the dependencies come from the shared libraries.
[ "$(dpkg-deb -f "$deb" Package)" = vorlane ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6multimedia6 libpugixml1v5 libplist3 libzip4 libc6 qt6-qpa-plugins libqt6sql6-sqlite; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "mame, qt6-translations-l10n" ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

root=$tmp/root
dpkg -x "$deb" "$root"
share=$root/usr/share

[ -x "$root/usr/bin/vorlane" ] || fail "usr/bin/vorlane missing"
out=$("$root/usr/bin/vorlane-tool" --version) || fail "vorlane-tool --version exits $?"
[ "$out" = "vorlane-tool $version" ] || fail "vorlane-tool --version says '$out'"

desktop=$share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec" ] || fail "the entry's Exec=$exec is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "Icon=$icon"
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "scalable icon missing"
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "icon $png missing"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not ${size}x${size}"
done

metainfo=$share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$tmp/validate.log" 2>&1 ||
  { cat "$tmp/validate.log" >&2; fail "appstreamcli validate $metainfo"; }
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable"

man=$share/man/man1/vorlane-tool.1.gz
[ -f "$man" ] || fail "manual page missing"
page=$(MANWIDTH=100 man -P cat -l "$man" 2>"$tmp/man.err") || fail "man -l $man"
[ ! -s "$tmp/man.err" ] || { cat "$tmp/man.err" >&2; fail "man warns"; }
for word in "vorlane-tool $version" "EXIT STATUS" --version; do
  grep -qF -- "$word" <<<"$page" || fail "the manual page lacks '$word'"
done
# Every verb of the tool has its synopsis line and a paragraph under VERBS.
verbs=$("$root/usr/bin/vorlane-tool" --help | sed -n 's/^\(Usage:\|  or:\) *vorlane-tool \([a-z][a-z-]*\).*/\2/p')
[ -n "$verbs" ] || fail "vorlane-tool --help names no verbs"
described=$(sed -n '/^VERBS/,/^[A-Z]/p' <<<"$page")
for verb in $verbs; do
  grep -qE "^ +vorlane-tool +$verb( |$)" <<<"$page" || fail "the synopsis lacks $verb"
  grep -qE "^ {7}$verb( |$)" <<<"$described" || fail "the manual page's VERBS lack $verb (data/vorlane-tool.h2m)"
done

grep -q '^complete -F .* vorlane-tool$' "$share/bash-completion/completions/vorlane-tool" ||
  fail "bash completion missing"
echo "package $(basename "$deb") installs and validates"
