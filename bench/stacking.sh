#!/usr/bin/env bash
# What keeping the browser on top costs while it idles (about 30 s).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${QUORVA_BENCH_BUILD:-$top/build-bench}}"
cmake --build "$build" --target Quorva11 >/dev/null
python3 "$top/bench/stacking.py" "$build/bin"
