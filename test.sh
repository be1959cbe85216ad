#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${VORN_BUILD_DIR:-$root/build}"
# Two tests per core: many of them wait on windows, timers and files rather
# than compute.
ctest --output-on-failure -j "$(( 2 * $(nproc) ))" "$@"
