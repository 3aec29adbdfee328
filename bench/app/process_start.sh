#!/bin/sh
# The program's second start as a whole process (exec, libraries, Qt, the
# catalogue, the windows) until its main window is shown and painted, in
# alternating rounds over two fresh homes: the real catalogue alone, and
# with its machine facts. Prints the median of RUNS starts of each and their
# ratio measured in the same run. (A home without a catalogue is no
# baseline: its start offers the import and waits for an answer.) Build it as released
# (-DCMAKE_BUILD_TYPE=RelWithDebInfo).
# usage: bench/app/process_start.sh [BUILD_DIR] [CATALOGUE] [FACTS] [RUNS]
# CHILD=PROGRAM times a start_child built elsewhere (before a change, say).
set -e
build=${1:-build-rel}
catalogue=${2:-/work/realcat/real.catalogue}
facts=${3:-/work/realcat/real.facts}
runs=${4:-5}
child=${CHILD:-$build/bench/app/start_child}
[ -n "$CHILD" ] || cmake --build "$build" --target start_child >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for home in plain full; do mkdir -p "$work/$home/.local/share/Vorlane"; done
cp "$catalogue" "$work/plain/.local/share/Vorlane/Vorlane.xml"
cp "$catalogue" "$work/full/.local/share/Vorlane/Vorlane.xml"
cp "$facts" "$work/full/.local/share/Vorlane/Vorlane.facts"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} python3 - "$child" "$work" "$runs" <<'PY'
import os, statistics, subprocess, sys, time
child, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
def start(home):
    env = {k: v for k, v in os.environ.items() if not k.startswith('XDG_')}
    env['HOME'] = os.path.join(work, home)
    began = time.perf_counter()
    p = subprocess.Popen([child], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = p.stdout.readline().strip()
    shown = time.perf_counter() - began
    p.wait()
    if line != 'shown':
        sys.exit(f'{home}: the program ended without showing its window (exit {p.returncode})')
    return shown * 1000
homes = ['plain', 'full']
for h in homes:
    start(h)  # the first start: settings, the emulator's options, the page cache
times = {h: [] for h in homes}
for _ in range(runs):
    for h in homes:
        times[h].append(start(h))
m = {h: statistics.median(times[h]) for h in homes}
print(f'to the main window shown, median of {runs} second starts:')
print(f'  the real catalogue alone:          {m["plain"]:6.0f} ms')
print(f'  the real catalogue with its facts: {m["full"]:6.0f} ms  (target 250 ms; {m["full"] / m["plain"]:.2f} x the catalogue alone)')
PY
