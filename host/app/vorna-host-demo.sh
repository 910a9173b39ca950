#!/bin/sh
# vorna-host-demo [vorna-host options]: opens the host on the user's own demo
# database, creating it on first use. The host refuses to start without a
# database, and a menu entry cannot ask for one; a per-user SQLite file needs
# no server and no administrator, and holds no password of the package.
set -eu
bin=$(dirname "$(readlink -f "$0")")
data=${XDG_DATA_HOME:-$HOME/.local/share}/vorna
db=$data/demo.sqlite
if [ ! -e "$db" ]; then
  mkdir -p "$data"
  chmod 700 "$data"
  # built aside and moved into place: a failed run leaves no half-made database
  tmp=$db.new-$$
  trap 'rm -f "$tmp" "$tmp-seq" "$tmp-wal" "$tmp-shm"' EXIT
  "$bin/vorna-demo-db" "sqlite:$tmp" >/dev/null
  if [ -e "$tmp-seq" ]; then mv -f "$tmp-seq" "$db-seq"; fi
  mv -f "$tmp" "$db"
else
  # one made by an earlier version comes up to this one's schema (a copy is kept beside it);
  # a file the upgrade refuses goes on to the host, whose dialog says why to a
  # user started from the menu, with no terminal to read
  "$bin/vorna-db-admin" upgrade "sqlite:$db" >/dev/null 2>&1 || :
fi
exec "$bin/vorna-host" --database "sqlite:$db" --open "$@"
