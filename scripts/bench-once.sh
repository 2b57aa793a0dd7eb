#!/usr/bin/env bash
# Runs every benchmark once at a tiny minimum time, so that a benchmark that no longer runs
# (an error, a crash, an error line in the log) fails the run. The figures mean nothing here.
# Usage: scripts/bench-once.sh [build folder] (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/release}
bench="$dir/bench/benchmarks"
if [[ ! -x $bench ]]; then
    echo "no benchmarks at $bench (configured with FG_BUILD_BENCHMARKS=OFF?)" >&2
    exit 1
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
"$bench" --benchmark_min_time=0.001 --benchmark_color=false >"$out/stdout" 2>"$out/stderr" || status=$?
cat "$out/stdout"
failed=0
if [[ $status != 0 ]]; then
    echo "benchmarks exited with status $status" >&2
    failed=1
fi
if grep -q "ERROR OCCURRED" "$out/stdout"; then
    echo "benchmarks that failed:" >&2
    grep "ERROR OCCURRED" "$out/stdout" >&2
    failed=1
fi
if grep -q "\[error\]" "$out/stderr"; then
    echo "error lines logged while the benchmarks ran:" >&2
    grep "\[error\]" "$out/stderr" >&2
    failed=1
fi
exit $failed
