#!/usr/bin/env python3
"""X.txt -> X.out for each table of cases X.txt: each case's text as Go's fmt.Sprintf makes it,
printed as "N:TEXT]\\n" (N counts the cases from 1; a `sprint` case prints
its text twice), by a Go program built for GOARCH=386 (int of 32 bits) and
run under qemu-i386. Needs go and qemu-user (apt-get install qemu-user).

Usage: tests/go_fmt/gen_expected.py [DIR]   (the tables of DIR; default this folder)"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fmtcases import read_cases  # noqa: E402


def expected(cases):
    lines = ["package main", "", 'import "fmt"', "", "func main() {"]
    for n, c in enumerate(cases, 1):
        args = "".join(", " + o[1] for o in c.operands)
        text = "fmt.Sprintf(%s%s)" % (c.fmt_literal, args)
        if c.sprint:
            lines.append('\t{ s := %s; fmt.Printf("%%d:%%s%%s]\\n", %d, s, s) }' % (text, n))
        else:
            lines.append('\tfmt.Printf("%%d:%%s]\\n", %d, %s)' % (n, text))
    lines.append("}")
    with tempfile.TemporaryDirectory() as work:
        src = os.path.join(work, "cases.go")
        with open(src, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        env = dict(os.environ, GOARCH="386")
        subprocess.run(["go", "build", "-o", os.path.join(work, "cases"), src], env=env, check=True, cwd=work)
        return subprocess.run(["qemu-i386", os.path.join(work, "cases")], env=dict(os.environ, GODEBUG="asyncpreemptoff=1"),
                              stdin=subprocess.DEVNULL, capture_output=True, check=True).stdout


def main():
    here = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name in sorted(f for f in os.listdir(here) if f.endswith(".txt")):
        out = expected(read_cases(os.path.join(here, name)))
        with open(os.path.join(here, name[:-4] + ".out"), "wb") as f:
            f.write(out)


if __name__ == "__main__":
    main()
