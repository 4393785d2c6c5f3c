#!/usr/bin/env bash
# The system calls of one run of a directory path of bench_paths, BaseUI beside plain Qt: strace
# logs the case's runs (each between two marks the bench makes with BENCH_SYSCALL_MARKS=1) and
# this prints the calls per run, by name, for each side.
#   tools/bench-syscalls.sh dir-turn-100k [--runs PERCENT]
# Uses the release build of tools/run-bench.sh (build-bench, or BENCH_BUILD_DIR).
set -euo pipefail
SRC_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BENCH_BUILD_DIR:-$SRC_DIR/build-bench}
[ $# -ge 1 ] || { echo "usage: $0 CASE [--runs PERCENT]" >&2; exit 2; }
CASE=$1
shift
command -v strace >/dev/null || { echo "strace is not installed" >&2; exit 1; }
cmake -S "$SRC_DIR" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBASEUI_BUILD_TESTS=OFF \
  ${BASEUI_QT_MAJOR:+-DBASEUI_QT_MAJOR="$BASEUI_QT_MAJOR"} >/dev/null
cmake --build "$BUILD" --parallel "${JOBS:-$(nproc)}" --target bench_paths >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
LOG=$(mktemp)
trap 'rm -f "$LOG"' EXIT
BENCH_SYSCALL_MARKS=1 strace -f -qq -o "$LOG" "$BUILD/bench/bench_paths" --only "$CASE" "$@" >/dev/null 2>&1 || true
# A line is "PID name(args) = result" (or an unfinished / resumed half of one, counted once).
awk -v c="$CASE" '
  /bench-mark:/ {
    if (match($0, /bench-mark:[^:]+:[bp]:(begin|end)/)) {
      split(substr($0, RSTART, RLENGTH), m, ":")
      if (m[4] == "begin") { side = m[3]; runs[side]++ } else side = ""
    }
    next
  }
  side != "" && !/resumed>/ {
    name = $2; sub(/\(.*/, "", name)
    if (name == "") next
    if (name == "write" && $0 ~ /"\\1\\0\\0\\0\\0\\0\\0\\0", 8\)/) name = "write (event loop wake-up)"
    n[side, name]++; total[side]++; names[name] = 1
  }
  END {
    printf "System calls per run of %s (strace; %d BaseUI runs, %d plain Qt runs):\n\n", c, runs["b"], runs["p"]
    printf "| call | BaseUI | plain Qt |\n|---|---|---|\n"
    cmd = "sort -t\"|\" -k3,3nr -k4,4nr"
    for (k in names) printf "| %s | %.1f | %.1f |\n", k, runs["b"] ? n["b", k] / runs["b"] : 0, runs["p"] ? n["p", k] / runs["p"] : 0 | cmd
    close(cmd)
    printf "| all | %.1f | %.1f |\n", runs["b"] ? total["b"] / runs["b"] : 0, runs["p"] ? total["p"] / runs["p"] : 0
  }' "$LOG"
