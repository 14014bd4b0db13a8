#!/usr/bin/env bash
# The whole campaign played twice on one seed in every difficulty (the suite plays Normal only):
# straight through, then starting the game again from its file at every ended turn; both runs
# must write the same file at every turn. Prints each run's replay log and wall time.
#   scripts/campaign.sh               every difficulty
#   VORLINS_CAMPAIGN_UNTIL=N scripts/campaign.sh    levels 1 to N only
#   VORLINS_SANITIZE=1 scripts/campaign.sh          the sanitizer build (build/asan)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/test"
if [ "${VORLINS_SANITIZE:-0}" = 1 ]; then
  dir="$root/build/asan"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
fi
[ -x "$dir/vorlins_tests" ] || { echo "campaign.sh: build the tests first ($dir/vorlins_tests is missing)" >&2; exit 2; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exec "$dir/vorlins_tests" --gtest_also_run_disabled_tests --gtest_filter='*Campaign.PlaysToTheTitles*'
