#!/usr/bin/env python3
"""The driver's command line: options, usage and help texts, file-name checks,
the output file and its creation rules, exit codes."""
import os
import select
import stat
import subprocess
import sys
import tempfile
import time

KIVC = os.path.abspath(sys.argv[1])

USAGE = (b"usage: kivc [options] file.go\n"
         b"  --parse-only   stops after parsing\n"
         b"  --type-only   stops after typing\n"
         b"  --unsafe-no-typecheck   bypass typechecking (unsafe, for quick codegen)\n"
         b"  -O   optimise the generated code\n"
         b"  --optimize   optimise the generated code\n"
         b"  --no-fallback   with -O, fail on what the optimiser does not handle (no default code instead)\n"
         b"  --go   read the file as Go (Go mode)\n"
         b"  -help  Display this list of options\n"
         b"  --help  Display this list of options\n")

GOOD = b'package main\nimport "fmt"\nfunc main() {\n\tfmt.Print(1)\n}\n'
ILL_TYPED = b'package main\nimport "fmt"\nfunc main() {\n\tfmt.Print(1 + true)\n}\n'
SYNTAX = b'package main\nfunc main() {\n\tx :=\n}\n'

failures = []
passed = 0


def run(args, cwd, files=None, env=None):
    for name, content in (files or {}).items():
        with open(os.path.join(cwd, name), "wb") as f:
            f.write(content)
    return subprocess.run(["kivc"] + args, executable=KIVC, cwd=cwd, stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=60, env=dict(os.environ, **(env or {})))


def check(name, cond, detail=""):
    global passed
    if cond:
        passed += 1
    else:
        failures.append(name + (": " + detail if detail else ""))


def case(name, args, code, out=b"", err=b"", files=None, after=None):
    with tempfile.TemporaryDirectory() as d:
        p = run(args, d, files)
        ok = p.returncode == code and p.stdout == out and p.stderr == err
        check(name, ok, "exit %d stdout %r stderr %r" % (p.returncode, p.stdout, p.stderr))
        if after:
            after(name, d)


def exists(d, f):
    return os.path.exists(os.path.join(d, f))


# Usage and help.
case("no arguments", [], 1, err=USAGE)
case("an option but no file", ["--parse-only"], 1, err=USAGE)
case("-help", ["-help"], 0, out=USAGE)
case("--help", ["--help"], 0, out=USAGE)
case("help wins over a later bad name", ["--help", "x.txt"], 0, out=USAGE)
case("unknown option", ["-x", "a.go"], 2, err=b"kivc: unknown option '-x'.\n" + USAGE)
case("lone dash", ["-"], 2, err=b"kivc: unknown option '-'.\n" + USAGE)
case("no .go extension", ["prog.txt"], 2, err=b"kivc: no .go extension.\n" + USAGE)
case("every name is tested", ["a.go", "b"], 2, err=b"kivc: no .go extension.\n" + USAGE)
case("capital .GO is rejected", ["A.GO"], 2, err=b"kivc: no .go extension.\n" + USAGE)
case("unopenable source", ["missing.go"], 2,
     err=b'Fatal error: exception Sys_error("missing.go: No such file or directory")\n')

# Output file.
case("compiles next to the source", ["p.go"], 0, files={"p.go": GOOD},
     after=lambda n, d: check(n + " writes p.s", exists(d, "p.s")))
case("file named .go", [".go"], 0, files={".go": GOOD},
     after=lambda n, d: check(n + " writes .s", exists(d, ".s")))


def only_second(n, d):
    check(n + " no a.s", not exists(d, "a.s"))
    check(n + " b.s", exists(d, "b.s"))


case("two names: the last is compiled", ["a.go", "b.go"], 0, files={"a.go": SYNTAX, "b.go": GOOD},
     after=only_second)
case("options after the name", ["p.go", "--parse-only"], 0, files={"p.go": ILL_TYPED},
     after=lambda n, d: check(n + " no .s", not exists(d, "p.s")))
case("--type-only writes nothing", ["--type-only", "p.go"], 0, files={"p.go": GOOD},
     after=lambda n, d: check(n + " no .s", not exists(d, "p.s")))
case("--type-only with --unsafe-no-typecheck checks nothing", ["--type-only", "--unsafe-no-typecheck", "p.go"],
     0, files={"p.go": ILL_TYPED}, after=lambda n, d: check(n + " no .s", not exists(d, "p.s")))
case("--unsafe-no-typecheck compiles an ill-typed program", ["--unsafe-no-typecheck", "p.go"], 0,
     files={"p.go": ILL_TYPED}, after=lambda n, d: check(n + " writes p.s", exists(d, "p.s")))

# What the optimiser does not handle (here an ill-typed tree): the default
# generator's text, or under --no-fallback an internal failure naming it.
NOT_HANDLED = b'Anomaly: Failure("the optimiser does not handle an operator on values that are not integers")\n\n'
for name, args, code, err in (
        ("-O falls back on an ill-typed tree", ["-O"], 0, b""),
        ("-O --no-fallback fails on an ill-typed tree", ["-O", "--no-fallback"], 2, NOT_HANDLED),
        ("--no-fallback without -O changes nothing", ["--no-fallback"], 0, b"")):
    case(name, args + ["--unsafe-no-typecheck", "p.go"], code, err=err, files={"p.go": ILL_TYPED},
         after=lambda n, d, code=code: check(n + (" writes p.s" if code == 0 else " no .s"),
                                             exists(d, "p.s") == (code == 0)))
case("-O --no-fallback compiles a typed program", ["-O", "--no-fallback", "p.go"], 0, files={"p.go": GOOD},
     after=lambda n, d: check(n + " writes p.s", exists(d, "p.s")))

with tempfile.TemporaryDirectory() as d:
    os.mkdir(os.path.join(d, "sub"))
    with open(os.path.join(d, "sub", "p.go"), "wb") as f:
        f.write(GOOD)
    p = run(["sub/p.go"], d)
    check("output next to a source in a subdirectory", p.returncode == 0 and exists(d, "sub/p.s"))

with tempfile.TemporaryDirectory() as d:
    with open(os.path.join(d, "p.s"), "wb") as f:
        f.write(b"old")
    p = run(["p.go"], d, {"p.go": ILL_TYPED})
    with open(os.path.join(d, "p.s"), "rb") as f:
        check("an error leaves an existing .s untouched", p.returncode == 1 and f.read() == b"old")

# An existing .s, longer or shorter than the new text, holds exactly the new
# text afterwards, in the same file (a hard link sees it too).
with tempfile.TemporaryDirectory() as d:
    p = run(["p.go"], d, {"p.go": GOOD})
    with open(os.path.join(d, "p.s"), "rb") as f:
        fresh = f.read()
    for old_text in (b"x" * (len(fresh) * 3 + 5000), b"x" * (len(fresh) // 2), b"short"):
        with open(os.path.join(d, "p.s"), "wb") as f:
            f.write(old_text)
        if os.path.exists(os.path.join(d, "link.s")):
            os.remove(os.path.join(d, "link.s"))
        os.link(os.path.join(d, "p.s"), os.path.join(d, "link.s"))
        p = run(["p.go"], d)
        with open(os.path.join(d, "link.s"), "rb") as f:
            check(f"an existing .s of {len(old_text)} bytes is replaced by the new text",
                  p.returncode == 0 and f.read() == fresh)

with tempfile.TemporaryDirectory() as d:
    old = os.umask(0o022)
    try:
        p = run(["p.go"], d, {"p.go": GOOD})
    finally:
        os.umask(old)
    mode = stat.S_IMODE(os.stat(os.path.join(d, "p.s")).st_mode)
    check("output created 0666 under the mask", mode == 0o644, oct(mode))

with tempfile.TemporaryDirectory() as d:
    os.mkdir(os.path.join(d, "p.s"))
    p = run(["p.go"], d, {"p.go": GOOD})
    check("unwritable output is an anomaly",
          p.returncode == 2 and p.stderr == b'Anomaly: Sys_error("p.s: Is a directory")\n\n', repr(p.stderr))

# A source that is not a regular file (a pipe, of several read blocks) is
# read to its end: the same .s as from the file (of over a megabyte, which
# the driver parses in stretches as they come).
with tempfile.TemporaryDirectory() as d:
    body = "".join(f"\tfmt.Print({k})\n" for k in range(80000)).encode()
    check("the source spans more than a megabyte", len(body) > 1 << 20, str(len(body)))
    big = b'package main\nimport "fmt"\nfunc main() {\n' + body + b"}\n"
    p = run(["f.go"], d, {"f.go": big})
    with open(os.path.join(d, "f.s"), "rb") as f:
        from_file = f.read()
    os.mkfifo(os.path.join(d, "p.go"))
    proc = subprocess.Popen(["kivc", "p.go"], executable=KIVC, cwd=d, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    with open(os.path.join(d, "p.go"), "wb") as f:
        f.write(big)
    out, err = proc.communicate(timeout=60)
    with open(os.path.join(d, "p.s"), "rb") as f:
        check("a source read from a pipe", proc.returncode == 0 and err == b"" and f.read() == from_file,
              "exit %d stderr %r" % (proc.returncode, err))

# An existing .s that is a named pipe is written as a pipe: the text reaches
# a reader that opens it after the compiler has started.
with tempfile.TemporaryDirectory() as d:
    run(["p.go"], d, {"p.go": GOOD})
    with open(os.path.join(d, "p.s"), "rb") as f:
        fresh = f.read()
    os.remove(os.path.join(d, "p.s"))
    os.mkfifo(os.path.join(d, "p.s"))
    proc = subprocess.Popen(["kivc", "p.go"], executable=KIVC, cwd=d, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    time.sleep(0.3)
    fd = os.open(os.path.join(d, "p.s"), os.O_RDONLY | os.O_NONBLOCK)
    got, deadline = b"", time.time() + 30
    while time.time() < deadline:
        select.select([fd], [], [], 0.1)
        try:
            piece = os.read(fd, 1 << 16)
        except BlockingIOError:
            continue
        if piece:
            got += piece
        elif proc.poll() is not None:
            break
    os.close(fd)
    proc.communicate(timeout=30)
    check("an existing .s that is a named pipe gets the text", proc.returncode == 0 and got == fresh,
          "exit %s, %d bytes" % (proc.returncode, len(got)))

for f in failures:
    print("FAIL " + f)
print("%d passed, %d failed" % (passed, len(failures)))
sys.exit(1 if failures else 0)
