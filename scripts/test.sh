#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test; in a release build, then every
# benchmark once (scripts/bench-once.sh), so a benchmark that no longer runs fails too.
# Usage: scripts/test.sh [release|sanitize] (default release).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
scripts/install-deps.sh
scripts/build.sh "$kind"
jobs=$(nproc 2>/dev/null || echo 4)
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
# The leak checker does not scan thread-local storage: Mesa's driver leaves a dynamic TLS entry
# whose bounds are garbage, and reading it crashes the checker itself now and then. The game keeps
# nothing in thread-local storage, so no leak of ours can hide there; what the C library and
# OpenSSL keep there is listed in tests/lsan.supp.
export LSAN_OPTIONS=${LSAN_OPTIONS:-use_tls=0:suppressions=$PWD/tests/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "build/$kind" --output-on-failure -j "$jobs" --timeout 300
if [[ $kind == release ]]; then
    # The ad network's threads and the frame loop, under ThreadSanitizer (a small build of its own).
    scripts/tsan-ads.sh "build/$kind"
    # FG_SKIP_BENCH=1 leaves the benchmarks to the caller (CI runs them beside the sanitizer build).
    [[ ${FG_SKIP_BENCH:-0} == 1 ]] || scripts/bench-once.sh "build/$kind"
fi
