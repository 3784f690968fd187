#!/usr/bin/env bash
# libqaru.so exports the module's entries and its runtime (module/libqaru.map),
# not its insides, and each program that loads it holds no second copy of
# what the library holds:
#   tools/exports-test.sh LIBQARU PROGRAM...
set -euo pipefail
lib=$1; shift
fail() { echo "exports-test: $*" >&2; exit 1; }
exported=$(nm -D --defined-only -C "$lib" | cut -d' ' -f3-)
for entry in 'qaru::qaruInit(' 'qaru::qaruKill(' 'qaru::ProcedureTable::find('; do
  grep -qF "$entry" <<<"$exported" || fail "$lib does not export $entry"
done
# The report frame is offered, as the window frame is: a host's own reports
# (the test host's) derive from it and are made of the same pieces as the
# module's (the preview export, the record visibility step, the selection
# rules, the monthly salary, the grouping break).
offered='^qaru::reports::(ModuleReport|PreviewExport|PreviewExportOutput|RunMonthlySalary)::'
offered+='|^qaru::reports::(employeeVisibility|recordVisible|retiredEmployeeRule|employeeNameLine)\('
offered+='|^qaru::criteria::EmployeeGroupBreak::'
inside=$(grep -E '^(qaru::(reports|criteria|layouts|lookups|columnar)::|std::|fmt::)' <<<"$exported" |
  grep -Ev "$offered" || true)
[ -z "$inside" ] || fail "$lib exports what stays inside it:"$'\n'"$(head -n 20 <<<"$inside")"
# A program links no archive of the layers in the library: a function or
# object of theirs defined in it is a second copy, pulled in because the
# library does not export it (name it in module/libqaru.map).
for program in "$@"; do
  copies=$(nm -C --defined-only "$program" | awk '$2 ~ /^[TDBR]$/' | cut -d' ' -f3- |
    grep '^qaru::' | grep -Ev '^qaru::(host|qt)::' || true)
  [ -z "$copies" ] || fail "$program holds its own copy of:"$'\n'"$(head -n 20 <<<"$copies")"
done
echo "exports-test: $(wc -l <<<"$exported") symbols exported; no second copies"
