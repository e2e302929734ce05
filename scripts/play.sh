#!/usr/bin/env bash
# Builds VELMORA and starts the game; arguments go to the game (--record FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh game
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF
cmake --build build/release --target velmora
exec build/release/bin/velmora "$@"
