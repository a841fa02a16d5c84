#!/usr/bin/env bash
# tests/fuzz/run_fuzz.sh [SECONDS] [JOBS]
#
# Builds the libFuzzer target (clang, ASan + UBSan) in $KIVC_FUZZ_BUILD
# (default /tmp/build-fuzz), seeds a corpus with every test program (the Go
# mode's run cases and checker cases among them) and regression input, and
# fuzzes the whole pipeline, the default mode's and Go mode's, for SECONDS
# (default 60) with JOBS parallel processes (default 1). The corpus grows in
# $KIVC_FUZZ_DIR/corpus (default /tmp/kivc-fuzz) across runs. Prints the
# executions and coverage reached; exits 1 when an input crashed, leaked,
# hung or ran out of memory (it is then in $KIVC_FUZZ_DIR/artifacts).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
secs="${1:-60}"
jobs="${2:-1}"
build="${KIVC_FUZZ_BUILD:-/tmp/build-fuzz}"
work="${KIVC_FUZZ_DIR:-/tmp/kivc-fuzz}"

mkdir -p "$build"
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DCMAKE_CXX_COMPILER=clang++ -DKIVC_FUZZ=ON -DBUILD_TESTING=OFF &&
       cmake --build "$build" --target fuzz_pipeline; } >"$build/fuzz-build.log" 2>&1; then
  tail -n 40 "$build/fuzz-build.log"
  echo "fuzz: the fuzz target does not build with clang++ (log: $build/fuzz-build.log)" >&2
  exit 1
fi
fuzzer="$build/tests/fuzz/fuzz_pipeline"

mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts" "$work/logs"
rm -f "$work"/logs/*
# Seeds: the test programs and the regression inputs, named by content.
find "$root/tests" "$root/examples" -type f \( -name '*.go' -o -path '*/fuzz/regressions/*' \) -print0 |
  while IFS= read -r -d '' f; do
    cp "$f" "$work/seeds/$(sha1sum "$f" | cut -c1-40)"
  done
# the Go-mode checker and parser cases, one seed each,
python3 - "$root/tests/go" "$work/seeds" <<'PY'
import os, sys
for name in ("types.txt", "invalid.txt"):
    with open(os.path.join(sys.argv[1], name), "rb") as f:
        text = f.read()
    for k, case in enumerate(text.split(b"\n=== ")[1:]):
        with open(os.path.join(sys.argv[2], "go_%s_%d" % (name[:-4], k)), "wb") as out:
            out.write(case.partition(b"\n")[2])
PY
# small programs of every shape of the benchmark's generator,
python3 - "$root/bench" "$work/seeds" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import kivgen
for shape, units in (("many", 3), ("huge", 20), ("lits", 1), ("deep", 30)):
    with open(f"{sys.argv[2]}/gen_{shape}", "w") as f:
        f.write(kivgen.generate(shape, units)[0])
with open(f"{sys.argv[2]}/gen_longstr", "w") as f:
    f.write(kivgen.gen_longstr(3, 200)[0])
PY
# and 50 random well-typed programs of each differential tester (the
# default mode's and Go mode's: slices, arrays, maps among them).
for seed in $(seq 1 50); do
  python3 "$root/tests/difftest/gen.py" "$seed" >"$work/seeds/difftest_$seed" 2>/dev/null || rm -f "$work/seeds/difftest_$seed"
  python3 "$root/tests/go_difftest/gen.py" "$seed" >"$work/seeds/go_difftest_$seed" 2>/dev/null || rm -f "$work/seeds/go_difftest_$seed"
done
before=$(ls "$work/artifacts" | wc -l)

# A unit is slow (an artifact, a failure here) only past the hang timeout:
# on a loaded machine a normal unit may take seconds of wall time.
opts=(-max_total_time="$secs" -dict="$root/tests/fuzz/kivc.dict" -timeout=20 -report_slow_units=20
  -rss_limit_mb=4096 -max_len=16384 -print_final_stats=1
  -artifact_prefix="$work/artifacts/")
cd "$work/logs"
if [ "$jobs" -gt 1 ]; then
  "$fuzzer" "${opts[@]}" -jobs="$jobs" -workers="$jobs" "$work/corpus" "$work/seeds" \
    >"$work/logs/main.log" 2>&1 || true
else
  "$fuzzer" "${opts[@]}" "$work/corpus" "$work/seeds" >"$work/logs/fuzz-0.log" 2>&1 || true
fi

# Summary: executions summed over the jobs, the best coverage reached.
execs=$(cat "$work"/logs/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
  awk '{s += $1} END {print s + 0}')
cov=$(cat "$work"/logs/fuzz-*.log | grep -o 'cov: [0-9]*' | awk '{if ($2 > m) m = $2} END {print m + 0}')
ft=$(cat "$work"/logs/fuzz-*.log | grep -o 'ft: [0-9]*' | awk '{if ($2 > m) m = $2} END {print m + 0}')
echo "fuzz: $jobs job(s) x ${secs}s, $execs executions, coverage $cov edges, $ft features," \
  "corpus $(ls "$work/corpus" | wc -l) inputs"
after=$(ls "$work/artifacts" | wc -l)
if [ "$after" -gt "$before" ]; then
  echo "fuzz: $((after - before)) new failing input(s) in $work/artifacts:"
  ls -t "$work/artifacts" | head -n $((after - before))
  grep -h -A30 -E '^==[0-9]+==ERROR|^fuzz_pipeline:|SUMMARY' "$work"/logs/fuzz-*.log | head -80
  exit 1
fi
