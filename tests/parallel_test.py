#!/usr/bin/env python3
"""The number of worker threads never changes what kivc does.

    parallel_test.py KIVC

Every program is compiled once with KIVC_THREADS=1 (no worker threads) and
again with several other thread counts (KIVC_THREADS forces the split into
parts whatever the input's size); the exit code, the standard output, the
standard error and the bytes of the .s (or its absence) must be the same
every time. The programs are every .go file of the test suites (valid ones,
diagnostics of every phase, warnings), programs of every shape of
bench/kivgen.py, and large programs with one fault planted at the start, in
the middle or at the end (a lexical error, a syntax error, a type error, an
unused variable, a duplicate function, a missing main), so that the fault
falls into different parts.
"""
import concurrent.futures
import glob
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "bench"))
import kivgen  # noqa: E402

THREADS = (2, 3, 5, 8)
SUITES = ("diag", "run", "asm")


def compile_once(kivc, path, args, threads):
    """Compiles a private copy of path; returns what kivc did."""
    work = tempfile.mkdtemp(prefix="kivc_par_")
    try:
        name = os.path.basename(path)
        shutil.copyfile(path, os.path.join(work, name))
        env = dict(os.environ, KIVC_THREADS=str(threads))
        p = subprocess.run([kivc, *args, name], cwd=work, env=env, capture_output=True, timeout=300)
        out = os.path.join(work, name[:-3] + ".s")
        asm = open(out, "rb").read() if os.path.exists(out) else None
        return (p.returncode, p.stdout, p.stderr, asm)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def check(kivc, path, args=()):
    """None when every thread count agrees with one thread, else a message."""
    base = compile_once(kivc, path, args, 1)
    for n in THREADS:
        got = compile_once(kivc, path, args, n)
        if got != base:
            what = [k for k, a, b in zip(("exit code", "stdout", "stderr", ".s"), base, got) if a != b]
            detail = ""
            if base[2] != got[2]:
                detail = f"\n  1 thread: {base[2][:300]!r}\n  {n} threads: {got[2][:300]!r}"
            return f"{path} {' '.join(args)}: {n} threads differ in {', '.join(what)}{detail}"
    return None


def suite_files():
    files = []
    for suite in SUITES:
        files += sorted(glob.glob(os.path.join(HERE, suite, "**", "*.go"), recursive=True))
    return files


def args_of(path):
    """The options of a diagnostic case (its .args file, FILE left out)."""
    extra = path[:-3] + ".args"
    if not os.path.exists(extra):
        return ()
    return tuple(a for a in open(extra).read().split() if a != "FILE")


# Faults planted into a large valid program, as (name, replacement of one
# marker line). Each replaces the line "\tp.b = y" of one function.
FAULTS = [
    ("lexical", "\tp.b = y # 1"),
    ("syntax", "\tp.b = = y"),
    ("type", '\tp.b = "y"'),
    ("unused", "\tunused := 3\n\tp.b = y"),
    ("deep", "\tp.b = " + "(" * 3000 + "y" + ")" * 3000),
]


def planted(src, fault, where):
    lines = src.split("\n")
    marks = [i for i, line in enumerate(lines) if line == "\tp.b = y"]
    i = marks[{"start": 0, "middle": len(marks) // 2, "end": len(marks) - 1}[where]]
    lines[i] = fault
    return "\n".join(lines)


# Faults planted together into different functions (and a structure), as
# lists of (marker line, replacement, where): the first error in name order
# must win, after exactly the warnings of the functions checked before it.
MARK_BODY = "\tp.b = y"
MARK_FIELD = "\tname string"
UNUSED = "\tunused := 3\n\tp.b = y"
NIL_ARG = "\tp.b = y\n\tf0(nil, y)"
COMBOS = [
    ("unused_nil", [(MARK_BODY, UNUSED, "start"), (MARK_BODY, NIL_ARG, "middle")]),
    ("unused_type", [(MARK_BODY, UNUSED, "start"), (MARK_BODY, UNUSED, "middle"), (MARK_BODY, '\tp.b = "y"', "end")]),
    ("nil_unused", [(MARK_BODY, NIL_ARG, "start"), (MARK_BODY, UNUSED, "end")]),
    ("unused_field", [(MARK_BODY, UNUSED, "start"), (MARK_FIELD, "\tname string\n\tok bool", "end")]),
]


def planted_at(src, marker, fault, where):
    lines = src.split("\n")
    marks = [i for i, line in enumerate(lines) if line == marker]
    i = marks[{"start": 0, "middle": len(marks) // 2, "end": len(marks) - 1}[where]]
    lines[i] = fault
    return "\n".join(lines)


def generated(work):
    """Programs of every generator shape, and large ones with planted faults."""
    paths = []

    def put(name, text):
        path = os.path.join(work, name)
        with open(path, "w") as f:
            f.write(text)
        paths.append((path, ()))

    for shape, units in (("many", 300), ("huge", 3000), ("longstr", 4), ("lits", 50), ("deep", 300)):
        put(f"{shape}.go", kivgen.generate(shape, units)[0])
    big = kivgen.generate("many", 400)[0]
    for name, fault in FAULTS:
        for where in ("start", "middle", "end"):
            put(f"{name}_{where}.go", planted(big, fault, where))
    for name, faults in COMBOS:
        text = big
        for marker, fault, where in faults:
            text = planted_at(text, marker, fault, where)
        put(f"{name}.go", text)
    # A second main, a function or a structure defined twice, no main at all,
    # fmt unused.
    put("twomain.go", big + "\nfunc main() {\n}\n")
    put("dupfun.go", big + "\nfunc f7(x int, y int) (int, bool) {\n\treturn x, true\n}\n")
    put("dupstruct.go", big + "\ntype S5 struct {\n\ta int\n}\n")
    put("nomain.go", big.replace("func main() {", "func notmain() {"))
    put("nofmt.go", big.replace('import "fmt"\n', ""))
    put("trail.go", big + "\nfunc")
    put("comment.go", big.replace("\tq.next = p\n", "\tq.next = p /*\nfunc x() {\n*/\n", 5))
    # Where the parts are cut: declaration lines in comments and strings,
    # errors found only at the end, carriage returns.
    put("unclosed.go", big + "\n/* never closed\nfunc y() {}\n")
    put("strfunc.go", big.replace('\tp.name = "n', '\tp.name = "\\nfunc \\ntype n'))
    put("linecomment.go", big.replace("\tq.next = p\n", "\tq.next = p // /*\n"))
    put("badpkg.go", big.replace("package main", "package other", 1))
    put("badimport.go", big.replace('import "fmt"', 'import "os"', 1))
    put("crlf.go", big.replace("\n", "\r\n"))
    return paths


def main():
    kivc = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="kivc_par_gen_")
    try:
        cases = [(p, args_of(p)) for p in suite_files()] + generated(work)
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(2, (os.cpu_count() or 2) // 2)) as ex:
            results = list(ex.map(lambda c: check(kivc, *c), cases))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    failures = [r for r in results if r]
    for f in failures:
        print("FAIL", f)
    print(f"{len(cases) - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
