#!/usr/bin/env python3
"""Go mode's front end and checker end to end: `kivc --go --parse-only`
accepts every program of valid/ (exit 0, nothing on standard error),
`kivc --go --type-only` every program of checked/, and,
for each case of invalid.txt, reports the error the Go compiler reports
first (invalid.expected, made by gen_expected.py): exit 1, the same line,
start column and message; `kivc --go --type-only` does the same for each
case of types.txt (types.expected); `kivc --go -O` refuses each program
of not_yet.txt as not_yet.expected says.
Usage: go_parse_test.py KIVC"""
import os
import sys
import tempfile

import goref
from gen_expected import read_cases

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    kivc = os.path.abspath(sys.argv[1])
    failed = passed = 0
    valid = os.path.join(HERE, "valid")
    for f in sorted(os.listdir(valid)):
        p = goref.kivc_run(kivc, os.path.join(valid, f))
        if p.returncode != 0 or p.stderr:
            failed += 1
            print("FAIL valid/%s: exit %d\n%s" % (f, p.returncode, p.stderr.decode(errors="replace")))
        else:
            passed += 1
    # the checker's campaign programs: Go builds them, kivc checks them clean
    checked = os.path.join(HERE, "checked")
    for f in sorted(os.listdir(checked)):
        p = goref.kivc_run(kivc, os.path.join(checked, f), "--type-only")
        if p.returncode != 0 or p.stderr:
            failed += 1
            print("FAIL checked/%s: exit %d\n%s" % (f, p.returncode, p.stderr.decode(errors="replace")))
        else:
            passed += 1
    for table, stop in (("invalid", "--parse-only"), ("types", "--type-only"), ("not_yet", "-O")):
        expected = {}
        for line in open(os.path.join(HERE, table + ".expected"), encoding="utf-8"):
            name, _, want = line.rstrip("\n").partition("\t")
            expected[name] = want
        with tempfile.TemporaryDirectory() as work:
            for name, text in read_cases(os.path.join(HERE, table + ".txt")):
                path = os.path.join(work, name + ".go")
                with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
                    f.write(text)
                try:
                    e = goref.kivc_first_error(kivc, path, stop)
                    got = "accepted" if e is None else "%d:%d: %s" % e
                except RuntimeError as err:
                    got = str(err)
                if got != expected.get(name):
                    failed += 1
                    print("FAIL %s:\n  kivc: %s\n  go:   %s" % (name, got, expected.get(name)))
                else:
                    passed += 1
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
