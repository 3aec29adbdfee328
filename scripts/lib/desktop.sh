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

# Xvfb on a free-looking display, which becomes $DISPLAY.
startXvfb() {
  display=:$((100 + RANDOM % 400))
  Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 & pids+=($!)
  export DISPLAY=$display
  sleep 1
}

startOpenbox() {
  openbox >/dev/null 2>&1 & pids+=($!)
}
