#!/usr/bin/env python3
"""Run cases: compile each X.go of a directory with kivc, run the assembly on
SPIM and compare the program's output, byte for byte, with X.out (the output
of `go run X.go`, made by tests/gen_expected.sh).

X.args (optional): extra kivc options placed before the file name.

Usage: run_runner.py KIVC DIR [KIVC_OPTION ...] -- the options (say -O) are
given to kivc for every case, before those of X.args."""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile


def spim_output(stdout):
    """The program's output: what follows SPIM's banner, whose last line
    starts with "Loaded: "."""
    marker = stdout.find(b"Loaded: ")
    if marker < 0:
        return None
    nl = stdout.find(b"\n", marker)
    return stdout[nl + 1:] if nl >= 0 else b""


def run_case(kivc, src_dir, name, work, extra):
    d = os.path.join(work, name)
    os.mkdir(d)
    shutil.copy(os.path.join(src_dir, name + ".go"), d)
    args = list(extra)
    args_file = os.path.join(src_dir, name + ".args")
    if os.path.exists(args_file):
        with open(args_file) as f:
            args += f.read().split()
    p = subprocess.run([kivc] + args + [name + ".go"], cwd=d, stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=120)
    if p.returncode != 0:
        return "kivc exited with %d:\n%s" % (p.returncode, p.stderr.decode(errors="replace"))
    try:
        s = subprocess.run(["spim", "-ldata", "200000000", "-file", name + ".s"], cwd=d,
                           stdin=subprocess.DEVNULL, capture_output=True, timeout=30)
    except subprocess.TimeoutExpired:
        return "spim timed out"
    out = spim_output(s.stdout)
    with open(os.path.join(src_dir, name + ".out"), "rb") as f:
        expected = f.read()
    if out != expected:
        return "output:\n%r\nexpected:\n%r" % (s.stdout if out is None else out, expected)
    return None


def main():
    kivc, src_dir, extra = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    names = sorted(f[:-3] for f in os.listdir(src_dir) if f.endswith(".go"))
    passed = failed = 0
    with tempfile.TemporaryDirectory() as work:
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            results = list(pool.map(lambda n: (n, run_case(kivc, src_dir, n, work, extra)), names))
    for name, problem in results:
        if problem:
            failed += 1
            print("FAIL %s: %s" % (name, problem))
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed or not names else 0)


if __name__ == "__main__":
    main()
