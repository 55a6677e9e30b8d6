#!/usr/bin/env bash
# Fails when a C++ source of the tree differs from what clang-format makes of
# it with the root .clang-format; lists the files. Generated tables are exempt.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '\.generated\.cpp$')
if clang-format --dry-run --Werror "${files[@]}" >/dev/null 2>&1; then
  echo "Formatting: ${#files[@]} sources follow .clang-format"
  exit 0
fi
unformatted=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted with .clang-format (run clang-format -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
fi
exit 1
