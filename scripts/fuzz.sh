#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ (configured once, incremental,
# ccache when present) and runs each target for a bounded time on its seed
# corpus. Any crash, leak, sanitizer report, slow input or memory blow-up
# fails the run; the input that caused it is kept in build-fuzz/fuzz-falhas/.
#
#   VEX_FUZZ_SEGUNDOS   time per target (default 60)
#   VEX_FUZZ_MEMORIA_MB memory limit per target (default 2048)
#   VEX_FUZZ_ALVOS      targets to run, space-separated (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

segundos=${VEX_FUZZ_SEGUNDOS:-60}
memoria=${VEX_FUZZ_MEMORIA_MB:-2048}
build=build-fuzz

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEX_FUZZ=ON >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target fuzz

# Every tests/fuzz/<alvo>.cpp is a target and must come with a seed corpus.
alvos=()
for fonte in tests/fuzz/*.cpp; do
  alvos+=("$(basename "$fonte" .cpp)")
done
if [ -n "${VEX_FUZZ_ALVOS:-}" ]; then
  read -r -a alvos <<<"$VEX_FUZZ_ALVOS"
fi
for alvo in "${alvos[@]}"; do
  if [ ! -x "$build/bin/$alvo" ]; then
    echo "fuzz: $alvo was not built (missing from tests/fuzz/CMakeLists.txt?)" >&2
    exit 1
  fi
  if [ -z "$(ls -A "tests/fuzz/corpus/$alvo" 2>/dev/null)" ]; then
    echo "fuzz: $alvo has no seed corpus in tests/fuzz/corpus/$alvo" >&2
    exit 1
  fi
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:symbolize=1
logs=$build/fuzz-logs
rm -rf "$logs"
mkdir -p "$logs"

# One target: new inputs go to a work corpus kept in the build folder (the
# seeds in the tree stay untouched); a failing input goes to fuzz-falhas/.
roda() {
  local alvo=$1
  local trabalho=$build/fuzz-corpus/$alvo
  local falhas=$build/fuzz-falhas/$alvo/
  mkdir -p "$trabalho" "$falhas"
  local rc=0
  "$build/bin/$alvo" -max_total_time="$segundos" -rss_limit_mb="$memoria" -timeout=30 \
    -artifact_prefix="$falhas" -print_final_stats=1 "$trabalho" "tests/fuzz/corpus/$alvo" \
    >"$logs/$alvo.log" 2>&1 || rc=$?
  echo "$rc" >"$logs/$alvo.rc"
}

# As many targets at a time as there are cores.
for alvo in "${alvos[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
    wait -n || true
  done
  roda "$alvo" &
done
wait

falhou=0
for alvo in "${alvos[@]}"; do
  rc=$(cat "$logs/$alvo.rc")
  execucoes=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$alvo.log")
  if [ "$rc" -eq 0 ]; then
    echo "fuzz: $alvo passed (${execucoes:-?} runs in ${segundos} s)"
  else
    falhou=1
    echo "fuzz: $alvo FAILED (exit $rc); log $logs/$alvo.log, input in $build/fuzz-falhas/$alvo/" >&2
    tail -n 80 "$logs/$alvo.log" >&2
  fi
done
exit "$falhou"
