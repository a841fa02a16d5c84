#!/usr/bin/env python3
"""Writes invalid.expected and types.expected: for each case of
invalid.txt (syntax) and types.txt (Go's rules), the first error the Go
compiler reports, "name<TAB>line:column: message". Also checks with Go
that every program of valid/ and checked/ builds and vets cleanly.
Usage: tests/go/gen_expected.py"""
import os
import subprocess
import sys
import tempfile

import goref

HERE = os.path.dirname(os.path.abspath(__file__))


def read_cases(path):
    cases, name = [], None
    for line in open(path, encoding="utf-8", errors="surrogateescape").read().split("\n"):
        if line.startswith("=== "):
            name = line[4:].strip()
            cases.append([name, []])
        elif name is not None:
            cases[-1][1].append(line)
    return [(n, "\n".join(body).rstrip("\n") + "\n") for n, body in cases]


def main():
    for d in ("valid", "checked"):
        for f in sorted(os.listdir(os.path.join(HERE, d))):
            p = subprocess.run(["go", "vet", os.path.join(HERE, d, f)], capture_output=True)
            if p.returncode != 0:
                sys.exit("go vet refuses %s/%s:\n%s" % (d, f, p.stderr.decode()))
    with tempfile.TemporaryDirectory() as work:
        for name, text in read_cases(os.path.join(HERE, "not_yet.txt")):
            path = os.path.join(work, name + ".go")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            if goref.go_build_first_error(path) is not None:
                sys.exit("Go refuses not_yet.txt's case " + name)
    for table in ("invalid", "types"):
        out = []
        with tempfile.TemporaryDirectory() as work:
            for name, text in read_cases(os.path.join(HERE, table + ".txt")):
                path = os.path.join(work, name + ".go")
                with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
                    f.write(text)
                e = goref.go_first_error(path) if table == "invalid" else goref.go_build_first_error(path)
                if e is None:
                    sys.exit("Go accepts the case " + name)
                out.append("%s\t%d:%d: %s\n" % (name, e[0], e[1], e[2]))
        with open(os.path.join(HERE, table + ".expected"), "w") as f:
            f.writelines(out)
        print("wrote %d expected errors to %s.expected" % (len(out), table))


if __name__ == "__main__":
    main()
