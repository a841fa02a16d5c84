#!/usr/bin/env python3
"""Growth of the compile time with the size of one construct: for each shape,
a program whose main function (or one structure) holds N of it, compiled at
two sizes in both modes (default and -O). Prints the time of each compile
(the best of --repeat runs, CPU seconds: user + system of kivc, which vary
less than the wall time on a loaded machine), the ratio of the larger size's
time to the smaller's (linear growth gives the ratio of the sizes, 10 by
default; the target is at most about 12), the size of the .s written, and
whether -O fell back to the default generator (its .s equal to the default
mode's, byte for byte).

    bench/growth.py [--kivc build/kivc] [--shape NAME ...] [--sizes 10000,100000]
                    [--repeat 1] [--timeout 120] [--max-output-mb 1000] [--keep DIR]

Shapes (N = the size):
  fields    a structure of N int fields, each set and then read through one pointer
  loops     N short loops in a row: for i := 0; i < 2; i++ { x = x + i }
  parallel  a0, ..., aN-1 = b0, ..., bN-1 (declared before, summed one by one after)
  nesting   N nested ifs, one statement in each
  sum       one sum of N terms, a variable and a constant in turn
  elseif    an else-if chain of N branches
  prints    N fmt.Print statements of constants: fmt.Print(k, "\\n")
  printx    N fmt.Print statements of a string, a variable and a constant

A compile slower than --timeout, whose .s passes --max-output-mb, or that
the kernel kills (out of memory) is shown as "timeout", "too big" or
"killed" (and the cells depending on it as "-")."""
import argparse
import os
import resource
import signal
import subprocess
import sys
import tempfile
import threading

HEADER = 'package main\n\nimport "fmt"\n\n'
TARGET_RATIO = 12.0
KNOWN = ("timeout", "too big", "killed")  # the ends of a compile shown as such


def gen_fields(n):
    fields = "".join(f"\tf{k} int\n" for k in range(n))
    sets = "".join(f"\tp.f{k} = {k % 100}\n" for k in range(n))
    reads = "".join(f"\tx = x + p.f{k}\n" for k in range(n))
    return (HEADER + "type S struct {\n" + fields + "}\n\nfunc main() {\n\tp := new(S)\n" + sets +
            "\tx := 0\n" + reads + '\tfmt.Print(x, "\\n")\n}\n')


def gen_loops(n):
    loop = "\tfor i := 0; i < 2; i++ {\n\t\tx = x + i\n\t}\n"
    return HEADER + "func main() {\n\tx := 0\n" + loop * n + '\tfmt.Print(x, "\\n")\n}\n'


def gen_parallel(n):
    a = ", ".join(f"a{k}" for k in range(n))
    b = ", ".join(f"b{k}" for k in range(n))
    reads = "".join(f"\tx = x + a{k}\n" for k in range(n))
    return (HEADER + "func main() {\n" + f"\tvar {a} int\n\tvar {b} int\n\tb{n - 1} = 1\n" + f"\t{a} = {b}\n" +
            "\tx := 0\n" + reads + '\tfmt.Print(x, "\\n")\n}\n')


def gen_nesting(n):
    opens = "".join("\t" + f"if x > {k % 7 - 9} {{\n\tx = x + 1\n" for k in range(n))
    return HEADER + "func main() {\n\tx := 0\n" + opens + "\t}\n" * n + '\tfmt.Print(x, "\\n")\n}\n'


def gen_sum(n):
    terms = " + ".join("x" if k % 2 == 0 else str(k % 100) for k in range(n))
    return HEADER + "func main() {\n\tx := 1\n" + f"\ty := {terms}\n" + '\tfmt.Print(y, "\\n")\n}\n'


def gen_elseif(n):
    chain = "\tif x == 0 {\n\t\ty = 1\n" + "".join(f"\t}} else if x == {k} {{\n\t\ty = {k % 100}\n"
                                                 for k in range(1, n))
    return (HEADER + "func main() {\n\tx := 7\n\ty := 0\n" + chain + "\t} else {\n\t\ty = 2\n\t}\n" +
            '\tfmt.Print(y, "\\n")\n}\n')


def gen_prints(n):
    return HEADER + "func main() {\n" + "".join(f'\tfmt.Print({k}, "\\n")\n' for k in range(n)) + "}\n"


def gen_printx(n):
    prints = "".join(f'\tfmt.Print("p", x, {k % 100}, "\\n")\n' for k in range(n))
    return HEADER + "func main() {\n\tx := 1\n" + prints + "}\n"


SHAPES = {"fields": gen_fields, "loops": gen_loops, "parallel": gen_parallel, "nesting": gen_nesting,
          "sum": gen_sum, "elseif": gen_elseif, "prints": gen_prints, "printx": gen_printx}


def compile_once(kivc, opts, name, work, timeout, max_bytes):
    """Compiles work/name; returns (CPU seconds or None, status), status "ok",
    "timeout", "too big" or the error."""
    def limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (max_bytes, max_bytes))
    with open(os.devnull, "wb") as null, tempfile.TemporaryFile() as errf:
        p = subprocess.Popen([kivc, *opts, name], cwd=work, stdin=subprocess.DEVNULL, stdout=null, stderr=errf,
                             preexec_fn=limit)
        timer = threading.Timer(timeout, p.kill)
        timer.start()
        _, status, ru = os.wait4(p.pid, 0)
        expired = not timer.is_alive()
        timer.cancel()
        p.returncode = os.waitstatus_to_exitcode(status)
        if expired and p.returncode < 0:
            return None, "timeout"
        if p.returncode == -signal.SIGXFSZ:
            return None, "too big"
        if p.returncode == -signal.SIGKILL:
            return None, "killed"  # by the kernel: out of memory
        s = os.path.join(work, name[:-3] + ".s")
        if p.returncode != 0 or (os.path.exists(s) and os.path.getsize(s) >= max_bytes):
            if os.path.exists(s) and os.path.getsize(s) >= max_bytes:
                return None, "too big"
            errf.seek(0)
            return None, "exit %d: %s" % (p.returncode, errf.read().decode(errors="replace").strip()[:200])
        return ru.ru_utime + ru.ru_stime, "ok"


def measure(args, shape, n, work):
    """The row of one shape and size: {mode: (seconds, status, .s bytes)},
    and whether -O's .s is the default mode's."""
    name = f"{shape}_{n}.go"
    with open(os.path.join(work, name), "w") as f:
        f.write(SHAPES[shape](n))
    s = os.path.join(work, name[:-3] + ".s")
    row, texts = {}, {}
    for mode, opts in (("default", []), ("-O", ["-O"])):
        best, status = None, "ok"
        for _ in range(args.repeat):
            if os.path.exists(s):
                os.remove(s)
            t, status = compile_once(args.kivc, opts, name, work, args.timeout, args.max_output_mb * 1000000)
            if t is None:
                break
            best = t if best is None else min(best, t)
        size = os.path.getsize(s) if status == "ok" else None
        row[mode] = (best if status == "ok" else None, status, size)
        if status == "ok":
            with open(s, "rb") as f:
                texts[mode] = f.read()
        if os.path.exists(s):
            os.remove(s)
    fell_back = texts["-O"] == texts["default"] if len(texts) == 2 else None
    if not args.keep:
        os.remove(os.path.join(work, name))
    return row, fell_back


def cell_time(r):
    t, status, _ = r
    return "%.3f" % t if t is not None else status if status in KNOWN else "error"


def cell_size(r):
    size = r[2]
    if size is None:
        return "-"
    return "%.1f MB" % (size / 1e6) if size >= 1e6 else "%.0f KB" % (size / 1e3)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--kivc", default=os.path.join(os.path.dirname(here), "build", "kivc"))
    ap.add_argument("--shape", action="append", choices=list(SHAPES), help="default: every shape")
    ap.add_argument("--sizes", default="10000,100000", help="two sizes, the smaller first")
    ap.add_argument("--repeat", type=int, default=1, help="runs of each compile (the best counts)")
    ap.add_argument("--timeout", type=float, default=120, help="seconds allowed to one compile")
    ap.add_argument("--max-output-mb", type=int, default=1000, help="largest .s allowed, MB")
    ap.add_argument("--keep", metavar="DIR", help="write the programs to DIR and keep them")
    args = ap.parse_args()
    args.kivc = os.path.abspath(args.kivc)
    small, large = (int(x) for x in args.sizes.split(","))
    shapes = args.shape or list(SHAPES)
    work = args.keep or tempfile.mkdtemp(prefix="kivc-growth-")
    os.makedirs(work, exist_ok=True)
    print(f"kivc: {args.kivc}; sizes {small:,} and {large:,}; ratio target <= {TARGET_RATIO:g}")
    head = ("shape", "mode", f"{small:,} s", f"{large:,} s", "ratio", "fallback", f".s {small:,}", f".s {large:,}")
    widths = (9, 8, 10, 10, 7, 9, 10, 10)
    print("  ".join(h.rjust(w) for h, w in zip(head, widths)), flush=True)
    over = []
    try:
        for shape in shapes:
            (rs, fs), (rl, fl) = measure(args, shape, small, work), measure(args, shape, large, work)
            for mode in ("default", "-O"):
                a, b = rs[mode], rl[mode]
                ratio = "%.1f" % (b[0] / a[0]) if a[0] and b[0] else "-"
                if ratio != "-" and float(ratio) > TARGET_RATIO:
                    over.append(f"{shape} {mode}")
                fb = "-"
                if mode == "-O":
                    fb = "/".join("-" if f is None else "yes" if f else "no" for f in (fs, fl))
                cells = (shape, mode, cell_time(a), cell_time(b), ratio, fb, cell_size(a), cell_size(b))
                print("  ".join(c.rjust(w) for c, w in zip(cells, widths)), flush=True)
                for r, n in ((a, small), (b, large)):
                    if r[1] not in ("ok",) + KNOWN:
                        print(f"    {shape} {mode} at {n:,}: {r[1]}")
    finally:
        if not args.keep:
            for f in os.listdir(work):
                os.remove(os.path.join(work, f))
            os.rmdir(work)
    print("ratio above target: " + (", ".join(over) if over else "none"))


if __name__ == "__main__":
    main()
