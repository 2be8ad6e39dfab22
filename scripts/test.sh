#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a plain build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build, then the fuzzers for a short time.
# A tree's tests spend much of their time waiting on sockets and timers, so the next build
# runs beside them at a lower priority: the tests keep the cores they ask for, the compiler
# takes what they leave.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

build_tree() {
  local dir=$1; shift
  nice -n 10 cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@"
  nice -n 10 cmake --build "$root/$dir" -j "$jobs"
}

test_tree() {
  ctest --test-dir "$root/$1" --output-on-failure -j "$jobs" --timeout 300
}

sanitized() (
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions="$root/tests/support/lsan.supp"
  "$@"
)

fuzz() {
  if [ -f "$root/fuzz/CMakeLists.txt" ]; then
    nice -n 10 "$root/fuzz/run.sh" "$root/build-fuzz"
  fi
}

# Runs a step in the background with its output in a log; finish_step shows the log whole
# once the step has ended and fails with it.
start_step() {
  local log=$1; shift
  "$@" >"$log" 2>&1 &
  step_pid=$!
}
finish_step() {
  local pid=$1 log=$2 status=0
  wait "$pid" || status=$?
  cat "$log"
  return "$status"
}

build_tree build
start_step "$root/build/ctest.log" test_tree build
plain_tests=$step_pid
build_tree build-asan -DPELIVO_SANITIZE=ON
finish_step "$plain_tests" "$root/build/ctest.log"

mkdir -p "$root/build-fuzz"
start_step "$root/build-fuzz/run.log" fuzz
fuzzers=$step_pid
sanitized test_tree build-asan
finish_step "$fuzzers" "$root/build-fuzz/run.log"
echo "all tests passed"
