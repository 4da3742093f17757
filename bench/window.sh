#!/usr/bin/env bash
# The main window's figures under Xvfb: idle CPU and wakeups against a bare
# 1 ms timer, the help viewer idle, click to paint resting and ticking,
# start-up and memory in directories of 100,000 files, 100,000 subdirectories
# and a million files (QUORVA_BENCH_FILES). Takes the build
# directory as $1 (default: the one bench/run builds, or build-bench).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${QUORVA_BENCH_BUILD:-$top/build-bench}}"
exec python3 "$top/bench/window_bench.py" "$build/bin"
