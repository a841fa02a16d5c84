#!/usr/bin/env python3
"""Differential test of kivc against Go: generates random programs (gen.py)
for a range of seeds, runs each under `go run` and under kivc + SPIM, in
parallel, and compares the two outputs byte for byte. Failing programs are
kept, with both outputs and the assembly, in the --keep directory.

Usage: difftest.py KIVC [--count N] [--start SEED] [--jobs J] [--keep DIR]
                        [--order safe|free|mixed] [--copies K] [--plain-names]
                        [--stats] [--kivc-arg ARG ...]
Prints one line per failure and then "N passed, N failed"."""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen  # noqa: E402

SPIM = ["spim", "-ldata", "200000000", "-file"]
# SPIM's text segment holds 64 KB of code by default; a larger program runs
# off its end (an endless stream of "Bad instruction address" exceptions)
# unless the segment is made larger.
TEXT_END = b"[Bad instruction address]"
SPIM_BIG = ["spim", "-stext", "16000000", "-ldata", "200000000", "-file"]


def run_spim(d, timeout=60):
    """SPIM's run of p.s (stdout, start of stderr), retried with a larger text
    segment when the code does not fit in the default one. Raises
    TimeoutExpired."""
    out, err = spim_until(SPIM, d, timeout)
    if TEXT_END in out[:65536]:
        out, err = spim_until(SPIM_BIG, d, timeout)
    return out, err


def spim_until(cmd, d, timeout):
    """Runs SPIM, stopping it early when it runs off the text segment."""
    with tempfile.TemporaryFile() as errf:
        p = subprocess.Popen(cmd + ["p.s"], cwd=d, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=errf)
        timer = threading.Timer(timeout, p.kill)
        timer.start()
        chunks, size = [], 0
        try:
            while True:
                chunk = p.stdout.read1(65536)
                if not chunk:
                    break
                chunks.append(chunk)
                size += len(chunk)
                if size <= 65536 and TEXT_END in b"".join(chunks):
                    p.kill()
                    break
            p.wait()
        finally:
            expired = not timer.is_alive()
            timer.cancel()
        if expired and p.returncode != 0:
            raise subprocess.TimeoutExpired(cmd, timeout)
        errf.seek(0)
        return b"".join(chunks), errf.read(4096)


def spim_output(stdout):
    """What follows SPIM's banner, whose last line starts with "Loaded: "."""
    marker = stdout.find(b"Loaded: ")
    if marker < 0:
        return None
    nl = stdout.find(b"\n", marker)
    return stdout[nl + 1:] if nl >= 0 else b""


def go_env():
    env = dict(os.environ)
    if "GOCACHE" not in env and "HOME" not in env:
        env["GOCACHE"] = os.path.join(tempfile.gettempdir(), "kivc-difftest-gocache")
    return env


def program_of(args, seed):
    free = args.order == "free" or (args.order == "mixed" and seed % 2 == 0)
    copies = args.copies > 0 and seed % args.copies == 0
    return gen.generate(seed, not args.plain_names, free, copies)


def run_seed(args, seed, work):
    """Returns None when both outputs agree, otherwise a short reason."""
    d = os.path.join(work, "s%d" % seed)
    os.mkdir(d)
    src = os.path.join(d, "p.go")
    try:
        program = program_of(args, seed)
    except RecursionError:
        return "generator fault: recursion too deep"
    with open(src, "w") as f:
        f.write(program)
    try:
        g = subprocess.run(["go", "run", "p.go"], cwd=d, stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=120, env=go_env())
    except subprocess.TimeoutExpired:
        return "go run timed out (generator fault)"
    with open(os.path.join(d, "go.out"), "wb") as f:
        f.write(g.stdout)
    if g.returncode != 0:
        return "go run failed (generator fault): " + g.stderr.decode(errors="replace")[:300]
    try:
        k = subprocess.run([args.kivc] + args.kivc_arg + ["p.go"], cwd=d,
                           stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    except subprocess.TimeoutExpired:
        return "kivc timed out"
    if k.returncode != 0:
        return "kivc exited with %d: %s" % (k.returncode, k.stderr.decode(errors="replace")[:300])
    try:
        stdout, stderr = run_spim(d)
    except subprocess.TimeoutExpired:
        return "spim timed out"
    out = spim_output(stdout)
    with open(os.path.join(d, "kivc.out"), "wb") as f:
        f.write(stdout if out is None else out)
    if out is None:
        return "no SPIM banner in its output"
    err = stderr.decode(errors="replace").strip()
    if err:
        return "spim reported: " + err[:300]
    if out != g.stdout:
        i = next((i for i, (a, b) in enumerate(zip(out, g.stdout)) if a != b),
                 min(len(out), len(g.stdout)))
        return "outputs differ from byte %d: go %r, kivc %r" % (
            i, g.stdout[max(0, i - 20):i + 40], out[max(0, i - 20):i + 40])
    return None


def keep_failure(work, keep, seed, reason):
    dst = os.path.join(keep, "s%d" % seed)
    shutil.rmtree(dst, ignore_errors=True)
    shutil.copytree(os.path.join(work, "s%d" % seed), dst)
    with open(os.path.join(dst, "reason.txt"), "w") as f:
        f.write(reason + "\n")


def print_stats(args, seeds):
    counts = {name: 0 for name, _ in FORMS}
    for seed in seeds:
        src = program_of(args, seed).replace(gen.PRELUDE, "")
        for name, pattern in FORMS:
            if re.search(pattern, src, re.M):
                counts[name] += 1
    print("programs holding each form (of %d):" % len(seeds))
    for name, _ in FORMS:
        print("  %6d  %s" % (counts[name], name))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("kivc")
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--start", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--keep", default="difftest-failures",
                    help="directory for failing programs (default ./difftest-failures)")
    ap.add_argument("--stats", action="store_true", help="count the forms the programs use")
    ap.add_argument("--kivc-arg", action="append", default=[])
    ap.add_argument("--order", choices=["safe", "free", "mixed"], default="mixed",
                    help="safe: heap-writing calls only where Go fixes every read "
                    "around them; free: also inside expressions and beside field "
                    "targets (gc reads fields after the calls); mixed (default): "
                    "free for even seeds")
    ap.add_argument("--copies", type=int, default=3, metavar="K",
                    help="every K-th seed (seed %% K == 0) also gets functions of "
                    "locals copied from one another (gen.py's gen_copies); 0: none "
                    "(default 3)")
    ap.add_argument("--plain-names", action="store_true",
                    help="no functions named like instructions or labels")
    args = ap.parse_args()
    args.kivc = os.path.abspath(args.kivc)
    seeds = range(args.start, args.start + args.count)
    if args.stats:
        print_stats(args, seeds)
    failed = []
    with tempfile.TemporaryDirectory(prefix="kivc-difftest-") as work:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = {pool.submit(run_seed, args, s, work): s for s in seeds}
            for fut in concurrent.futures.as_completed(futures):
                seed, reason = futures[fut], fut.result()
                if reason:
                    failed.append(seed)
                    keep_failure(work, args.keep, seed, reason)
                    print("FAIL seed %d: %s" % (seed, reason), flush=True)
                shutil.rmtree(os.path.join(work, "s%d" % seed), ignore_errors=True)
    if failed:
        print("failing programs kept in %s" % os.path.abspath(args.keep))
    print("%d passed, %d failed" % (len(seeds) - len(failed), len(failed)))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
