#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds Vorlane, then starts it
# ("run"), runs the whole test suite ("test") or the clang-tidy checks
# ("tidy").
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev
          libqt6opengl6-dev libpugixml-dev libplist-dev libgtest-dev libgmock-dev mame xvfb xauth
          libxml2-utils clang clang-tidy clang-format libclang-rt-14-dev python3 qt6-qpa-plugins
          fonts-ipafont-gothic
          desktop-file-utils appstream help2man dpkg-dev librsvg2-bin librsvg2-common
          libgdk-pixbuf2.0-bin imagemagick man-db file)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  else
    echo "Vorlane needs these Debian packages; install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

build=${VORLANE_BUILD_DIR:-build}
# In CI a compiler warning fails the build.
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLANE_WARNINGS_AS_ERRORS=$werror >/dev/null
cmake --build "$build" --parallel "$(nproc)"

case "$mode" in
  run)
    exec "$build/src/app/vorlane" "${@:2}"
    ;;
  test)
    # The real emulator's window tests need an X server; everything else runs
    # on the offscreen platform.
    export QT_QPA_PLATFORM=offscreen
    run_ctest() {
      if [ -z "${DISPLAY:-}" ]; then
        xvfb-run -a -s "-screen 0 1280x1024x24" \
          ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)" --timeout 600
      else
        ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)" --timeout 600
      fi
    }
    run_ctest "$build"
    # In CI the suite runs a second time, built with AddressSanitizer and
    # UndefinedBehaviorSanitizer. Leak reports are off: Qt keeps process-wide
    # singletons alive until exit.
    if [ "${CI:-}" = true ] || [ -n "${VORLANE_SANITIZE_TESTS:-}" ]; then
      asan=${build}-asan
      cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORLANE_SANITIZE=ON \
        -DVORLANE_WARNINGS_AS_ERRORS=$werror >/dev/null
      cmake --build "$asan" --parallel "$(nproc)"
      ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_ctest "$asan"
    fi
    ;;
  tidy)
    # The checks of .clang-tidy over the program's sources (the build folder's
    # compile_commands.json says how each file is compiled).
    exec run-clang-tidy -p "$build" -quiet "$PWD/src/"
    ;;
  *)
    echo "usage: scripts/vorlane.sh [run|test|tidy]" >&2
    exit 2
    ;;
esac
