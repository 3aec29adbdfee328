#!/usr/bin/env bash
# Takes the README's screenshots (docs/screenshots) of the built Debian
# package under Xvfb with openbox: the main window over the real emulator's
# catalogue, and the desktop's application launcher (rofi) finding Vorlane
# with its icon. Needs xvfb, openbox, rofi, librsvg2-common, xdotool,
# imagemagick and /usr/games/mame.
#   scripts/take-screenshots.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shots=$PWD/docs/screenshots
. scripts/lib/desktop.sh

# The package, unpacked; the staging install's manifest is not kept.
manifest=$build/install_manifest.txt
[ -e "$manifest" ] && cp -p "$manifest" "$tmp/manifest.saved"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >/dev/null 2>&1
if [ -e "$tmp/manifest.saved" ]; then mv -f "$tmp/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
dpkg -x "$tmp"/out/*.deb "$tmp/root"

export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
export XDG_RUNTIME_DIR=$tmp/run XDG_DATA_DIRS=$tmp/root/usr/share:/usr/share PATH=$tmp/root/usr/bin:$PATH
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/Vorlane" && chmod 700 "$XDG_RUNTIME_DIR"
vorlane-tool import-catalogue --emulator /usr/games/mame -o "$XDG_DATA_HOME/Vorlane/Vorlane.xml" >/dev/null 2>&1

startXvfb
startOpenbox
sleep 1
vorlane >/dev/null 2>&1 & pids+=($!)
sleep 5
xdotool mousemove 700 386 click 1   # select a row (the table is the third pane)
sleep 1
window=$(xdotool search --name "Vorlane" | tail -1)
import -frame -window "$window" "$tmp/main-window.png"

rofi -show drun -show-icons -filter arcade \
  -theme-str 'element-icon { size: 3em; } window { width: 40em; } listview { lines: 6; }' \
  -drun-display-format '{name} <span size="small"><i>({generic})</i></span>' >/dev/null 2>&1 & pids+=($!)
sleep 3
import -window root "$tmp/screen.png"
convert "$tmp/screen.png" -crop 980x560+150+90 +repage "$tmp/app-menu.png"

mkdir -p "$shots"
mv -f "$tmp/main-window.png" "$shots/main-window.png"
mv -f "$tmp/app-menu.png" "$shots/app-menu.png"
echo "wrote $shots/main-window.png and $shots/app-menu.png"
