#!/usr/bin/env python3
"""Assembly cases: compile each X.go of a directory with kivc (and the
options given after the directory) and compare the assembly it writes, byte
for byte, with X.s.

Usage: asm_runner.py KIVC DIR [KIVC_OPTION ...]"""
import os
import shutil
import subprocess
import sys
import tempfile


def check(kivc, src_dir, name, work, extra):
    shutil.copy(os.path.join(src_dir, name + ".go"), work)
    p = subprocess.run([kivc] + extra + [name + ".go"], cwd=work, stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=60)
    if p.returncode != 0:
        return "kivc exited with %d:\n%s" % (p.returncode, p.stderr.decode(errors="replace"))
    with open(os.path.join(work, name + ".s"), "rb") as f:
        got = f.read().decode(errors="replace").splitlines()
    with open(os.path.join(src_dir, name + ".s"), "rb") as f:
        want = f.read().decode(errors="replace").splitlines()
    for k, (g, w) in enumerate(zip(got, want)):
        if g != w:
            return "line %d: got %r, expected %r" % (k + 1, g, w)
    if len(got) != len(want):
        return "got %d lines, expected %d" % (len(got), len(want))
    return None


def main():
    kivc, src_dir, extra = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    names = sorted(f[:-3] for f in os.listdir(src_dir) if f.endswith(".go"))
    failed = 0
    for name in names:
        with tempfile.TemporaryDirectory() as work:
            problem = check(kivc, src_dir, name, work, extra)
        if problem:
            failed += 1
            print("FAIL %s: %s" % (name, problem))
    print("%d passed, %d failed" % (len(names) - failed, failed))
    sys.exit(1 if failed or not names else 0)


if __name__ == "__main__":
    main()
