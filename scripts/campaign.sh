#!/usr/bin/env bash
# The whole campaign played twice on one seed in every difficulty (the suite plays Normal only):
# straight through, then starting the game again from its file at every ended turn; both runs
# must write the same file at every turn. Prints each run's replay log and wall time.
#   scripts/campaign.sh               every difficulty
#   VORLINS_CAMPAIGN_UNTIL=N scripts/campaign.sh    levels 1 to N only
#   VORLINS_SANITIZE=1 scripts/campaign.sh          the sanitizer build (build/asan)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/test-build.sh"
exec "$tests" --gtest_also_run_disabled_tests --gtest_filter='*Campaign.PlaysToTheTitles*'
