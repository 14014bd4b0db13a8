#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# With VORLINS_SANITIZE=1 it builds and tests under AddressSanitizer and UndefinedBehaviorSanitizer.
# Warnings are errors here. VORLINS_JOBS sets the build and test jobs (default: every core);
# VORLINS_TEST_EXCLUDE, a ctest regular expression, leaves out the tests it matches.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
if [ "${VORLINS_SANITIZE:-0}" = 1 ]; then
  dir="$root/build/asan"
  "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Debug -DVORLINS_SANITIZE=ON -DVORLINS_BENCH=OFF -DVORLINS_WERROR=ON
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
else
  dir="$root/build/test"
  "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLINS_WERROR=ON
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$dir"
ctest --output-on-failure -j"${VORLINS_JOBS:-$(nproc)}" ${VORLINS_TEST_EXCLUDE:+-E "$VORLINS_TEST_EXCLUDE"}
