#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each on its seed corpus, sharing a bounded time:
#   scripts/fuzz.sh [SECONDS]     (default 60, split evenly between the three targets)
#   save_fuzz      whole saved-game files (ciphered, plain, XML ciphered here)
#   save_xml_fuzz  the XML after deciphering, straight to the parser and the checks
#   script_fuzz    one line of a runner script
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
each=$(( seconds / 3 > 0 ? seconds / 3 : 1 ))
VORLINS_WITH_FUZZ=1 "$root/scripts/install-deps.sh"
dir="$root/build/fuzz"
cmake -S "$root/fuzz" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"${VORLINS_JOBS:-$(nproc)}"
# libFuzzer adds what it finds to the first corpus folder: work on copies, keep the seeds clean.
rm -rf "$dir/corpus" "$dir/corpus_xml" "$dir/corpus_script"
mkdir -p "$dir/corpus" "$dir/corpus_xml" "$dir/corpus_script"
cp "$root"/fuzz/corpus/* "$dir/corpus"/
# The XML target's seeds are the XML seeds of the first without their leading byte (the campaign's
# saved games are plain files).
for seed in "$root"/fuzz/corpus/plain_* "$root"/fuzz/corpus/xml_* "$root"/fuzz/corpus/campaign_*; do
  tail -c +2 "$seed" > "$dir/corpus_xml/$(basename "$seed")"
done
# The script target's seeds are the lines of the runner scripts the tests play.
n=0
cat "$root"/tests/frame/scripts/*.txt | sort -u | while IFS= read -r line; do
  n=$((n + 1))
  printf '%s' "$line" > "$dir/corpus_script/line_$n"
done
printf 'tap-object "Main Camera/Child \\"one\\""' > "$dir/corpus_script/quoted"
export ASAN_OPTIONS="detect_leaks=1"
"$dir/save_fuzz" -max_total_time="$each" -max_len=131072 -timeout=10 "$dir/corpus"
"$dir/save_xml_fuzz" -max_total_time="$each" -max_len=131072 -timeout=10 "$dir/corpus_xml"
"$dir/script_fuzz" -max_total_time="$each" -max_len=512 -timeout=10 "$dir/corpus_script"
