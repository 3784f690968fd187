#!/usr/bin/env bash
# The installed program runs from its prefix alone:
#   tools/install-test.sh BUILD WORK
# installs BUILD under WORK/prefix (cmake --install), checks that the program
# loads the installed libqaru.so, then runs its headless demo there, in a
# folder of its own, and checks the demo's files.
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work/run"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
fail() { echo "install-test: $*" >&2; exit 1; }
qaru=$prefix/bin/qaru
[ -x "$qaru" ] || fail "no $qaru"
lib=$(find "$prefix" -name libqaru.so | head -n 1)
[ -n "$lib" ] || fail "no libqaru.so under $prefix"
ls "$prefix"/share/qaru/demo/*.script >/dev/null || fail "no demo scripts"
ls "$prefix"/share/qaru/help/*.txt >/dev/null || fail "no help documents"
# What the program loads is the installed library, not the build's.
loaded=$(ldd "$qaru" | awk '$1 == "libqaru.so" {print $3}')
[ "$(realpath "$loaded")" = "$(realpath "$lib")" ] || fail "qaru loads '$loaded', not $lib"
cd "$work/run"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  "$qaru" >"$work/demo.out" 2>"$work/demo.err" || { cat "$work/demo.out" "$work/demo.err" >&2; fail "the demo failed"; }
grep -q "^Ejecutando ZEBO:WININFCOL con $(realpath "$prefix")/share/qaru/demo/" "$work/demo.out" \
  || { cat "$work/demo.out" >&2; fail "the demo did not run the installed scripts"; }
for f in WININFCOL/INFCOL.pdf WININFCOL/INFCOL.kwt WININFCOL/INFCOL001.wmf WININFCOL/INFCOL.wkw \
  WINSEGSOCIAL/SEGSOCIAL.pdf WINSEGSOCIAL/SEGSOCIAL.kwt WINSEGSOCIAL/SEGSOCIAL001.wmf WINSEGSOCIAL/SEGSOCIAL.wkw; do
  [ -s "out/$f" ] || fail "the demo left no out/$f"
done
echo "install-test: $qaru ran its demo from $prefix"
