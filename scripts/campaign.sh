#!/usr/bin/env bash
# The campaign played twice on a fixed seed in every difficulty, to the end titles unless
# VORLINS_CAMPAIGN_UNTIL=N says a level (the suite plays Normal only):
# straight through, then starting the game again from its file at every ended turn; both runs
# must write the same file at every turn. Prints each run's replay log and wall time.
#   scripts/campaign.sh               every difficulty, to the titles
#   VORLINS_CAMPAIGN_UNTIL=N scripts/campaign.sh    levels 1 to N only
#   VORLINS_SANITIZE=1 scripts/campaign.sh          the sanitizer build (build/asan)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/test-build.sh"
export VORLINS_CAMPAIGN_UNTIL="${VORLINS_CAMPAIGN_UNTIL:-34}"
exec "$tests" --gtest_also_run_disabled_tests --gtest_filter='*Campaign.PlaysFromANewGame*'
