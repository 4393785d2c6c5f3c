#!/usr/bin/env bash
# Builds the benchmarks in release mode (build dir build-bench, or BENCH_BUILD_DIR) and prints the table
# of the user paths: BaseUI beside plain Qt, median wall time and, where valgrind is installed, the
# instructions of one run under callgrind, with the ratio of each. Arguments go to bench_paths
# (e.g. --only page7, --runs 50 for half the runs). Without arguments the other benchmarks of bench/
# (search, tree, ...) run afterwards and print their own figures, and phone-sim's memory after its
# tour (alone: --only tour-rss).
set -euo pipefail
SRC_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BENCH_BUILD_DIR:-$SRC_DIR/build-bench}
cmake -S "$SRC_DIR" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBASEUI_BUILD_TESTS=OFF \
  ${BASEUI_QT_MAJOR:+-DBASEUI_QT_MAJOR="$BASEUI_QT_MAJOR"} >/dev/null
OTHERS=()
for src in "$SRC_DIR"/bench/bench_*.cpp; do
  name=$(basename "$src" .cpp)
  [ "$name" = bench_paths ] || OTHERS+=("$name")
done
TARGETS=(bench_paths)
[ $# -eq 0 ] && TARGETS+=("${OTHERS[@]}")
cmake --build "$BUILD" --parallel "${JOBS:-$(nproc)}" --target "${TARGETS[@]}" startup_base startup_plain >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

"$BUILD/bench/bench_paths" "$@" >"$OUT/time.txt" 2>"$OUT/time.log"

if command -v valgrind >/dev/null; then
  # Collected only between the toggles around each run; one dump a run, named case|side|run.
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$OUT/cg.out" \
    "$BUILD/bench/bench_paths" "$@" >/dev/null 2>"$OUT/cg.log" || true
  for f in "$OUT"/cg.out.*; do
    [ -e "$f" ] || continue
    awk '/^desc: Trigger: Client Request: /{sub(/^desc: Trigger: Client Request: /,""); name=$0}
         /^(summary|totals): /{ir=$2} END{if (name != "") print name, ir}' "$f"
  done | awk '{split($1, k, "|"); key = k[1] "\t" k[2]; sum[key] += $2; n[key]++}
              END{for (key in sum) printf "INSN\t%s\t%.0f\n", key, sum[key] / n[key]}' >"$OUT/insn.txt"
  # Start-up: each side a process of its own, counted whole (the loading of its libraries
  # included), and the library's phases one by one.
  for side in b p; do
    [ $# -eq 0 ] || [[ "$*" == *startup* ]] || break
    prog=startup_base
    [ $side = p ] && prog=startup_plain
    valgrind --tool=callgrind --callgrind-out-file="$OUT/st-$side.out" "$BUILD/bench/$prog" >/dev/null 2>"$OUT/st-$side.log" || true
    total=0
    for f in "$OUT"/st-$side.out*; do
      [ -e "$f" ] || continue
      ir=$(awk '/^(summary|totals): /{ir=$2} END{print ir + 0}' "$f")
      total=$((total + ir))
      name=$(awk '/^desc: Trigger: Client Request: phase\|/{sub(/^desc: Trigger: Client Request: phase\|/,""); print}' "$f")
      [ $side = b ] && [ -n "$name" ] && printf 'PHASE\t%s\t%s\n' "$name" "$ir" >>"$OUT/phases.txt"
    done
    printf 'INSN\tstartup\t%s\t%s\n' $side $total >>"$OUT/insn.txt"
  done
else
  : >"$OUT/insn.txt"
fi

awk -F'\t' '
  function fmt(us) { return us >= 1000 ? sprintf("%.2f ms", us / 1000) : sprintf("%.1f us", us) }
  function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
  # What each path is comes from bench_paths (LABEL lines); the case name otherwise.
  function label(c) { return (c in lab) ? lab[c] : c }
  $1 == "LABEL" { lab[$2] = $3; next }
  $1 == "PEER" { if (!($2 in peer)) { peer[$2] = $3; porder[++np] = $2 }; next }
  $1 == "TIME" || $1 == "HEAP" || $1 == "INSN" {
    if (!($2 in seen)) { seen[$2] = 1; order[++n] = $2 }
    v[$1, $2, $3] = $4
  }
  END {
    printf "| path | BaseUI | plain Qt | ratio (time) | BaseUI instr. | plain Qt instr. | ratio (instr.) |\n"
    printf "|---|---|---|---|---|---|---|\n"
    for (i = 1; i <= n; ++i) {
      c = order[i]
      if (("HEAP", c, "b") in v) {
        printf "| %s | %.2f KB | %.2f KB | %s | - | - | - |\n", label(c), v["HEAP", c, "b"] / 1024, v["HEAP", c, "p"] / 1024, ratio(v["HEAP", c, "b"], v["HEAP", c, "p"])
        continue
      }
      if (!(("TIME", c, "b") in v)) continue
      ib = v["INSN", c, "b"]; ip = v["INSN", c, "p"]
      printf "| %s | %s | %s | %s | %s | %s | %s |\n", label(c), fmt(v["TIME", c, "b"]), fmt(v["TIME", c, "p"]),
             ratio(v["TIME", c, "b"], v["TIME", c, "p"]), ib == "" ? "-" : ib, ip == "" ? "-" : ip, ratio(ib, ip)
    }
    if (np > 0) {
      printf "\nThe plain-Qt peers:\n\n"
      for (i = 1; i <= np; ++i) printf "- %s: %s\n", porder[i], peer[porder[i]]
    }
  }' "$OUT/time.txt" "$OUT/insn.txt"

if [ -s "$OUT/phases.txt" ]; then
  printf '\nStart-up of the library by phases (callgrind instructions of startup_base):\n\n'
  awk -F'\t' '{printf "- %s: %s\n", $2, $3}' "$OUT/phases.txt"
fi

if [ $# -eq 0 ] && command -v valgrind >/dev/null; then
  # The search per key in instructions of all threads (the worker's too), beside the sorted-prefix
  # completer, from blocks of keys dumped by bench_search.
  valgrind --tool=callgrind --callgrind-out-file="$OUT/sk.out" "$BUILD/bench/bench_search" >/dev/null 2>"$OUT/sk.log" || true
  # Per key: the median of the blocks (a block that late work of the directory fell into, at
  # valgrind's pace, is left out).
  for f in "$OUT"/sk.out.*; do
    [ -e "$f" ] || continue
    awk '/^desc: Trigger: Client Request: key\|/{sub(/^desc: Trigger: Client Request: /,""); name=$0}
         /^(summary|totals): /{ir=$2} END{if (name != "") print name, ir}' "$f"
  done | sort -t' ' -k2,2n | awk '{split($1, k, "|"); key = k[2] "\t" k[3]; v[key, ++n[key]] = $2 / k[4]}
              END{for (key in n) printf "%s\t%.0f\n", key, v[key, int((n[key] + 1) / 2)]}' | sort -n >"$OUT/sk.txt"
  if [ -s "$OUT/sk.txt" ]; then
    printf '\nSearch per key, callgrind instructions of all threads (bench_search):\n\n'
    printf '| contacts | search table, digit keys | search table, letter keys | sorted-prefix QCompleter, letter keys | ratio digits / letters |\n|---|---|---|---|---|\n'
    awk -F'\t' '{v[$1, $2] = $3; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
      END { for (i = 1; i <= n; ++i) { c = order[i]; p = v[c, "prefix-completer"];
        printf "| %s | %.2f M | %.2f M | %.2f M | %.2f / %.2f |\n", c, v[c, "table-digits"] / 1e6, v[c, "table-letters"] / 1e6, p / 1e6,
               (p > 0 ? v[c, "table-digits"] / p : 0), (p > 0 ? v[c, "table-letters"] / p : 0) } }' "$OUT/sk.txt"
  fi
fi

if [ $# -eq 0 ] || [[ "$*" == *tour-rss* ]]; then
  # phone-sim's memory after its built-in tour, sampled from /proc until it ends: the last sample,
  # split into what is its own (anonymous: heap, pictures, fonts) and the mapped pages of its files
  # (the libraries).
  cmake --build "$BUILD" --parallel "${JOBS:-$(nproc)}" --target phone-sim >/dev/null
  "$BUILD/sim/phone-sim" --tour >/dev/null 2>&1 &
  pid=$!
  last=""
  while kill -0 "$pid" 2>/dev/null; do
    now=$(grep -E '^(VmRSS|RssAnon|RssFile):' "/proc/$pid/status" 2>/dev/null | awk '{printf "%s %s ", $1, $2}' || true)
    [ -n "$now" ] && last=$now
    sleep 0.02
  done
  wait "$pid" || true
  printf '\nphone-sim after the tour (kB, the last sample): %s\n' "$last"
fi

if [ $# -eq 0 ]; then
  for name in "${OTHERS[@]}"; do
    printf '\n### %s\n\n```\n' "$name"
    "$BUILD/bench/$name" 2>/dev/null || echo "($name failed)"
    printf '```\n'
  done
fi
