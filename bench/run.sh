#!/usr/bin/env bash
# The columnar report beside the plain export of the same rows, by hand:
#
#   bench/run.sh [--sizes "10000 30000 100000"] [--rounds 3] [--work DIR]
#                [--pg URL | --no-pg]
#
# For each size it makes (once, kept in the work folder, with `qaru demo-db`)
# a SQLite database and, when PostgreSQL is at hand, a PostgreSQL database of
# that many employees with ten salary-history rows each. Then, in turns, it
# times
#   (a) the report as a user runs it, headless: `qaru run ZEBO:WININFCOL
#       --script FILE` through the columnar window and its classification
#       chooser, classified on "Area", destination "Archivo", writing its page
#       files, the .kwt file and the PDF of its pages;
#   (b) the database's own client (sqlite3 -csv, psql --csv) exporting the
#       same rows with the same filter and order;
# and prints the median of each, their ratio and the report's peak memory.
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

while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --pg) pg=$2; shift 2 ;;
    --no-pg) usePg=0; shift ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    *) echo "Opción desconocida: $1" >&2; exit 2 ;;
  esac
done

"$root/tools/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target qaru >/dev/null

qaru=$build/host/qaru
mkdir -p "$work"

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

# A database is made again when the generator's sources changed since it was made.
stamp=$(cat "$root"/platform/dictionary/*.cpp "$root"/platform/dictionary/*.hpp | cksum | cut -d' ' -f1)

makeSqlite() {  # SIZE -> prints the URL
  local file=$work/employees-$1.db
  if [ "$(cat "$file.done" 2>/dev/null)" != "$stamp" ]; then
    rm -f "$file" "$file.done"
    "$qaru" demo-db "sqlite:$file" --employees "$1" --salary-rows 10 >&2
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
    "$qaru" demo-db "$url" --employees "$1" --salary-rows 10 >&2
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
  writeScript "$work/run.script" "$out" "$3"
  QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%e %M' -o "$timing" \
    "$qaru" run ZEBO:WININFCOL --db "$1" --script "$work/run.script" >"$work/report.log" 2>&1 \
    || { echo "El informe falló:" >&2; cat "$work/report.log" >&2; exit 1; }
  tail -n 1 "$timing" >"$work/last"
}

# The statement the report's view sends for these limits, written out for the
# database's client: the employees FROM to TO of the areas ADM to TEC, each
# with its current salary row, in the report's order.
exportSql() {  # URL FROM TO
  local collate date nulls from to adm tec
  case "$1" in
    sqlite:*)
      collate='COLLATE BINARY' date="'1800-12-31'" nulls=''
      from="'$2'" to="'$3'" adm="'ADM'" tec="'TEC'" ;;
    *)
      collate='COLLATE "C"' date="DATE '1800-12-31'" nulls=' NULLS FIRST'
      from="CAST('$2' AS TEXT)" to="CAST('$3' AS TEXT)" adm="CAST('ADM' AS TEXT)" tec="CAST('TEC' AS TEXT)" ;;
  esac
  cat <<SQL
SELECT EMP.EMPLEADO, EMP.APELLIDO, EMP.NOMBRE, EMP.SEXO, EMP.F_INGRESO, EMP.F_ANTIGUEDAD, EMP.AREA,
  EMP.OFICIO, EMP.TIPO_NOM, EMP.CLASE_NOM, EMP.TURNO, EMP.HORARIO, EMP.REL_LABORAL, EMP.REL_SINDICAL,
  EMP.GRUPO, EMP.SUBGRUPO, EMP.DOCTO_IDENT, EMP.CLASE_DOCTO, EMP.FORMAPAGO, EMP.BANCO, EMP.CTA_BCO,
  EMP.TIPO_CTA, EMP.DPTO, EMP.CCOSTO, EMP.ESTADO, EMP.F_NACE, EMP.NRO_HIJOS, EMP.F_RETIRO, EMP.EST_CIVIL,
  EMP.F_ULT_SALAR, EMP.F_JUBILADO, EMP.TP_CONTR, EMP.GRUPO_RH, EMP.JORNADA, EMP.DIRECCION, EMP.TELEFONO,
  EMP.CIUDAD, EMP.UBICACION, EMP.NIVEL, EMP.SECCION, EMP.SUC_CIA, EMP.CLASE_EMP, EMP.DIVISION,
  EMP.SUBDIVISION, EMP.PROYECTO, EMP.HORAS_BASE, HSL.EMPLEADO, HSL.F_AUMENTO, HSL.SALARIO, HSL.COD_MOTIVO
FROM EMP LEFT JOIN HSL ON HSL.EMPLEADO = EMP.EMPLEADO
WHERE (COALESCE(EMP.EMPLEADO, '')) $collate >= $from AND (COALESCE(EMP.EMPLEADO, '')) $collate <= $to
  AND (COALESCE(EMP.AREA, '')) $collate >= $adm AND (COALESCE(EMP.AREA, '')) $collate <= $tec
  AND COALESCE(EMP.F_ULT_SALAR, $date) = COALESCE(HSL.F_AUMENTO, $date)
ORDER BY EMP.AREA, EMP.APELLIDO, EMP.EMPLEADO, COALESCE(HSL.EMPLEADO, ''), HSL.F_AUMENTO$nulls;
SQL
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
  exportSql "$url" "$(firstEmployee)" "$(lastEmployee "$size")" >"$sql"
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
  pages=$(pdfinfo "$base.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
  lines=$(wc -l <"$base.kwt")
  awk -v k="$kind" -v n="$size" -v r="$rs" -v e="$es" -v p="$peak" -v rows="$rows" -v l="$lines" -v pg="${pages:-0}" \
    'BEGIN {printf "%-10s %9d %9d %9d %7d %10.2f %10.2f %7.2f %10.1f\n", k, n, rows, l, pg, r, e, (e > 0 ? r / e : 0), p / 1024}'
}

mkdir -p "$work/out"
for size in $sizes; do mkdir -p "$work/out/sqlite-$size" "$work/out/postgresql-$size"; done
echo "Informe: qaru run ZEBO:WININFCOL; rondas: $rounds; carpeta: $work"
printf '%-10s %9s %9s %9s %7s %10s %10s %7s %10s\n' base empleados filas lineas_kwt paginas informe_s export_s razon pico_MB
for size in $sizes; do
  benchOne sqlite "$size" "$(makeSqlite "$size")"
  if [ "$usePg" = 1 ]; then benchOne postgresql "$size" "$(makePostgres "$size")"; fi
done
