#!/usr/bin/env python3
"""Mutation campaign for Go mode's parser (not part of ctest): takes the
programs of valid/, replaces, removes or duplicates one token of each at
random, and compares whether gofmt -e (Go's syntax alone) and
`kivc --go --parse-only` accept the mutant. When both refuse it and the Go
compiler's first error is a syntax or lexical one, also compares the
message and its place.
Usage: mutate.py KIVC [--count N] [--seed S] [--show K]"""
import argparse
import os
import random
import re
import sys
import tempfile

import goref

HERE = os.path.dirname(os.path.abspath(__file__))
TOKEN = re.compile(r'`[^`]*`|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/|'
                   r'[A-Za-z_][A-Za-z_0-9]*|[0-9][0-9A-Za-z_.]*|\.\.\.|<<=|>>=|&\^=|'
                   r'&&|\|\||<-|\+\+|--|==|!=|<=|>=|:=|<<|>>|&\^|[-+*/%&|^]=|[^\s]', re.S)
REPLACEMENTS = ["(", ")", "{", "}", "[", "]", ",", ";", ":", ".", "=", ":=", "+", "*", "&", "<-", "...",
                "x", "1", '"s"', "func", "if", "for", "var", "type", "range", "return", "else", "case",
                "struct", "map", "chan", "\n"]


def mutate(text, rng):
    toks = [m for m in TOKEN.finditer(text) if not m.group().startswith(("//", "/*"))]
    m = rng.choice(toks)
    kind = rng.choice(["replace", "remove", "duplicate"])
    if kind == "replace":
        new = rng.choice(REPLACEMENTS)
    elif kind == "remove":
        new = ""
    else:
        new = m.group() + " " + m.group()
    return text[:m.start()] + new + text[m.end():], "%s %r at %d" % (kind, m.group(), m.start())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("kivc")
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--show", type=int, default=10)
    a = ap.parse_args()
    a.kivc = os.path.abspath(a.kivc)
    rng = random.Random(a.seed)
    sources = [open(os.path.join(HERE, "valid", f)).read() for f in sorted(os.listdir(os.path.join(HERE, "valid")))]
    accept_diff, msg_same, msg_diff, crashes = [], 0, [], []
    both_refused = 0
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "m.go")
        for n in range(a.count):
            text, what = mutate(rng.choice(sources), rng)
            with open(path, "w") as f:
                f.write(text)
            go_ok = goref.gofmt_accepts(path)
            try:
                k = goref.kivc_first_error(a.kivc, path)
            except RuntimeError as e:
                crashes.append((what, str(e), text))
                continue
            if go_ok != (k is None):
                accept_diff.append((what, "gofmt accepts" if go_ok else "gofmt refuses", k, text))
                continue
            if go_ok:
                continue
            both_refused += 1
            g = goref.go_first_error(path)
            if g == k:
                msg_same += 1
            else:
                msg_diff.append((what, g, k, text))
    total = a.count
    print("mutants: %d; acceptance disagreements: %d (%.1f%%); kivc failures: %d" %
          (total, len(accept_diff), 100.0 * len(accept_diff) / total, len(crashes)))
    print("both refuse: %d; same first error as go build: %d (%.1f%%)" %
          (both_refused, msg_same, 100.0 * msg_same / max(1, both_refused)))
    for what, g, k, text in accept_diff[:a.show]:
        print("ACCEPT %s: %s; kivc %s" % (what, g, k))
    for what, g, k, text in msg_diff[:a.show]:
        print("MSG %s:\n  go:   %s\n  kivc: %s" % (what, g, k))
    for what, e, text in crashes[:a.show]:
        print("FAIL %s: %s" % (what, e))
    sys.exit(1 if crashes else 0)


if __name__ == "__main__":
    main()
