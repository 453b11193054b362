#!/usr/bin/env bash
# Installs what is missing, builds NEKA and starts it with the sample folder
# as its current folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNEKA_BUILD_TESTS=OFF
cmake --build "$root/build" -j"$(nproc)" --target neka neka-tool
cd "$root/sample"
exec "$root/build/neka"
