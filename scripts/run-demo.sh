#!/usr/bin/env bash
# run-demo.sh BUILD_DIR DB_PATH
# Creates the demo database at DB_PATH when it does not exist yet, then opens
# the host program on it (when it is built).
set -euo pipefail
build=${1:?usage: run-demo.sh BUILD_DIR DB_PATH}
db=${2:?usage: run-demo.sh BUILD_DIR DB_PATH}
demo_db="$build/bin/vorna-demo-db"
host="$build/bin/vorna-host"

mkdir -p "$(dirname "$db")"
if [ ! -e "$db" ]; then
  [ -x "$demo_db" ] || { echo "run-demo: $demo_db is not built" >&2; exit 1; }
  # Built aside and moved into place, so a failed run leaves no half-made database.
  tmp="$db.new-$$"
  cleanup() { rm -f "$tmp" "$tmp-wal" "$tmp-shm"; }
  trap cleanup EXIT
  "$demo_db" "sqlite:$tmp"
  mv -f "$tmp" "$db"
  trap - EXIT
  cleanup
else
  echo "run-demo: using the existing demo database $db"
  # one made by an earlier build comes up to this build's schema (a copy is kept beside it)
  "$build/bin/vorna-db-admin" upgrade "sqlite:$db"
fi

if [ -x "$host" ]; then
  exec "$host" --database "sqlite:$db" --open
fi
echo "run-demo: demo database ready at $db (the host program is not built yet)"
