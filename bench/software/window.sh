#!/bin/bash
# The software window over the real hash folder: the worst keystroke of the
# filter over every item (the window's filter field and table, the search
# alone, and the plain contains() per item as the baseline of the same run)
# against its 10 ms limit, and the nes list chosen until its table is
# painted against its 100 ms limit.
#   bench/software/window.sh [BUILD_DIR] [HASH_FOLDER] [LIST] [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
hash=${2:-/usr/share/games/mame/hash}
list=${3:-nes}
rounds=${4:-5}
cmake --build "$build" --target software_window_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench/software/software_window_bench" "$hash" "$list" "$rounds" \
  > "$work/figures"
awk -v list="$list" '
  { v[$1] = $2; n[$1] = $3 }
  END {
    printf "filter over %d items, worst keystroke of typing \"super mario\" and deleting it:\n", v["items"]
    printf "  window, the field typed to the table updated: %.2f ms (limit 10 ms); with the table painted: %.2f ms\n",
      v["keystroke-update"], v["keystroke-window"]
    printf "  search alone: %.2f ms, plain contains() per item: %.2f ms, ratio %.2f\n",
      v["keystroke-search"], v["keystroke-plain"], v["keystroke-search"] / v["keystroke-plain"]
    printf "%s chosen until its %d rows are painted: first %.1f ms, then %.1f ms (limit 100 ms)\n",
      list, n["show-first"], v["show-first"], v["show-median"]
  }' "$work/figures"
