#!/usr/bin/env bash
# Configures and builds the game. Usage: scripts/build.sh [release|sanitize] (default release).
# FG_JOBS sets the number of parallel compile jobs (default: every core); ccache is used when installed.
# FG_WERROR=1 treats compiler warnings as errors (CI sets it).
# FG_DEBUG_INFO=lines keeps only line tables in a release build: backtraces still name files and
# lines, and the build directory is a quarter of the size (for machines holding several worktrees).
# A sanitize build keeps only line tables unless FG_DEBUG_INFO=full: a sanitizer's report names
# files and lines either way, and full debug information costs every unit and every link.
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-release}
case "$kind" in
    release) dir=build/release; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFG_SANITIZE=OFF) ;;
    sanitize) dir=build/sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DFG_SANITIZE=ON -DFG_BUILD_BENCHMARKS=OFF) ;;
    *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
if [[ $kind == release && ${FG_DEBUG_INFO:-full} == lines ]]; then
    flags+=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
elif [[ $kind == sanitize && ${FG_DEBUG_INFO:-lines} == lines ]]; then
    flags+=("-DCMAKE_CXX_FLAGS_DEBUG=-g1" "-DCMAKE_C_FLAGS_DEBUG=-g1")
else
    flags+=(-UCMAKE_CXX_FLAGS_RELWITHDEBINFO -UCMAKE_C_FLAGS_RELWITHDEBINFO -UCMAKE_CXX_FLAGS_DEBUG -UCMAKE_C_FLAGS_DEBUG)
fi
flags+=(-DFG_WARNINGS_AS_ERRORS="$([[ ${FG_WERROR:-0} == 1 ]] && echo ON || echo OFF)")
if command -v ccache >/dev/null 2>&1; then
    # Precompiled headers are cached only with this sloppiness.
    flags+=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
fi

jobs=${FG_JOBS:-$(nproc 2>/dev/null || echo 4)}
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
