#!/usr/bin/env python3
"""Diagnostic cases: compile each X.go of a directory and compare the exit
code and the exact standard error with X.expected.

X.expected: first line "exit N", then the exact standard error.
X.args (optional): the command-line arguments, with FILE standing for the
copy of X.go (default: FILE alone).
A run that fails, or stops early with --parse-only or --type-only, must not
write an .s file."""
import os
import shutil
import subprocess
import sys
import tempfile


def run_case(kivc, src_dir, name, work):
    go = os.path.join(src_dir, name + ".go")
    with open(os.path.join(src_dir, name + ".expected"), "rb") as f:
        first, _, expected_err = f.read().partition(b"\n")
    expected_code = int(first.decode().split()[1])
    args = ["FILE"]
    args_file = os.path.join(src_dir, name + ".args")
    if os.path.exists(args_file):
        with open(args_file) as f:
            args = f.read().split()
    shutil.copy(go, os.path.join(work, name + ".go"))
    argv = [kivc] + [name + ".go" if a == "FILE" else a for a in args]
    p = subprocess.run(argv, cwd=work, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    problems = []
    if p.returncode != expected_code:
        problems.append("exit code %d, expected %d" % (p.returncode, expected_code))
    if p.stderr != expected_err:
        problems.append("stderr:\n%s\nexpected:\n%s" % (p.stderr.decode(errors="replace"),
                                                       expected_err.decode(errors="replace")))
    stops_early = p.returncode != 0 or "--parse-only" in args or "--type-only" in args
    if stops_early and os.path.exists(os.path.join(work, name + ".s")):
        problems.append("an .s file was written")
    return problems


def main():
    kivc, src_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    names = sorted(f[:-3] for f in os.listdir(src_dir) if f.endswith(".go"))
    passed = failed = 0
    with tempfile.TemporaryDirectory() as work:
        for name in names:
            problems = run_case(kivc, src_dir, name, work)
            if problems:
                failed += 1
                print("FAIL %s: %s" % (name, "\n".join(problems)))
            else:
                passed += 1
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed or not names else 0)


if __name__ == "__main__":
    main()
