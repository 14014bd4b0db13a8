# Sourced by the scripts that play the built tests: sets $tests to build/test's vorlins_tests, or
# with VORLINS_SANITIZE=1 to build/asan's with the sanitizers' options, and stops when it is missing.
# Expects $root, the repository.
dir="$root/build/test"
if [ "${VORLINS_SANITIZE:-0}" = 1 ]; then
  dir="$root/build/asan"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
fi
tests="$dir/vorlins_tests"
[ -x "$tests" ] || { echo "$(basename "$0"): build the tests first ($tests is missing)" >&2; exit 2; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
