#!/usr/bin/env bash
# Builds tests/tsan/AdReportsTsan.cpp alone under ThreadSanitizer and runs it: the main ad
# network's reports cross from the SDK's threads to the frame loop without a race. A second run
# writes them into plain flags instead and must be caught, or the check itself is broken.
# Usage: scripts/tsan-ads.sh [build folder] (default build/release). A few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/release}/tsan
mkdir -p "$out"
c++ -std=c++20 -O1 -g -fsanitize=thread -pthread -I. tests/tsan/AdReportsTsan.cpp engine/ads/MobileAds.cpp \
    -o "$out/ad-reports-tsan"
export TSAN_OPTIONS="halt_on_error=1:exitcode=66"
# Address-space randomisation too wide for the sanitizer's map: run without it where allowed.
prefix=()
if setarch "$(uname -m)" -R true 2>/dev/null; then prefix=(setarch "$(uname -m)" -R); fi
run() { "${prefix[@]}" "$out/ad-reports-tsan" "$@"; }
if ! run queue > "$out/queue.log" 2>&1; then
    cat "$out/queue.log"
    echo "tsan-ads: a race between the ad network's threads and the frame loop (see above)" >&2
    exit 1
fi
status=0
run plain-flags > "$out/plain.log" 2>&1 || status=$?
if [[ $status -ne 66 ]]; then
    cat "$out/plain.log"
    echo "tsan-ads: the sanitizer did not catch the plain flags' race (status $status)" >&2
    exit 1
fi
echo "tsan-ads: no race through the queue; the plain flags' race is caught"
