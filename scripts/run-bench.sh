#!/usr/bin/env bash
# Runs every benchmark program of a build: scripts/run-bench.sh BUILD_DIR [benchmark options]
# Those that take --warm-heap run a second time with it, so both heaps' goals are printed.
set -euo pipefail
build=${1:?usage: run-bench.sh BUILD_DIR [benchmark options]}
shift
shopt -s nullglob
programs=("$build"/bin/bench_*)
((${#programs[@]})) || { echo "run-bench: no bench_* programs in $build/bin" >&2; exit 1; }
status=0
for program in "${programs[@]}"; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@" || status=1
  case "$(basename "$program")" in
    bench_dataset|bench_screen)
      echo "== $(basename "$program") --warm-heap"
      "$program" --warm-heap "$@" || status=1
      ;;
  esac
done
exit $status
