#!/usr/bin/env python3
"""Compares two kivc builds over every program the project has: for each
input and each command line, the exit code, the standard error and the bytes
of the .s must be the same. Used before changing how the compiler works
inside (the output must not move by a byte).

Inputs: every .go under tests/ and examples/, 400 random programs of
tests/difftest/gen.py, and the five shapes of bench/kivgen.py at 1x (300,000
lines). Each is compiled as it is, with --unsafe-no-typecheck (ill-typed
trees reach the code generator), with -O and with --type-only, and in Go
mode (--go, --go -O, --go --type-only); a diagnostics case also with its
own .args. The random programs and the shapes are compiled as they are and
with -O; the .go files of each --extra directory as they are and in Go mode
with and without -O.

Usage:
  compare_outputs.py OLD_KIVC NEW_KIVC          compare two builds
  compare_outputs.py --record FILE KIVC         write one build's results
  compare_outputs.py --against FILE KIVC        compare a build with them
  [--quick]: no 1x shapes, 100 random programs
  [--extra DIR]: the .go files of DIR too (repeatable)
  [--jobs N]: N compiles at a time (default: one per processor)
Prints one line per difference and "N same, N different"."""
import argparse
import concurrent.futures
import hashlib
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "difftest"))
sys.path.insert(0, os.path.join(ROOT, "bench"))


def inputs(work, quick, extra):
    """(name, path of a .go in work, list of argument lists)."""
    out = []
    for top in extra:
        for f in sorted(os.listdir(top)):
            if f.endswith(".go"):
                dst = os.path.join(work, "extra__" + f)
                with open(os.path.join(top, f), "rb") as a, open(dst, "wb") as b:
                    b.write(a.read())
                out.append((os.path.join(top, f), dst, [["FILE"], ["--go", "FILE"], ["--go", "-O", "FILE"]]))
    for top in ("tests", "examples"):
        for d, _, files in sorted(os.walk(os.path.join(ROOT, top))):
            for f in sorted(files):
                if not f.endswith(".go"):
                    continue
                src = os.path.join(d, f)
                rel = os.path.relpath(src, ROOT)
                dst = os.path.join(work, rel.replace(os.sep, "__"))
                with open(src, "rb") as a, open(dst, "wb") as b:
                    b.write(a.read())
                argsets = [["FILE"], ["-O", "FILE"], ["--unsafe-no-typecheck", "FILE"], ["--type-only", "FILE"],
                           ["--go", "FILE"], ["--go", "-O", "FILE"], ["--go", "--type-only", "FILE"]]
                args_file = src[:-3] + ".args"
                if os.path.exists(args_file):
                    with open(args_file) as a:
                        extra = a.read().split()
                    # a run case's .args holds only options, put before the file
                    argsets.append(extra if "FILE" in extra else extra + ["FILE"])
                out.append((rel, dst, argsets))
    import gen
    for seed in range(100 if quick else 400):
        dst = os.path.join(work, f"random_{seed}.go")
        with open(dst, "w") as b:
            b.write(gen.generate(seed))
        out.append((f"random {seed}", dst, [["FILE"], ["-O", "FILE"]]))
    if not quick:
        import kivgen
        for shape in sorted(kivgen.GENERATORS):
            if shape == "longstr":
                many = kivgen.generate("many", kivgen.units_for_lines("many", 300000))[0]
                units = kivgen.units_for_bytes(shape, len(many.encode()))
            else:
                units = kivgen.units_for_lines(shape, 300000)
            dst = os.path.join(work, f"shape_{shape}.go")
            with open(dst, "w") as b:
                b.write(kivgen.generate(shape, units)[0])
            out.append((f"shape {shape} 1x", dst, [["FILE"], ["-O", "FILE"]]))
    return out


def run_one(kivc, path, args):
    """exit code, stderr, hash of the .s (or None when none was written)."""
    s = path[:-3] + ".s"
    if os.path.exists(s):
        os.remove(s)
    d = os.path.dirname(path)
    argv = [kivc] + [os.path.basename(path) if a == "FILE" else a for a in args]
    try:
        p = subprocess.run(argv, cwd=d, stdin=subprocess.DEVNULL, capture_output=True, timeout=300)
        code, err = p.returncode, p.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired:
        code, err = "timeout", ""
    digest = None
    if os.path.exists(s):
        with open(s, "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        os.remove(s)
    return [code, err, digest]


def results(kivc, quick, extra=(), jobs=None):
    with tempfile.TemporaryDirectory() as work:
        cases = inputs(work, quick, extra)
        # one job per input: its command lines write the same .s in turn
        def job(case):
            name, path, argsets = case
            return {name + " :: " + " ".join(a): run_one(kivc, path, a) for a in argsets}
        res = {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs or os.cpu_count() or 2) as pool:
            for r in pool.map(job, cases):
                res.update(r)
        return res


def compare(old, new):
    same = diff = 0
    for key in sorted(set(old) | set(new)):
        if old.get(key) == new.get(key):
            same += 1
        else:
            diff += 1
            print(f"DIFFERENT {key}:\n  old {old.get(key)}\n  new {new.get(key)}")
    print(f"{same} same, {diff} different")
    return 1 if diff else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--record", metavar="FILE")
    ap.add_argument("--against", metavar="FILE")
    ap.add_argument("--quick", action="store_true")
    ap.add_argument("--extra", action="append", default=[], metavar="DIR")
    ap.add_argument("--jobs", type=int)
    ap.add_argument("kivc", nargs="+")
    a = ap.parse_args()
    kivcs = [os.path.abspath(k) for k in a.kivc]
    if a.record:
        with open(a.record, "w") as f:
            json.dump(results(kivcs[0], a.quick, a.extra, a.jobs), f)
        return 0
    if a.against:
        with open(a.against) as f:
            old = json.load(f)
        return compare(old, results(kivcs[0], a.quick, a.extra, a.jobs))
    if len(kivcs) != 2:
        ap.error("give two builds, or --record/--against")
    return compare(results(kivcs[0], a.quick, a.extra, a.jobs), results(kivcs[1], a.quick, a.extra, a.jobs))


if __name__ == "__main__":
    sys.exit(main())
