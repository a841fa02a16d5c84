#!/usr/bin/env bash
# tests/go_run/*/X.go -> X.out, the exact standard output of the program
# built by Go for GOARCH=386 (int of 32 bits) and run under qemu-i386; and,
# when it ends with a non-zero exit code, X.err: "exit N" and the first line
# of its standard error (a panic's first line).
# Needs go and qemu-user (apt-get install qemu-user). Go's runtime needs
# asynchronous preemption off under qemu. A nil dereference's line comes
# from a native build (qemu does not pass the fault to Go's runtime).
# Usage: tests/go_run/gen_expected.sh [X.go ...]   (default: every case)
set -uo pipefail
cd "$(dirname "$0")/../.."
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(tests/go_run/*/*.go)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for f in "${files[@]}"; do
  base="${f%.go}"
  if ! GOARCH=386 go build -o "$work/prog" "$f"; then
    echo "go build failed on $f" >&2
    status=1
    continue
  fi
  GODEBUG=asyncpreemptoff=1 qemu-i386 "$work/prog" > "$base.out" 2> "$work/err" </dev/null
  code=$?
  rm -f "$base.err"
  if [ "$code" -ne 0 ]; then
    first=$(head -n 1 "$work/err")
    # qemu does not give Go's runtime the fault of a nil dereference (it
    # ends in a "fatal" line of its own): the
    # native build's first line says what Go says there
    if [[ "$first" == fatal* ]]; then
      go build -o "$work/native" "$f" && "$work/native" > /dev/null 2> "$work/err" </dev/null
      first=$(head -n 1 "$work/err")
    fi
    { echo "exit $code"; echo "$first"; } > "$base.err"
  fi
done
exit $status
