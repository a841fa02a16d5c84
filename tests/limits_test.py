#!/usr/bin/env python3
"""kivc under hostile limits and inputs: one diagnostic and an exit code,
never a signal. Each case runs kivc with an address-space limit (or none),
an input and a command line, and checks the exit code and the one
diagnostic.

- Go mode's nested calls (3,000 fmt.Sprint deep): checked in linear time;
- deep recursion under small address-space limits: a 15,000-term sum,
  80,000 and 19,990 nested minus signs compile, or stop with "nesting too
  deep", with and without -O; so does a 40,000-term sum under limits of 12
  to 40 MB, where the phases run on the main thread, whose stack grows into
  what the heap leaves;
- a 13.6 MB program with one type error under limits from 300 MB to 2 GB:
  the type error, not a lack of memory;
- a named pipe as the output whose reader stops after 100 bytes: a broken
  pipe reported as a system error;
- a source of 2 GiB: refused before it is read;
- an endless source (/dev/zero) and a source read from a pipe: the lexer's
  first error at once, in bounded memory; a valid program from a pipe
  compiles.

The address-space cases are skipped for a sanitizer build (its shadow memory
does not fit under such limits).

Usage: limits_test.py path/to/kivc"""
import os
import resource
import subprocess
import sys
import tempfile
import threading
import time

KIVC = os.path.abspath(sys.argv[1])
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
import kivgen  # noqa: E402

TOO_DEEP = b'Anomaly: Failure("nesting too deep")\n\n'


def sanitized():
    with open(KIVC, "rb") as f:
        data = f.read()
        return b"__asan_init" in data or b"AddressSanitizer" in data


def run(args, cwd, limit_mb=None, timeout=120):
    def limit():
        if limit_mb:
            n = limit_mb * 1024 * 1024
            resource.setrlimit(resource.RLIMIT_AS, (n, n))
    return subprocess.run([KIVC] + args, cwd=cwd, stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=timeout, preexec_fn=limit)


failures = []


def check(name, ok, detail=""):
    print(("ok    " if ok else "FAIL  ") + name)
    if not ok:
        failures.append(name)
        if detail:
            print("      " + detail)


def describe(p):
    return f"exit {p.returncode}, stderr {p.stderr[:300]!r}"


def join_pipe_user(t, fifo, flags):
    """Waits for the thread t that opens fifo; while it waits for the other end
    (the compiler never opened it), opens that end with flags and closes it."""
    while t.is_alive():
        try:
            os.close(os.open(fifo, flags | os.O_NONBLOCK))
        except OSError:
            pass
        t.join(0.1)


def program(body):
    return "package main\n\nimport \"fmt\"\n\nfunc main() {\n" + body + "\n}\n"


def big_with_type_error():
    """About 13.6 MB of valid code, then one function with a type error."""
    units = kivgen.units_for_bytes("many", 13_600_000)
    src = kivgen.generate("many", units)[0]
    return src + "\nfunc wrong() int {\n\tvar s string = 1\n\treturn len0(s)\n}\n"


with tempfile.TemporaryDirectory() as d:
    def write(name, text):
        with open(os.path.join(d, name), "w") as f:
            f.write(text)

    write("chain.go", program("x := 0\nx = x" + " + 1" * 15000 + "\nfmt.Print(x)"))
    write("minus.go", program("x := " + "- " * 80000 + "1\nfmt.Print(x)"))
    write("minus20k.go", program("x := " + "- " * 19990 + "1\nfmt.Print(x)"))
    # Go mode: calls nested in calls' operands are checked once each (checked
    # twice, 30 levels took minutes)
    write("nested.go", program("fmt.Println(" + "fmt.Sprint(" * 3000 + "1" + ")" * 3000 + ")"))
    for args in (["--go", "--type-only"], ["--go"], ["--go", "-O"]):
        p = run(args + ["nested.go"], d, timeout=60)
        ok = p.returncode == 0 and p.stderr == b"" or p.returncode == 2 and p.stderr == TOO_DEEP
        check(f"nested {' '.join(args)}: success or nesting too deep", ok, describe(p))
    if sanitized():
        print("skip  address-space limits (sanitizer build)")
    else:
        # each also through the optimiser (which must not fall back on them)
        deep_cases = [(limit, name, args + opt) for limit, name, args in (
            (500, "chain", []), (500, "minus", []), (200, "chain", []), (200, "minus", []),
            (150, "minus20k", [])) for opt in ([], ["-O", "--no-fallback"])]
        deep_cases += [(500, "minus", ["--type-only"]), (200, "minus", ["--type-only"])]
        for limit, name, args in deep_cases:
            p = run(args + [name + ".go"], d, limit)
            ok = p.returncode == 0 and p.stderr == b"" or p.returncode == 2 and p.stderr == TOO_DEEP
            check(f"{name} {' '.join(args)} under {limit} MB: success or nesting too deep", ok, describe(p))
        write("sum.go", program("x := 1" + " + 1" * 40000 + "\nfmt.Print(x)"))
        for limit in (12, 15, 20, 40):
            for args in ([], ["-O", "--no-fallback"]):
                p = run(args + ["sum.go"], d, limit)
                ok = p.returncode == 0 and p.stderr == b"" or p.returncode == 2 and p.stderr == TOO_DEEP
                check(f"sum {' '.join(args)} under {limit} MB: success or nesting too deep", ok, describe(p))
        write("big.go", big_with_type_error())
        for limit in (300, 1100, 1200, 1300, 2000):
            p = run(["big.go"], d, limit)
            ok = p.returncode == 1 and p.stderr.endswith(b"error: expected string, got int\n\n") and \
                p.stderr.count(b"\n") == 3
            check(f"13.6 MB program with a type error under {limit} MB: the type error", ok, describe(p))
        os.remove(os.path.join(d, "big.go"))

    # the output is a named pipe whose reader stops early
    write("b.go", kivgen.generate("many", kivgen.units_for_bytes("many", 4_500_000))[0])
    os.mkfifo(os.path.join(d, "b.s"))
    got = []

    def reader():
        with open(os.path.join(d, "b.s"), "rb") as f:
            got.append(f.read(100))
    t = threading.Thread(target=reader)
    t.start()
    p = run(["b.go"], d)
    join_pipe_user(t, os.path.join(d, "b.s"), os.O_WRONLY)
    check("a pipe reader that stops early: broken pipe",
          p.returncode == 2 and p.stderr == b'Anomaly: Sys_error("b.s: Broken pipe")\n\n' and len(got[0]) == 100,
          describe(p))

    # a source of 2 GiB (a sparse file) is refused before it is read
    with open(os.path.join(d, "huge.go"), "wb") as f:
        f.truncate(2 << 30)
    start = time.monotonic()
    p = run(["huge.go"], d, None if sanitized() else 1000)
    check("a source of 2 GiB: refused at once",
          p.returncode == 2 and p.stderr == b'Anomaly: Failure("source too large")\n\n' and
          time.monotonic() - start < 60, describe(p))  # reading it all takes minutes; a loaded machine, seconds
    os.remove(os.path.join(d, "huge.go"))

    # an endless source
    os.symlink("/dev/zero", os.path.join(d, "z.go"))
    start = time.monotonic()
    p = run(["z.go"], d, None if sanitized() else 1000, timeout=60)
    took = time.monotonic() - start
    check("an endless source: the first lexical error at once",
          p.returncode == 1 and took < 20 and
          p.stderr == b'File "z.go", line 1, characters 0-1:\nlexical error: unknown character : \0\n\n',
          describe(p) + f", {took:.1f} s")

    # sources read from a pipe: a valid program, and one with an error far
    # from its end (reported before the pipe is at its end)
    valid = program('fmt.Print("from a pipe\\n")')
    for name, text, code, err_end in (
            ("valid", valid.encode(), 0, b""),
            ("late error", valid.encode() + b"\nfunc f() { x := 1 & 2 }\n" + b"// filler\n" * 300000, 1,
             b"lexical error: unknown character : &\n\n")):
        fifo = os.path.join(d, "p.go")
        if os.path.exists(fifo):
            os.remove(fifo)
        os.mkfifo(fifo)

        def writer(data=text):
            try:
                with open(fifo, "wb") as f:
                    f.write(data)
            except BrokenPipeError:
                pass
        t = threading.Thread(target=writer)
        t.start()
        p = run(["p.go"], d)
        join_pipe_user(t, fifo, os.O_RDONLY)
        ok = p.returncode == code and p.stderr.endswith(err_end) and (code != 0 or os.path.exists(
            os.path.join(d, "p.s")))
        check(f"a source from a pipe ({name})", ok, describe(p))

print(f"{len(failures) == 0 and 'all' or len(failures)} {'passed' if not failures else 'failed'}")
sys.exit(1 if failures else 0)
