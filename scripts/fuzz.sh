#!/usr/bin/env bash
# Builds the saved-game fuzz target with clang and runs it for a bounded time on the seed corpus:
#   scripts/fuzz.sh [SECONDS]     (default 60)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
VORLINS_WITH_FUZZ=1 "$root/scripts/install-deps.sh"
dir="$root/build/fuzz"
cmake -S "$root/fuzz" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"${VORLINS_JOBS:-$(nproc)}"
# libFuzzer adds what it finds to the first corpus folder: work on a copy, keep the seeds clean.
work="$dir/corpus"
rm -rf "$work" && mkdir -p "$work"
cp "$root"/fuzz/corpus/* "$work"/
export ASAN_OPTIONS="detect_leaks=1"
"$dir/save_fuzz" -max_total_time="$seconds" -max_len=131072 -timeout=10 "$work"
