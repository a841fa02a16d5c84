#!/usr/bin/env python3
"""Shrinks a Go program on which kivc --go and Go disagree: deletes lines and
brace-balanced line ranges (a statement with its block), then replaces
expressions in parentheses by their operands, while Go still compiles it
and the disagreement stays. Writes the smallest program found to OUT.

The disagreement is, by default, difftest's comparison (Go built for 386 and
run under qemu-i386 against kivc + SPIM). With --spim PATTERN it is that
kivc's SPIM run prints PATTERN (say "Bad data address": kivc never lets a
program read through a bad address) while Go's compiler takes the program:
much faster, since Go's program is not linked nor run.

Usage: reduce.py KIVC IN.go OUT.go [--spim PATTERN] [--kivc-arg ARG ...]"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import difftest  # noqa: E402


def go_compiles(d):
    tooldir, cfg = difftest.importcfg("386")
    c = subprocess.run([os.path.join(tooldir, "compile"), "-p", "main", "-importcfg", cfg,
                        "-o", "p.o", "p.go"], cwd=d, capture_output=True, timeout=120,
                       env=dict(difftest.go_env(), GOARCH="386"), stdin=subprocess.DEVNULL)
    return c.returncode == 0


def disagree(args, text, d):
    with open(os.path.join(d, "p.go"), "w") as f:
        f.write(text)
    try:
        if args.spim:
            if not go_compiles(d):
                return False
            got = difftest.kivc_run(args.kivc, d, args.kivc_arg, "")
            return isinstance(got, str) and args.spim in got or \
                not isinstance(got, str) and args.spim.encode() in got[0] + got[2]
        want = difftest.go_reference(d)
        if isinstance(want, str):
            return False
        got = difftest.kivc_run(args.kivc, d, args.kivc_arg, "")
        if isinstance(got, str):
            return not got.startswith("kivc exited with 1")  # a refusal is no wrong code
        return difftest.compare(want, got) is not None
    except subprocess.TimeoutExpired:
        return False


def balanced_end(lines, i):
    depth = 0
    for j in range(i, len(lines)):
        depth += lines[j].count("{") - lines[j].count("}")
        if depth <= 0:
            return j + 1
    return i + 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("kivc")
    ap.add_argument("src")
    ap.add_argument("out")
    ap.add_argument("--spim", help="the text of kivc's SPIM run that shows the fault")
    ap.add_argument("--kivc-arg", action="append", default=["--no-fallback"])
    args = ap.parse_args()
    args.kivc = os.path.abspath(args.kivc)
    lines = open(args.src).read().split("\n")
    d = tempfile.mkdtemp(prefix="kivc-go-reduce-")
    try:
        if not disagree(args, "\n".join(lines), d):
            sys.exit("no disagreement on the program as it is")
        changed = True
        while changed:
            changed = False
            i = 0
            while i < len(lines):
                for end in sorted({balanced_end(lines, i), i + 1}, reverse=True):
                    trial = lines[:i] + lines[end:]
                    if disagree(args, "\n".join(trial), d):
                        lines, changed = trial, True
                        break
                else:
                    i += 1
            # an operand for a parenthesised expression or a call
            for i, line in enumerate(lines):
                for m in reversed(list(re.finditer(r"\(([^()]*)\)", line))):
                    for part in re.split(r" [-+*/%&|^<>=!]+ |, ", m.group(1)):
                        trial_line = line[:m.start()] + "(" + part + ")" + line[m.end():]
                        if trial_line == line:
                            continue
                        trial = lines[:i] + [trial_line] + lines[i + 1:]
                        if disagree(args, "\n".join(trial), d):
                            lines[i], line, changed = trial_line, trial_line, True
                            break
    finally:
        shutil.rmtree(d, ignore_errors=True)
    with open(args.out, "w") as f:
        f.write("\n".join(lines))
    print("%d lines left in %s" % (len(lines), args.out))


if __name__ == "__main__":
    main()
