#!/usr/bin/env bash
# Builds Kvadrelon in Release with the benchmarks (build folder build-bench)
# and measures: the Google Benchmark suite, the Qt window's start and its
# response to "Proračun" and to choosing a layout (on Qt's offscreen
# platform), a CSV batch of 1,000 positions with their reports through
# kvadrelon-cli, the peak memory of batches of 100 and 10,000 positions, and
# a batch of 16,000 positions under one title with their reports.
#   scripts/bench.sh            everything
#   scripts/bench.sh --brzo     a shorter benchmark time per case
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test

min_time=0.5
[ "${1:-}" = --brzo ] && min_time=0.1

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKV_BENCH=ON -DKV_TESTS=OFF -DKV_GUI=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target kvadrelon_bench kvadrelon_bench_gui kvadrelon-cli

radna=$(mktemp -d)
trap 'rm -rf "$radna"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$radna/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "== Machine"
echo "cores: $(nproc)"
lscpu | sed -n 's/^Model name:[[:space:]]*/cpu: /p'

echo "== Benchmarks"
build-bench/bench/kvadrelon_bench --benchmark_min_time="$min_time"

echo "== Window (Qt, $QT_QPA_PLATFORM)"
for i in 1 2 3 4 5; do
  /usr/bin/time -f "  whole process %e s" build-bench/bench/kvadrelon_bench_gui --start 2>&1
done
build-bench/bench/kvadrelon_bench_gui --benchmark_min_time="$min_time"

# A batch file of N positions (all titled T when given): beams and the three slab kinds, every
# concrete class, moments from light to doubly reinforced, both signs of NEd.
pozicije() {
  awk -v n="$1" -v naslov="${2:-}" 'BEGIN {
    split("C12/15 C16/20 C20/25 C25/30 C30/37 C35/45 C40/50 C45/55 C50/60 C55/67 C60/75 C70/85 C80/95 C90/105", klase, " ")
    print "naslov;element;beton;celik;alfa-cc;b;h;d1;med;ned;ved;nagib;udio"
    for (i = 1; i <= n; i++) {
      ime = (naslov != "") ? naslov : "Pozicija " i
      e = i % 4; k = klase[i % 14 + 1]
      if (e == 0) { b = 25 + i % 30; h = 40 + i % 50; d1 = 4 + i % 3; med = 30 + (i * 37) % 500; ved = (i * 13) % 400 }
      else { b = 100; h = 15 + i % 20; d1 = 2.5 + (i % 3) * 0.5; med = 5 + (i * 7) % 90; ved = (i * 3) % 120 }
      ned = (i % 3 == 0) ? -((i * 11) % 800) : ((i % 3 == 1) ? 0 : (i * 5) % 150)
      printf "%s;%d;%s;B500B;1,00;%s;%s;%s;%s;%s;%s;90;50\n", ime, e, k, b, h, d1, med, ned, ved
    }
  }'
}

cli=build-bench/cli/kvadrelon-cli
mjeri() {  # mjeri N [--izvjestaji [TITLE]]: elapsed seconds and peak memory of one batch
  local n=$1; shift
  pozicije "$n" "${2:-}" > "$radna/p$n.csv"
  rm -rf "$radna/izv"; mkdir -p "$radna/izv"
  local dodatno=()
  [ "${1:-}" = --izvjestaji ] && dodatno=(--izvjestaji "$radna/izv" --datum 15.12.2026)
  /usr/bin/time -f "%e %M" -o "$radna/vrijeme" \
    "$cli" --csv "$radna/p$n.csv" "${dodatno[@]}" --decimalni-znak , > "$radna/izlaz.csv" 2>"$radna/greske" || true
  # GNU time puts a line of its own before the figures when the batch
  # reports a rejected row (exit status 2).
  read -r s kb < <(tail -n 1 "$radna/vrijeme")
  local redova=$(grep -c '^[0-9][0-9]*;' "$radna/izlaz.csv" || true)
  local izvjestaja=$(find "$radna/izv" -name '*.rtf' | wc -l)
  printf '%6d positions%s%s: %6.2f s, peak RSS %6d KB, %d rows, %d reports\n' \
    "$n" "${1:+ with reports}" "${2:+ under one title}" "$s" "$kb" "$redova" "$izvjestaja"
}

echo "== Command-line batches"
mjeri 1000
mjeri 1000 --izvjestaji
echo "== Peak memory as the batch grows"
mjeri 100
mjeri 10000
mjeri 100 --izvjestaji
mjeri 10000 --izvjestaji
echo "== One title repeated: the reports get _1, _2, ... in linear time"
mjeri 16000 --izvjestaji "Greda"
mjeri 16000 --izvjestaji
