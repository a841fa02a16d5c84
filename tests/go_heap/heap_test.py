#!/usr/bin/env python3
"""Go mode's heap limit on SPIM. The heap ends where `spim -ldata 200000000`
ends the data segment; a request past it stops the program with "fatal
error: runtime: out of memory" on standard error and exit code 2, after
the output so far (SPIM itself would stop it with exit code 0). Each
allocating path meets the limit: a structure's block (nodes.go), append's
(append.go), a string joined (concat.go), fmt's buffer and Sprint's string
(sprint.go). `-sdata` moves the start of the heap up, so that these meet the
limit after 200 kB instead of 200 MB; a heap that starts past the limit
fails at its first block. fits.go allocates 150 MB under the plain limit
and ends normally. Each runs compiled with and without -O.

These expectations are kivc's own (Go's heap is the machine's).

Usage: heap_test.py KIVC"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from run_runner import spim_output  # noqa: E402

OOM = b"fatal error: runtime: out of memory"
NEAR = ["-sdata", "199800000", "-ldata", "200000000"]
CASES = [  # program, SPIM's options, standard output, exit code, first line of standard error
    ("nodes", NEAR, b"start\n", 2, OOM),
    ("append", NEAR, b"start\n", 2, OOM),
    ("concat", NEAR, b"start\n", 2, OOM),
    ("sprint", NEAR, b"start\n", 2, OOM),
    ("nodes", ["-sdata", "201000000", "-ldata", "300000000"], b"", 2, OOM),
    ("fits", ["-ldata", "200000000"], b"10 45\n", 0, b""),
]


def run_case(kivc, work, opts, case):
    name, spim, out, code, err = case
    what = "%s %s %s" % (name, " ".join(opts), " ".join(spim))
    d = tempfile.mkdtemp(dir=work)
    src = os.path.join(d, name + ".go")
    shutil.copy(os.path.join(HERE, name + ".go"), src)
    p = subprocess.run([kivc, "--go"] + opts + [src], capture_output=True)
    if p.returncode != 0:
        return "%s: kivc: %s" % (what, p.stderr.decode(errors="replace"))
    s = subprocess.run(["spim"] + spim + ["-file", os.path.join(d, name + ".s")], stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=120)
    got = (spim_output(s.stdout), s.returncode, s.stderr.split(b"\n")[0])
    if got != (out, code, err):
        return "%s: got %r, expected %r" % (what, got, (out, code, err))
    return None


def main():
    kivc = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        runs = [(opts, case) for opts in ([], ["-O"]) for case in CASES]
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            fails = [f for f in pool.map(lambda r: run_case(kivc, work, *r), runs) if f]
    for f in fails:
        print("FAIL " + f)
    print("%d of %d runs failed" % (len(fails), len(runs)))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
