#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine and builds Quotaro in Release;
# the sanitizer and fuzz builds are for test.sh and fuzz.sh.
# Sourced by run.sh and test.sh.
set -euo pipefail

QUOTARO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUOTARO_BUILD=${QUOTARO_BUILD:-$QUOTARO_ROOT/build}
QUOTARO_ASAN_BUILD=${QUOTARO_ASAN_BUILD:-$QUOTARO_ROOT/build-asan}
QUOTARO_FUZZ_BUILD=${QUOTARO_FUZZ_BUILD:-$QUOTARO_ROOT/build-fuzz}
QUOTARO_WASM_BUILD=${QUOTARO_WASM_BUILD:-$QUOTARO_ROOT/build-wasm}

quotaro_packages=(
  build-essential cmake pkg-config
  qt6-base-dev libqt6sql6-sqlite qt6-translations-l10n libgl-dev libssl-dev
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  fonts-crosextra-carlito fonts-liberation2 fonts-urw-base35
  poppler-utils
  xvfb xauth xdotool x11-utils
  at-spi2-core dbus-daemon
  locales
  dpkg-dev lintian desktop-file-utils appstream man-db file
  poppler-utils
  libxml2-utils
  emscripten nodejs
)

quotaro_install_missing() {
  local missing=()
  for p in "${quotaro_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The German locale the pupils' desktops run, for the suite's second stage.
quotaro_german_locale() {
  locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
}

quotaro_build() {
  cmake -S "$QUOTARO_ROOT" -B "$QUOTARO_BUILD" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$QUOTARO_BUILD" -j"$(nproc)"
}
