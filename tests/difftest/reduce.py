#!/usr/bin/env python3
"""Shrinks a program on which kivc + SPIM and Go disagree: deletes lines and
brace-balanced line ranges while Go still accepts the program and the two
outputs still differ. Writes the smallest program found to OUT.

Usage: reduce.py KIVC IN.go OUT.go"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from difftest import run_spim, spim_output, go_env  # noqa: E402


def disagree(kivc, text, work):
    src = os.path.join(work, "p.go")
    with open(src, "w") as f:
        f.write(text)
    try:
        g = subprocess.run(["go", "run", "p.go"], cwd=work, capture_output=True,
                           timeout=60, env=go_env(), stdin=subprocess.DEVNULL)
        if g.returncode != 0:
            return False
        k = subprocess.run([kivc, "p.go"], cwd=work, capture_output=True, timeout=60,
                           stdin=subprocess.DEVNULL)
        if k.returncode != 0:
            return True
        out, err = run_spim(work)
    except subprocess.TimeoutExpired:
        return False
    return spim_output(out) != g.stdout or bool(err.strip())


def balanced_end(lines, i):
    """The end (exclusive) of the statement starting at line i: one line, or
    up to the line that closes the braces it opens."""
    depth = 0
    for j in range(i, len(lines)):
        depth += lines[j].count("{") - lines[j].count("}")
        if depth <= 0:
            return j + 1
    return i + 1


def main():
    kivc, src, out = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    lines = open(src).read().split("\n")
    with tempfile.TemporaryDirectory() as work:
        if not disagree(kivc, "\n".join(lines), work):
            sys.exit("the two outputs already agree")
        changed = True
        while changed:
            changed = False
            i = 0
            while i < len(lines):
                for end in sorted({balanced_end(lines, i), i + 1}, reverse=True):
                    trial = lines[:i] + lines[end:]
                    if disagree(kivc, "\n".join(trial), work):
                        lines, changed = trial, True
                        break
                else:
                    i += 1
    with open(out, "w") as f:
        f.write("\n".join(lines))
    print("%d lines left in %s" % (len(lines), out))


if __name__ == "__main__":
    main()
