#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source of the
# tree (not the generated ones) and fails on any finding. Needs the sources'
# compile commands and Qt's generated headers, so it configures a build of
# its own (build-tidy/) and generates those first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tidy_build=${QUOTARO_TIDY_BUILD:-$QUOTARO_ROOT/build-tidy}
cmake -S "$QUOTARO_ROOT" -B "$tidy_build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON >/dev/null
cmake --build "$tidy_build" --target autogen -j"$(nproc)" >/dev/null
ours="$QUOTARO_ROOT/(app|arbeitsblatt|bench|bilder|darstellung|exercises|fuzz|lauf|lehrer|live|platform|pruefung|support|tests|tex|tools|verlauf|widgets|window)/"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -quiet -p "$tidy_build" -j"$(nproc)" "$ours" >"$log" 2>&1 || true
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/[^ ]+:[0-9]+:[0-9]+: (warning|error):' | grep -v '^/usr/' | grep -v "^$tidy_build/" | sort -u || true)
if [ -n "$findings" ]; then
  echo "clang-tidy: $(printf '%s\n' "$findings" | wc -l) findings:"
  printf '%s\n' "$findings"
  exit 1
fi
echo "clang-tidy: no findings"
