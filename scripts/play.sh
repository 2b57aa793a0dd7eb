#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
# The game's remote checks (network, trusted time, versions) are answered on this machine by
# scripts/local-services.py while the game runs (127.0.0.1 only), so the store's free video has
# its time; FG_LOCAL_SERVICES=0 leaves them unanswered, as on a device with no network.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
if [[ ${FG_LOCAL_SERVICES:-1} == 1 ]] && command -v python3 >/dev/null 2>&1; then
    python3 scripts/local-services.py >/dev/null 2>&1 &
    services=$!
    trap 'kill "$services" 2>/dev/null || true' EXIT
    sleep 0.3  # let it bind before the game's first request
fi
build/release/app/fishing-game "$@"
