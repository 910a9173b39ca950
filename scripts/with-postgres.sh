#!/usr/bin/env bash
# Runs a command with a throwaway PostgreSQL cluster: created in a temporary
# directory, listening only on a unix socket there, removed afterwards, also
# when the command fails. The cluster's URL is exported as VORNA_TEST_PG_URL.
#
# With VORNA_TEST_POOLER=transaction a PgBouncer in transaction pooling stands
# in front of the cluster (a pool of VORNA_TEST_POOL_SIZE server connections,
# 20 unless set): VORNA_TEST_PG_URL then goes through it, VORNA_DB_POOLER says
# so to the engine, and VORNA_TEST_PG_DIRECT_URL still reaches the server.
#
# With VORNA_TEST_TLS=1 the server (and the pooler, if any) also listens on
# 127.0.0.1 with TLS, its certificate from a throwaway authority
# (scripts/make-test-certs.sh), and VORNA_TEST_PG_URL reaches it as a remote
# plant would: postgresql://postgres@localhost:PORT/vorna_test?sslmode=verify-full&sslrootcert=CA.
# TCP without TLS is refused. VORNA_TEST_PG_CA is the authority's certificate.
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
  if [ -f "$dir/pgbouncer.pid" ]; then kill "$(cat "$dir/pgbouncer.pid")" 2>/dev/null || true; fi
  pg "$bindir/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT INT TERM

pg "$bindir/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
  || { cat "$dir/initdb.log" >&2; exit 1; }
server_options="-c fsync=off -c max_connections=50"
listen=""
case "${VORNA_TEST_TLS:-}" in
  ""|0) ;;
  1)
    bash "$(dirname "$0")/make-test-certs.sh" "$dir/tls" "${run_as:+postgres}"
    chmod 755 "$dir/tls"
    listen=127.0.0.1
    server_options+=" -c ssl=on -c ssl_cert_file='$dir/tls/server.crt' -c ssl_key_file='$dir/tls/server.key'"
    # over TCP only TLS: a client that gave up on it is turned away, not served in the clear
    sed -i '1i hostnossl all all 0.0.0.0/0 reject\nhostnossl all all ::/0 reject' "$dir/data/pg_hba.conf"
    ;;
  *) echo "with-postgres: VORNA_TEST_TLS=$VORNA_TEST_TLS: only 1 is known" >&2; exit 1 ;;
esac
# a port another cluster on 127.0.0.1 holds fails the start: try another
for attempt in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 20000))
  pg "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
    -o "-c listen_addresses='$listen' -c unix_socket_directories='$dir' -p $port $server_options" start >/dev/null \
    && break
  [ -n "$listen" ] && [ "$attempt" -lt 5 ] || { cat "$dir/server.log" >&2; exit 1; }
done
pg "$bindir/createdb" -h "$dir" -p "$port" -U postgres vorna_test

export VORNA_TEST_PG_URL="postgresql://postgres@/vorna_test?host=$dir&port=$port"
echo "with-postgres: throwaway cluster at $dir (port $port)"
# A URL as a remote plant's, on port $1.
tls_url() { echo "postgresql://postgres@localhost:$1/vorna_test?sslmode=verify-full&sslrootcert=$dir/tls/ca.crt"; }
if [ -n "$listen" ]; then
  export VORNA_TEST_PG_URL=$(tls_url "$port") VORNA_TEST_PG_CA="$dir/tls/ca.crt"
  echo "with-postgres: TLS (verify-full) at localhost:$port"
fi

case "${VORNA_TEST_POOLER:-}" in
  "") ;;
  transaction)
    pgbouncer=$(command -v pgbouncer || echo /usr/sbin/pgbouncer)
    [ -x "$pgbouncer" ] || { echo "with-postgres: pgbouncer is not installed" >&2; exit 1; }
    pooler_port=$((port + 1))
    # Any role the tests make logs in as itself: the pooler asks the server
    # who exists, and trusts as the throwaway cluster does.
    cat >"$dir/pgbouncer.ini" <<INI
[databases]
* = host=$dir port=$port
[pgbouncer]
listen_addr = $listen
unix_socket_dir = $dir
listen_port = $pooler_port
auth_type = trust
auth_file = $dir/userlist.txt
auth_user = postgres
auth_query = SELECT usename, passwd FROM pg_shadow WHERE usename = \$1
pool_mode = transaction
default_pool_size = ${VORNA_TEST_POOL_SIZE:-20}
max_db_connections = ${VORNA_TEST_POOL_SIZE:-20}
max_client_conn = 2000
ignore_startup_parameters = extra_float_digits
logfile = $dir/pgbouncer.log
pidfile = $dir/pgbouncer.pid
INI
    [ -z "$listen" ] || cat >>"$dir/pgbouncer.ini" <<INI
client_tls_sslmode = require
client_tls_cert_file = $dir/tls/server.crt
client_tls_key_file = $dir/tls/server.key
INI
    echo '"postgres" ""' >"$dir/userlist.txt"
    chmod 644 "$dir/pgbouncer.ini" "$dir/userlist.txt"
    pg "$pgbouncer" -d "$dir/pgbouncer.ini" || { cat "$dir/pgbouncer.log" >&2; exit 1; }
    # it forks before it listens: wait for its socket
    for _ in $(seq 100); do [ -S "$dir/.s.PGSQL.$pooler_port" ] && break; sleep 0.1; done
    [ -S "$dir/.s.PGSQL.$pooler_port" ] || { cat "$dir/pgbouncer.log" >&2; exit 1; }
    export VORNA_TEST_PG_DIRECT_URL="$VORNA_TEST_PG_URL"
    export VORNA_TEST_PG_URL="postgresql://postgres@/vorna_test?host=$dir&port=$pooler_port"
    [ -z "$listen" ] || VORNA_TEST_PG_URL=$(tls_url "$pooler_port")
    export VORNA_DB_POOLER=transaction
    echo "with-postgres: PgBouncer in transaction pooling at port $pooler_port"
    ;;
  *) echo "with-postgres: VORNA_TEST_POOLER=$VORNA_TEST_POOLER: only 'transaction' is known" >&2; exit 1 ;;
esac
set +e
"$@"
status=$?
set -e
exit $status
