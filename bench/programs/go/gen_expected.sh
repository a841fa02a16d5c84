#!/bin/sh
# Regenerates X.out for every Go-mode benchmark program here: the output of
# Go itself with 32-bit int (GOARCH=386, run under qemu-i386 where 386
# binaries do not run natively).
set -e
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for f in *.go; do
  GOARCH=386 go build -o "$tmp/p" "$f"
  if "$tmp/p" >/dev/null 2>&1; then
    "$tmp/p" > "${f%.go}.out"
  else
    GODEBUG=asyncpreemptoff=1 qemu-i386 "$tmp/p" > "${f%.go}.out"
  fi
done
