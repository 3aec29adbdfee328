#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds Vorlane, then starts it
# ("run"), runs the whole test suite ("test"), the clang-tidy checks
# ("tidy") or every static check CI runs ("checks": the layout, clang-tidy and
# clazy). VORLANE_JOBS sets how many jobs run at once (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

# ffmpeg makes the tests' video snaps; libqt6multimedia6 holds Qt Multimedia's
# FFmpeg backend, which plays them (with the FFmpeg libraries it depends on).
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev
          libqt6opengl6-dev libpugixml-dev libplist-dev libzip-dev libgtest-dev libgmock-dev mame xvfb xauth
          libxml2-utils clang lld clang-tidy clang-format libclang-rt-14-dev python3 qt6-qpa-plugins
          fonts-ipafont-gothic
          desktop-file-utils appstream help2man dpkg-dev librsvg2-bin librsvg2-common
          libgdk-pixbuf2.0-bin imagemagick man-db file clazy libqt6sql6-sqlite
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n linguist-qt6
          ffmpeg libqt6multimedia6)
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
jobs=${VORLANE_JOBS:-$(nproc)}

# The layout of every source file against .clang-format.
check_format() {
  find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 clang-format --dry-run --Werror
}
# The checks of .clang-tidy over the program's sources (the build folder's
# compile_commands.json says how each file is compiled); a finding fails.
check_tidy() {
  # clang-tidy reads the build's compile commands without the clazy plugin.
  local commands=$build
  if grep -q ClazyPlugin "$build/compile_commands.json"; then
    commands=$build/tidy
    mkdir -p "$commands"
    sed -E 's# -Xclang -load -Xclang [^ ]*ClazyPlugin\.so -Xclang -add-plugin -Xclang clazy -Xclang -plugin-arg-clazy -Xclang level1##' \
      "$build/compile_commands.json" > "$commands/compile_commands.json"
  fi
  run-clang-tidy -j "$jobs" -p "$commands" -quiet "$PWD/src/" > "$build/clang-tidy.log" 2>&1 || {
    grep -E 'warning:|error:' -A3 "$build/clang-tidy.log" >&2
    echo "clang-tidy found problems (all of them in $build/clang-tidy.log)" >&2
    return 1
  }
}
# Qt's own checks (clazy, level 1) over the program's sources; a finding fails.
check_clazy() {
  find src -name '*.cpp' -print0 | sort -z |
    xargs -0 -P "$jobs" -n 4 clazy-standalone -p "$build" --checks=level1 > "$build/clazy.log" 2>&1 || true
  if grep -E 'warning:|error:' "$build/clazy.log" >&2; then
    echo "clazy found problems" >&2
    return 1
  fi
}
# In CI a compiler warning fails the build.
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
# Prints how long a step of the test command took, so a slow check shows.
timed() {
  local start=$SECONDS
  "$@"
  echo "vorlane.sh: $1 took $((SECONDS - start)) s" >&2
}
# In CI a layout difference fails before anything is built.
if [ "$mode" = test ] && [ "${CI:-}" = true ]; then timed check_format; fi
# In CI there is one build, with AddressSanitizer and UndefinedBehaviorSanitizer
# and warnings as errors: the whole suite runs in it and the static checks read
# its compile commands. One build instead of two keeps CI within its time on a
# small machine.
sanitize=OFF
buildtype=RelWithDebInfo
if [ "$mode" = test ] && [ "${CI:-}" = true ]; then
  sanitize=ON
  buildtype=Debug
  build=${VORLANE_BUILD_DIR:-build-asan}
fi
# The CI build is compiled by clang, with Qt's own checks (clazy, level 1)
# as a compiler plugin on the program's sources: a finding is a warning, so it
# fails the build, and no second pass over the sources is needed. lld links
# the many test programs several times faster than ld. Files generated in the
# build folder (moc's) are not checked.
compiler=()
if [ "$mode" = test ] && [ "${CI:-}" = true ]; then
  compiler=(-DCMAKE_CXX_COMPILER=clang++ -DVORLANE_CLAZY=ON -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
            -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld)
  export CLAZY_IGNORE_DIRS='.*_autogen/.*'
fi
configure_and_build() {
  cmake -S . -B "$1" -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE="$2" -DVORLANE_SANITIZE="$3" \
    -DVORLANE_WARNINGS_AS_ERRORS=$werror >/dev/null
  cmake --build "$1" --parallel "$jobs"
}
timed configure_and_build "$build" "$buildtype" "$sanitize"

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
          ctest --test-dir "$1" --output-on-failure --parallel "$jobs" --timeout 600
      else
        ctest --test-dir "$1" --output-on-failure --parallel "$jobs" --timeout 600
      fi
    }
    # Leak reports are off in the sanitizer build: Qt keeps process-wide
    # singletons alive until exit.
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 timed run_ctest "$build"
    if [ "${CI:-}" = true ]; then
      timed check_tidy
    elif [ -n "${VORLANE_SANITIZE_TESTS:-}" ]; then
      # Outside CI the sanitizer build is a second one, on request.
      timed configure_and_build "${build}-asan" Debug ON
      ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 timed run_ctest "${build}-asan"
    fi
    ;;
  tidy)
    exec run-clang-tidy -j "$jobs" -p "$build" -quiet "$PWD/src/"
    ;;
  checks)
    check_format
    check_tidy
    check_clazy
    ;;
  *)
    echo "usage: scripts/vorlane.sh [run|test|tidy|checks]" >&2
    exit 2
    ;;
esac
