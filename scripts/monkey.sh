#!/usr/bin/env bash
# Random play in the headless game, RUNS runs (default 20) of VORLINS_MONKEY_COMMANDS commands
# each (default 150), checked after every command (tests/app/monkey_test.cpp). A failure prints
# its seed and the shortest script that still fails.
#   scripts/monkey.sh [RUNS]    VORLINS_MONKEY_SEED=N starts from that seed
#   VORLINS_SANITIZE=1 scripts/monkey.sh RUNS    plays the sanitizer build (build/asan)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/test"
if [ "${VORLINS_SANITIZE:-0}" = 1 ]; then
  dir="$root/build/asan"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
fi
[ -x "$dir/vorlins_tests" ] || { echo "monkey.sh: build the tests first ($dir/vorlins_tests is missing)" >&2; exit 2; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VORLINS_MONKEY_RUNS="${1:-20}"
exec "$dir/vorlins_tests" --gtest_filter='Monkey.*'
