#!/bin/sh
# Regenerates X.out, the output of `go run X.go`, for every program here.
set -e
cd "$(dirname "$0")"
for f in *.go; do
  go run "$f" > "${f%.go}.out"
done
