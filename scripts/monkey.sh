#!/usr/bin/env bash
# Random play in the headless game, RUNS runs (default 20) of VORLINS_MONKEY_COMMANDS commands
# each (default 150), checked after every command (tests/app/monkey_test.cpp). A failure prints
# its seed and the shortest script that still fails.
#   scripts/monkey.sh [RUNS]    VORLINS_MONKEY_SEED=N starts from that seed
#   VORLINS_SANITIZE=1 scripts/monkey.sh RUNS    plays the sanitizer build (build/asan)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/test-build.sh"
export VORLINS_MONKEY_RUNS="${1:-20}"
exec "$tests" --gtest_filter='Monkey.*'
