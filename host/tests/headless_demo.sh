#!/bin/sh
# The program without a display on the default demo database, made afresh in
# DATA: it runs every demo script, and each script's folder under out/ holds
# the comma-separated file, the PDF, the bundle and the page files of every
# report the script names.
#   headless_demo.sh QARU DATA DEMO_SCRIPTS
set -eu
qaru=$1 data=$2 demo=$3
fail() { echo "headless demo: $*" >&2; exit 1; }
rm -rf "$data"
for script in "$demo"/*.script; do
  name=$(basename "$script" .script)
  rm -rf "out/${name#*_}"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$data" XDG_CONFIG_HOME="$data/config" \
  "$qaru" >"$data.out" 2>&1 || { cat "$data.out" >&2; fail "the demo failed"; }
grep -q 'Ejecutando RB5:SLCEMP' "$data.out" || fail "the employee lookup did not run"
# The scripts run in the order of their names on every machine.
ran=$(awk '$1 == "Ejecutando" { print $4 }' "$data.out")
[ "$ran" = "$(printf '%s\n' "$ran" | LC_ALL=C sort)" ] || fail "the scripts did not run in the order of their names"
[ "$(printf '%s\n' "$ran" | wc -l)" = "$(ls "$demo"/*.script | wc -l)" ] || fail "not every script ran"
test -s "$data/qaru/demo.sqlite" || fail "no demo database"
reports=0
for script in "$demo"/*.script; do
  name=$(basename "$script" .script)
  folder=out/${name#*_}
  for base in $(awk '$1 == "device" { print $3 }' "$script" | sort -u); do
    case $base in "$folder"/*) ;; *) fail "$script writes $base outside $folder/" ;; esac
    for f in "$base.pdf" "$base.kwt" "$base.wkw" "${base}001.wmf"; do
      test -s "$f" || fail "$script left no $f"
    done
    reports=$((reports + 1))
  done
done
test "$reports" -gt 0 || fail "no demo report"
for f in WINAUMBON/AUMENTO-exportacion.html WINNROEMPLEADOS/NROEMPANOS-exportacion.html \
  WINEXTRAS/EXTRAS-export.txt; do
  test -s "out/$f" || fail "no out/$f"
done
