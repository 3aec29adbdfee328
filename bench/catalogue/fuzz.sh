#!/bin/sh
# Builds the catalogue reader's libFuzzer target with clang in build-fuzz and
# runs it for a minute (or the number of seconds given), seeded with the
# test fixtures and fuzz/corpus/catalogue_reader. Findings land in
# build-fuzz/catalogue-findings.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${VORLANE_FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVORLANE_FUZZ=ON -DVORLANE_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target catalogue_reader_fuzz
corpus=$build/catalogue-corpus
findings=$build/catalogue-findings
mkdir -p "$corpus" "$findings"
cp "$root"/tests/catalogue/fixtures/*.xml "$root"/fuzz/corpus/catalogue_reader/* "$corpus"/
dict=$build/catalogue.dict
cat >"$dict" <<'DICT'
"<?xml version=\"1.0\"?>"
"<!DOCTYPE database SYSTEM \"file:///System/Library/DTDs/CoreData.dtd\">"
"<!DOCTYPE database ["
"<!ENTITY a \"b\">"
"<database>"
"</database>"
"<databaseInfo>"
"</databaseInfo>"
"<UUID>"
"</UUID>"
"<metadata></metadata>"
"<object type=\"MAME\" id=\"z102\">"
"</object>"
"<attribute name=\"title\" type=\"string\">"
"</attribute>"
"<![CDATA["
"]]>"
"&amp;"
"&#x30A2;"
"&#13;"
"&lol;"
"encoding=\"ISO-8859-1\""
"\xef\xbb\xbf"
DICT
cd "$findings"
exec "$build/fuzz/catalogue_reader_fuzz" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -dict="$dict" -artifact_prefix="$findings/" "$corpus"
