#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS]: builds the fuzz configuration in build-fuzz/ (clang, ASan, UBSan,
# libFuzzer) and runs every fuzz target in turn, all of them together for SECONDS (150 unless
# given), each from the seeds fuzz-seeds makes plus what earlier runs kept in
# build-fuzz/corpus/. Prints each target's executions, coverage (edges and features, each in its
# own program) and findings, and their totals;
# exits 1 when any target found something. A finding's input is left in
# build-fuzz/findings/TARGET/: fix the cause, then keep the input in
# testdata/fuzz-regressions/TARGET/, where the ordinary test run replays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PICTURECRAFT_FUZZ_BUILD_DIR:-$root/build-fuzz}
budget=${1:-150}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPICTURECRAFT_FUZZ=ON \
  -DPICTURECRAFT_BENCHMARKS=OFF ${PICTURECRAFT_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j2

targets=()
for program in "$build"/fuzz/fuzz_*; do
  [ -f "$program" ] && [ -x "$program" ] && targets+=("${program##*/fuzz_}")
done
seconds=$((budget / ${#targets[@]}))

seeds="$build/seeds"
rm -rf "$seeds"
"$build/fuzz/fuzz-seeds" "$root/testdata" "$seeds"

total_runs=0 total_coverage=0 total_features=0 total_findings=0
printf '%-20s %10s %8s %8s %9s\n' target executions coverage features findings
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target" findings="$build/findings/$target" log="$build/fuzz-$target.log"
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  status=0
  (cd "$build" && ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    -timeout=20 -rss_limit_mb=2560 -artifact_prefix="$findings/" \
    "$corpus" "$seeds/$target" >"$log" 2>&1) || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$( (grep -o 'cov: [0-9]*' "$log" || true) | tail -1 | cut -d' ' -f2)
  features=$( (grep -o 'ft: [0-9]*' "$log" || true) | tail -1 | cut -d' ' -f2)
  found=$(find "$findings" -type f | wc -l)
  if [ "$status" -ne 0 ] && [ "$found" -eq 0 ]; then found=1; fi
  printf '%-20s %10s %8s %8s %9s\n' "$target" "${runs:-0}" "${coverage:-0}" "${features:-0}" "$found"
  total_runs=$((total_runs + ${runs:-0}))
  total_coverage=$((total_coverage + ${coverage:-0}))
  total_features=$((total_features + ${features:-0}))
  total_findings=$((total_findings + found))
  if [ "$found" -ne 0 ]; then
    grep -E '^(finding in|==[0-9]+==ERROR|SUMMARY)' "$log" | head -5 || true
    echo "  log: $log"
  fi
done
printf '%-20s %10s %8s %8s %9s\n' total "$total_runs" "$total_coverage" "$total_features" \
  "$total_findings"
[ "$total_findings" -eq 0 ]
