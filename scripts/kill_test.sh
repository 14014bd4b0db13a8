#!/usr/bin/env bash
# Kills the game at random moments while it plays, KILLS times (default 200), restarting it each
# time, and checks every start takes up the newest completed save; then KILLS/2 times around a
# level's dialog close and the second after it, where no file may hold the dialog without what its
# after-dialog step places (tests/app/kill_restart_test.cpp).
#   scripts/kill_test.sh [KILLS]    VORLINS_KILL_SEED=N repeats a run's moments
#   VORLINS_SANITIZE=1 scripts/kill_test.sh KILLS    kills the sanitizer build (build/asan): a run's
#   sanitizer report fails the test
# Uses the test build (scripts/test.sh or the README's build command makes it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/test-build.sh"
export VORLINS_KILLS="${1:-200}"
exec "$tests" --gtest_filter='SavesUnderKills.*'
