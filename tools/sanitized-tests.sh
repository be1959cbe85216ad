#!/usr/bin/env bash
# Builds the tests of the readers that take files from outside, and whose
# damaged input once crashed the program or ran into undefined arithmetic
# (the table layer, the member pictures), with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own, and runs them.
# Only these two test executables and what they link are built.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VORN_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
if [ ! -f "$build/build.ninja" ]; then
  launcher=()
  if command -v ccache >/dev/null 2>&1 && [ -z "${CCACHE_DISABLE:-}" ]; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # GCC leaves float-to-integer conversions out of "undefined"; they are
  # what a damaged size runs into.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Check \
    -DVORN_SANITIZE=address,undefined,float-cast-overflow "${launcher[@]}"
fi
cmake --build "$build" --target test_platform_db test_lists_pictures "$@"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1
"$build/tests/platform/db/test_platform_db"
# Qt keeps some allocations to the end of the process; leaks are not what
# this run looks for in the pictures.
ASAN_OPTIONS=detect_leaks=0 "$build/tests/lists/pictures/test_lists_pictures"
