#!/usr/bin/env bash
# What a storm of mount-table changes costs an idle browser (about 25 s).
# Mounting needs root; the storm runs in a mount namespace of its own.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${QUORVA_BENCH_BUILD:-$top/build-bench}}"
if [ "$(id -u)" -ne 0 ]; then
  echo "mount_storm_cpu skipped: mounting tmpfs needs root" >&2
  exit 0
fi
cmake --build "$build" --target Quorva11 >/dev/null
exec unshare --mount --propagation private python3 "$top/bench/mount_storm.py" "$build/bin"
