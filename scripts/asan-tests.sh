#!/usr/bin/env bash
# Builds and runs, under AddressSanitizer and LeakSanitizer, the test programs
# listed here (those whose faults are about ownership and memory).
set -euo pipefail
targets=()
labels=()
for t in test_contracts:contracts test_db:db test_ui:ui test_framework:framework test_plugin:plugin test_module:plugin \
         test_report:report test_dialogs:dialogs test_reports:reports test_destination:destination \
         test_destination_module:destination; do
  name=${t%%:*}; label=${t##*:}
  if grep -q "^build ${name}:" build/asan/build.ninja 2>/dev/null || grep -q "^build bin/${name}:" build/asan/build.ninja 2>/dev/null; then
    targets+=("$name"); labels+=("$label")
  fi
done
((${#targets[@]})) || { echo "asan: nothing to run"; exit 0; }
cmake --build --preset asan -j "$(nproc)" --target "${targets[@]}"
# labels once each, for ctest's regular expression
regex=$(printf '%s\n' "${labels[@]}" | sort -u | paste -sd '|')
regex="^(${regex})$"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
# The explorer of the forms plays fewer sequences here: the sanitizers look at
# ownership, which a few sequences exercise as well as many.
export VORNA_EXPLORE_RUNS=${VORNA_EXPLORE_RUNS:-6}
export LSAN_OPTIONS=suppressions=$(pwd)/scripts/lsan.supp
bash scripts/with-postgres.sh ctest --test-dir build/asan -L "$regex" -j "$(nproc)" --output-on-failure
