#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded time each.
#   scripts/run-fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]   (default 60, or VORNA_FUZZ_SECONDS)
# The corpus grows in BUILD_DIR/fuzz-corpus/<target> from run to run, seeded with
# platform/db/fuzz/seeds; inputs that crash land in BUILD_DIR/fuzz-artifacts/<target>.
# Exits non-zero when a target found a crash.
set -euo pipefail
build=${1:?usage: run-fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]}
seconds=${2:-${VORNA_FUZZ_SECONDS:-60}}
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=$root/platform/db/fuzz/seeds
dict=$root/platform/db/fuzz/sql.dict

shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
((${#targets[@]})) || { echo "run-fuzz: no fuzz targets in $build/fuzz (configure with the fuzz preset)" >&2; exit 1; }

failed=()
for bin in "${targets[@]}"; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin")
  corpus=$build/fuzz-corpus/$name
  artifacts=$build/fuzz-artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  echo "run-fuzz: $name for ${seconds}s"
  if "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
       -dict="$dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
       "$corpus" "$seeds" >"$artifacts/last-run.log" 2>&1; then
    grep -E "^stat::(number_of_executed_units|peak_rss_mb|new_units_added)" "$artifacts/last-run.log" | sed "s/^/  /"
    echo "  corpus: $(ls "$corpus" | wc -l) inputs"
  else
    echo "  FOUND A PROBLEM: see $artifacts/last-run.log"
    grep -E "ERROR|SUMMARY|Test unit written" "$artifacts/last-run.log" | head -5 | sed "s/^/  /"
    failed+=("$name")
  fi
done
if ((${#failed[@]})); then
  echo "run-fuzz: problems in ${failed[*]}"
  exit 1
fi
echo "run-fuzz: no problem found"
