#!/usr/bin/env bash
# Runs the explorer of the forms with fresh seeds until the time is up or a
# sequence fails (its steps and seed are printed). Usage: soak.sh BUILD MINUTES
set -euo pipefail
build=$1
minutes=${2:-30}
end=$(( $(date +%s) + minutes * 60 ))
round=0
while [ "$(date +%s)" -lt "$end" ]; do
  round=$((round + 1))
  seed=$(( (RANDOM << 30) ^ (RANDOM << 15) ^ RANDOM ))
  echo "soak: round $round, seed $seed"
  VORNA_EXPLORE_SEED=$seed VORNA_EXPLORE_RUNS=${VORNA_EXPLORE_RUNS:-100} QT_QPA_PLATFORM=offscreen \
    "$build/bin/test_destination" --gtest_filter='*Sequences*' --gtest_brief=1
done
echo "soak: $round rounds without a failure"
