#!/usr/bin/env bash
# The long random run against both programs (about ten minutes).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVA_BENCH_BUILD:-$top/build-bench}"
cmake --build "$build" --target Quorva11 QHelp >/dev/null
python3 "$top/bench/monkey.py" "$build/bin" "${QUORVA_MONKEY_EVENTS:-10000}"
