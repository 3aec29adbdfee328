#!/bin/sh
# The long attack run (bench/utility/attack.py): prints the table of cases
# tried and failures. usage: bench/utility/attack.sh [BUILD_DIR] [LISTXML]
set -e
build=${1:-build}
cmake --build "$build" --target vorlane-tool >/dev/null
exec python3 "$(dirname "$0")/attack.py" "$build" "${2:-/work/data/listxml.xml}"
