#!/usr/bin/env bash
# Layers point down only: the framework knows nothing of the suite's
# libraries or of the module, and only its Qt backend knows Qt; the suite's
# libraries (platform/) know the framework and each other, never the module;
# the module knows neither Qt nor the Qt backend (the host hands it the
# backend's outputs through framework/report/output_backend.hpp).
# Checks every #include and every library a CMakeLists.txt links, and lists
# each arrow that points up. Exit 1 when there is one.
#   tools/check_layers.sh [ROOT]
#   tools/check_layers.sh --self-test   (plants upward arrows in a scratch
#                                        tree and expects each to be found)
set -uo pipefail
if [ "${1:-}" = "--self-test" ]; then
  self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  failed=0
  plant() {  # FILE LINE: a tree with that one line must fail the check
    rm -rf "${scratch:?}"/*
    mkdir -p "$scratch/$(dirname "$1")"
    printf '%s\n' "$2" >"$scratch/$1"
    if "$self" "$scratch" >/dev/null 2>&1; then
      echo "not caught: $1: $2"
      failed=1
    fi
  }
  plant platform/lookups/a.cpp '#include "frame/globals.hpp"'
  plant platform/services/a.hpp '  #  include "reports/common/module_report.hpp"'
  plant platform/output/a.cpp '#include <QPainter>'
  plant platform/lookups/CMakeLists.txt 'target_link_libraries(x INTERFACE $<TARGET_FILE:qaru_frame>)'
  plant framework/window/a.cpp '#include "platform/dictionary/tables.hpp"'
  plant framework/qt/a.cpp '#include "criteria/range_form.hpp"'
  plant framework/report/a.cpp '#include "framework/qt/backend.hpp"'
  plant framework/data/CMakeLists.txt 'qaru_library(x SOURCES a.cpp DEPS qaru_dictionary)'
  plant reports/common/a.cpp '#include "framework/qt/backend.hpp"'
  plant frame/a.hpp '#include <QString>'
  plant reports/common/a.cpp '#include "framework/qt/tests/test_support.hpp"'
  plant reports/columnar/CMakeLists.txt 'qaru_library(x SOURCES a.cpp DEPS qaru_report qaru_qt)'
  rm -rf "${scratch:?}"/*
  mkdir -p "$scratch/framework/qt" "$scratch/platform/lookups" "$scratch/reports/columnar/tests"
  echo '#include <QWidget>' >"$scratch/framework/qt/a.cpp"
  echo '#include "framework/runtime/text.hpp"' >"$scratch/platform/lookups/a.cpp"
  # A screen test of the module's windows shows them through Qt, as the host does.
  echo '#include "framework/qt/qt_window_driver.hpp"' >"$scratch/reports/columnar/tests/a_test.cpp"
  if ! "$self" "$scratch" >/dev/null; then
    echo "a tree whose arrows point down was refused"
    failed=1
  fi
  exit $failed
fi
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

module='frame/|criteria/|reports/|layouts/|module/|host/'
module_targets='qaru_frame|qaru_criteria|qaru_reports|qaru_columnar|qaru_salary|qaru_layouts|qaru_module|qaru_host'
found=0

# arrows FOLDER INCLUDE_PATTERN [EXCLUDED]: EXCLUDED is a regular expression
# of the file names left out ("^framework/qt/", "/tests/").
arrows() {
  local folder=$1 pattern=$2 excluded=${3:-}
  [ -d "$folder" ] || return 0
  local hits
  hits=$(grep -rnE --include='*.cpp' --include='*.hpp' --include='*.h' \
           "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](${pattern})" "$folder" |
         { if [ -n "$excluded" ]; then grep -Ev -- "${excluded}"; else cat; fi; })
  if [ -n "$hits" ]; then
    echo "$hits"
    found=1
  fi
}

# links FOLDER TARGET_PATTERN [EXCLUDED_SUBFOLDER]
links() {
  local folder=$1 pattern=$2 excluded=${3:-}
  [ -d "$folder" ] || return 0
  local hits
  hits=$(grep -rnwE --include=CMakeLists.txt "${pattern}" "$folder" |
         { if [ -n "$excluded" ]; then grep -v "^${excluded}"; else cat; fi; })
  if [ -n "$hits" ]; then
    echo "$hits"
    found=1
  fi
}

# module_links FOLDER PATTERN: what the module's libraries link (each
# qaru_library(...) call to its closing parenthesis), not its test programs.
module_links() {
  local hits
  [ -d "$1" ] || return 0
  hits=$(find "$1" -name CMakeLists.txt -exec awk '
           /qaru_library\(/ { inside = 1 }
           inside { print FILENAME ":" FNR ":" $0 }
           inside && /\)[[:space:]]*$/ { inside = 0 }' {} + | grep -wE "$2")
  if [ -n "$hits" ]; then
    echo "$hits"
    found=1
  fi
}

arrows framework "platform/|${module}"
arrows framework "framework/qt/|Q[A-Za-z]" "^framework/qt/"
links framework "qaru_dictionary|qaru_services|qaru_output|qaru_liquidation|qaru_lookups|${module_targets}"
links framework "qaru_qt|Qt6?::[A-Za-z]+" framework/qt/
arrows platform "${module}|framework/qt/|Q[A-Za-z]"
links platform "${module_targets}|qaru_qt|Qt6?::[A-Za-z]+"
# The module's code, not its screen tests: those show the module's windows
# through the Qt driver, as the host does, and are programs of their own.
# (Test programs that only need real PDFs link qaru_qt_outputs_testing,
# which installs the backend as the host does, and include nothing of it.)
for folder in frame criteria reports layouts module; do
  arrows "$folder" "framework/qt/|Q[A-Za-z]" "^[^:]*/tests/"
  module_links "$folder" "qaru_qt|Qt6?::[A-Za-z]+"
done

if [ "$found" -ne 0 ]; then
  echo "layers: the lines above point up (framework <- platform <- module; Qt only in framework/qt and host)" >&2
  exit 1
fi
echo "layers: every include and link points down"
