#!/usr/bin/env bash
# One report of each family beside the plain export of the same rows, by hand:
#
#   bench/run.sh [--sizes "10000 30000 100000"] [--rounds 3] [--work DIR]
#                [--pg URL | --no-pg] [--families "columnar aumento ..."] [--pin]
#
# For each size it makes (once, kept in the work folder, with `qaru demo-db`)
# a SQLite database and, when PostgreSQL is at hand, a PostgreSQL database of
# that many employees with ten salary-history rows each and ten accumulated
# concepts each in the last month of their payroll. Then, for each
# family, in turns, it times
#   (a) the report as a user runs it, headless: `qaru run WINDOW --script FILE`
#       through its window (and its classification chooser), destination
#       "Archivo", writing its page files, the .kwt file and the PDF of its
#       pages;
#   (b) the database's own client (sqlite3 -csv, psql --csv) exporting the
#       same rows with the same filter and order, the rows the report looks
#       up one by one joined in;
# and prints the median of each, their ratio and the report's peak memory.
# The families:
#   columnar   ZEBO:RPTINFCOLANT, the columnar report, classified by Area
#   aumento    ZEBO:RPTAUMENTO, a framework view with grouping breaks
#   segsocial  ZEBO:RPTSEGSOCIAL, the report's own statement and its look-ups
#   nroemp     ZEBO:RPTNROEMP, the headcount by job title
#   empacu     ZEBO:RPTEMPACU18, the accumulated concepts of the payroll 01/01
#              in December 2024, classified by Area
#   cuentas    ZEBO:RPTCUENTAS, the employees' bank accounts classified by
#              Area, with the rows of its preview's export table exported
# --pin runs both sides on one core (taskset -c 0): the work each does,
# rather than what its threads overlap.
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
families="columnar aumento segsocial nroemp empacu cuentas"
pin=""

while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --pg) pg=$2; shift 2 ;;
    --no-pg) usePg=0; shift ;;
    --families) families=$2; shift 2 ;;
    --pin) pin="taskset -c 0"; shift ;;
    -h|--help) sed -n '2,/^set /{/^#/p}' "$0"; exit 0 ;;
    *) echo "Opción desconocida: $1" >&2; exit 2 ;;
  esac
done
for family in $families; do
  case "$family" in
    columnar | aumento | segsocial | nroemp | empacu | cuentas) ;;
    *) echo "Familia desconocida: $family" >&2; exit 2 ;;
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
    "$qaru" demo-db "sqlite:$file" --employees "$1" --salary-rows 10 --accumulation-rows 10 >&2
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
    "$qaru" demo-db "$url" --employees "$1" --salary-rows 10 --accumulation-rows 10 >&2
    psql "$url" -Xq -c "ANALYZE" >/dev/null
    echo "$stamp" >"$work/$name.done"
  fi
  printf '%s' "$url"
}

# The employees of a generated database are 100001 to 100000 + SIZE.
firstEmployee() { echo 100001; }
lastEmployee() { echo $((100000 + $1)); }

# The chooser CHOOSER with "Area" from ADM to TEC, "Continuar", destination Archivo.
areasAdmToTec() {  # CHOOSER BASE
  cat <<EOF
window $1
select ?LIST1 2
press ?Button2
window Zebo:FrmQCL
set ?QCL:CNS 1
set ?QCL:DESDE ADM
set ?QCL:HASTA TEC
press ?Button2
window $1
press ?Button3
device Archivo $2
EOF
}

# Each family: entry_F (the window run), script_F BASE SIZE (the script of
# one run) and sql_F URL SIZE (the statement the database's client exports).
entry_columnar() { echo ZEBO:WININFCOL; }
script_columnar() {
  cat <<EOF
window Zebo:WinInfCol
set ?GLO:INFORME COL01
set ?GLO:TIP_DAT Edades
set ?GLO:E_D $(firstEmployee)
set ?GLO:E_H $(lastEmployee "$2")
press ?OkButton
$(areasAdmToTec Zebo:wincla "$1")
window Zebo:RptInfColAnt
preview close
window Zebo:WinInfCol
press ?Close
EOF
}

entry_aumento() { echo ZEBO:WINAUMBON; }
script_aumento() {
  cat <<EOF
window Zebo:WinAumBon
set ?GLO:RETIRADOS 1
press ?OkButton
$(areasAdmToTec Zebo:wincla "$1")
window Zebo:RptAumento
preview close
window Zebo:WinAumBon
press ?Close
EOF
}

entry_segsocial() { echo ZEBO:WINSEGSOCIAL; }
script_segsocial() {
  cat <<EOF
window Zebo:WinSegSocial
set ?GLO:RETIRADOS 1
set ?GLO:TOPE N
press ?Button2
$(areasAdmToTec Zebo:winclaSegSocial "$1")
window Zebo:RptSegSocial
preview close
window Zebo:WinSegSocial
press ?Close
EOF
}

entry_nroemp() { echo ZEBO:WINNROEMPLEADOS; }
script_nroemp() {
  cat <<EOF
window Zebo:WinNroEmpleados
set ?GLO:TIPO_INF No
press ?Button3
window Zebo:WinClase
select ?LIST1 11
press ?Close
window Zebo:WinNroEmpleados
press ?OkButton
device Archivo $1
window Zebo:RptNroEmp
preview close
window Zebo:WinNroEmpleados
press ?Close
EOF
}

entry_empacu() { echo ZEBO:WINEMPACU18; }
script_empacu() {
  cat <<EOF
window Zebo:WinEmpAcu18
set ?GLO:RETIRADOS 1
press ?CallLookup:5
window VIN:SLCNOM
select ?Browse:1 1
press ?Select
window Zebo:WinEmpAcu18
press ?CallLookup
window VIN:SLCCPR1
select ?Browse:1 47
press ?Select
window Zebo:WinEmpAcu18
press ?CallLookup:2
window VIN:SLCCPR1
select ?Browse:1 48
press ?Select
window Zebo:WinEmpAcu18
press ?OkButton
$(areasAdmToTec Zebo:wincla "$1")
window Zebo:RptEmpAcu18
preview close
window Zebo:WinEmpAcu18
press ?Close
EOF
}

# The bank chooser ends with its own Close button; the preview's export
# table is written out as HTML before the preview closes.
entry_cuentas() { echo ZEBO:WINBCO; }
script_cuentas() {
  cat <<EOF
window Zebo:WinBco
set ?GLO:RETIRADOS 1
set ?GLO:TIPO_INF Cuentas
press ?OkButton
window Zebo:WinclaBCO
select ?LIST1 2
press ?Button3
window Zebo:FrmQCLBco
set ?QCL:CNS 1
set ?QCL:DESDE ADM
set ?QCL:HASTA TEC
press ?Button2
window Zebo:WinclaBCO
press ?Close
device Archivo $1
window Zebo:RptCuentas
preview export HTML $1-exportacion
window Zebo:WinBco
press ?Close
EOF
}

# The dialect's pieces of the statements for URL: $collate, $date, $nulls,
# and `lit TEXT` for a text literal.
dialectOf() {  # URL
  dialectUrl=$1
  case "$1" in
    sqlite:*) collate='COLLATE BINARY' date="'1800-12-31'" nulls='' ;;
    *) collate='COLLATE "C"' date="DATE '1800-12-31'" nulls=' NULLS FIRST' ;;
  esac
}
lit() { case "$dialectUrl" in sqlite:*) printf "'%s'" "$1" ;; *) printf "CAST('%s' AS TEXT)" "$1" ;; esac; }

empColumns='EMP.EMPLEADO, EMP.APELLIDO, EMP.NOMBRE, EMP.SEXO, EMP.F_INGRESO, EMP.F_ANTIGUEDAD, EMP.AREA,
  EMP.OFICIO, EMP.TIPO_NOM, EMP.CLASE_NOM, EMP.TURNO, EMP.HORARIO, EMP.REL_LABORAL, EMP.REL_SINDICAL,
  EMP.GRUPO, EMP.SUBGRUPO, EMP.DOCTO_IDENT, EMP.CLASE_DOCTO, EMP.FORMAPAGO, EMP.BANCO, EMP.CTA_BCO,
  EMP.TIPO_CTA, EMP.DPTO, EMP.CCOSTO, EMP.ESTADO, EMP.F_NACE, EMP.NRO_HIJOS, EMP.F_RETIRO, EMP.EST_CIVIL,
  EMP.F_ULT_SALAR, EMP.F_JUBILADO, EMP.TP_CONTR, EMP.GRUPO_RH, EMP.JORNADA, EMP.DIRECCION, EMP.TELEFONO,
  EMP.CIUDAD, EMP.UBICACION, EMP.NIVEL, EMP.SECCION, EMP.SUC_CIA, EMP.CLASE_EMP, EMP.DIVISION,
  EMP.SUBDIVISION, EMP.PROYECTO, EMP.HORAS_BASE'
areasInView() {
  echo "(COALESCE(EMP.AREA, '')) $collate >= $(lit ADM) AND (COALESCE(EMP.AREA, '')) $collate <= $(lit TEC)"
}
salaryInForce() { echo "COALESCE(EMP.F_ULT_SALAR, $date) = COALESCE(HSL.F_AUMENTO, $date)"; }

# What the view of the columnar report sends for these limits.
sql_columnar() {
  dialectOf "$1"
  cat <<SQL
SELECT $empColumns, HSL.EMPLEADO, HSL.F_AUMENTO, HSL.SALARIO, HSL.COD_MOTIVO
FROM EMP LEFT JOIN HSL ON HSL.EMPLEADO = EMP.EMPLEADO
WHERE (COALESCE(EMP.EMPLEADO, '')) $collate >= $(lit "$(firstEmployee)")
  AND (COALESCE(EMP.EMPLEADO, '')) $collate <= $(lit "$(lastEmployee "$2")")
  AND $(areasInView) AND $(salaryInForce)
ORDER BY EMP.AREA, EMP.APELLIDO, EMP.EMPLEADO, COALESCE(HSL.EMPLEADO, ''), HSL.F_AUMENTO$nulls;
SQL
}

# What the increases report's view sends.
sql_aumento() {
  dialectOf "$1"
  cat <<SQL
SELECT $empColumns, HSL.EMPLEADO, HSL.F_AUMENTO, HSL.SALARIO, HSL.COD_MOTIVO
FROM EMP LEFT JOIN HSL ON HSL.EMPLEADO = EMP.EMPLEADO
WHERE $(areasInView) AND $(salaryInForce)
ORDER BY EMP.AREA, EMP.APELLIDO, EMP.NOMBRE, EMP.EMPLEADO, COALESCE(HSL.EMPLEADO, ''), HSL.F_AUMENTO$nulls;
SQL
}

# The social-security report's own statement, with the salary in force and
# the affiliations it looks up for each employee joined in.
sql_segsocial() {
  dialectOf "$1"
  cat <<SQL
SELECT $empColumns, HSL.F_AUMENTO, HSL.SALARIO, HSL.COD_MOTIVO,
  ESE.DOCTO_IDENT, ESE.EMPLEADO, ESE.ENTIDAD, ESE.SERVICIO, ESE.F_AFILIACION, ESE.CENTRO
FROM EMP LEFT JOIN HSL ON HSL.EMPLEADO = EMP.EMPLEADO AND HSL.F_AUMENTO = EMP.F_ULT_SALAR
  LEFT JOIN ESE ON ESE.DOCTO_IDENT = EMP.DOCTO_IDENT
WHERE EMP.AREA $collate >= $(lit ADM) AND EMP.AREA $collate <= $(lit TEC)
ORDER BY EMP.AREA $collate, EMP.EMPLEADO $collate, ESE.EMPLEADO $collate, ESE.SERVICIO $collate,
  ESE.ENTIDAD $collate;
SQL
}

# The headcount's view, every employee by job title as the report sorts it (without regard to case).
sql_nroemp() {
  dialectOf "$1"
  cat <<SQL
SELECT $empColumns FROM EMP ORDER BY UPPER(EMP.OFICIO), EMP.EMPLEADO;
SQL
}

# The accumulation report's own statement, with the employee it reads for
# each row joined in.
sql_empacu() {
  dialectOf "$1"
  local period="COALESCE(ACU.ANO, '') || COALESCE(ACU.MES, '') || COALESCE(ACU.PERIODO, '')"
  cat <<SQL
SELECT ACU.TIPO, ACU.CLASE, ACU.EMPLEADO, ACU.CONCEPTO, ACU.ANO, ACU.MES, ACU.PERIODO, ACU.HORAS,
  ACU.VALOR, $empColumns
FROM ACU JOIN EMP ON EMP.EMPLEADO = ACU.EMPLEADO
WHERE ACU.TIPO = $(lit 01) AND ACU.CLASE = $(lit 01) AND $period >= $(lit 20241201)
  AND $period <= $(lit 20241202) AND EMP.AREA $collate >= $(lit ADM) AND EMP.AREA $collate <= $(lit TEC)
ORDER BY EMP.AREA $collate, ACU.EMPLEADO $collate, ACU.CONCEPTO $collate, ACU.ANO $collate,
  ACU.MES $collate, ACU.PERIODO $collate, ACU.TIPO $collate, ACU.CLASE $collate;
SQL
}

# What the accounts report's view sends, its bank and last raise joined.
sql_cuentas() {
  dialectOf "$1"
  cat <<SQL
SELECT $empColumns, BCO.BANCO, BCO.DESCRIPCION, HSL.EMPLEADO, HSL.F_AUMENTO, HSL.SALARIO, HSL.COD_MOTIVO
FROM EMP LEFT JOIN BCO ON BCO.BANCO = EMP.BANCO
  LEFT JOIN HSL ON HSL.EMPLEADO = EMP.EMPLEADO AND HSL.F_AUMENTO = EMP.F_ULT_SALAR
WHERE $(areasInView)
ORDER BY EMP.AREA, EMP.CTA_BCO, EMP.EMPLEADO, COALESCE(BCO.BANCO, ''), COALESCE(HSL.EMPLEADO, ''),
  HSL.F_AUMENTO$nulls;
SQL
}

# Runs the report once; leaves "SECONDS PEAK_KB" in $work/last.
runReport() {  # FAMILY URL BASE SIZE
  local out=$3 timing=$work/time.txt
  rm -rf "$out".* "$out"[0-9]*.wmf
  "script_$1" "$out" "$4" >"$work/run.script"
  QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%e %M' -o "$timing" $pin \
    "$qaru" run "$("entry_$1")" --db "$2" --script "$work/run.script" >"$work/report.log" 2>&1 \
    || { echo "El informe falló:" >&2; cat "$work/report.log" >&2; exit 1; }
  tail -n 1 "$timing" >"$work/last"
}

# Exports the rows once with the database's own client; "SECONDS PEAK_KB ROWS" in $work/last.
runExport() {  # URL SQLFILE
  local timing=$work/time.txt csv=$work/plain.csv
  case "$1" in
    sqlite:*) /usr/bin/time -f '%e %M' -o "$timing" $pin sqlite3 -csv "${1#sqlite:}" <"$2" >"$csv" ;;
    *) /usr/bin/time -f '%e %M' -o "$timing" $pin psql "$1" -X -q --csv -f "$2" >"$csv" ;;
  esac
  local rows
  rows=$(wc -l <"$csv")
  case "$1" in sqlite:*) ;; *) rows=$((rows - 1)) ;; esac  # psql's header line
  printf '%s %s\n' "$(tail -n 1 "$timing")" "$rows" >"$work/last"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

benchOne() {  # FAMILY KIND SIZE URL
  local family=$1 kind=$2 size=$3 url=$4 sql=$work/export-$1-$2-$3.sql
  local base=$work/out/$family-$kind-$size/R
  mkdir -p "$(dirname "$base")"
  "sql_$family" "$url" "$size" >"$sql"
  runExport "$url" "$sql"  # warms the database's cache; not counted
  local reportTimes=() exportTimes=() peaks=() rows=0 r s kb step order
  for ((r = 1; r <= rounds; r++)); do
    if ((r % 2)); then order="report export"; else order="export report"; fi
    for step in $order; do
      if [ "$step" = report ]; then
        runReport "$family" "$url" "$base" "$size"
        read -r s kb <"$work/last"
        reportTimes+=("$s"); peaks+=("$kb")
      else
        runExport "$url" "$sql"
        read -r s _ rows <"$work/last"
        exportTimes+=("$s")
      fi
    done
  done
  local rs es peak pages lines
  rs=$(printf '%s\n' "${reportTimes[@]}" | median)
  es=$(printf '%s\n' "${exportTimes[@]}" | median)
  peak=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1)
  pages=$(pdfinfo "$base.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
  lines=$(wc -l <"$base.kwt" 2>/dev/null || echo 0)
  awk -v f="$family" -v k="$kind" -v n="$size" -v r="$rs" -v e="$es" -v p="$peak" -v rows="$rows" \
    -v l="$lines" -v pg="${pages:-0}" \
    'BEGIN {printf "%-10s %-10s %9d %9d %9d %7d %10.2f %10.2f %7.2f %10.1f\n", f, k, n, rows, l, pg, r, e, (e > 0 ? r / e : 0), p / 1024}'
}

mkdir -p "$work/out"
echo "Familias: $families; rondas: $rounds; ${pin:+en un núcleo ($pin); }carpeta: $work"
printf '%-10s %-10s %9s %9s %9s %7s %10s %10s %7s %10s\n' familia base empleados filas lineas_kwt paginas informe_s export_s razon pico_MB
for size in $sizes; do
  sqliteUrl=$(makeSqlite "$size")
  pgUrl=""
  if [ "$usePg" = 1 ]; then pgUrl=$(makePostgres "$size"); fi
  for family in $families; do
    benchOne "$family" sqlite "$size" "$sqliteUrl"
    if [ -n "$pgUrl" ]; then benchOne "$family" postgresql "$size" "$pgUrl"; fi
  done
done
