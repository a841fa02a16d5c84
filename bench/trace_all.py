#!/usr/bin/env python3
"""mipsrun against SPIM's step trace, instruction by instruction, for every
benchmark program and run case, with and without -O.

    bench/trace_all.py --kivc build/kivc [--mipsrun build/bench/mipsrun] [-j N] [--run-cases-only] [--c]

Each program is compiled by kivc and compared by trace_diff.py; --c adds
the C programs of the gcc anchor (their %hi/%lo written as numbers, which
SPIM needs). SPIM steps
about 100,000 instructions a second: the whole set takes a few minutes on
eight processors (the longest program alone, about three)."""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def sources(run_cases_only):
    out = []
    run = os.path.join(ROOT, "tests", "run")
    for group in sorted(os.listdir(run)):
        d = os.path.join(run, group)
        if os.path.isdir(d):
            for f in sorted(os.listdir(d)):
                if f.endswith(".go"):
                    args = []
                    a = os.path.join(d, f[:-3] + ".args")
                    if os.path.exists(a):
                        with open(a) as fh:
                            args = fh.read().split()
                    out.append(("run/%s/%s" % (group, f), os.path.join(d, f), args))
    if not run_cases_only:
        progs = os.path.join(HERE, "programs")
        for f in sorted(os.listdir(progs)):
            if f.endswith(".go"):
                out.append(("bench/" + f, os.path.join(progs, f), []))
    return out


def one(kivc, mipsrun, name, src, opts, work):
    d = tempfile.mkdtemp(dir=work)
    shutil.copy(src, d)
    base = os.path.basename(src)
    p = subprocess.run([kivc] + opts + [base], cwd=d, capture_output=True)
    label = name + ("" if not opts else " " + " ".join(opts))
    if p.returncode != 0:
        return label, "kivc exited with %d" % p.returncode
    s = os.path.join(d, base[:-3] + ".s")
    r = subprocess.run([sys.executable, os.path.join(HERE, "trace_diff.py"), mipsrun, s], capture_output=True,
                       text=True)
    return label, None if r.returncode == 0 else r.stdout.strip()


def spim_readable(mipsrun, s_file):
    """The C anchor's assembly with %hi(x) and %lo(x) written as numbers
    (SPIM reads neither); every instruction keeps its size."""
    import re
    syms = {}
    out = subprocess.run([mipsrun, "--symbols", s_file], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        addr, name = line.split()
        syms[name] = int(addr, 16)

    def value(m):
        expr = m.group(2)
        mm = re.fullmatch(r"([A-Za-z_.$][\w.$]*)([+-]\d+)?", expr)
        v = syms[mm.group(1)] + int(mm.group(2) or 0)
        if m.group(1) == "hi":
            return str(((v + 0x8000) >> 16) & 0xffff)
        lo = v & 0xffff
        return str(lo - 0x10000 if lo >= 0x8000 else lo)

    with open(s_file) as f:
        text = re.sub(r"%(hi|lo)\(([^()]*)\)", value, f.read())
    with open(s_file, "w") as f:
        f.write(text)


def one_c(mipsrun, name, work):
    sys.path.insert(0, HERE)
    import runtime
    d = tempfile.mkdtemp(dir=work)
    gcc_s = os.path.join(d, name + ".gcc.s")
    src = os.path.join(HERE, "programs", "c", name + ".c")
    p = subprocess.run([runtime.GCC] + runtime.GCC_FLAGS + ["-o", gcc_s, src], capture_output=True)
    if p.returncode != 0:
        return "c/" + name, "gcc failed"
    s = os.path.join(d, name + ".s")
    with open(gcc_s) as f, open(s, "w") as g:
        g.write(runtime.gcc_to_spim(f.read()))
    spim_readable(mipsrun, s)
    r = subprocess.run([sys.executable, os.path.join(HERE, "trace_diff.py"), mipsrun, s], capture_output=True,
                       text=True)
    return "c/" + name + ".c", None if r.returncode == 0 else r.stdout.strip()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kivc", required=True)
    ap.add_argument("--mipsrun")
    ap.add_argument("-j", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--run-cases-only", action="store_true")
    ap.add_argument("--c", action="store_true", help="also the C anchor's programs (gcc -O2), with %%hi/%%lo resolved")
    a = ap.parse_args()
    kivc = os.path.abspath(a.kivc)
    mipsrun = os.path.abspath(a.mipsrun or os.path.join(os.path.dirname(kivc), "bench", "mipsrun"))
    with tempfile.TemporaryDirectory() as work:
        probe = os.path.join(work, "p.go")
        with open(probe, "w") as f:
            f.write('package main\n\nimport "fmt"\n\nfunc main() {\n\tfmt.Print(1)\n}\n')
        has_O = subprocess.run([kivc, "-O", "p.go"], cwd=work, capture_output=True).returncode == 0
        jobs = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.j) as pool:
            for name, src, args in sources(a.run_cases_only):
                modes = [args] if "-O" in args else [args, args + ["-O"]] if has_O else [args]
                if "-O" in args and not has_O:
                    continue
                for opts in modes:
                    jobs.append(pool.submit(one, kivc, mipsrun, name, src, opts, work))
            if a.c and shutil.which("mipsel-linux-gnu-gcc"):
                for f in sorted(os.listdir(os.path.join(HERE, "programs", "c"))):
                    if f.endswith(".c"):
                        jobs.append(pool.submit(one_c, mipsrun, f[:-2], work))
            results = [j.result() for j in jobs]
    bad = [(n, m) for n, m in results if m]
    for n, m in bad:
        print("DIFF %s: %s" % (n, m))
    if not bad:
        print("every program runs the same instructions under SPIM and mipsrun")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
