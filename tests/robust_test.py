#!/usr/bin/env python3
"""kivc never crashes: deeply nested and very long inputs parse (--parse-only
exits with 0), and random bytes, random token soups and every prefix of a
valid program end with exit code 0, 1 or 2, never with a signal.

Usage: robust_test.py path/to/kivc"""
import os
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

KIVC = os.path.abspath(sys.argv[1])
DEEP = 100000

VALID = b'''package main

import "fmt"

type P struct {
\tx, y int
\tnext *P
}

func f(a, b int, s string) (int, bool) {
\treturn a + b*2, !(a < b) && s != "q\\n"
}

func main() {
\tvar p *P = new(P)
\tp.next, p.x = nil, -1
\tfor i := 0; i < 3; i++ {
\t\tif i%2 == 0 { fmt.Print(i) } else if i > 1 { p.x-- } else { fmt.Print("\\x41") }
\t}
\tn, ok := f(p.x, 2, "s") // a comment
\tfor ok { ok = false }
\t/* done */ fmt.Print(n, ok)
}
'''

TOKENS = [b"package", b"main", b"import", b'"fmt"', b"type", b"struct", b"func", b"var", b"new", b"return",
          b"for", b"if", b"else", b"int", b"bool", b"string", b"true", b"false", b"nil", b"x", b"fmt", b"Print",
          b"42", b";", b"(", b")", b"{", b"}", b"*", b",", b".", b"+", b"-", b"/", b"%", b"==", b"!=", b"<=",
          b"<", b">=", b">", b"&&", b"||", b"!", b":=", b"=", b"++", b"--", b"\n", b" ", b'"\\', b"/*", b"//"]


def body(stmts):
    return b"package main\nfunc main() {\n" + stmts + b"\n}\n"


def deep_forms():
    n = DEEP
    return {
        "parentheses": body(b"x := " + b"(" * n + b"1" + b")" * n),
        "unary_minus": body(b"x := " + b"- " * n + b"1"),
        "not": body(b"x := " + b"!" * n + b"true"),
        "blocks": body(b"{" * n + b"}" * n),
        "else_if": body(b"if a {}" + b" else if a {}" * n),
        "chain": body(b"x := 1" + b"+1" * (10 * n - 1)),
    }


def run(path, args):
    p = subprocess.run([KIVC] + args + [path], cwd=os.path.dirname(path), stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=120)
    return p.returncode, p.stderr


def main():
    rng = random.Random(20261218)
    jobs = []  # (name, path, args, accepted exit codes)
    with tempfile.TemporaryDirectory() as d:
        def add(name, content, args, codes):
            path = os.path.join(d, name + ".go")
            with open(path, "wb") as f:
                f.write(content)
            jobs.append((name, path, args, codes))

        for name, content in deep_forms().items():
            add("deep_" + name, content, ["--parse-only"], {0})
        for i in range(100):
            add("bytes%d" % i, bytes(rng.randrange(256) for _ in range(rng.randrange(1, 400))),
                ["--parse-only"], {1})
        for i in range(100):
            soup = b" ".join(rng.choice(TOKENS) for _ in range(rng.randrange(1, 80)))
            add("soup%d" % i, b"package main\n" + soup, ["--parse-only"], {0, 1})
        for i in range(len(VALID) + 1):
            add("prefix%d" % i, VALID[:i], ["--parse-only"], {0, 1})
        # without --parse-only, the later phases also see the prefixes that parse
        cuts = {i + 1 for i, c in enumerate(VALID) if c == ord("\n")} | set(rng.sample(range(len(VALID)), 40))
        for i in sorted(cuts):
            add("full_prefix%d" % i, VALID[:i], [], {0, 1, 2})

        failures = []

        def check(job):
            name, path, args, codes = job
            code, err = run(path, args)
            if code not in codes:
                failures.append("%s: exit %d (expected one of %s)\n%s" %
                                (name, code, sorted(codes), err.decode(errors="replace")[:300]))

        with ThreadPoolExecutor(max_workers=min(16, os.cpu_count() or 1)) as pool:
            list(pool.map(check, jobs))
    for f in sorted(failures):
        print("FAIL " + f)
    print("%d passed, %d failed" % (len(jobs) - len(failures), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
