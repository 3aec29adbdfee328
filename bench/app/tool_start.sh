#!/bin/bash
# vorlane-tool as whole processes against the plain tools that read the same
# files, in alternating rounds of one run:
#   --help                                  (start-up alone)
#   history KEY on a generated 40 MB history.dat  vs  grep -c of its "$info=" line   (target <= 1.2)
#   list of the real 39,446-record catalogue      vs  xmllint --stream --noout       (target <= 0.4)
# and which Qt libraries the tool loads.
#
# usage: bench/app/tool_start.sh [BUILD_DIR] [RUNS] [LISTXML]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
runs=${2:-40}
listxml=${3:-/work/data/listxml.xml}
tool=$build/src/app/vorlane-tool
[ -x "$tool" ] || { echo "tool_start.sh: $tool not found; build the vorlane-tool target first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
IFS=$'\t' read -r key line < <(python3 "$here/../media/history_gen.py" "$work/history.dat" 40)
# A one-entry mameinfo.dat without the key: with a missing file the tool
# would exit 1 (it reports the file as missing).
small=$work/small_mameinfo.dat
printf '# mameinfo.dat\r\n\r\n$info=nosuchset,\r\n$mame\r\nNothing.\r\n$end\r\n' > "$small"
printf 'pong\t\203\174\203\223\r\n' > "$work/mame32jp.lst"
"$tool" build-catalogue "$listxml" "$work/mame32jp.lst" -o "$work/Vorlane.xml" >/dev/null 2>&1
records=$("$tool" list "$work/Vorlane.xml" | wc -l)

echo "Qt libraries loaded by vorlane-tool: $(ldd "$tool" | grep -o 'libQt6[A-Za-z]*' | sort -u | tr '\n' ' ')"
echo "catalogue: $records records, $(( $(stat -c %s "$work/Vorlane.xml") / 1048576 )) MB"

now() { date +%s%N; }
out=$work/out
t_help=0 t_hist=0 t_grep=0 t_list=0 t_xml=0
rounds=5
per=$(( runs / rounds ))
lper=$(( per > 4 ? per / 4 : 1 ))
for _ in $(seq $rounds); do
  s=$(now); for _ in $(seq $per); do "$tool" --help >"$out"; done; e=$(now); t_help=$(( t_help + e - s ))
  s=$(now); for _ in $(seq $per); do "$tool" history "$key" --history "$work/history.dat" --mameinfo "$small" >"$out"; done; e=$(now)
  t_hist=$(( t_hist + e - s ))
  s=$(now); for _ in $(seq $per); do grep -c -F "$line" "$work/history.dat" >"$out"; done; e=$(now)
  t_grep=$(( t_grep + e - s ))
  s=$(now); for _ in $(seq $lper); do "$tool" list "$work/Vorlane.xml" >"$out"; done; e=$(now)
  t_list=$(( t_list + e - s ))
  s=$(now); for _ in $(seq $lper); do xmllint --stream --noout "$work/Vorlane.xml" >"$out" 2>&1; done; e=$(now)
  t_xml=$(( t_xml + e - s ))
done
n=$(( per * rounds )); ln=$(( lper * rounds ))
awk -v h="$t_help" -v a="$t_hist" -v b="$t_grep" -v l="$t_list" -v x="$t_xml" -v n="$n" -v ln="$ln" 'BEGIN {
  printf "vorlane-tool --help:        %7.2f ms per run\n", h / n / 1e6
  printf "vorlane-tool history:       %7.2f ms per run\n", a / n / 1e6
  printf "grep -c (same line):        %7.2f ms per run\n", b / n / 1e6
  printf "vorlane-tool list:          %7.2f ms per run\n", l / ln / 1e6
  printf "xmllint --stream --noout:   %7.2f ms per run\n", x / ln / 1e6
  printf "ratio history/grep: %.2f (target <= 1.2)\n", a / b
  printf "ratio list/xmllint: %.2f (target <= 0.4)\n", (l / ln) / (x / ln)
}'
