#!/usr/bin/env python3
"""Go-mode arrays: the code for copying, comparing, zeroing, passing and
ranging over an array does not grow with its length. The same program
(sized.go.in) with N = 10 and N = 1,000,000 must give assembly of about the
same size, in about the same time (with and without -O).

Usage: size_test.py KIVC"""
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def compile_size(kivc, work, n, extra):
    src = open(os.path.join(HERE, "sized.go.in")).read().replace("N", str(n))
    path = os.path.join(work, "sized_%d.go" % n)
    with open(path, "w") as f:
        f.write(src)
    start = time.monotonic()
    p = subprocess.run([kivc, "--go"] + extra + [path], capture_output=True, timeout=60)
    took = time.monotonic() - start
    if p.returncode != 0:
        sys.exit("kivc refuses sized.go with N = %d: %s" % (n, p.stderr.decode(errors="replace")))
    with open(path[:-3] + ".s") as f:
        return sum(1 for _ in f), took


def main():
    kivc = sys.argv[1]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for extra in ([], ["-O"]):
            small, took_small = compile_size(kivc, work, 10, extra)
            large, took = compile_size(kivc, work, 1000000, extra)
            # a few more lines at most (constants beyond 16 bits take two
            # instructions), in about the time of the small one (a loaded
            # machine slows both alike)
            ok = large <= small * 1.2 + 50 and took < 3 * took_small + 5
            print("%s N=10: %d lines in %.2f s; N=1000000: %d lines in %.2f s: %s" %
                  (" ".join(extra) or "-O0", small, took_small, large, took, "ok" if ok else "FAILED"))
            failed |= not ok
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
