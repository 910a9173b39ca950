#!/usr/bin/env bash
# Makes a throwaway certificate authority and a server certificate it signed,
# for a test server reached as localhost or 127.0.0.1:
#   scripts/make-test-certs.sh DIR [KEY_OWNER]
# DIR gets ca.crt (what clients give as sslrootcert), server.crt and
# server.key; the key is readable by KEY_OWNER alone (the server refuses a
# key others can read). Each call makes a new authority, so a second DIR's
# ca.crt is an authority the first server's certificate does not come from.
set -euo pipefail
dir=${1:?usage: make-test-certs.sh DIR [KEY_OWNER]}
owner=${2:-}
command -v openssl >/dev/null || { echo "make-test-certs: openssl is not installed" >&2; exit 1; }
mkdir -p "$dir"
cd "$dir"
# EC keys: made in milliseconds, where RSA would take a noticeable part of a test
openssl req -x509 -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj "/CN=vorna test CA $$" -keyout ca.key -out ca.crt 2>/dev/null
openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
  -subj "/CN=localhost" -keyout server.key -out server.csr 2>/dev/null
printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\n' >server.ext
openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 \
  -extfile server.ext -out server.crt 2>/dev/null
rm -f ca.key ca.srl server.csr server.ext
chmod 644 ca.crt server.crt
chmod 600 server.key
[ -z "$owner" ] || chown "$owner" server.key
