#!/usr/bin/env bash
# The columnar report beside the plain export of the same rows, by hand:
#
#   bench/run.sh [--sizes "10000 30000 100000"] [--rounds 3] [--work DIR]
#                [--pg URL | --no-pg] [--report auto|pipeline|qaru]
#
# For each size it makes (once, kept in the work folder) a SQLite database and,
# when PostgreSQL is at hand, a PostgreSQL database of that many employees
# with ten salary-history rows each. Then, in turns, it times
#   (a) the report: classified on "Area", destination "Archivo", writing its
#       page files, the .kwt file (and, run by qaru, the PDF of its pages);
#   (b) the database's own client (sqlite3 -csv, psql --csv) exporting the
#       same rows with the same filter and order;
# and prints the median of each, their ratio and the report's peak memory.
#
# --report qaru runs the real report headless: `qaru run ZEBO:WININFCOL
# --script FILE` through the columnar window and its classification chooser.
# --report pipeline runs bench/report-pipeline-bench, the same pipeline built
# from the module's pieces (with .wmf pages and their .wkw bundle in place of
# the PDF). auto takes qaru when the host offers the report.
# PostgreSQL: --pg URL (or QARU_BENCH_PG) names a server whose user may create
# databases; without one a throwaway cluster is started with tools/pg-cluster.sh
# when the server is installed, and stopped at the end.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${QARU_BUILD:-$root/build}
sizes="10000 30000 100000"
rounds=3
work=${QARU_BENCH_WORK:-/tmp/qaru-bench-$(id -un)}
pg=${QARU_BENCH_PG:-}
usePg=1
mode=auto

while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --pg) pg=$2; shift 2 ;;
    --no-pg) usePg=0; shift ;;
    --report) mode=$2; shift 2 ;;
    -h|--help) sed -n '2,22p' "$0"; exit 0 ;;
    *) echo "Opción desconocida: $1" >&2; exit 2 ;;
  esac
done
case "$mode" in auto|pipeline|qaru) ;; *) echo "--report: auto, pipeline o qaru" >&2; exit 2 ;; esac

"$root/tools/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(qaru-demo-db report-pipeline-bench)
[ -f "$root/host/CMakeLists.txt" ] && targets+=(qaru)
cmake --build "$build" --target "${targets[@]}" >/dev/null

demo=$build/platform/dictionary/qaru-demo-db
pipeline=$build/bench/report-pipeline-bench
qaru=$build/host/qaru
mkdir -p "$work"

if [ "$mode" = auto ]; then
  mode=pipeline
  if [ -x "$qaru" ] && "$qaru" list 2>/dev/null | grep -qi '^ZEBO:WININFCOL'; then mode=qaru; fi
fi

cluster=""
cleanup() { if [ -n "$cluster" ]; then "$root/tools/pg-cluster.sh" stop "$cluster"; fi; }
trap cleanup EXIT
if [ "$usePg" = 1 ] && [ -z "$pg" ]; then
  if ls /usr/lib/postgresql/*/bin/initdb >/dev/null 2>&1; then
    cluster=$work/pg
    "$root/tools/pg-cluster.sh" stop "$cluster"
    pg=$("$root/tools/pg-cluster.sh" start "$cluster")
  else
    usePg=0
  fi
fi

# The URL of database NAME on the server of $pg.
pgDatabase() { printf '%s/%s' "${pg%/*}" "$1"; }

# A database is made again when the generator changed since it was made.
stamp=$(cksum <"$demo" | cut -d' ' -f1)

makeSqlite() {  # SIZE -> prints the URL
  local file=$work/employees-$1.db
  if [ "$(cat "$file.done" 2>/dev/null)" != "$stamp" ]; then
    rm -f "$file" "$file.done"
    "$demo" "sqlite:$file" --employees "$1" --salary-rows 10 >&2
    "$pipeline" --db "sqlite:$file" --demo-rights
    echo "$stamp" >"$file.done"
  fi
  printf 'sqlite:%s' "$file"
}

makePostgres() {  # SIZE -> prints the URL
  local name=qaru_bench_$1 url
  url=$(pgDatabase "$name")
  if [ "$(cat "$work/$name.done" 2>/dev/null)" != "$stamp" ] ||
    ! psql "$url" -XAtqc "SELECT 1 FROM emp LIMIT 1" >/dev/null 2>&1; then
    psql "$pg" -Xq -c "DROP DATABASE IF EXISTS $name" -c "CREATE DATABASE $name" >/dev/null
    "$demo" "$url" --employees "$1" --salary-rows 10 >&2
    "$pipeline" --db "$url" --demo-rights
    psql "$url" -Xq -c "ANALYZE" >/dev/null
    echo "$stamp" >"$work/$name.done"
  fi
  printf '%s' "$url"
}

# The employees of a generated database are 100001 to 100000 + SIZE.
firstEmployee() { echo 100001; }
lastEmployee() { echo $((100000 + $1)); }

# The script of one headless run: the columnar window with definition COL01,
# every employee, the chooser with "Area" from ADM to TEC, destination Archivo.
writeScript() {  # FILE BASE SIZE
  cat >"$1" <<EOF
window Zebo:WinInfCol
set ?GLO:INFORME COL01
set ?GLO:TIP_DAT Edades
set ?GLO:E_D $(firstEmployee)
set ?GLO:E_H $(lastEmployee "$3")
press ?OkButton
window Zebo:wincla
select ?LIST1 2
press ?Button2
window Zebo:FrmQCL
set ?QCL:CNS 1
set ?QCL:DESDE ADM
set ?QCL:HASTA TEC
press ?Button2
window Zebo:wincla
press ?Button3
device Archivo $2
window Zebo:RptInfColAnt
preview close
window Zebo:WinInfCol
press ?Close
EOF
}

# Runs the report once; leaves "SECONDS PEAK_KB" in $work/last.
runReport() {  # URL BASE SIZE
  local out=$2 timing=$work/time.txt
  rm -rf "$out".* "$out"[0-9]*.wmf
  if [ "$mode" = qaru ]; then
    writeScript "$work/run.script" "$out" "$3"
    QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%e %M' -o "$timing" \
      "$qaru" run ZEBO:WININFCOL --db "$1" --script "$work/run.script" >"$work/report.log" 2>&1 \
      || { echo "El informe falló:" >&2; cat "$work/report.log" >&2; exit 1; }
  else
    /usr/bin/time -f '%e %M' -o "$timing" "$pipeline" --db "$1" --out "$out" \
      --employee-from "$(firstEmployee)" --employee-to "$(lastEmployee "$3")" >"$work/report.log" 2>&1 \
      || { echo "El informe falló:" >&2; cat "$work/report.log" >&2; exit 1; }
  fi
  tail -n 1 "$timing" >"$work/last"
}

# Exports the view's rows once with the database's own client; "SECONDS PEAK_KB ROWS" in $work/last.
runExport() {  # URL SQLFILE
  local timing=$work/time.txt csv=$work/plain.csv
  case "$1" in
    sqlite:*) /usr/bin/time -f '%e %M' -o "$timing" sqlite3 -csv "${1#sqlite:}" <"$2" >"$csv" ;;
    *) /usr/bin/time -f '%e %M' -o "$timing" psql "$1" -X -q --csv -f "$2" >"$csv" ;;
  esac
  local rows
  rows=$(wc -l <"$csv")
  case "$1" in sqlite:*) ;; *) rows=$((rows - 1)) ;; esac  # psql's header line
  printf '%s %s\n' "$(tail -n 1 "$timing")" "$rows" >"$work/last"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

benchOne() {  # KIND SIZE URL
  local kind=$1 size=$2 url=$3 sql=$work/export-$1-$2.sql
  "$pipeline" --db "$url" --export-sql --employee-from "$(firstEmployee)" --employee-to "$(lastEmployee "$size")" >"$sql"
  runExport "$url" "$sql"  # warms the database's cache; not counted
  local reportTimes=() exportTimes=() peaks=() rows=0 r s kb step order
  for ((r = 1; r <= rounds; r++)); do
    if ((r % 2)); then order="report export"; else order="export report"; fi
    for step in $order; do
      if [ "$step" = report ]; then
        runReport "$url" "$work/out/$kind-$size/R" "$size"
        read -r s kb <"$work/last"
        reportTimes+=("$s"); peaks+=("$kb")
      else
        runExport "$url" "$sql"
        read -r s _ rows <"$work/last"
        exportTimes+=("$s")
      fi
    done
  done
  local rs es peak pages
  rs=$(printf '%s\n' "${reportTimes[@]}" | median)
  es=$(printf '%s\n' "${exportTimes[@]}" | median)
  peak=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1)
  local base=$work/out/$kind-$size/R lines
  if [ -f "$base.pdf" ]; then
    pages=$(pdfinfo "$base.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
  else
    pages=$(find "$work/out/$kind-$size" -maxdepth 1 -name 'R[0-9]*.wmf' | wc -l)
  fi
  lines=$(wc -l <"$base.kwt")
  awk -v k="$kind" -v n="$size" -v r="$rs" -v e="$es" -v p="$peak" -v rows="$rows" -v l="$lines" -v pg="${pages:-0}" \
    'BEGIN {printf "%-10s %9d %9d %9d %7d %10.2f %10.2f %7.2f %10.1f\n", k, n, rows, l, pg, r, e, (e > 0 ? r / e : 0), p / 1024}'
}

mkdir -p "$work/out"
for size in $sizes; do mkdir -p "$work/out/sqlite-$size" "$work/out/postgresql-$size"; done
echo "Informe: $([ "$mode" = qaru ] && echo "qaru run ZEBO:WININFCOL" || echo "report-pipeline-bench"); rondas: $rounds; carpeta: $work"
printf '%-10s %9s %9s %9s %7s %10s %10s %7s %10s\n' base empleados filas lineas_kwt paginas informe_s export_s razon pico_MB
for size in $sizes; do
  benchOne sqlite "$size" "$(makeSqlite "$size")"
  if [ "$usePg" = 1 ]; then benchOne postgresql "$size" "$(makePostgres "$size")"; fi
done
