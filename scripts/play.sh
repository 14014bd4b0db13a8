#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no tests, tools or benchmarks) and starts it.
# Warnings do not stop the build here: a player's compiler may warn where ours does not.
# VORLINS_JOBS sets the build jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
VORLINS_TARGET=vorlins "$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DVORLINS_BENCH=OFF -DVORLINS_WERROR=OFF
exec "$root/build/release/vorlins" "$@"
