#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a plain build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build, then the fuzzers for a short time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

run_tree() {
  local dir=$1; shift
  cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@"
  cmake --build "$root/$dir" -j "$jobs"
  ctest --test-dir "$root/$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_tree build
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$root/tests/support/lsan.supp" \
  run_tree build-asan -DPELIVO_SANITIZE=ON
if [ -f "$root/fuzz/CMakeLists.txt" ]; then
  "$root/fuzz/run.sh" "$root/build-fuzz"
fi
echo "all tests passed"
