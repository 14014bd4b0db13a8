#!/usr/bin/env bash
# Configures and builds into the given folder: build.sh DIR [cmake options...]
# VORLINS_JOBS sets the number of parallel build jobs (default: every core); VORLINS_TARGET builds
# that one target and what it needs instead of everything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
jobs="${VORLINS_JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "VORLINS_JOBS must be a positive number of build jobs, not '$jobs'" >&2
  exit 2
fi
cmake -S "$root" -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j"$jobs" ${VORLINS_TARGET:+--target "$VORLINS_TARGET"}
