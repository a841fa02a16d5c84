#!/usr/bin/env python3
"""Runtime benchmark: the machine instructions SPIM executes for the code
kivc writes, with and without -O.

    bench/runtime.py --kivc build/kivc [--mipsrun build/bench/mipsrun] [--c]

For each program of bench/programs/ (X.go, with X.out the output of
`go run X.go`), compiles it with and without -O, runs both through mipsrun
(which counts instructions exactly as SPIM executes them) and checks both
outputs against X.out. Prints a table: default instructions, -O
instructions, the ratio -O/default, their geometric mean and how many
programs are above 1/2. Without -O support (kivc rejects the option), only
the default column.

--c adds a column for the same programs written in C (bench/programs/c/X.c),
compiled by mipsel-linux-gnu-gcc -O2 and counted by mipsrun the same way
(see bench/README.md); skipped when the compiler is missing.

A second table does the same for Go mode, over bench/programs/go/ (X.go,
with X.out the output of Go itself with 32-bit int, remade by
programs/go/gen_expected.sh, and the C twin programs/go/c/X.c): `kivc --go`,
`kivc --go -O --no-fallback`, their ratio and, with --c, gcc -O2 and the
geometric mean of --go -O to gcc. --only-default and --only-go print one of
the tables.

Exits 1 when some output differs from Go's or a run fails."""
import argparse
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = os.path.join(HERE, "programs")
GO_PROGRAMS = os.path.join(PROGRAMS, "go")
RT_H_DIR = os.path.join(PROGRAMS, "c")


def count_of(stderr):
    m = re.search(r"^instructions: (\d+)$", stderr, re.M)
    return int(m.group(1)) if m else None


def run(mipsrun, s_file):
    """(stdout bytes, instruction count, faults, exit status)"""
    try:
        p = subprocess.run([mipsrun, "--max", "2000000000", s_file], capture_output=True, timeout=600)
    except subprocess.TimeoutExpired:
        return b"", None, 0, -1
    err = p.stderr.decode(errors="replace")
    m = re.search(r"^faults: (\d+)$", err, re.M)
    return p.stdout, count_of(err), int(m.group(1)) if m else 0, p.returncode


def compile_go(kivc, src, work, opts):
    """The .s path, or (None, message)."""
    name = os.path.basename(src)
    d = os.path.join(work, "_".join(o.strip("-") for o in opts) or "default")
    os.makedirs(d, exist_ok=True)
    shutil.copy(src, d)
    try:
        p = subprocess.run([kivc] + opts + [name], cwd=d, capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        return None, "timed out"
    if p.returncode != 0:
        return None, p.stderr.decode(errors="replace").strip() or "exit status %d" % p.returncode
    return os.path.join(d, name[:-3] + ".s"), None


def O_options(kivc, work):
    """The options of the -O runs: -O, with --no-fallback when kivc has it
    (a program the optimiser does not handle then fails instead of being
    counted as the default generator's code); None without -O support."""
    d = os.path.join(work, "probe")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "p.go"), "w") as f:
        f.write('package main\n\nimport "fmt"\n\nfunc main() {\n\tfmt.Print(1)\n}\n')
    for opts in (["-O", "--no-fallback"], ["-O"]):
        p = subprocess.run([kivc] + opts + ["p.go"], cwd=d, capture_output=True, timeout=60)
        if p.returncode == 0:
            return opts
    return None


def measure(kivc, mipsrun, src, work, opts, expected, problems):
    s, msg = compile_go(kivc, src, work, opts)
    label = "%s%s" % (os.path.basename(src), " " + " ".join(opts) if opts else "")
    if s is None:
        problems.append("%s: kivc failed: %s" % (label, msg))
        return None
    out, n, faults, status = run(mipsrun, s)
    if status != 0 or n is None:
        problems.append("%s: mipsrun exited with %d" % (label, status))
        return None
    if faults:
        problems.append("%s: %d faults" % (label, faults))
    if out != expected:
        problems.append("%s: output differs from Go's" % label)
        return None
    return n


# ---- the C anchor ----
C_RUNTIME = """\
# The runtime of the C programs (programs/c/rt.h) on SPIM's system calls;
# main is called by SPIM's start-up code.
print_int:
  li $v0, 1
  syscall
  jr $ra
print_str:
  li $v0, 4
  syscall
  jr $ra
alloc:
  li $v0, 9
  syscall
  jr $ra
"""

GCC = "mipsel-linux-gnu-gcc"
GCC_FLAGS = ["-O2", "-S", "-march=mips32", "-fno-pic", "-mno-abicalls", "-fno-delayed-branch", "-G0",
             "-ffreestanding", "-fno-builtin", "-mno-check-zero-division"]


def c_string_bytes(lit):
    """The bytes of a GNU assembler string literal (with octal escapes)."""
    out = bytearray()
    i = 0
    simple = {"n": 10, "t": 9, "r": 13, "b": 8, "f": 12, "\\": 92, '"': 34}
    while i < len(lit):
        c = lit[i]
        if c == "\\":
            n = lit[i + 1]
            if n in "01234567":
                j = i + 1
                while j < len(lit) and j < i + 4 and lit[j] in "01234567":
                    j += 1
                out.append(int(lit[i + 1:j], 8) & 0xff)
                i = j
                continue
            out.append(simple.get(n, ord(n)))
            i += 2
            continue
        out.append(ord(c))
        i += 1
    return bytes(out)


def gcc_to_spim(asm):
    """gcc's assembly as mipsrun reads it: in the text section only
    instructions and labels; read-only data in .data, its strings as .byte
    lists; the `$L` labels renamed; `div $0, a, b` (the machine instruction
    for GNU as) written `div a, b`."""
    out = [".text"]
    seg = prev = "text"
    for line in asm.splitlines():
        t = line.strip()
        if not t:
            continue
        if t.startswith(".ascii"):
            m = re.match(r'\.ascii(z?)\s+"(.*)"\s*$', t)
            if not m:
                raise ValueError("unexpected string: " + t)
            data = c_string_bytes(m.group(2)) + (b"\0" if m.group(1) else b"")
            for k in range(0, len(data), 16):
                out.append("  .byte " + ", ".join(str(b) for b in data[k:k + 16]))
            continue
        t = t.split("#")[0].rstrip()
        if not t:
            continue
        t = re.sub(r"\$L(\w+)", r"_L\1", t)
        if t.startswith("."):
            words = t.replace(",", " ").split()
            new_seg = None
            if words[0] == ".text":
                new_seg = "text"
            elif words[0] in (".data", ".rdata", ".bss", ".sdata", ".sbss"):
                new_seg = "data"
            elif words[0] == ".section":
                name = words[1]
                new_seg = "text" if name.startswith(".text") else "data" if name.startswith(
                    (".rodata", ".data", ".bss", ".sdata", ".sbss")) else "none"
            elif words[0] == ".previous":
                new_seg = prev
            elif words[0] in (".word", ".byte", ".half", ".space", ".align") and seg == "data":
                out.append("  " + t)
            if new_seg:
                prev, seg = seg, new_seg
                if seg != "none":
                    out.append("." + seg)
            continue
        if seg == "none":
            continue
        if t.endswith(":"):
            out.append(t)
            continue
        t = re.sub(r"^(divu?)\s+\$0,\s*", r"\1 ", t)
        out.append("  " + t)
    return "\n".join(out) + "\n.text\n" + C_RUNTIME


def measure_c(mipsrun, name, work, expected, problems, programs=PROGRAMS):
    src = os.path.join(programs, "c", name + ".c")
    if not os.path.exists(src):
        return None
    d = os.path.join(work, "c")
    os.makedirs(d, exist_ok=True)
    asm = os.path.join(d, name + ".gcc.s")
    p = subprocess.run([GCC] + GCC_FLAGS + ["-I", RT_H_DIR, "-o", asm, src], capture_output=True, timeout=120)
    if p.returncode != 0:
        problems.append("%s.c: gcc failed: %s" % (name, p.stderr.decode(errors="replace").strip()))
        return None
    with open(asm) as f:
        text = gcc_to_spim(f.read())
    s = os.path.join(d, name + ".s")
    with open(s, "w") as f:
        f.write(text)
    out, n, faults, status = run(mipsrun, s)
    if status != 0 or n is None:
        problems.append("%s.c: mipsrun exited with %d" % (name, status))
        return None
    if out != expected:
        problems.append("%s.c: output differs from Go's" % name)
        return None
    return n


def num(v):
    return "-" if v is None else "{:,}".format(v)


def geomean(rs):
    return math.exp(sum(math.log(r) for r in rs) / len(rs))


def default_table(kivc, mipsrun, names, with_c, work, problems):
    """The default mode's table (programs/X.go): default, -O, gcc."""
    rows = []
    opts_O = O_options(kivc, work)
    has_O = opts_O is not None
    for name in names:
        src = os.path.join(PROGRAMS, name + ".go")
        with open(os.path.join(PROGRAMS, name + ".out"), "rb") as f:
            expected = f.read()
        w = os.path.join(work, name)
        d = measure(kivc, mipsrun, src, w, [], expected, problems)
        o = measure(kivc, mipsrun, src, w, opts_O, expected, problems) if has_O else None
        c = measure_c(mipsrun, name, w, expected, problems) if with_c else None
        rows.append((name, d, o, c))

    head = "%-10s %14s" % ("program", "default")
    if has_O:
        head += " %14s %8s" % ("-O", "-O/def")
    if with_c:
        head += " %14s %8s" % ("gcc -O2", "-O/gcc" if has_O else "def/gcc")
    print(head)
    ratios = []
    c_ratios = []
    for name, d, o, c in rows:
        line = "%-10s %14s" % (name, num(d))
        if has_O:
            r = o / d if d and o else None
            if r is not None:
                ratios.append(r)
            line += " %14s %8s" % (num(o), "-" if r is None else "%.3f" % r)
        if with_c:
            base = o if has_O else d
            rc = base / c if base and c else None
            if rc is not None:
                c_ratios.append(rc)
            line += " %14s %8s" % (num(c), "-" if rc is None else "%.2f" % rc)
        print(line)
    if has_O and ratios:
        print("geometric mean of -O/default: %.3f over %d programs; %d above 1/2"
              % (geomean(ratios), len(ratios), sum(1 for r in ratios if r > 0.5)))
    elif not has_O:
        print("(kivc does not take -O: default column only)")
    if c_ratios:
        print("geometric mean of %s/gcc: %.2f over %d programs" % ("-O" if has_O else "default",
                                                                    geomean(c_ratios), len(c_ratios)))


# Go mode's options: the plain and the optimised run
GO_PLAIN = ["--go"]
GO_O = ["--go", "-O", "--no-fallback"]


def go_table(kivc, mipsrun, names, with_c, work, problems):
    """Go mode's table (programs/go/X.go): --go, --go -O, gcc."""
    rows = []
    for name in names:
        src = os.path.join(GO_PROGRAMS, name + ".go")
        with open(os.path.join(GO_PROGRAMS, name + ".out"), "rb") as f:
            expected = f.read()
        w = os.path.join(work, "go", name)
        d = measure(kivc, mipsrun, src, w, GO_PLAIN, expected, problems)
        o = measure(kivc, mipsrun, src, w, GO_O, expected, problems)
        c = measure_c(mipsrun, name, w, expected, problems, GO_PROGRAMS) if with_c else None
        rows.append((name, d, o, c))
    head = "%-10s %14s %14s %8s" % ("Go mode", "--go", "--go -O", "-O/--go")
    if with_c:
        head += " %14s %8s" % ("gcc -O2", "-O/gcc")
    print(head)
    ratios = []
    c_ratios = []
    for name, d, o, c in rows:
        r = o / d if d and o else None
        if r is not None:
            ratios.append(r)
        line = "%-10s %14s %14s %8s" % (name, num(d), num(o), "-" if r is None else "%.3f" % r)
        if with_c:
            rc = o / c if o and c else None
            if rc is not None:
                c_ratios.append(rc)
            line += " %14s %8s" % (num(c), "-" if rc is None else "%.2f" % rc)
        print(line)
    if ratios:
        print("geometric mean of --go -O/--go: %.3f over %d programs" % (geomean(ratios), len(ratios)))
    if c_ratios:
        print("geometric mean of --go -O/gcc: %.2f over %d programs" % (geomean(c_ratios), len(c_ratios)))


def program_names(directory):
    return sorted(f[:-3] for f in os.listdir(directory) if f.endswith(".go"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--kivc", required=True)
    ap.add_argument("--mipsrun", default=None)
    ap.add_argument("--c", action="store_true", help="add the C anchor (mipsel-linux-gnu-gcc -O2)")
    only = ap.add_mutually_exclusive_group()
    only.add_argument("--only-default", action="store_true", help="the default mode's table alone")
    only.add_argument("--only-go", action="store_true", help="Go mode's table alone")
    ap.add_argument("programs", nargs="*",
                    help="program names (default: all; a name is looked up in each table's directory)")
    a = ap.parse_args()
    kivc = os.path.abspath(a.kivc)
    mipsrun = a.mipsrun or os.path.join(os.path.dirname(kivc), "bench", "mipsrun")
    mipsrun = os.path.abspath(mipsrun)
    for tool in (kivc, mipsrun):
        if not os.access(tool, os.X_OK):
            sys.exit("runtime.py: cannot run %s" % tool)
    default_names = program_names(PROGRAMS)
    go_names = program_names(GO_PROGRAMS)
    if a.programs:
        unknown = [n for n in a.programs if n not in default_names and n not in go_names]
        if unknown:
            sys.exit("runtime.py: no program %s" % ", ".join(unknown))
        default_names = [n for n in a.programs if n in default_names]
        go_names = [n for n in a.programs if n in go_names]
    if a.only_go:
        default_names = []
    if a.only_default:
        go_names = []
    with_c = a.c and shutil.which(GCC) is not None
    if a.c and not with_c:
        print("(no %s: the C column is left out)" % GCC)
    problems = []
    with tempfile.TemporaryDirectory() as work:
        if default_names:
            default_table(kivc, mipsrun, default_names, with_c, work, problems)
        if default_names and go_names:
            print()
        if go_names:
            go_table(kivc, mipsrun, go_names, with_c, work, problems)
    for p in problems:
        print("problem: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
