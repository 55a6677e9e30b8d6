#!/usr/bin/env bash
# Set up, build and run the whole test suite headless in Release, check every
# source with clang-tidy, run the suite again in a German locale, then the
# portable core's tests built with emscripten under node, then the suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer with leak checking, then each fuzz target briefly over its seed corpus; last,
# the Debian package is built from the Release build and checked
# (scripts/package-check.sh).
#
# scripts/test.sh --quick: the inner loop, the Release suite once and nothing
# else (no format check, clang-tidy, German run, sanitizers, fuzzing or package).
set -euo pipefail
quick=false
case "${1:-}" in
  --quick) quick=true ;;
  "") ;;
  *) echo "usage: scripts/test.sh [--quick]" >&2; exit 2 ;;
esac
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
quotaro_install_missing
# The golden tests compare in a German locale in every stage.
quotaro_german_locale
$quick || bash "$QUOTARO_ROOT/scripts/check-format.sh"
quotaro_build -DQUOTARO_WARNINGS_AS_ERRORS=ON
# Most tests use Qt's offscreen platform; the few that need a real window get
# the X server that xvfb-run provides. Without -noreset the server resets
# whenever its last client leaves, and a test connecting in that moment finds
# no display.
xserver="-screen 0 1280x1024x24 -noreset"
(cd "$QUOTARO_BUILD" && QT_QPA_PLATFORM=offscreen xvfb-run -a -s "$xserver" ctest --output-on-failure -j"$(nproc)")
$quick && exit 0

# clang-tidy over every source, in a configured build of its own: the
# Release build's commands carry GCC's warnings, which clang reads otherwise.
bash "$QUOTARO_ROOT/scripts/tidy.sh"

# The same suite again where the pupils live: a German desktop, whose decimal
# comma the C library then uses for its own number conversions.
(cd "$QUOTARO_BUILD" && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen \
  xvfb-run -a -s "$xserver" ctest --output-on-failure -j"$(nproc)")

# The portable core: the libraries without Qt and their tests, built with
# emscripten and run under node. Emscripten's own scripts need node's acorn,
# which Debian installs where a node from elsewhere does not look.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S "$QUOTARO_ROOT/wasm" -B "$QUOTARO_WASM_BUILD"
cmake --build "$QUOTARO_WASM_BUILD" -j"$(nproc)"
(cd "$QUOTARO_WASM_BUILD" && ctest --output-on-failure -j"$(nproc)")

# Any sanitizer report fails the test that caused it. Leaks that libraries
# below Qt keep on purpose are listed in tests/lsan.supp. No strict string
# checks: libxkbcommon rightly strndup()s unterminated buffers, which the
# strict interceptor reports as an overflow.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$QUOTARO_ROOT/tests/lsan.supp:print_suppressions=0
cmake -S "$QUOTARO_ROOT" -B "$QUOTARO_ASAN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOTARO_SANITIZE=ON
cmake --build "$QUOTARO_ASAN_BUILD" -j"$(nproc)"
(cd "$QUOTARO_ASAN_BUILD" && QT_QPA_PLATFORM=offscreen xvfb-run -a -s "$xserver" ctest --output-on-failure -j"$(nproc)")

cmake -S "$QUOTARO_ROOT" -B "$QUOTARO_FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUOTARO_FUZZ=ON -DQUOTARO_BUILD_TESTS=OFF -DQUOTARO_WARNINGS_AS_ERRORS=ON
cmake --build "$QUOTARO_FUZZ_BUILD" -j"$(nproc)" --target fuzzers
(cd "$QUOTARO_FUZZ_BUILD" && ctest --output-on-failure -j"$(nproc)")
bash "$(dirname "${BASH_SOURCE[0]}")/package-check.sh" "$QUOTARO_BUILD"
