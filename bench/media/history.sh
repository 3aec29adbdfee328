#!/bin/bash
# Times `vorlane-tool history KEY` against `grep -c` for the same "$info="
# line on a generated 40 MB history.dat, both as whole processes, in
# alternating rounds of the same run, and prints the ratio (target <= 1.5).
#
# usage: bench/media/history.sh [BUILD_DIR] [SIZE_MB] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
size=${2:-40}
runs=${3:-40}
tool=$build/src/app/vorlane-tool
[ -x "$tool" ] || { echo "history.sh: $tool not found; build the vorlane-tool target first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
IFS=$'\t' read -r key line < <(python3 "$here/history_gen.py" "$work/history.dat" "$size")
python3 "$here/history_gen.py" "$work/mameinfo.dat" 4 '$mame' >/dev/null
# The runs of history alone get a one-entry mameinfo.dat without the key: a
# missing file would make the tool exit 1 (it reports the file as missing).
small=$work/small_mameinfo.dat
printf '# mameinfo.dat\r\n\r\n$info=nosuchset,\r\n$mame\r\nNothing.\r\n$end\r\n' > "$small"
printf 'file: %s MB, %s entries; key %s\n' \
  "$(( $(stat -c %s "$work/history.dat") / 1048576 ))" "$(grep -c -F '$info=' "$work/history.dat")" "$key"

# Sanity: the tool finds the entry, grep finds the line once.
"$tool" history "$key" --history "$work/history.dat" --mameinfo "$small" | head -c 80 | grep -q '(c)' \
  || { echo "history.sh: the tool did not find $key" >&2; exit 1; }
[ "$(grep -c -F "$line" "$work/history.dat")" = 1 ] || { echo "history.sh: grep did not find the line" >&2; exit 1; }

now() { date +%s%N; }
# Output goes to a file: GNU grep stops at the first match when its output
# is /dev/null, which would time something else.
out=$work/out
t_tool=0 t_info=0 t_grep=0
rounds=5
per=$(( runs / rounds ))
for _ in $(seq $rounds); do
  s=$(now); for _ in $(seq $per); do "$tool" history "$key" --history "$work/history.dat" --mameinfo "$small" >"$out"; done; e=$(now)
  t_tool=$(( t_tool + e - s ))
  s=$(now); for _ in $(seq $per); do grep -c -F "$line" "$work/history.dat" >"$out"; done; e=$(now)
  t_grep=$(( t_grep + e - s ))
  s=$(now); for _ in $(seq $per); do "$tool" history "$key" --history "$work/history.dat" --mameinfo "$work/mameinfo.dat" >"$out"; done; e=$(now)
  t_info=$(( t_info + e - s ))
done
n=$(( per * rounds ))
awk -v a="$t_tool" -v b="$t_grep" -v c="$t_info" -v n="$n" 'BEGIN {
  printf "vorlane-tool history:            %6.2f ms per run\n", a / n / 1e6
  printf "grep -c (same line):             %6.2f ms per run\n", b / n / 1e6
  printf "vorlane-tool with 4 MB mameinfo: %6.2f ms per run\n", c / n / 1e6
  printf "ratio tool/grep: %.2f (target <= 1.5); with mameinfo: %.2f\n", a / b, c / b
}'
