#!/bin/bash
# Reading every software list against grep over the same files, side by
# side in one run, each round a process of its own (best of ROUNDS):
#   - grep -c '<software ' HASH/*.xml, the whole process: the baseline;
#   - the read in software_read_bench's process, first without a cache (the
#     files are scanned) and then from the cache a run before wrote, with
#     the process's peak memory against the folder's size (the highest of
#     the rounds);
#   - `vorlane-tool software lists` as a whole process, without and with the
#     cache;
# then the filter's worst keystroke over every item.
#   bench/software/read.sh [BUILD_DIR] [HASH_FOLDER] [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
hash=${2:-/usr/share/games/mame/hash}
rounds=${3:-5}
cmake --build "$build" --target software_read_bench vorlane-tool >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
tool=$build/src/app/vorlane-tool
bench=$build/bench/software/software_read_bench
cache=$work/bench.cache
toolcache=$XDG_CACHE_HOME/Vorlane/software-lists.cache
mkdir -p "$XDG_CONFIG_HOME/Vorlane"
printf '[General]\nSoftwareHashPath=%s\n' "$hash" > "$XDG_CONFIG_HOME/Vorlane/Vorlane.conf"

now() { date +%s%N; }
# Whole-process time of the command in microseconds.
timed() { local s e; s=$(now); "$@" >/dev/null 2>&1 || true; e=$(now); echo $(( (e - s) / 1000 )); }
best() { sort -n | head -1; }
most() { sort -n | tail -1; }

"$bench" "$hash" 1 "$cache" >/dev/null          # writes the bench's cache
"$tool" software lists >/dev/null 2>&1 || true  # and the tool's
grep_us=() tool_cold_us=() tool_warm_us=() cold_ms=() warm_ms=() cold_kb=() warm_kb=() held_kb=()
for _ in $(seq "$rounds"); do
  grep_us+=($(timed grep -c '<software ' "$hash"/*.xml))
  read -r _ ms _ lists _ items _ peak _ _ _ from < <("$bench" "$hash" 1 | head -1)
  cold_ms+=("$ms") cold_kb+=("$peak")
  read -r _ ms _ lists _ items _ peak _ held _ from < <("$bench" "$hash" 1 "$cache" | head -1)
  [ "$from" = 1 ] || { echo "the cached read did not use its cache" >&2; exit 1; }
  warm_ms+=("$ms") warm_kb+=("$peak") held_kb+=("$held")
  tool_warm_us+=($(timed "$tool" software lists))
  rm -f "$toolcache"
  tool_cold_us+=($(timed "$tool" software lists))
done
[ -f "$toolcache" ] || { echo "vorlane-tool wrote no cache at $toolcache" >&2; exit 1; }
g=$(printf '%s\n' "${grep_us[@]}" | best)
size_kb=$(du -sk "$hash" | cut -f1)
awk -v g="$g" -v l="$lists" -v i="$items" -v s="$size_kb" \
    -v rc="$(printf '%s\n' "${cold_ms[@]}" | sort -n | head -1)" \
    -v rw="$(printf '%s\n' "${warm_ms[@]}" | sort -n | head -1)" \
    -v pc="$(printf '%s\n' "${cold_kb[@]}" | most)" \
    -v pw="$(printf '%s\n' "${warm_kb[@]}" | most)" \
    -v hw="$(printf '%s\n' "${held_kb[@]}" | most)" \
    -v tc="$(printf '%s\n' "${tool_cold_us[@]}" | best)" \
    -v tw="$(printf '%s\n' "${tool_warm_us[@]}" | best)" 'BEGIN {
  printf "grep -c over the hash folder: %.1f ms (whole process)\n", g / 1000
  printf "read of %d lists, %d items without a cache: %.1f ms in process, ratio %.2f (target <= 1.5)\n", l, i, rc, rc / (g / 1000)
  printf "read from the cache: %.1f ms in process, ratio %.2f (target <= 1.5)\n", rw, rw / (g / 1000)
  printf "vorlane-tool software lists without a cache: %.1f ms, ratio %.2f (target <= 2)\n", tc / 1000, tc / g
  printf "vorlane-tool software lists with the cache: %.1f ms, ratio %.2f (target <= 2)\n", tw / 1000, tw / g
  printf "peak memory of the read without a cache: %d KB against the folder'"'"'s %d KB, ratio %.2f (target <= 1)\n", pc, s, pc / s
  printf "peak memory of the read from the cache: %d KB, ratio %.2f (target <= 1); held after it: %d KB\n", pw, pw / s, hw
}'
echo "filter: worst $("$bench" "$hash" 1 "$cache" | tail -1) (target <= 10 ms)"
