#!/usr/bin/env bash
# Kills the game at random moments while it plays, KILLS times (default 200), restarting it each
# time, and checks every start takes up the newest completed save (tests/app/kill_restart_test.cpp).
#   scripts/kill_test.sh [KILLS]    VORLINS_KILL_SEED=N repeats a run's moments
#   VORLINS_SANITIZE=1 scripts/kill_test.sh KILLS    kills the sanitizer build (build/asan): a run's
#   sanitizer report fails the test
# Uses the test build (scripts/test.sh or the README's build command makes it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/test"
if [ "${VORLINS_SANITIZE:-0}" = 1 ]; then
  dir="$root/build/asan"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
fi
tests="$dir/vorlins_tests"
[ -x "$tests" ] || { echo "kill_test.sh: build the tests first ($tests is missing)" >&2; exit 2; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VORLINS_KILLS="${1:-200}"
exec "$tests" --gtest_filter='SavesUnderKills.*'
