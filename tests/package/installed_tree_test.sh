#!/usr/bin/env bash
# installed_tree_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake=${1:?} build=$(readlink -f "${2:?}") source=$(readlink -f "${3:?}")
work=$(mktemp -d "${TMPDIR:-/tmp}/vorna-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

for program in vorna-host vorna-demo-db vorna-db-admin vorna-contracts-summary vorna-host-demo; do
  [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is not installed"
done
engine=$(find "$root/usr" -name libvorna_db.so)
module=$(find "$root/usr" -name libdestinoabate.so)
[ -n "$engine" ] && [ -n "$module" ] || fail "engine or module not installed"
case $engine in */lib/vorna/libvorna_db.so) ;; *) fail "engine in $engine" ;; esac
case $module in */lib/vorna/plugins/libdestinoabate.so) ;; *) fail "module in $module" ;; esac
[ -f "$root/usr/share/applications/vorna-host.desktop" ] || fail "no desktop entry"
grep -q '^Exec=vorna-host-demo' "$root/usr/share/applications/vorna-host.desktop" || fail "desktop entry runs something else"

# No installed binary may look for anything in the build or source tree.
elves=0
while IFS= read -r -d '' file; do
  head -c 4 "$file" | grep -q 'ELF' || continue
  elves=$((elves + 1))
  dynamic=$(readelf -d "$file")
  if grep -F -e "$build" -e "$source" <<<"$dynamic"; then fail "$file points into the build or source tree"; fi
  # only relative search paths
  if grep -E 'R(UN)?PATH' <<<"$dynamic" | grep -v '\[\$ORIGIN[^]]*\]$'; then fail "$file has a search path not relative to itself"; fi
done < <(find "$root" -type f -print0)
[ "$elves" -ge 5 ] || fail "only $elves ELF files installed"

# The installed programs run without help from the environment or the build tree.
unset LD_LIBRARY_PATH
export QT_QPA_PLATFORM=offscreen HOME=$work/home
mkdir -p "$HOME"
db=$work/demo.sqlite
"$root/usr/bin/vorna-demo-db" --language 3 "sqlite:$db" >"$work/demo.log" 2>&1 || { cat "$work/demo.log"; fail "vorna-demo-db"; }
grep -q 'vorna_pec.destino_abate' "$work/demo.log" || { cat "$work/demo.log"; fail "vorna-demo-db reported no tables"; }
"$root/usr/bin/vorna-db-admin" --language 3 version "sqlite:$db" >"$work/admin.log" 2>&1 || { cat "$work/admin.log"; fail "vorna-db-admin"; }
grep -q '^database: schema version' "$work/admin.log" || { cat "$work/admin.log"; fail "vorna-db-admin reported no version"; }
shots=$work/shots
mkdir -p "$shots"
"$root/usr/bin/vorna-host" --database "sqlite:$db" --open --screenshot "$shots" >"$work/host.log" 2>&1 \
  || { cat "$work/host.log"; fail "vorna-host"; }
# --open: the destination screen itself was shown, not only the main window
find "$shots" -name '*.png' -size +1k | grep -q . || { cat "$work/host.log"; fail "no screenshot"; }
ls "$shots" | grep -qi destino || { ls "$shots"; cat "$work/host.log"; fail "no screenshot of the destination screen"; }
echo "installed tree: $elves ELF files, $(ls "$shots" | wc -l) screenshots"
