#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (build folder build-fuzz) and runs each for a
# bounded time, starting from the seed inputs in fuzz/corpus/<target>/.
#   scripts/fuzz.sh            about a minute per target
#   scripts/fuzz.sh --kratko   about five seconds per target (the test script)
#   scripts/fuzz.sh [--kratko] TARGET...   only the named targets
# A crash, a broken check, a leak or an input slower than ten seconds stops
# the run; the input that did it is left in build-fuzz/nalazi/<target>/ and
# can be replayed with: build-fuzz/fuzz/<target> <input>
set -euo pipefail
cd "$(dirname "$0")/.."

trajanje=60
if [ "${1:-}" = --kratko ]; then
  trajanje=5
  shift
fi
ciljevi=("$@")
[ ${#ciljevi[@]} -gt 0 ] || ciljevi=(fuzz_citanje fuzz_obicni_tekst fuzz_skica_tekst fuzz_rtf_tekst fuzz_wmf fuzz_proracun fuzz_csv)

CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON -DKV_TESTS=OFF -DKV_GUI=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${ciljevi[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
neuspjelo=()
for cilj in "${ciljevi[@]}"; do
  korpus=build-fuzz/korpus/$cilj
  nalazi=build-fuzz/nalazi/$cilj
  mkdir -p "$korpus" "$nalazi"
  opcije=(-max_total_time="$trajanje" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix="$nalazi/")
  [ "$trajanje" -le 5 ] && opcije+=(-seed=1)
  [ -f "fuzz/$cilj.dict" ] && opcije+=(-dict="fuzz/$cilj.dict")
  [ "$cilj" = fuzz_proracun ] && opcije+=(-max_len=300)
  echo "== $cilj (${trajanje} s)"
  if build-fuzz/fuzz/"$cilj" "${opcije[@]}" "$korpus" "fuzz/corpus/$cilj" >"build-fuzz/$cilj.log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^#[0-9]+[[:space:]]+DONE' "build-fuzz/$cilj.log" | tail -2 || true
  else
    neuspjelo+=("$cilj")
    grep -E 'PROVJERA|ERROR|SUMMARY|runtime error|Test unit written' "build-fuzz/$cilj.log" | head -20 || true
    echo "   full log: build-fuzz/$cilj.log"
  fi
done

if [ ${#neuspjelo[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${neuspjelo[*]}" >&2
  exit 1
fi
echo "Fuzzing: no faults found."
