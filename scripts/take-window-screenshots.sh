#!/usr/bin/env bash
# Takes the README's pictures of every window (docs/screenshots/window-*.png)
# from the build tree under Xvfb (1600 x 1000) with openbox, on a fresh home
# folder with a catalogue imported from the real emulator: every window with
# the xcompmgr compositing manager and without one (window-*-opaque.png, where
# the frames fall back to an opaque fill and a mask), and the main,
# preferences and record windows once more with Preferences > Appearance >
# Dark main window ticked (window-*-dark.png, window-*-dark-opaque.png). The
# pictures are cut from the screen, so what lies behind a window shows
# through where it is translucent, and kept small (256 colours). Needs xvfb,
# openbox, xcompmgr, x11-utils, xdotool, imagemagick and
# /usr/games/mame.
#   scripts/take-window-screenshots.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
shots=$PWD/docs/screenshots
. scripts/lib/desktop.sh
screen_size=1600x1000

export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
export XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/Vorlane" && chmod 700 "$XDG_RUNTIME_DIR"
"$build/src/app/vorlane-tool" import-catalogue --emulator /usr/games/mame -o "$XDG_DATA_HOME/Vorlane/Vorlane.xml" >/dev/null 2>&1
# A history entry and driver notes for pong, so the texts have something to show.
printf '$info=pong,pongd,\r\n$bio\r\n\r\nPong (c) 1972 Atari.\r\n\r\nTwo paddles, one ball and a score at the top of the screen: the table tennis game that started the arcade business.\r\n\r\n$end\r\n' >"$tmp/history.dat"
printf '$info=pong,\r\n$mame\r\n\r\nDiscrete logic, no CPU: the whole game is emulated at the level of its circuit.\r\n\r\n$end\r\n' >"$tmp/mameinfo.dat"

# Every run starts from the same settings: the texts' files, and the look.
settings() {  # dark: true/false
  rm -rf "$XDG_CONFIG_HOME/Vorlane"
  mkdir -p "$XDG_CONFIG_HOME/Vorlane"
  printf '[General]\nHistoryPath=%s\nMameinfoPath=%s\nImportOffered=true\nDarkMainWindow=%s\n' \
    "$tmp/history.dat" "$tmp/mameinfo.dat" "$1" >"$XDG_CONFIG_HOME/Vorlane/Vorlane.conf"
}

# The picture of a window cut from the screen with some desktop around it,
# in 256 colours. A framed window's title bar lies above its own geometry.
cut() {  # name x y width height
  import -window root "$tmp/screen.png"
  convert "$tmp/screen.png" -crop "$4x$5+$2+$3" +repage -colors 256 "PNG8:$shots/$1.png"
}
window_id() {  # title
  xdotool search --onlyvisible --name "^$1\$" | tail -1
}
# Closes a window as its close button would (the window manager's Alt+F4).
close_window() {  # title
  xdotool windowactivate --sync "$(window_id "$1")" >/dev/null 2>&1 || true
  xdotool key alt+F4
  sleep 1
}
# A frameless window, moved to X,Y first.
shoot() {  # name title x y
  local id
  id=$(window_id "$2")
  xdotool windowmove "$id" "$3" "$4"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  cut "$1" $((X - 16)) $((Y - 16)) $((WIDTH + 32)) $((HEIGHT + 32))
}
# A window with the window manager's frame, where it opened.
shoot_framed() {  # name title
  local id
  id=$(window_id "$2")
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$id")"
  cut "$1" $((X - 16)) $((Y - 40)) $((WIDTH + 32)) $((HEIGHT + 56))
}
# Opens the Window menu's Nth visible item (the main window raised first:
# windows opened centred on it may cover its menu bar).
window_menu() {  # n
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  sleep 0.3
  xdotool mousemove "$((mainx + 211))" "$((mainy - 12))" click 1
  sleep 0.5
  xdotool key --repeat "$1" Down key Return
  sleep 1
}

start_desktop() {  # compositing: yes/no
  startXvfb "$screen_size"
  startOpenbox
  sleep 1
  # A blue desktop (what lies behind the windows), also as the root pixmap
  # the compositing manager draws.
  convert -size "$screen_size" xc:"#4a6f94" "$tmp/desktop.png"
  display -window root "$tmp/desktop.png" || true  # sets it, then exits with 1
  [ "$1" = yes ] && { xcompmgr >/dev/null 2>&1 & pids+=($!); }
  sleep 1
  "$build/src/app/vorlane" >/dev/null 2>&1 & pids+=($!)
  sleep 5
  # The main window stays where it opens (centred at the first start).
  main=$(window_id "Vorlane  [|].*")
  eval "$(xdotool getwindowgeometry --shell "$main")"
  mainx=$X mainy=$Y
}
stop_desktop() {
  kill "${pids[@]}" 2>/dev/null || true
  pids=()
  sleep 1
}
select_pongd() {
  xdotool key ctrl+f type pongd                                   # filter the table
  sleep 1
  xdotool mousemove "$((mainx + 700))" "$((mainy + 60))" click 1  # select the first row
  sleep 1
}
preferences_pages() {  # suffix
  window_menu 4
  shoot_framed "window-preferences$1" "Preferences.*"
  # Its Appearance page, with the strip that switches the page's own pages.
  local prefs
  prefs=$(window_id "Preferences.*")
  eval "$(xdotool getwindowgeometry --shell "$prefs")"
  xdotool mousemove "$((X + 428))" "$((Y + 30))" click 1
  sleep 1
  shoot_framed "window-preferences-appearance$1" "Preferences.*"
  close_window "Preferences.*"
}

# Every window, light, with and without a compositing manager.
every_window() {  # suffix compositing
  settings false
  start_desktop "$2"
  select_pongd
  xdotool key ctrl+h                                              # look up its history
  sleep 2
  shoot "window-history$1" "History.*" 700 300
  xdotool key ctrl+shift+h                                        # and close the window
  sleep 1
  shoot_framed "window-main$1" "Vorlane  [|].*"
  if [ -z "$1" ]; then
    xdotool key ctrl+alt+1; sleep 1; xdotool key ctrl+alt+2; sleep 1 # collapse the first pane, hide the middle
    shoot_framed window-main-collapsed "Vorlane  [|].*"
    xdotool key ctrl+alt+1; sleep 1; xdotool key ctrl+alt+2; sleep 1
  fi
  preferences_pages "$1"
  window_menu 5; shoot "window-log$1" "Log.*" 760 300
  close_window "Log.*"
  window_menu 7; shoot "window-utility$1" "Utility.*" 200 200
  close_window "Utility.*"
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key ctrl+d; sleep 1                                     # pongd into the favorites
  xdotool key ctrl+3; sleep 1
  shoot "window-favorites$1" "Favorites.*" 1100 100
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key ctrl+e; sleep 1
  shoot_framed "window-edit$1" "Edit.*"
  close_window "Edit.*"
  xdotool key F1; sleep 1
  shoot_framed "window-help$1" "Vorlane Help.*"
  xdotool key ctrl+2; sleep 1                                     # the mini window instead of the main one
  shoot "window-mini$1" "SDLMAME :.*" 500 400
  stop_desktop
}

# The main, preferences and record windows in the dark look.
dark_windows() {  # suffix compositing
  settings true
  start_desktop "$2"
  select_pongd
  shoot_framed "window-main-dark$1" "Vorlane  [|].*"
  window_menu 4
  shoot_framed "window-preferences-dark$1" "Preferences.*"
  close_window "Preferences.*"
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key ctrl+e; sleep 1
  shoot_framed "window-edit-dark$1" "Edit.*"
  stop_desktop
}

mkdir -p "$shots"
every_window "" yes
every_window -opaque no
dark_windows "" yes
dark_windows -opaque no
echo "wrote $shots/window-*.png"
