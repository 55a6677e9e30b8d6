#!/usr/bin/env bash
# Runs a fuzzing campaign: bash scripts/fuzz.sh TARGET SECONDS
# TARGET is formel, bewerte or verify (fuzz/). Installs what is missing and
# builds the fuzz target with clang into build-fuzz/ first. The inputs found so far are kept in
# build-fuzz/fuzz/campaign/TARGET, so campaigns add up; a crash, leak or
# timeout is written to build-fuzz/fuzz/findings/ and the log to
# build-fuzz/fuzz/logs/.
set -euo pipefail

if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh formel|bewerte|verify SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
root=$QUOTARO_ROOT
build=$QUOTARO_FUZZ_BUILD
if [ ! -d "$root/fuzz/corpus/$target" ]; then
  echo "scripts/fuzz.sh: no fuzz target '$target' (formel, bewerte, verify)" >&2
  exit 2
fi

quotaro_install_missing
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUOTARO_FUZZ=ON -DQUOTARO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "fuzz_$target"

work=$build/fuzz/campaign/$target
mkdir -p "$work" "$build/fuzz/findings" "$build/fuzz/logs"
log=$build/fuzz/logs/$target-$(date -u +%Y%m%dT%H%M%S).log
echo "Fuzzing $target for $seconds s; log: $log"
# Inputs up to 256 KiB, so that nesting deep enough to exhaust a stack can be
# reached; the formula target mutates with the language's own words.
dict=()
[ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
set +e
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$root/tests/lsan.supp \
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
  -max_len=262144 "${dict[@]}" -print_final_stats=1 -artifact_prefix="$build/fuzz/findings/$target-" \
  "$work" "$root/fuzz/corpus/$target" 2>&1 | tee "$log" | grep -E '^(#[0-9]+ +(INITED|DONE)|==[0-9]+==|stat::|Done)'
status=${PIPESTATUS[0]}
# libFuzzer's status decides: 0 when the time ran out without a finding.
exit "$status"
