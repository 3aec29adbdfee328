#!/bin/sh
# Catalogue build from the real `mame -listxml` against `grep -c '<machine '`
# on the same file, in the same run; prints both times, the ratio and the
# builder's peak memory against the input size.
# (grep writes into a file: with /dev/null as its output it stops at the first match.)
# usage: bench/utility/builder.sh [BUILD_DIR] [LISTXML]
set -e
build=${1:-build}
listxml=${2:-/tmp/listxml.xml}
mame=${MAME:-/usr/games/mame}
cmake --build "$build" --target vorlane-tool >/dev/null
tool="$build/src/app/vorlane-tool"
if [ ! -s "$listxml" ]; then
    echo "making $listxml with $mame -listxml (a minute or two)..." >&2
    "$mame" -listxml > "$listxml"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'pong\t\203\174\203\223\r\n' > "$work/mame32jp.lst"
cat "$listxml" > /dev/null   # both runs start with the file in the page cache

best() {  # best wall time of 5 runs, in milliseconds
    b=
    for i in 1 2 3 4 5; do
        s=$(date +%s%N); "$@" > "$work/stdout" 2>/dev/null; e=$(date +%s%N)
        t=$(( (e - s) / 1000000 ))
        if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
    done
    echo "$b"
}
g=$(best grep -c '<machine ' "$listxml")
v=$(best "$tool" build-catalogue "$listxml" "$work/mame32jp.lst" -o "$work/Vorlane.xml")
"$tool" build-catalogue "$listxml" "$work/mame32jp.lst" -o "$work/Vorlane.xml" 2>/dev/null
size=$(stat -c %s "$listxml")
rss=$(/usr/bin/time -v "$tool" build-catalogue "$listxml" "$work/mame32jp.lst" -o "$work/Vorlane.xml" 2>&1 \
      | sed -n 's/.*Maximum resident set size (kbytes): //p')
echo "input: $size bytes, $(grep -c '<machine ' "$listxml") machines"
echo "grep -c '<machine ': $g ms"
echo "build-catalogue:     $v ms"
awk -v v="$v" -v g="$g" 'BEGIN { printf "ratio build / grep: %.2f (limit 1.5)\n", v / g }'
awk -v r="$rss" -v s="$size" 'BEGIN { printf "peak memory: %.1f MB = %.2f x input (limit 1.5)\n", r / 1024, r * 1024 / s }'
