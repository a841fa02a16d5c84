#!/usr/bin/env python3
"""Differential test of `kivc --go` against Go: for each seed, gen.py makes a
program; Go builds it for GOARCH=386 and qemu-i386 runs it (the expected
standard output, exit code and, for a panic, first line of standard error;
a nil dereference's line from a native build, since under qemu Go's runtime
does not get the fault); kivc --go compiles it (and kivc --go -O
--no-fallback, with --opt both or -O only) and SPIM runs it. Standard output
bytes, exit code and the first line of standard error must agree. Runs in
parallel; failing programs are kept in --keep, with a line per failure
saying what differed, grouped by kind at the end.

Usage: difftest.py KIVC [--count N] [--start SEED] [--jobs J] [--keep DIR]
                        [--opt plain|O|both] [--no-printf]"""
import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen  # noqa: E402

SPIM = ["spim", "-ldata", "200000000", "-file"]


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
        env["GOCACHE"] = os.path.join(tempfile.gettempdir(), "kivc-go-difftest-gocache")
    env["GODEBUG"] = "asyncpreemptoff=1"
    return env


def first_line(data):
    return data.split(b"\n")[0]


_cfg_lock = threading.Lock()
_cfgs = {}


def importcfg(goarch):
    """The file naming the compiled packages a program importing fmt links
    with, for GOARCH goarch (made once; go list builds them if needed)."""
    with _cfg_lock:
        if goarch not in _cfgs:
            env = dict(go_env(), GOARCH=goarch)
            tooldir = subprocess.run(["go", "env", "GOTOOLDIR"], capture_output=True, env=env,
                                     check=True).stdout.decode().strip()
            lines = subprocess.run(
                ["go", "list", "-export", "-f",
                 "{{if .Export}}packagefile {{.ImportPath}}={{.Export}}{{end}}", "-deps", "fmt"],
                capture_output=True, env=env, check=True).stdout.decode()
            fd, path = tempfile.mkstemp(prefix="kivc-importcfg-%s-" % goarch)
            with os.fdopen(fd, "w") as f:
                f.write("\n".join(l for l in lines.splitlines() if l) + "\n")
            _cfgs[goarch] = (tooldir, path)
        return _cfgs[goarch]


def go_build(d, src, out, goarch):
    """Go's compiler and linker run directly (the go command's own work per
    build is most of its time); None, or the compiler's errors."""
    tooldir, cfg = importcfg(goarch)
    env = dict(go_env(), GOARCH=goarch)
    srcs = src if isinstance(src, list) else [src]
    c = subprocess.run([os.path.join(tooldir, "compile"), "-p", "main", "-importcfg", cfg,
                        "-o", out + ".o"] + srcs, cwd=d, capture_output=True, timeout=300, env=env,
                       stdin=subprocess.DEVNULL)
    if c.returncode != 0:
        return (c.stdout + c.stderr).decode(errors="replace")
    k = subprocess.run([os.path.join(tooldir, "link"), "-importcfg", cfg, "-s", "-w",
                        "-o", out, out + ".o"], cwd=d, capture_output=True, timeout=300, env=env,
                       stdin=subprocess.DEVNULL)
    if k.returncode != 0:
        return "link: " + (k.stdout + k.stderr).decode(errors="replace")
    return None


def go_reference(d, src="p.go"):
    """(stdout, exit code, first stderr line) of Go's run, or a string saying
    why there is none (a generator fault)."""
    err = go_build(d, src, "p386", "386")
    if err:
        return "go build failed (generator fault): " + err[:400]
    return go_run(d, src)


def go_run(d, src="p.go"):
    """The run of the program go_reference built."""
    env = go_env()
    try:
        g = subprocess.run(["qemu-i386", "./p386"], cwd=d, capture_output=True, timeout=120,
                           env=env, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        return "Go's program timed out (generator fault)"
    line = first_line(g.stderr) if g.returncode != 0 else b""
    if line.startswith(b"fatal"):
        err = go_build(d, src, "pnative", "amd64")
        if err:
            return "native go build failed: " + err[:400]
        r = subprocess.run(["./pnative"], cwd=d, capture_output=True, timeout=120, env=env,
                           stdin=subprocess.DEVNULL)
        line = first_line(r.stderr)
    if g.returncode not in (0, 2):
        return "Go's program ended with %d (generator fault): %r" % (g.returncode,
                                                                       g.stderr[:300])
    return g.stdout, g.returncode, line


def kivc_run(kivc, d, opts, tag, src="p.go"):
    """(stdout, exit code, first stderr line) of kivc + SPIM, or a string
    saying what failed."""
    asm = "p%s.s" % tag
    try:
        k = subprocess.run([kivc, "--go"] + opts + [src], cwd=d,
                           capture_output=True, timeout=120, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        return "kivc timed out"
    if k.returncode != 0:
        msg = k.stderr.decode(errors="replace")
        return "kivc exited with %d: %s" % (k.returncode, msg[:400])
    os.replace(os.path.join(d, src[:-3] + ".s"), os.path.join(d, asm))
    try:
        s = subprocess.run(SPIM + [asm], cwd=d, capture_output=True, timeout=60,
                           stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        return "spim timed out"
    out = spim_output(s.stdout)
    if out is None:
        return "no SPIM banner in its output"
    return out, s.returncode, first_line(s.stderr)


def compare(want, got):
    """None when the runs agree, else what differs."""
    wout, wcode, wline = want
    out, code, line = got
    if out != wout:
        i = next((i for i, (a, b) in enumerate(zip(out, wout)) if a != b),
                 min(len(out), len(wout)))
        return "stdout differs from byte %d: go %r, kivc %r" % (
            i, wout[max(0, i - 20):i + 40], out[max(0, i - 20):i + 40])
    if code != wcode:
        return "exit code %d, go %d (stderr %r)" % (code, wcode, line)
    if line != wline:
        return "first stderr line %r, go %r" % (line, wline)
    return None


def variants(opt):
    out = []
    if opt in ("plain", "both"):
        out.append(("", ["--no-fallback"]))
    if opt in ("O", "both"):
        out.append(("O", ["-O", "--no-fallback"]))
    return out


MARK = re.compile(rb"\x00\x01KIVC-END (\d+) (\d+) (.*?)\x01\x00\n", re.S)
DRIVER = """package main

import "fmt"

func run(k int, f func()) {
	code, line := 0, ""
	func() {
		defer func() {
			if r := recover(); r != nil {
				code = 2
				switch v := r.(type) {
				case error:
					line = "panic: " + v.Error()
				case string:
					line = "panic: " + v
				default:
					line = fmt.Sprint("panic: ", v)
				}
			}
		}()
		f()
	}()
	fmt.Printf("\\x00\\x01KIVC-END %d %d %s\\x01\\x00\\n", k, code, line)
}

func main() {
@RUNS@}
"""


def batch_reference(work, name, progs):
    """Go's results for several programs built into one binary (each with its
    own prefix, its main called in turn, a panic recovered and written as
    Go's first line would be): {k: (stdout, code, line)} for those that ran;
    the others are left to a build of their own."""
    d = os.path.join(work, name)
    os.mkdir(d)
    files = []
    for k, text in progs.items():
        files.append("q%d.go" % k)
        with open(os.path.join(d, files[-1]), "w") as f:
            f.write(text)
    with open(os.path.join(d, "driver.go"), "w") as f:
        f.write(DRIVER.replace("@RUNS@", "".join("\trun(%d, P%d_main)\n" % (k, k) for k in progs)))
    try:
        if go_build(d, " ".join(files + ["driver.go"]).split(), "pbatch", "386"):
            return {}
        g = subprocess.run(["qemu-i386", "./pbatch"], cwd=d, capture_output=True, timeout=300,
                           env=go_env(), stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        return {}
    finally:
        shutil.rmtree(d, ignore_errors=True)
    out, pos = {}, 0
    for m in MARK.finditer(g.stdout):
        k = int(m.group(1))
        # a type's name as fmt shows it (%T, %!d(main.T=...)) without the prefix
        pfx = b"main.P%d_" % k
        out[k] = (g.stdout[pos:m.start()].replace(pfx, b"main."), int(m.group(2)),
                  first_line(m.group(3)).replace(pfx, b"main."))
        pos = m.end()
    return out


def run_chunk(args, seeds, work):
    """{seed: [(variant, reason)]} for the seeds whose runs disagree with Go."""
    programs, batch = {}, {}
    results = {}
    for seed in seeds:
        try:
            programs[seed], solo = gen.generate_full(seed, not args.no_printf)
            if not solo:
                batch[seed] = gen.generate_full(seed, not args.no_printf, "P%d_" % seed)[0]
        except Exception as e:  # noqa: BLE001 - a generator fault is reported as one
            results[seed] = [("gen", "generator fault: %r" % e)]
    wants = batch_reference(work, "b%d" % seeds[0], batch) if len(batch) > 1 else {}
    for seed, program in programs.items():
        results[seed] = run_seed(args, seed, program, wants.get(seed), work)
    return {s: r for s, r in results.items() if r}


def run_seed(args, seed, program, want, work):
    """A list of (variant, reason) for the runs that disagree with Go; want
    is Go's result from a batch, or None."""
    d = os.path.join(work, "s%d" % seed)
    os.mkdir(d)
    with open(os.path.join(d, "p.go"), "w") as f:
        f.write(program)
    solo = False

    def reference():
        try:
            w = go_reference(d)
        except subprocess.TimeoutExpired:
            return "go build timed out"
        if isinstance(w, str) and w.startswith("Go's program ended"):
            w = go_run(d)  # qemu's fault, once in a while: a second run
        return w
    if want is None:
        want, solo = reference(), True
        if isinstance(want, str):
            return [("go", want)]
    fails = []
    reruns = 0
    for tag, opts in variants(args.opt):
        got = kivc_run(args.kivc, d, opts, tag)
        reason = got if isinstance(got, str) else compare(want, got)
        if reason and not solo:
            # the batch's result is checked by a build of the program alone
            want, solo = reference(), True
            if isinstance(want, str):
                return [("go", want)]
            reason = got if isinstance(got, str) else compare(want, got)
        # Go's runtime under qemu on a loaded machine now and then dies or
        # loses its output: a difference is checked against a second run of
        # Go's program, which becomes the reference when two runs agree
        while reason and not isinstance(got, str) and reruns < 2:
            reruns += 1
            again = go_run(d)
            if isinstance(again, str) or again == want:
                break
            again2 = go_run(d)
            if again2 != again:
                continue
            want = again
            reason = compare(want, got)
        if reason:
            fails.append((tag or "plain", reason))
            if not isinstance(got, str):
                with open(os.path.join(d, "kivc%s.out" % tag), "wb") as f:
                    f.write(got[0])
    with open(os.path.join(d, "go.out"), "wb") as f:
        f.write(want[0])
    return fails


def kind_of(reason):
    """A failure's kind: its reason without the details."""
    m = re.match(r"kivc exited with \d+: .*?error: (.*)", reason, re.S)
    if m:
        return "kivc refused: " + re.sub(r"'[^']*'|\d+", "_", m.group(1).splitlines()[0])
    return re.split(r"[:(]", reason)[0].strip()


def keep_failure(work, keep, seed, fails):
    dst = os.path.join(keep, "s%d" % seed)
    shutil.rmtree(dst, ignore_errors=True)
    src = os.path.join(work, "s%d" % seed)
    if os.path.isdir(src):
        shutil.copytree(src, dst, ignore=shutil.ignore_patterns("p386*", "pnative*"))
    else:
        os.makedirs(dst)
    with open(os.path.join(dst, "reason.txt"), "w") as f:
        for tag, reason in fails:
            f.write("%s: %s\n" % (tag, reason))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("kivc")
    ap.add_argument("--count", type=int, default=100)
    ap.add_argument("--start", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--keep", default="go-difftest-failures",
                    help="directory for failing programs (default ./go-difftest-failures)")
    ap.add_argument("--opt", choices=["plain", "O", "both"], default="both",
                    help="kivc --go without -O, with -O, or both (default)")
    ap.add_argument("--batch", type=int, default=10,
                    help="programs built by Go into one binary (default 10)")
    ap.add_argument("--progress", type=int, default=0, metavar="K",
                    help="a line every K batches done (default: none)")
    ap.add_argument("--no-printf", action="store_true",
                    help="no fmt.Printf or Sprintf in the programs")
    args = ap.parse_args()
    for tool in ("go", "spim", "qemu-i386"):
        if shutil.which(tool) is None:
            sys.exit("difftest: %s is not installed (scripts/setup test installs it%s)" % (
                tool, "; package qemu-user" if tool == "qemu-i386" else ""))
    args.kivc = os.path.abspath(args.kivc)
    seeds = range(args.start, args.start + args.count)
    kinds = collections.Counter()
    by_variant = collections.Counter()
    failed = []
    chunks = [list(seeds[i:i + args.batch]) for i in range(0, len(seeds), args.batch)]
    with tempfile.TemporaryDirectory(prefix="kivc-go-difftest-") as work:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = [pool.submit(run_chunk, args, c, work) for c in chunks]
            done = 0
            for fut in concurrent.futures.as_completed(futures):
                done += 1
                if args.progress and done % args.progress == 0:
                    print("progress: %d programs, %d failed" % (
                        min(done * args.batch, len(seeds)), len(failed)), flush=True)
                for seed, fails in sorted(fut.result().items()):
                    failed.append(seed)
                    keep_failure(work, args.keep, seed, fails)
                    for tag, reason in fails:
                        print("FAIL seed %d (%s): %s" % (seed, tag, reason), flush=True)
                        kinds[(tag, kind_of(reason))] += 1
                        by_variant[tag] += 1
            for c in chunks:
                for seed in c:
                    shutil.rmtree(os.path.join(work, "s%d" % seed), ignore_errors=True)
    if failed:
        print("failing programs kept in %s" % os.path.abspath(args.keep))
        print("failures by kind:")
        for (tag, kind), n in kinds.most_common():
            print("  %6d  %-5s %s" % (n, tag, kind))
    runs = ", ".join("%s %d failed" % (t or "plain", by_variant[t or "plain"])
                     for t, _ in variants(args.opt))
    print("%d programs: %d passed, %d failed (%s)" % (len(seeds), len(seeds) - len(failed),
                                                     len(failed), runs))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
