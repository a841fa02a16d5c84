#!/usr/bin/env python3
"""Go-mode arrays: the code for copying, comparing, zeroing, passing and
ranging over an array does not grow with its length. The same program
(sized.go.in) with N = 10 and N = 1,000,000 must give assembly of about the
same size (with and without -O).

Usage: size_test.py KIVC"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def compile_size(kivc, work, n, extra):
    src = open(os.path.join(HERE, "sized.go.in")).read().replace("N", str(n))
    path = os.path.join(work, "sized_%d.go" % n)
    with open(path, "w") as f:
        f.write(src)
    p = subprocess.run([kivc, "--go"] + extra + [path], capture_output=True, timeout=600)
    if p.returncode != 0:
        sys.exit("kivc refuses sized.go with N = %d: %s" % (n, p.stderr.decode(errors="replace")))
    with open(path[:-3] + ".s") as f:
        return sum(1 for _ in f)


def main():
    kivc = sys.argv[1]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for extra in ([], ["-O"]):
            small = compile_size(kivc, work, 10, extra)
            large = compile_size(kivc, work, 1000000, extra)
            # a few more lines at most (constants beyond 16 bits take two
            # instructions)
            ok = large <= small * 1.2 + 50
            print("%s N=10: %d lines; N=1000000: %d lines: %s" %
                  (" ".join(extra) or "-O0", small, large, "ok" if ok else "FAILED"))
            failed |= not ok
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
