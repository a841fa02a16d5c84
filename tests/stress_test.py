#!/usr/bin/env python3
"""Stress: kivc on very large and very deep inputs, on ill-typed programs
under --unsafe-no-typecheck, and on the fuzzer's regression inputs.

    stress_test.py KIVC

1. Large inputs (10 MB and more each; the programs come from bench/kivgen.py):
   many functions, one huge function, very long string literals, 100,000
   distinct string literals, nesting 100,000 deep and a sum of 1,000,000
   terms. Each compiles with exit 0 and gives an assembly file; a smaller
   program of every shape also runs on SPIM and prints what the generator
   computed (the same text Go prints).
2. Ill-typed programs of every kind under --unsafe-no-typecheck: exit 0, and
   SPIM loads the output without an assembler error.
3. tests/fuzz/regressions/*: kivc ends with a diagnostic and exit code 0, 1
   or 2 (2 only for the type checker's two internal failures), never a signal
   or a sanitizer report; and the same under --unsafe-no-typecheck.
4. Output size of -O on long runs of prints (constant only, and constants
   around a variable, with a structure holding a pointer): its .s at most
   twice the default mode's, and every data label it writes named by its
   code.

A sanitizer build (a path containing "asan") gets smaller inputs."""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "bench"))
import kivgen  # noqa: E402

MB = 1_000_000
KNOWN_ANOMALIES = ('Anomaly: Failure("case not implemented in check")\n\n',
                   'Anomaly: Failure("multiple return types not supported")\n\n')
SANITIZER_MARKS = (b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error:")


def kivc_run(kivc, work, name, src, *opts, timeout=300):
    """Writes src to work/name and compiles it; returns the CompletedProcess."""
    path = os.path.join(work, name)
    with open(path, "wb") as f:
        f.write(src if isinstance(src, bytes) else src.encode())
    return subprocess.run([kivc, *opts, name], cwd=work, stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=timeout)


def spim(work, asm, timeout=60):
    """Runs work/asm on SPIM with room for large programs (by default the text
    segment holds 16,384 instructions and the static data a few hundred KB);
    returns (program output or None, stderr), or raises TimeoutExpired."""
    p = subprocess.run(["spim", "-stext", "100000000", "-sdata", "100000000", "-ldata", "200000000",
                        "-lstack", "100000000", "-file", asm], cwd=work, stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=timeout)
    mark = p.stdout.find(b"Loaded: ")
    if mark < 0:
        return None, p.stderr
    nl = p.stdout.find(b"\n", mark)
    return (p.stdout[nl + 1:] if nl >= 0 else b""), p.stderr


def assembler_error(stderr):
    return b"(parser)" in stderr


# ---- 1. large inputs ----

def large_cases(scale):
    """(name, source, expected output or None) for every shape: a big program
    compiled only, and a small one also run."""
    big = 10 * MB * scale
    cases = []
    for shape in ("many", "huge"):
        cases.append((f"big_{shape}", kivgen.generate(shape, kivgen.units_for_bytes(shape, big))[0], None))
        cases.append((f"run_{shape}",) + kivgen.generate(shape, kivgen.units_for_bytes(shape, 200_000)))
    n_long = max(2, int(big / 1_000_000))
    cases.append(("big_longstr", kivgen.gen_longstr(n_long, 1_000_000)[0], None))
    cases.append(("run_longstr",) + kivgen.gen_longstr(6, 50_000))
    lit_units = max(10, int(1000 * scale))          # 100 literals a unit
    cases.append(("big_lits", kivgen.gen_lits(lit_units, pad=int(100 * scale ** 0.5))[0], None))
    cases.append(("run_lits",) + kivgen.gen_lits(20))
    depth = max(1000, int(100_000 * scale))
    cases.append(("big_deep", kivgen.gen_deep(depth, terms=max(10_000, int(1_000_000 * scale)))[0], None))
    cases.append(("run_deep",) + kivgen.gen_deep(3000, terms=30_000))
    cases.append(("run_label_names", LABEL_NAMES, b"1 2 3\n"))
    return cases


# Functions named like instructions, runtime routines and generated labels.
LABEL_NAMES = """package main

import "fmt"

func add() int {
	return 1
}

func print_int() int {
	return 2
}

func syscall(a int) int {
	return a
}

func _start() {
}

func _label_3() {
}

func __str_0() {
}

func main() {
	fmt.Print(add(), " ", print_int(), " ", syscall(3), "\\n")
	_start()
	_label_3()
	__str_0()
}
"""


def check_large(kivc, work, case):
    name, src, expected = case
    d = os.path.join(work, name)
    os.mkdir(d)
    p = kivc_run(kivc, d, name + ".go", src)
    size = len(src)
    del src
    if p.returncode != 0:
        return f"{name} ({size / MB:.1f} MB): exit {p.returncode}: {p.stderr[-400:]!r}"
    asm = os.path.join(d, name + ".s")
    with open(asm, "rb") as f:
        head = f.read(6)
    if head != b".text\n":
        return f"{name}: the output does not start with .text"
    if expected is not None:
        try:
            out, err = spim(d, name + ".s")
        except subprocess.TimeoutExpired:
            return f"{name}: SPIM runs for more than a minute"
        if assembler_error(err):
            return f"{name}: SPIM rejects the output: {err[:300]!r}"
        if out != expected:
            got = out if out is None else out[:200]
            return f"{name}: SPIM printed {got!r}, expected {expected[:200]!r}"
    shutil.rmtree(d)
    return None


# ---- 2. ill-typed programs ----

PRELUDE = """package main

import "fmt"

type S struct {
	x    int
	s    string
	next *S
}

func one(a int) int {
	return a + 1
}

func pair(a int) (int, bool) {
	return a, true
}

func none() {
}

"""

# Each entry: (name, declarations placed after PRELUDE, including main).
ILL_TYPED = [
    ("unknown_vars", "func main() {\n\tx = y + z\n\tw++\n\tq.x = 1\n\tfmt.Print(y, q.next.x)\n}\n"),
    ("wrong_types", 'func main() {\n\tx := 1 + true\n\ts := "a" * 3\n\tb := !5\n\tc := -"s"\n'
                    '\tif 3 {\n\t\tfmt.Print(x, s, b, c)\n\t}\n\tp := new(S)\n\tp.x = "str"\n'
                    '\tp.s = 4\n\tp.next = 7\n\tfmt.Print(p, p.x + p.s, true < false, "a" == "b")\n}\n'),
    ("wrong_counts", "func main() {\n\ta, b := 1\n\tc, d = 1, 2, 3\n\te := pair(1)\n"
                     "\tf, g, h := pair(2)\n\ti := one(1, 2, 3)\n\tj := one()\n"
                     "\tfmt.Print(a, b, c, d, e, f, g, h, i, j)\n}\n"),
    ("unknown_funcs", "func main() {\n\tmissing(1)\n\tx := gone()\n\ta, b := nowhere(3)\n"
                      "\tfmt.Print(x, a, b, absent(2))\n}\n"),
    ("non_structs", 'func main() {\n\tn := 5\n\tfmt.Print(n.f, "s".x, true.y)\n\tn.f = 3\n'
                    '\tn.f++\n\tp := new(S)\n\tfmt.Print(p.nofield, p.x.y)\n\tp.x.y = 2\n'
                    '\tq := new(Unknown)\n\tq.z = 1\n\tfmt.Print(q.z, q)\n}\n'),
    ("nil_everywhere", "func main() {\n\tx := nil\n\tx = nil\n\tone(nil)\n\tif nil {\n\t}\n"
                       "\tfmt.Print(nil == nil, nil + 1, -nil, !nil, nil, x)\n\tvar p *S = nil\n"
                       "\tp.next = nil\n\tnil.x = 1\n\tnil++\n\tnil = 3\n\tfmt.Print(nil.x, p)\n}\n"
                       "func r() *S {\n\treturn nil\n}\n"),
    ("multi_misused", "func main() {\n\ty := pair(1) + 1\n\tfmt.Print(pair(2), 1)\n"
                      "\tone(pair(3))\n\tif pair(4) {\n\t}\n\tx, z, w := pair(5)\n\tx, z, w = pair(6)\n"
                      "\tfmt.Print(y, x, z, w, pair(7).x, -pair(8), none() + 1, none())\n"
                      "\tv := none()\n\tfmt.Print(v, one(none()))\n}\n"
                      "func single() int {\n\treturn pair(9)\n}\n"),
    ("return_counts", "func a() int {\n\treturn 1, 2\n}\n"
                      "func b() (int, int) {\n\treturn\n}\n"
                      "func c() (int, int) {\n\treturn 1, 2, 3\n}\n"
                      "func d() (int, bool, string) {\n\treturn pair(1)\n}\n"
                      "func e() (int, bool) {\n\treturn none(), one(1), pair(2)\n}\n"
                      'func main() {\n\tx, y := b()\n\tp, q := c()\n\tr, s, t := d()\n\tu, v := e()\n'
                      '\tfmt.Print(a(), x, y, p, q, r, s, t, u, v)\n\treturn 1\n}\n'),
    ("blank_and_dups", "func dup() int {\n\treturn 1\n}\nfunc dup() bool {\n\treturn true\n}\n"
                       "type S struct {\n\ty bool\n\ty int\n}\n"
                       "func main() {\n\t_ := 1\n\tfmt.Print(_, dup())\n\t_ = 2\n\t_++\n}\n"),
    ("bad_main", "func main(a int, b bool) (int, string) {\n\tfmt.Print(a, b)\n\treturn a, \"x\"\n}\n"),
    ("no_main", "func f() {\n\tfmt.Print(1)\n}\n"),
    ("overflow_literals", "func main() {\n\tx := 9223372036854775807\n\ty := -9223372036854775807\n"
                          "\tfmt.Print(x, y, 4294967296, -2147483649)\n}\n"),
]


def check_ill_typed(kivc, work, case):
    name, decls = case
    d = os.path.join(work, "ill_" + name)
    os.mkdir(d)
    src = PRELUDE + decls
    checked = kivc_run(kivc, d, name + ".go", src)
    if checked.returncode == 0:
        return f"ill-typed {name}: the type checker accepts it"
    p = kivc_run(kivc, d, name + ".go", src, "--unsafe-no-typecheck")
    if p.returncode != 0 or p.stderr:
        return f"ill-typed {name}: --unsafe-no-typecheck exit {p.returncode}: {p.stderr[-400:]!r}"
    try:
        _, err = spim(d, name + ".s", timeout=20)
    except subprocess.TimeoutExpired:
        err = b""  # a looping ill-typed program is no assembler error
    if assembler_error(err):
        return f"ill-typed {name}: SPIM rejects the output: {err[:300]!r}"
    shutil.rmtree(d)
    return None


# ---- 3. fuzzer regressions ----

def check_regression(kivc, work, path):
    name = os.path.basename(path)
    d = os.path.join(work, "reg_" + name)
    os.mkdir(d)
    with open(path, "rb") as f:
        src = f.read()
    for opts in ((), ("--unsafe-no-typecheck",)):
        try:
            p = kivc_run(kivc, d, "r.go", src, *opts, timeout=60)
        except subprocess.TimeoutExpired:
            return f"regression {name} {' '.join(opts)}: kivc hangs"
        err = p.stderr.decode(errors="replace")
        if p.returncode < 0 or any(m in p.stderr for m in SANITIZER_MARKS):
            return f"regression {name} {' '.join(opts)}: signal or sanitizer report: {err[-600:]}"
        ok = p.returncode in (0, 1) or (p.returncode == 2 and not opts and err in KNOWN_ANOMALIES)
        if not ok:
            return f"regression {name} {' '.join(opts)}: exit {p.returncode}: {err[-600:]}"
    shutil.rmtree(d)
    return None


# ---- 4. -O's output size ----

MAX_O_TO_DEFAULT = 2.0

# (name, statements of main for k: the program repeats them n times)
PRINT_SHAPES = [
    ("const_prints", lambda k: f'\tfmt.Print("line {k}", {k}, "\\n")\n'),
    ("mixed_prints", lambda k: f'\tfmt.Print("p", x, {k % 100}, "\\n")\n\tfmt.Print({k}, true, " ")\n'
                              + ('\tfmt.Print(t, "\\n")\n' if k % 1000 == 0 else "")),
]


def check_output_size(kivc, work, case, scale):
    name, stmt = case
    n = max(2000, int(40_000 * scale))
    src = ('package main\n\nimport "fmt"\n\ntype T struct {\n\ta int\n\tp *T\n}\n\nfunc main() {\n'
           '\tx := 1\n\tt := new(T)\n\tt.p = t\n' + "".join(stmt(k) for k in range(n)) + "}\n")
    d = os.path.join(work, "size_" + name)
    os.mkdir(d)
    sizes = {}
    for opts in ((), ("-O", "--no-fallback")):
        p = kivc_run(kivc, d, name + ".go", src, *opts)
        if p.returncode != 0:
            return f"size {name} {' '.join(opts)}: exit {p.returncode}: {p.stderr[-400:]!r}"
        asm = os.path.join(d, name + ".s")
        sizes[opts] = os.path.getsize(asm)
        with open(asm) as f:
            text = f.read()
    code, _, data = text.partition("\n.data\n")
    named = {w.rstrip(",") for line in code.splitlines() for w in line.split() if w.startswith("_os.")}
    unnamed = [line[:-1] for line in data.splitlines() if line.startswith("_os.") and line[:-1] not in named]
    if unnamed:
        return f"size {name} -O: data labels nothing names: {unnamed[:5]}"
    if sizes[("-O", "--no-fallback")] > MAX_O_TO_DEFAULT * sizes[()]:
        return f"size {name}: -O writes {sizes[('-O', '--no-fallback')]} bytes, the default mode {sizes[()]}"
    shutil.rmtree(d)
    return None


def main():
    kivc = os.path.abspath(sys.argv[1])
    scale = 0.25 if "asan" in kivc else 1.0
    reg_dir = os.path.join(HERE, "fuzz", "regressions")
    regressions = sorted(os.path.join(reg_dir, f) for f in os.listdir(reg_dir)) if os.path.isdir(reg_dir) else []
    jobs = [(check_large, c) for c in large_cases(scale)]
    jobs += [(check_ill_typed, c) for c in ILL_TYPED]
    jobs += [(check_regression, r) for r in regressions]
    jobs += [(lambda k, w, c: check_output_size(k, w, c, scale), c) for c in PRINT_SHAPES]
    with tempfile.TemporaryDirectory() as work:
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 2)) as pool:
            problems = [p for p in pool.map(lambda j: j[0](kivc, work, j[1]), jobs) if p]
    for p in problems:
        print("FAIL", p)
    print(f"{len(jobs) - len(problems)} passed, {len(problems)} failed "
          f"({len(regressions)} fuzz regressions, scale {scale})")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
