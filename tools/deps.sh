#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
# zlib1g-dev: libxlsxwriter's pkg-config file links -lz, which its -dev
# package does not bring on a fresh machine. locales: the locale sources a
# test compiles es_CO from, to read and bind numbers under a decimal comma.
packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-translations-l10n
  libsqlite3-dev sqlite3
  libpq-dev postgresql
  libxlsxwriter-dev zlib1g-dev libcurl4-openssl-dev libfmt-dev libcli11-dev
  fonts-liberation2 fonts-dejavu-core fontconfig
  libwmf-bin fonts-urw-base35 poppler-utils
  python3 python3-aiosmtpd python3-openpyxl
  time locales
)
if [ "${QARU_FUZZ:-0}" = 1 ] || [ "${QARU_CLANG:-0}" = 1 ]; then packages+=(clang libclang-rt-14-dev); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
