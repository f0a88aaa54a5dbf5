#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each of them, all at once, for
# a bounded time, starting from its seed corpus in fuzz/corpus/<target>/.
#   fuzz/run-all.sh SECONDS [BUILD_FOLDER]      (BUILD_FOLDER: build-fuzz)
# Needs clang and libclang-rt-dev; installs nothing. Exits with 1 when a
# target finds anything (a crash, a sanitizer report, a leak, a hang or a
# failed check); the input that did it is kept in BUILD_FOLDER/fuzz-findings/.
set -euo pipefail

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [BUILD_FOLDER]" >&2
  exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build-fuzz}
targets=(fuzz_read_real fuzz_format_real fuzz_write_markup fuzz_program)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DPITANK_FUZZ=ON -DPITANK_TESTS=OFF >/dev/null
cmake --build "$build" --target pitank_fuzz -j "$(nproc 2>/dev/null || echo 2)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=$build/fuzz-findings
mkdir -p "$findings"

# Each target grows its own copy of the corpus, so the seeds stay as committed.
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus"
  cp "$root/fuzz/corpus/$target/"* "$work/$target/corpus/"
  (
    cd "$work/$target"
    status=0
    "$build/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/$target-" "$work/$target/corpus" >log 2>&1 || status=$?
    echo "$status" >status
  ) &
done
wait

failed=0
for target in "${targets[@]}"; do
  status=$(cat "$work/$target/status")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target/log")
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$target/log")
  if [ "$status" -eq 0 ]; then
    printf '%-18s %12s executions in %s s, nothing found\n' "$target" "${runs:-?}" "${took:-?}"
  else
    failed=1
    printf '%-18s FOUND something (status %s):\n' "$target" "$status"
    grep -E 'pitank fuzz finding|ERROR:|runtime error|SUMMARY|Test unit written' "$work/$target/log" |
      head -20 | sed 's/^/    /'
  fi
done
exit "$failed"
