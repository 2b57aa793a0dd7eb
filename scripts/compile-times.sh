#!/usr/bin/env bash
# Builds the game clean, without ccache, into a scratch directory and prints what the build
# costs: the slowest units by CPU seconds, the total CPU seconds and the machine's load meanwhile.
# Usage: scripts/compile-times.sh [scratch-dir]   (default /tmp/fishing-game-compile-times)
# FG_JOBS sets the parallel jobs (default 4), FG_TOP how many units to list (default 25),
# FG_KEEP=1 keeps the scratch directory afterwards (units.txt lists every unit); FG_DEBUG_INFO=lines
# builds with line tables only and FG_WERROR=1 with warnings as errors, as CI does.
# CPU seconds rather than wall seconds: on a busy machine a unit waits for a core, and CPU
# time is what it costs whatever the load (a loaded machine still inflates it somewhat).
set -euo pipefail

# As the compiler launcher: run the compiler and note the CPU seconds it took and its output.
if [[ ${1:-} == --time-unit ]]; then
    log=$2
    shift 2
    output=unknown
    args=("$@")
    for ((i = 0; i < ${#args[@]}; ++i)); do
        [[ ${args[i]} == -o ]] && output=${args[i + 1]}
    done
    exec /usr/bin/time -a -o "$log" -f "%U %S $output" "$@"
fi

cd "$(dirname "$0")/.."
dir=${1:-/tmp/fishing-game-compile-times}
jobs=${FG_JOBS:-4}
top=${FG_TOP:-25}
rm -rf "$dir"
mkdir -p "$dir"
export CCACHE_DISABLE=1
log="$dir/unit-cpu.txt"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFG_SANITIZE=OFF)
# As scripts/build.sh and CI build: FG_DEBUG_INFO=lines keeps line tables only.
if [[ ${FG_DEBUG_INFO:-full} == lines ]]; then
    flags+=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi
flags+=(-DFG_WARNINGS_AS_ERRORS="$([[ ${FG_WERROR:-0} == 1 ]] && echo ON || echo OFF)")
cmake -S . -B "$dir" -G Ninja "${flags[@]}" \
    "-DCMAKE_CXX_COMPILER_LAUNCHER=$PWD/scripts/compile-times.sh;--time-unit;$log" >/dev/null

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
start=$(date +%s.%N)
/usr/bin/time -f '%U %S' -o "$dir/cpu.txt" cmake --build "$dir" -j "$jobs" >"$dir/build.log" 2>&1 ||
    { tail -n 40 "$dir/build.log"; exit 1; }
wall=$(echo "$(date +%s.%N) - $start" | bc)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# One line per compile: user and system seconds, then the output.
awk '{ printf "%8.2f  %s\n", $1 + $2, $3 }' "$log" | sed "s|$dir/||" | sort -rn >"$dir/units.txt"
# (awk rather than head: head closing the pipe early would fail the script under pipefail)
is_product='(^|[ /])(tests|bench)/'
grep -vE "$is_product" "$dir/units.txt" >"$dir/game-units.txt" || true
grep -E "$is_product" "$dir/units.txt" >"$dir/product-units.txt" || true
echo "Slowest game units (not tests or benchmarks), CPU seconds:"
awk -v top="$top" 'NR <= top' "$dir/game-units.txt"
echo
echo "Slowest test and benchmark units, CPU seconds:"
awk 'NR <= 5' "$dir/product-units.txt"
echo
over=$(awk '$1 > 5' "$dir/game-units.txt" | wc -l)
units=$(wc -l <"$dir/game-units.txt")
compiles=$(awk '{ s += $1 } END { printf "%.0f", s }' "$dir/units.txt")
# A five-line game file, compiled as the game compiles its own (same flags, same precompiled header).
probe="$dir/FiveLineProbe.cpp"
printf '#include "core/Game.h"\n\nnamespace game {\nint FiveLineProbe() { return 5; }\n}  // namespace game\n' >"$probe"
probe_command=$(python3 - "$dir" "$probe" <<'PY'
import json, shlex, sys
build, probe = sys.argv[1], sys.argv[2]
for entry in json.load(open(f"{build}/compile_commands.json")):
    if "CMakeFiles/game.dir/" in entry.get("output", entry["command"]):
        words = shlex.split(entry["command"])
        out = words.index("-o")
        words[out + 1] = probe + ".o"
        words[words.index("-c") + 1] = probe
        print(shlex.join(words))
        break
PY
)
probe_cpu=$(cd "$dir" && for _ in 1 2 3; do /usr/bin/time -f '%U %S' bash -c "$probe_command" 2>&1 >/dev/null | tail -n 1; done |
    awk '{ print $1 + $2 }' | sort -n | sed -n 2p)
read -r user sys <"$dir/cpu.txt"
printf 'A five-line game file: %.2f CPU s (median of three)\n' "$probe_cpu"
printf 'Game units over 5 s: %d of %d\n' "$over" "$units"
printf 'Clean build: %.0f CPU s (compiles %s s, the rest links and generators), %.0f s wall with %d jobs\n' \
    "$(echo "$user + $sys" | bc)" "$compiles" "$wall" "$jobs"
echo "Load average before: $load_before; after: $load_after; cores: $(nproc)"
[[ ${FG_KEEP:-0} == 1 ]] || rm -rf "$dir"
