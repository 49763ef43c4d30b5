#!/usr/bin/env bash
# Installs what is missing, builds the tutor and starts it in the data folder ./data, where it
# keeps its databases.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target vovevez
mkdir -p data
cd data
exec ../build/src/vovevez "$@"
