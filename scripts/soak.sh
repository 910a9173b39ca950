#!/usr/bin/env bash
# Runs the explorer of the forms with fresh random starts until the time is up or a
# sequence fails (its steps and starting number are printed). Usage: soak.sh BUILD MINUTES
set -euo pipefail
build=$1
minutes=${2:-30}
end=$(( $(date +%s) + minutes * 60 ))
round=0
while [ "$(date +%s)" -lt "$end" ]; do
  round=$((round + 1))
  start=$(( (RANDOM << 30) ^ (RANDOM << 15) ^ RANDOM ))
  echo "soak: round $round, start $start"
  VORNA_EXPLORE_START=$start VORNA_EXPLORE_RUNS=${VORNA_EXPLORE_RUNS:-100} QT_QPA_PLATFORM=offscreen \
    "$build/bin/test_destination" --gtest_filter='*Sequences*' --gtest_brief=1
done
echo "soak: $round rounds without a failure"
