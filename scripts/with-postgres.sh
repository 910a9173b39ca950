#!/usr/bin/env bash
# Runs a command with a throwaway PostgreSQL cluster: created in a temporary
# directory, listening only on a unix socket there, removed afterwards, also
# when the command fails. The cluster's URL is exported as VORNA_TEST_PG_URL.
set -euo pipefail
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bindir/initdb" ] || { echo "with-postgres: no PostgreSQL server found" >&2; exit 1; }

dir=$(mktemp -d /tmp/vorna-pg.XXXXXX)
chmod 755 "$dir"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  # the server refuses to run as root
  chown postgres: "$dir"
  run_as=(runuser -u postgres --)
fi
pg() { "${run_as[@]}" "$@"; }

cleanup() {
  pg "$bindir/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT INT TERM

pg "$bindir/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
  || { cat "$dir/initdb.log" >&2; exit 1; }
port=$((20000 + RANDOM % 20000))
pg "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
  -o "-c listen_addresses='' -c unix_socket_directories='$dir' -p $port -c fsync=off -c max_connections=50" start >/dev/null \
  || { cat "$dir/server.log" >&2; exit 1; }
pg "$bindir/createdb" -h "$dir" -p "$port" -U postgres vorna_test

export VORNA_TEST_PG_URL="postgresql://postgres@/vorna_test?host=$dir&port=$port"
echo "with-postgres: throwaway cluster at $dir (port $port)"
set +e
"$@"
status=$?
set -e
exit $status
