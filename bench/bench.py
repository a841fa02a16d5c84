#!/usr/bin/env python3
"""Compile-time benchmark: kivc beside `go tool compile` on the same files.

For each size (1x, 3x and 10x a base of at least 300,000 lines by default) it
generates one program (bench/kivgen.py: valid Go and valid kivc), compiles it
with both compilers in the same run and prints the wall time and peak memory
(RSS) of each, and their CPU time (user + system: on a loaded machine it
varies less than the wall time), the ratio of the wall times, kivc's source throughput, the size of
the .s written and the ratio of kivc's peak memory to it, then the growth of
kivc's time and memory from the smallest to the largest size, and each target
with its verdict.

    bench/bench.py [--kivc build/kivc] [--shape many|huge|longstr|lits|deep|all]
                   [--base 300000] [--sizes 1,3,10] [--no-go] [--keep DIR]

go tool compile is superlinear on the deep and huge shapes (a 20,000-level
nesting takes it half a minute): give those a smaller --base, or --no-go.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kivgen  # noqa: E402

TARGET_RATIO = 100.0   # kivc at least this many times faster than go
TARGET_MBS = 20.0      # kivc's source throughput on one processor, MB/s
TARGET_MEM = 3.0       # kivc's peak RSS at most this multiple of the .s size
TARGET_GROWTH = 11.0   # kivc's time from 1x to 10x within this factor


def measure(cmd, cwd, timeout):
    """Runs cmd; returns (exit code, wall seconds, peak RSS in bytes, stderr,
    CPU seconds). The peak RSS and the CPU time (user + system) are the
    child's own rusage, taken with wait4."""
    with open(os.devnull, "wb") as null, tempfile.TemporaryFile() as errf:
        start = time.perf_counter()
        p = subprocess.Popen(cmd, cwd=cwd, stdin=subprocess.DEVNULL, stdout=null, stderr=errf)
        # wait4 blocks until the child ends (no polling interval in the
        # measure); a timer kills it at the deadline
        timer = threading.Timer(timeout, p.kill)
        timer.start()
        _, status, ru = os.wait4(p.pid, 0)
        wall = time.perf_counter() - start
        expired = not timer.is_alive()
        timer.cancel()
        if expired and os.WIFSIGNALED(status):
            return None, wall, 0, b"timeout", 0.0
        p.returncode = os.waitstatus_to_exitcode(status)
        errf.seek(0)
        err = errf.read()
    return p.returncode, wall, ru.ru_maxrss * 1024, err, ru.ru_utime + ru.ru_stime


def mb(n):
    return n / 1e6


def run_size(args, shape, units, factor, work):
    src, _ = kivgen.generate(shape, units)
    name = f"{shape}_{factor}x.go"
    path = os.path.join(work, name)
    with open(path, "w") as f:
        f.write(src)
    size, lines = os.path.getsize(path), src.count("\n")
    del src
    row = {"factor": factor, "lines": lines, "bytes": size}
    best = None
    for _ in range(args.repeat):
        rc, wall, rss, err, cpu = measure(args.prefix + [args.kivc, name], work, args.timeout)
        if rc != 0:
            row["kivc_error"] = f"exit {rc}: {err.decode(errors='replace').strip()[:200]}"
            break
        if best is None or wall < best[0]:
            best = (wall, rss, cpu)
    if best:
        row["kivc_time"], row["kivc_rss"], row["kivc_cpu"] = best
        row["asm_bytes"] = os.path.getsize(path[:-3] + ".s")
    if not args.no_go:
        rc, wall, rss, err, cpu = measure(args.prefix + ["go", "tool", "compile", "-o", name[:-3] + ".o", name],
                                          work, args.go_timeout)
        if rc == 0:
            row["go_time"], row["go_rss"], row["go_cpu"] = wall, rss, cpu
        else:
            row["go_error"] = f"exit {rc}: {err.decode(errors='replace').strip()[:200]}"
    if not args.keep:
        for ext in (".go", ".s", ".o"):
            if os.path.exists(path[:-3] + ext):
                os.remove(path[:-3] + ext)
    return row


def fmt_row(r):
    cells = [f"{r['factor']}x", f"{r['lines']:>9}", f"{mb(r['bytes']):8.2f}"]
    if "kivc_time" in r:
        cells += [f"{r['kivc_time']:8.3f}", f"{r['kivc_cpu']:7.2f}", f"{mb(r['kivc_rss']):8.1f}",
                  f"{mb(r['bytes']) / r['kivc_time']:7.1f}", f"{mb(r['asm_bytes']):8.1f}",
                  f"{r['kivc_rss'] / r['asm_bytes']:6.2f}"]
    else:
        cells += ["       -", "      -"] + ["       -"] * 4 + ["     -"]
    if "go_time" in r:
        cells += [f"{r['go_time']:8.3f}", f"{r['go_cpu']:7.2f}", f"{mb(r['go_rss']):8.1f}"]
        cells.append(f"{r['go_time'] / r['kivc_time']:8.1f}" if "kivc_time" in r else "       -")
    else:
        cells += ["       -", "      -", "       -", "       -"]
    return " ".join(cells)


HEAD = ("size     lines     MB   kivc s  cpu s  kivc MB   MB/s    .s MB  mem/.s"
        "     go s  cpu s    go MB  go/kivc")


def verdict(ok):
    return "met" if ok else "NOT met"


def report(shape, rows):
    print(f"\n== shape {shape} ==")
    print(HEAD)
    for r in rows:
        print(fmt_row(r))
        for key in ("kivc_error", "go_error"):
            if key in r:
                print(f"   {key.split('_')[0]} failed: {r[key]}")
    done = [r for r in rows if "kivc_time" in r]
    if not done:
        return
    print("targets:")
    with_go = [r for r in done if "go_time" in r]
    if with_go:
        worst = min(r["go_time"] / r["kivc_time"] for r in with_go)
        print(f"  go/kivc time ratio >= {TARGET_RATIO:.0f}: worst {worst:.1f} -> {verdict(worst >= TARGET_RATIO)}")
    mbs = min(mb(r["bytes"]) / r["kivc_time"] for r in done)
    print(f"  throughput >= {TARGET_MBS:.0f} MB/s: worst {mbs:.1f} -> {verdict(mbs >= TARGET_MBS)}")
    mem = max(r["kivc_rss"] / r["asm_bytes"] for r in done)
    print(f"  peak RSS <= {TARGET_MEM:.0f} x .s size: worst {mem:.2f} -> {verdict(mem <= TARGET_MEM)}")
    if len(done) >= 2:
        lo, hi = done[0], done[-1]
        f = hi["factor"] / lo["factor"]
        tg, mg = hi["kivc_time"] / lo["kivc_time"], hi["kivc_rss"] / lo["kivc_rss"]
        limit = TARGET_GROWTH * f / 10
        print(f"  growth {lo['factor']}x -> {hi['factor']}x: time {tg:.2f}x, memory {mg:.2f}x "
              f"(limit {limit:.1f}x) -> {verdict(tg <= limit)}")


def default_kivc():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    return os.path.join(root, "build", "kivc")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--kivc", default=default_kivc())
    ap.add_argument("--shape", default="many", choices=list(kivgen.GENERATORS) + ["all"])
    ap.add_argument("--base", type=int, default=300000, help="lines of the 1x program")
    ap.add_argument("--sizes", default="1,3,10")
    ap.add_argument("--repeat", type=int, default=1, help="kivc runs per size (the best counts)")
    ap.add_argument("--no-go", action="store_true", help="do not run go tool compile")
    ap.add_argument("--timeout", type=float, default=600)
    ap.add_argument("--go-timeout", type=float, default=900)
    ap.add_argument("--keep", metavar="DIR", help="write the programs to DIR and keep them")
    ap.add_argument("--pin", action="store_true", help="run both compilers on processor 0 (taskset -c 0)")
    args = ap.parse_args()
    args.kivc = os.path.abspath(args.kivc)
    if not os.access(args.kivc, os.X_OK):
        sys.exit(f"no kivc at {args.kivc} (build it, or give --kivc)")
    sizes = [int(s) for s in args.sizes.split(",")]
    args.prefix = ["taskset", "-c", "0"] if args.pin else []
    pin = "both compilers pinned to processor 0" if args.pin else "unpinned"
    print(f"{os.cpu_count()} processors, {pin}; kivc s is wall time, cpu s is user + system")
    shapes = list(kivgen.GENERATORS) if args.shape == "all" else [args.shape]
    with tempfile.TemporaryDirectory() as tmp:
        work = os.path.abspath(args.keep) if args.keep else tmp
        os.makedirs(work, exist_ok=True)
        for shape in shapes:
            if shape == "longstr":
                many = kivgen.generate("many", kivgen.units_for_lines("many", args.base))[0]
                base_units = kivgen.units_for_bytes(shape, len(many.encode()))
                del many
            else:
                base_units = kivgen.units_for_lines(shape, args.base)
            rows = [run_size(args, shape, base_units * f, f, work) for f in sizes]
            report(shape, rows)


if __name__ == "__main__":
    main()
