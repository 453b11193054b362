#!/usr/bin/env bash
# libFuzzer harnesses for the readers of outside bytes (fuzz/).
#
#   bash tools/fuzz.sh                 build with clang and replay the seed corpus
#   bash tools/fuzz.sh NAME [SECONDS]  fuzz one harness for longer (default 600 s)
#
# NAME is one of fuzz_questionfile, fuzz_gradefile, fuzz_csvimport, fuzz_cp932.
# Without clang the fuzzers are skipped (exit 0 with a note).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
build="$root/build-fuzz"
clangxx=$(command -v clang++ || true)
if [ -z "$clangxx" ]; then
  echo "fuzz: clang++ not found; the fuzz harnesses are not built"
  exit 0
fi
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DNEKA_BUILD_TESTS=OFF -DNEKA_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target neka-fuzzers
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
if [ $# -eq 0 ]; then
  cd "$build/fuzz"
  exec ctest --output-on-failure -L fuzz
fi
name=$1 seconds=${2:-600}
work="$build/corpus-work/$name"
mkdir -p "$work" "$build/findings"
# New inputs go to the work folder; the seeds in the tree are only read.
# A crash is written to build-fuzz/findings/.
exec "$build/fuzz/$name" -max_total_time="$seconds" -artifact_prefix="$build/findings/" \
     -print_final_stats=1 "$work" "$root/fuzz/corpus/$name"
