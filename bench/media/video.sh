#!/bin/sh
# Builds and runs the video snap benchmark: the first frame after the
# selection's rest, against the 300 ms allowed and the still picture.
# Usage: bench/media/video.sh [--runs N] [--size WxH]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${VORLANE_BENCH_BUILD:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLANE_TESTS=OFF >/dev/null
cmake --build "$build" --target video_bench >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/media/video_bench" "$@"
