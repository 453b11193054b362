#!/usr/bin/env bash
# Builds NEKA and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (a build folder of its own, build-asan) and runs the tests.  Any finding
# (a bad access, a leak, undefined behaviour) ends the test with an error,
# so this exits non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
build="$root/build-asan"
# -O1 keeps the runs quick and the reports readable.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
      -DNEKA_BUILD_TESTS=ON -DNEKA_SANITIZE=address,undefined
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leaks inside the system's own libraries (font configuration, X, D-Bus, the
# sound server) are theirs, not ours.
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
cd "$build"
# The installed layout and the package were checked by the plain build.
ctest --output-on-failure -j"$(nproc)" -E '^packaging_'
