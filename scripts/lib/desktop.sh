# Sourced by the screenshot scripts (from the source tree's top folder): a
# scratch folder ($tmp) that goes away on exit together with every background
# process the script noted in $pids, and the start-up of a virtual X server
# and the openbox window manager.
tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb on a free display (default screen 1280x800), which becomes $DISPLAY.
startXvfb() {  # [WIDTHxHEIGHT]
  display=:$((100 + RANDOM % 400))
  while [ -e "/tmp/.X${display#:}-lock" ]; do display=:$((100 + RANDOM % 400)); done
  Xvfb "$display" -screen 0 "${1:-1280x800}x24" >/dev/null 2>&1 & pids+=($!)
  export DISPLAY=$display
  sleep 1
}

startOpenbox() {
  openbox >/dev/null 2>&1 & pids+=($!)
}
