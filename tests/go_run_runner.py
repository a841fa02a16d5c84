#!/usr/bin/env python3
"""Go-mode run cases: compile each X.go of a directory with `kivc --go`, run
the assembly on SPIM and compare, byte for byte, its standard output with
X.out and, when X.err exists ("exit N" and a first line of standard error,
as a panic writes), its exit code and the first line of its standard error;
without X.err the run must end with exit code 0. The expected files come
from Go itself (tests/go_run/gen_expected.sh).

Usage: go_run_runner.py KIVC DIR [KIVC_OPTION ...]"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

from run_runner import spim_output


def run_case(kivc, src_dir, name, work, extra):
    d = os.path.join(work, name)
    os.mkdir(d)
    shutil.copy(os.path.join(src_dir, name + ".go"), d)
    p = subprocess.run([kivc, "--go"] + extra + [name + ".go"], cwd=d, stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=120)
    if p.returncode != 0:
        return "kivc exited with %d:\n%s" % (p.returncode, p.stderr.decode(errors="replace"))
    try:
        s = subprocess.run(["spim", "-ldata", "200000000", "-file", name + ".s"], cwd=d,
                           stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    except subprocess.TimeoutExpired:
        return "spim timed out"
    out = spim_output(s.stdout)
    with open(os.path.join(src_dir, name + ".out"), "rb") as f:
        expected = f.read()
    if out != expected:
        return "output:\n%r\nexpected:\n%r" % (s.stdout if out is None else out, expected)
    err_file = os.path.join(src_dir, name + ".err")
    want_code, want_line = 0, None
    if os.path.exists(err_file):
        with open(err_file, "rb") as f:
            lines = f.read().split(b"\n")
        want_code = int(lines[0].split()[1])
        want_line = lines[1] if len(lines) > 1 else b""
    if s.returncode != want_code:
        return "exit code %d, expected %d (stderr %r)" % (s.returncode, want_code, s.stderr[:200])
    if want_line is not None:
        got = s.stderr.split(b"\n")[0]
        if got != want_line:
            return "first line of stderr %r, expected %r" % (got, want_line)
    return None


def main():
    kivc, src_dir, extra = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    names = sorted(f[:-3] for f in os.listdir(src_dir) if f.endswith(".go"))
    with tempfile.TemporaryDirectory() as work:
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            results = list(pool.map(lambda n: (n, run_case(kivc, src_dir, n, work, extra)), names))
    failed = 0
    for name, problem in results:
        if problem:
            failed += 1
            print("FAIL %s: %s" % (name, problem))
    print("%d passed, %d failed" % (len(names) - failed, failed))
    sys.exit(1 if failed or not names else 0)


if __name__ == "__main__":
    main()
