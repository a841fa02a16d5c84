#!/usr/bin/env bash
# Regenerates the expected outputs of the run cases with Go itself:
# tests/run/*/X.go and examples/X.go -> X.out, the exact standard output of
# `go run X.go`.
# Usage: tests/gen_expected.sh [X.go ...]   (default: every run case)
set -euo pipefail
files=()
for f in "$@"; do
  files+=("$(realpath "$f")")
done
cd "$(dirname "$0")/.."
[ ${#files[@]} -gt 0 ] || files=(tests/run/*/*.go examples/*.go)
for f in "${files[@]}"; do
  if ! go run "$f" > "${f%.go}.out"; then
    echo "go run failed on $f" >&2
    exit 1
  fi
done
echo "regenerated ${#files[@]} expected outputs"
