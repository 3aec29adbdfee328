#!/bin/bash
# Times `vorlane-tool history KEY` against `grep -c` for the same "$info="
# line on a generated 40 MB history.dat (the key near its end), both as whole
# processes pinned to one core (BENCH_CPU, default the last one), in
# alternating rounds of the same run, and prints the ratio (target <= 1.2)
# and the peak memory of each.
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

# One core for both: the figures then do not depend on where the scheduler
# puts each run.
cpu=${BENCH_CPU:-$(( $(nproc) - 1 ))}
pinned="unpinned"
if command -v taskset >/dev/null && taskset -cp "$cpu" $$ >/dev/null; then pinned="core $cpu"; fi
# The peak resident memory of one run, in MB.
peak() { python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=False)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)' "$@"; }
peak_tool=$(peak "$tool" history "$key" --history "$work/history.dat" --mameinfo "$small")
peak_grep=$(peak grep -c -F "$line" "$work/history.dat")

# Each run is timed on its own (EPOCHREALTIME: no process for the clock),
# the three kinds take turns, and the medians are compared: a run that the
# machine's other work slows down moves a median little.
# Output goes to a file: GNU grep stops at the first match when its output
# is /dev/null, which would time something else.
out=$work/out
times_tool=() times_grep=() times_info=()
for _ in $(seq "$runs"); do
  s=${EPOCHREALTIME/[.,]/}; "$tool" history "$key" --history "$work/history.dat" --mameinfo "$small" >"$out"; e=${EPOCHREALTIME/[.,]/}
  times_tool+=($(( e - s )))
  s=${EPOCHREALTIME/[.,]/}; grep -c -F "$line" "$work/history.dat" >"$out"; e=${EPOCHREALTIME/[.,]/}
  times_grep+=($(( e - s )))
  s=${EPOCHREALTIME/[.,]/}; "$tool" history "$key" --history "$work/history.dat" --mameinfo "$work/mameinfo.dat" >"$out"; e=${EPOCHREALTIME/[.,]/}
  times_info+=($(( e - s )))
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
awk -v a="$(median "${times_tool[@]}")" -v b="$(median "${times_grep[@]}")" -v c="$(median "${times_info[@]}")" \
    -v n="$runs" -v pt="$peak_tool" -v pg="$peak_grep" -v cpu="$pinned" 'BEGIN {
  printf "vorlane-tool history:            %6.2f ms (median of %d runs)\n", a / 1e3, n
  printf "grep -c (same line):             %6.2f ms\n", b / 1e3
  printf "vorlane-tool with 4 MB mameinfo: %6.2f ms\n", c / 1e3
  printf "ratio tool/grep: %.2f (target <= 1.2); with mameinfo: %.2f (%s)\n", a / b, c / b, cpu
  printf "peak memory: vorlane-tool history %d MB, grep %d MB\n", pt, pg
}'
