#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in <builddir> and runs each for a short time on a
# copy of its committed seed corpus, all at once. Exits non-zero when a target finds a crash.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: fuzz/run.sh <builddir>}
seconds=${FUZZ_SECONDS:-30}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DPELIVO_FUZZ=ON -DPELIVO_TESTS=OFF
targets=(amf0 amf3 chunk flvaudio flvvideo avcconfig)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"
# The targets run side by side, one core each; each one's output goes to its own log, shown
# whole when it found a crash and by its final statistics otherwise.
pids=()
for target in "${targets[@]}"; do
  work="$build/fuzz/work-$target"
  rm -rf "$work"
  mkdir -p "$work"
  cp "$root/fuzz/corpus/$target/"* "$work/"
  echo "fuzzing $target for ${seconds}s"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="$build/fuzz/$target-" -print_final_stats=1 "$work" \
    >"$build/fuzz/$target.log" 2>&1 &
  pids+=($!)
done
crashed=()
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "== $target"
    grep '^stat::' "$build/fuzz/$target.log" || true
  else
    echo "== $target found a crash:"
    cat "$build/fuzz/$target.log"
    crashed+=("$target")
  fi
done
if [ ${#crashed[@]} -gt 0 ]; then
  echo "fuzzing found a crash in: ${crashed[*]}"
  exit 1
fi
echo "fuzzing found no crash"
