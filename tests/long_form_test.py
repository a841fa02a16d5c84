#!/usr/bin/env python3
"""Large functions on SPIM, through both generators.

- branches beyond SPIM's reach (8,191 instructions forward, 8,192 back): an
  `if` over 2,000 statements, 500 nested loops, a 1,000-branch else-if
  chain and a loop over 2,200 statements, in one program: kivc's output on
  SPIM prints what `go run` prints, and has long forms;
- a frame of 8,300 spilled values (33 KB, the default generator): SPIM
  takes the file without an error;
- 4,300 results under -O, whose frame needs offsets SPIM cannot take: one
  diagnostic naming the function, exit 2, no .s.

Usage: long_form_test.py path/to/kivc"""
import os
import subprocess
import sys
import tempfile

KIVC = os.path.abspath(sys.argv[1])
SPIM = ["spim", "-stext", "100000000", "-ldata", "200000000", "-file"]
failures = []


def check(name, ok, detail=""):
    print(("ok    " if ok else "FAIL  ") + name)
    if not ok:
        failures.append(name)
        if detail:
            print("      " + detail[:400])


def far_program():
    fs = ["func farIf(x int) int {\n\ty := 0\n\tif x > 5 {\n" + "\t\ty = (y*3 + x) % 1009\n" * 2000 +
          "\t}\n\treturn y\n}\n"]
    n = 500
    s = "func nested() int {\n\tc := 0\n"
    for k in range(n):
        s += "\t" * (k + 1) + f"for i{k} := 0; i{k} < 1; i{k}++ {{\n"
    s += "\t" * (n + 1) + "c = c + 1\n"
    for k in reversed(range(n)):
        s += "\t" * (k + 1) + "}\n"
    fs.append(s + "\treturn c\n}\n")
    s = "func chain(x int) int {\n\ty := 0\n\tif x == 0 {\n\t\ty = 1\n"
    for k in range(1, 1000):
        s += f"\t}} else if x == {k} {{\n\t\ty = {k * 7}\n"
    fs.append(s + "\t} else {\n\t\ty = -1\n\t}\n\treturn y\n}\n")
    fs.append("func loop(n int) int {\n\ty := 1\n\tfor i := 0; i < n; i++ {\n" +
              "\t\ty = (y*5 + i) % 1013\n" * 2200 + "\t}\n\treturn y\n}\n")
    calls = ["farIf(1)", "farIf(9)", "nested()", "chain(1)", "chain(998)", "chain(5000)", "loop(3)"]
    main = "func main() {\n" + "".join(f"\tfmt.Print({c}, \"\\n\")\n" for c in calls) + "}\n"
    return "package main\n\nimport \"fmt\"\n\n" + "".join(fs) + main


def spim(d, name):
    p = subprocess.run(SPIM + [name], cwd=d, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    out = p.stdout.decode(errors="replace")
    mark = out.find("\nLoaded: ")
    return out[out.find("\n", mark + 1) + 1:] if mark >= 0 else out


with tempfile.TemporaryDirectory() as d:
    with open(os.path.join(d, "far.go"), "w") as f:
        f.write(far_program())
    want = subprocess.run(["go", "run", "far.go"], cwd=d, capture_output=True, timeout=300).stdout.decode()
    for args in ([], ["-O", "--no-fallback"]):
        p = subprocess.run([KIVC] + args + ["far.go"], cwd=d, capture_output=True)
        with open(os.path.join(d, "far.s")) as f:
            text = f.read()
        got = spim(d, "far.s") if p.returncode == 0 else ""
        check(f"far branches {' '.join(args)}: the output of go run", got == want and "\n__far_" in text,
              f"exit {p.returncode}, got {got[:200]!r}, want {want!r}")

    src = "package main\n\nimport \"fmt\"\n\nfunc big(a int) int {\n\ts := 0\n"
    src += "".join(f"\tv{k} := a + {k}\n\ts = s + v{k}\n" for k in range(8300))
    src += "\treturn s + v0\n}\n\nfunc main() {\n\tfmt.Print(big(1), \"\\n\")\n}\n"
    with open(os.path.join(d, "frame.go"), "w") as f:
        f.write(src)
    p = subprocess.run([KIVC, "frame.go"], cwd=d, capture_output=True)
    out = subprocess.run(SPIM + ["frame.s"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                         timeout=120) if p.returncode == 0 else None
    check("a frame of 33 KB: SPIM takes it",
          out is not None and b"spim: (parser)" not in out.stdout + out.stderr and b"out of range" not in
          out.stdout + out.stderr, f"exit {p.returncode}, {p.stderr[:200]!r}")

    m = 4300
    src = "package main\n\nimport \"fmt\"\n\nfunc many(a int) (" + ", ".join("int" for _ in range(m)) + \
        ") {\n\treturn " + ", ".join(f"a + {k}" for k in range(m)) + "\n}\n\nfunc main() {\n\ts := 0\n\t" + \
        ", ".join(f"r{k}" for k in range(m)) + " := many(1)\n" + "".join(f"\ts = s + r{k}\n" for k in range(m)) + \
        "\tfmt.Print(s, \"\\n\")\n}\n"
    with open(os.path.join(d, "res.go"), "w") as f:
        f.write(src)
    p = subprocess.run([KIVC, "-O", "--no-fallback", "res.go"], cwd=d, capture_output=True)
    out = subprocess.run(["spim", "-stext", "16000000", "-ldata", "200000000", "-file", "res.s"], cwd=d,
                         stdin=subprocess.DEVNULL, capture_output=True, timeout=120) if p.returncode == 0 else None
    want = str(sum(1 + k for k in range(m))).encode() + b"\n"
    check("4,300 results under -O: offsets of 32 KB and more through $k0, the right sum",
          out is not None and out.stdout.endswith(want), f"exit {p.returncode}, {p.stderr[:200]!r}")

print(f"{len(failures) == 0 and 'all' or len(failures)} {'passed' if not failures else 'failed'}")
sys.exit(1 if failures else 0)
