#!/bin/bash
# The catalogue import with the machine-to-list pass (the machine facts with
# each machine's software lists and media devices) against the import
# without it, side by side in one run, each a whole process (best of
# ROUNDS): import_pass_bench with / without on the same -listxml file; and
# `vorlane-tool import-catalogue -o FILE` with an emulator that prints that
# file, the whole import as the user runs it.
#   bench/software/import.sh [BUILD_DIR] [LISTXML] [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
listxml=${2:-/work/listxml.xml}
rounds=${3:-5}
cmake --build "$build" --target import_pass_bench vorlane-tool >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
bench=$build/bench/software/import_pass_bench
tool=$build/src/app/vorlane-tool
printf '#!/bin/sh\n[ "$1" = -listxml ] && exec cat %q\necho "0.251 (unknown)"\n' "$listxml" > "$work/mame"
chmod +x "$work/mame"

now() { date +%s%N; }
timed() { local s e; s=$(now); "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }; e=$(now); echo $(( (e - s) / 1000 )); }
best() { sort -n | head -1; }
cat "$listxml" > /dev/null  # in the page cache for every run alike
with=() without=() tool_us=()
for _ in $(seq "$rounds"); do
  without+=($(timed "$bench" without "$listxml" "$work/without.xml"))
  with+=($(timed "$bench" with "$listxml" "$work/with.xml"))
  tool_us+=($(timed "$tool" import-catalogue --emulator "$work/mame" -o "$work/tool.xml"))
done
[ -s "$work/with.facts" ] || { echo "the import wrote no facts file" >&2; exit 1; }
a=$(printf '%s\n' "${without[@]}" | best)
b=$(printf '%s\n' "${with[@]}" | best)
t=$(printf "%s\n" "${tool_us[@]}" | best)
awk -v a="$a" -v b="$b" -v t="$t" 'BEGIN {
  printf "import without the machine-to-list pass: %.0f ms (whole process)\n", a / 1000
  printf "import with it: %.0f ms, ratio %.3f (target <= 1.1)\n", b / 1000, b / a
  printf "vorlane-tool import-catalogue -o FILE (the list through a pipe): %.0f ms, ratio %.3f to the import without the pass\n", t / 1000, t / a
}'
