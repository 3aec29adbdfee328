#!/usr/bin/env bash
# Takes the README's pictures of every window (docs/screenshots/window-*.png)
# from the build tree under Xvfb with openbox and the xcompmgr compositing
# manager, on a fresh home folder with a catalogue imported from the real
# emulator; and one HUD window without a compositing manager, where the
# frames fall back to an opaque fill. Needs xvfb, openbox, xcompmgr,
# x11-utils, x11-xserver-utils, xdotool, imagemagick and /usr/games/mame.
#   scripts/take-window-screenshots.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
shots=$PWD/docs/screenshots
. scripts/lib/desktop.sh

export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
export XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/Vorlane" && chmod 700 "$XDG_RUNTIME_DIR"
"$build/src/app/vorlane-tool" import-catalogue --emulator /usr/games/mame -o "$XDG_DATA_HOME/Vorlane/Vorlane.xml" >/dev/null 2>&1
# A history entry and driver notes for pong, so the texts have something to show.
printf '$info=pong,pongd,\r\n$bio\r\n\r\nPong (c) 1972 Atari.\r\n\r\nTwo paddles, one ball and a score at the top of the screen: the table tennis game that started the arcade business.\r\n\r\n$end\r\n' >"$tmp/history.dat"
printf '$info=pong,\r\n$mame\r\n\r\nDiscrete logic, no CPU: the whole game is emulated at the level of its circuit.\r\n\r\n$end\r\n' >"$tmp/mameinfo.dat"
mkdir -p "$XDG_CONFIG_HOME/Vorlane"
printf '[General]\nHistoryPath=%s\nMameinfoPath=%s\n' "$tmp/history.dat" "$tmp/mameinfo.dat" >"$XDG_CONFIG_HOME/Vorlane/Vorlane.conf"

# One frameless window by its title: moved to X,Y, then the desktop around
# it (its translucency shows what lies beneath).
shoot() {  # name title x y
  local id
  id=$(xdotool search --onlyvisible --name "^$2\$" | tail -1)
  xdotool windowmove "$id" "$3" "$4"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root "$tmp/screen.png"
  convert "$tmp/screen.png" -crop "$((WIDTH + 40))x$((HEIGHT + 40))+$((X - 20))+$((Y - 20))" +repage "$shots/$1.png"
}
# A window with the window manager's frame.
shoot_framed() {  # name title
  local id
  id=$(xdotool search --onlyvisible --name "^$2\$" | tail -1)
  import -frame -window "$id" "$shots/$1.png"
}
# Opens the Window menu's Nth visible item.
window_menu() {  # n
  xdotool mousemove "$((mainx + 211))" "$((mainy - 12))" click 1
  sleep 0.5
  xdotool key --repeat "$1" Down key Return
  sleep 1
}

start_desktop() {  # compositing: yes/no
  startXvfb
  xsetroot -solid "#4a6f94"
  startOpenbox
  [ "$1" = yes ] && { xcompmgr >/dev/null 2>&1 & pids+=($!); }
  sleep 1
  "$build/src/app/vorlane" >/dev/null 2>&1 & pids+=($!)
  sleep 5
  main=$(xdotool search --onlyvisible --name "^Vorlane" | head -1)
  xdotool windowmove "$main" 40 40
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$main")"
  mainx=$X mainy=$Y
}

mkdir -p "$shots"
start_desktop yes
xdotool key ctrl+f type pongd                                     # filter the table
sleep 1
xdotool mousemove "$((mainx + 700))" "$((mainy + 60))" click 1    # select the first row
sleep 1
xdotool key ctrl+h                                                # look up its history
sleep 2
shoot window-history History 640 300
xdotool key ctrl+shift+h                                          # and close the window
sleep 1
shoot_framed window-main "Vorlane.*"
xdotool key ctrl+alt+1; sleep 1; xdotool key ctrl+alt+2; sleep 1   # collapse the first pane, hide the middle
shoot_framed window-main-collapsed "Vorlane.*"
xdotool key ctrl+alt+1; sleep 1; xdotool key ctrl+alt+2; sleep 1
window_menu 4; shoot_framed window-preferences Preferences
# Its Appearance page, with the strip that switches the page's own pages.
prefs=$(xdotool search --onlyvisible --name "^Preferences" | tail -1)
eval "$(xwininfo -id "$prefs" | awk -F: '/Absolute upper-left X/ {print "px=" $2} /Absolute upper-left Y/ {print "py=" $2}' | tr -d ' ')"
xdotool mousemove "$((px + 428))" "$((py + 30))" click 1
sleep 1
shoot_framed window-preferences-appearance Preferences
window_menu 5; shoot window-log Log 760 300
window_menu 7; shoot window-utility Utility 200 200
xdotool key ctrl+d; sleep 1                                       # pongd into the favorites
xdotool key ctrl+3; sleep 1
shoot window-favorites Favorites 1000 60
xdotool key ctrl+e; sleep 1
shoot_framed window-edit "Edit.*"
xdotool key F1; sleep 1
shoot_framed window-help "Vorlane Help"
xdotool key ctrl+2; sleep 1                                       # the mini window instead of the main one
shoot window-mini "SDLMAME :" 500 400

# Without a compositing manager: the opaque fallback.
kill "${pids[@]}" 2>/dev/null || true; pids=()
sleep 1
start_desktop no
xdotool key ctrl+shift+h
sleep 2
shoot window-history-opaque History 700 60
echo "wrote $shots/window-*.png"
