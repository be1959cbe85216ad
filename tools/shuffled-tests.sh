#!/usr/bin/env bash
# Runs every test executable of the build once in a single process with its
# tests in shuffled order, so a test that leans on state an earlier test left
# behind (a program-wide table, an option, a file in the data folder) fails
# here although it passes alone under ctest. The seed is printed; run again
# with VORN_TEST_SEED=<seed> to repeat the same order.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VORN_BUILD_DIR:-$root/build}"
seed="${VORN_TEST_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
jobs="${VORN_TEST_JOBS:-$(nproc)}"
echo "Shuffled single-process pass: seed $seed (repeat: VORN_TEST_SEED=$seed tools/shuffled-tests.sh)"

mapfile -t programs < <(find "$build/tests" -type f -executable -name 'test_*' | sort)
if [ ${#programs[@]} -eq 0 ]; then
  echo "No test executables below $build/tests" >&2
  exit 1
fi
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

export QT_QPA_PLATFORM=offscreen seed logs
run_one() {
  local program="$1" name
  name="$(basename "$program")"
  # A hung test ends the pass rather than the CI job's time.
  if timeout 900 "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
      >"$logs/$name.log" 2>&1; then
    echo "passed  $name"
  else
    echo "FAILED  $name" | tee "$logs/$name.failed"
  fi
}
export -f run_one
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}

failed=0
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  if [ -e "$logs/$name.failed" ]; then
    failed=1
    echo "---- $name (seed $seed) ----"
    # Without the offscreen platform's notes on every window it raises.
    grep -v 'This plugin does not support raise()' "$logs/$name.log" || true
  fi
done
if [ $failed -ne 0 ]; then
  echo "Shuffled single-process pass failed with seed $seed"
  exit 1
fi
echo "Shuffled single-process pass: all ${#programs[@]} test programs passed (seed $seed)"
