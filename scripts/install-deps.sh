#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test.
# Only missing packages are installed; run as root or with sudo available.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git ccache
    libsdl2-dev libepoxy-dev libgl1-mesa-dri libegl1 libegl-mesa0
    libglm-dev nlohmann-json3-dev libfmt-dev libcpp-httplib-dev libstb-dev
    libbullet-dev librecast-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-nanum
    python3-cairo
    xvfb xauth
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "All packages are installed."
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
