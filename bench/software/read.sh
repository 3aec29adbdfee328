#!/bin/bash
# Reading every software list against grep over the same files, side by
# side in one run: the in-process read (software_read_bench, best of a few
# rounds) and `vorlane-tool software lists` as a whole process against
# `grep -c '<software ' HASH/*.xml`, with the ratios and the read's peak
# memory against the folder's size; then the filter's worst keystroke over
# every item.
#   bench/software/read.sh [BUILD_DIR] [HASH_FOLDER] [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
hash=${2:-/usr/share/games/mame/hash}
rounds=${3:-5}
cmake --build "$build" --target software_read_bench vorlane-tool >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
tool=$build/src/app/vorlane-tool
mkdir -p "$XDG_CONFIG_HOME/Vorlane"
printf '[General]\nSoftwareHashPath=%s\n' "$hash" > "$XDG_CONFIG_HOME/Vorlane/Vorlane.conf"

now() { date +%s%N; }
best() { sort -n | head -1; }
grep_ms=() tool_ms=()
for _ in $(seq "$rounds"); do
  s=$(now); grep -c '<software ' "$hash"/*.xml >/dev/null; e=$(now); grep_ms+=($(( (e - s) / 1000 )))
  s=$(now); "$tool" software lists >/dev/null 2>&1 || true; e=$(now); tool_ms+=($(( (e - s) / 1000 )))
done
g=$(printf '%s\n' "${grep_ms[@]}" | best)
t=$(printf '%s\n' "${tool_ms[@]}" | best)
read -r _ read_ms _ lists _ items _ peak_kb < <("$build/bench/software/software_read_bench" "$hash" "$rounds" | head -1)
key=$("$build/bench/software/software_read_bench" "$hash" 1 | tail -1)
size_kb=$(du -sk "$hash" | cut -f1)
awk -v g="$g" -v t="$t" -v r="$read_ms" -v p="$peak_kb" -v s="$size_kb" -v l="$lists" -v i="$items" 'BEGIN {
  printf "grep -c over the hash folder: %.1f ms (whole process)\n", g / 1000
  printf "read of %d lists, %d items: %.1f ms in process, ratio %.2f (target <= 1.5)\n", l, i, r, r / (g / 1000)
  printf "vorlane-tool software lists: %.1f ms, ratio %.2f (target <= 2)\n", t / 1000, t / g
  printf "peak memory of the read: %d KB against the folder'"'"'s %d KB, ratio %.2f (target <= 1)\n", p, s, p / s
}'
echo "filter: worst $key (target <= 10 ms)"
