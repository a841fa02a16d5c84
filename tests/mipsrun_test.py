#!/usr/bin/env python3
"""mipsrun against SPIM.

    tests/mipsrun_test.py KIVC MIPSRUN

1. Every run case (tests/run/*/X.go, with X.args if any), every Go-mode
   run case (tests/go_run/*/X.go, with --go) and every benchmark program
   (bench/programs/X.go, and bench/programs/go/X.go with --go) is compiled
   by kivc, without and (when kivc takes it) with -O; SPIM and mipsrun run
   the assembly and must print the same. The benchmark programs must also
   print Go's output (X.out).
2. The tiny programs of bench/counts.py: mipsrun must count what SPIM's
   step trace counted, and print what SPIM prints (faults included).
3. Hand-written assembly for what kivc does not emit: mipsrun's output must
   equal SPIM's.
4. --profile accounts for every instruction; the stack stops where SPIM's
   does."""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
import counts  # noqa: E402


def spim_output(stdout):
    marker = stdout.find(b"Loaded: ")
    if marker < 0:
        return None
    nl = stdout.find(b"\n", marker)
    return stdout[nl + 1:] if nl >= 0 else b""


def spim(path):
    try:
        # a bound on a hung SPIM, not a timing: the largest program runs
        # 15 s alone and several times that beside the rest of the suite
        p = subprocess.run(["spim", "-ldata", "200000000", "-file", path], stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=600)
    except subprocess.TimeoutExpired:
        return None
    return spim_output(p.stdout)


def mipsrun(tool, path):
    p = subprocess.run([tool, "--max", "1000000000", path], stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=120)
    n = None
    for line in p.stderr.decode(errors="replace").splitlines():
        if line.startswith("instructions: "):
            n = int(line.split()[1])
    return p.stdout, n, p.returncode


# Assembly kivc does not write, compared with SPIM's output.
HAND_WRITTEN = {
    "data directives": """.text
main:
  la $t0, words
  lw $a0, 8($t0)
  li $v0, 1
  syscall
  lw $a0, after
  li $v0, 1
  syscall
  lh $a0, halves+2
  li $v0, 1
  syscall
  lb $a0, bytes+1
  li $v0, 1
  syscall
  lbu $a0, bytes+1
  li $v0, 1
  syscall
  la $a0, text
  li $v0, 4
  syscall
  la $a0, two
  li $v0, 4
  syscall
  jr $ra
.data
bytes: .byte 1, -2, 3
words: .word 7, 8, 9
  .space 3
after: .word 11
halves: .half 5, -6
text: .ascii "ab\\tc"
  .asciiz "d\\"e\\\\f\\n"
two:  .asciiz "x" "y\\n"
""",
    # SPIM's reading of escapes: \\ is one backslash and the next one starts an
    # escape; \ddd keeps the last two octal digits; unknown escapes stay.
    "string escapes": r""".text
main:
  la $a0, s1
  li $v0, 4
  syscall
  la $a0, s2
  syscall
  la $a0, s3
  syscall
  jr $ra
.data
s1: .asciiz "<\\\\|\\n|\\"|\"|\a\r\x41|#not a comment>\n"
s2: .asciiz "<\101\141\061\077\177\0101>\n"
s3: .asciiz "<\200 cut here>"
""",
    # A label waiting for data takes the address an alignment gives it.
    "labels before alignment": """.text
main:
  li $v0, 1
  la $a0, l1
  syscall
  la $a0, l2
  syscall
  la $a0, l3
  syscall
  la $a0, l4
  syscall
  lw $a0, l1
  syscall
  jr $ra
.data
  .byte 1
l1:
  .word 5
  .byte 2
l2: .half 3
  .byte 4
l3:
  .align 3
  .byte 5
l4: .space 1
  .word 6
""",
    # What gcc -O2 -march=mips32 writes for the C anchor of the benchmark.
    "conditional moves, multiply-add, clz": """.text
main:
  li $t0, 5
  li $t1, 1
  li $t2, 9
  movn $t2, $t0, $t1
  movz $t3, $t0, $zero
  movz $t4, $t0, $t1
  mtlo $zero
  mthi $zero
  madd $t0, $t0
  li $t5, -3
  madd $t5, $t0
  mflo $a0
  li $v0, 1
  syscall
  mfhi $a0
  syscall
  li $t6, 2
  msub $t6, $t6
  mflo $a0
  syscall
  add $a0, $t2, $t3
  add $a0, $a0, $t4
  syscall
  clz $a0, $t1
  syscall
  clz $a0, $zero
  syscall
  clo $a0, $t5
  syscall
  jr $ra
""",
    "commas optional, comments": """.text
main:   li $t0 7   # seven
  addi $t0 $t0 -2
  move $a0 $t0
  li $v0 1
  syscall      # prints 5
  jr $ra
""",
    "division corners": """.text
main:
  li $t0, 17
  li $t1, 6
  div $t0, $t1
  li $t0, -2147483648
  li $t1, -1
  div $t0, $t1
  mflo $a0
  li $v0, 1
  syscall
  mfhi $a0
  syscall
  li $t0, -7
  li $t1, 2
  div $t0, $t1
  mflo $a0
  syscall
  mfhi $a0
  syscall
  divu $t2, $t0, $t1
  move $a0, $t2
  syscall
  li $t1, 0
  rem $a0, $t0, $t1
  syscall
  mult $t0, $t0
  mflo $a0
  syscall
  li $t0, 100000
  mul $a0, $t0, $t0
  syscall
  jr $ra
""",
    # Go mode writes its output with system call 15; shifts by a register
    # take the count last.
    "write and variable shifts": """.text
main:
  li $a0, 1
  la $a1, text
  li $a2, 3
  li $v0, 15
  syscall
  li $t0, 3
  li $t1, -64
  sllv $t2, $t1, $t0
  srlv $t3, $t1, $t0
  srav $t4, $t1, $t0
  addu $t5, $t2, $t3
  addu $t5, $t5, $t4
  srl $t6, $t5, 28
  addiu $t6, $t6, 48
  sb $t6, 0($a1)
  srl $t6, $t3, 26
  addiu $t6, $t6, 48
  sb $t6, 1($a1)
  li $a0, 1
  li $a2, 2
  li $v0, 15
  syscall
  li $a0, 1
  la $a1, text
  li $a2, 0
  li $v0, 15
  syscall
  jr $ra
.data
text: .ascii "ab\\n"
""",
    "recursion and the heap": """.text
main:
  addi $sp, $sp, -4
  sw $ra, 0($sp)
  li $a0, 10
  jal sum
  move $a0, $v0
  li $v0, 1
  syscall
  li $a0, 12
  li $v0, 9
  syscall
  li $t0, 5
  sw $t0, 8($v0)
  lw $a0, 8($v0)
  li $v0, 1
  syscall
  lw $ra, 0($sp)
  addi $sp, $sp, 4
  jr $ra
sum:
  beqz $a0, sum.zero
  addi $sp, $sp, -8
  sw $ra, 0($sp)
  sw $a0, 4($sp)
  addi $a0, $a0, -1
  jal sum
  lw $a0, 4($sp)
  add $v0, $v0, $a0
  lw $ra, 0($sp)
  addi $sp, $sp, 8
  jr $ra
sum.zero:
  li $v0, 0
  jr $ra
""",
}


def compiled_cases():
    """(name, source path, extra kivc options, expected output or None)"""
    cases = []
    run_dir = os.path.join(ROOT, "tests", "run")
    for group in sorted(os.listdir(run_dir)):
        d = os.path.join(run_dir, group)
        if not os.path.isdir(d):
            continue
        for f in sorted(os.listdir(d)):
            if f.endswith(".go"):
                args = []
                a = os.path.join(d, f[:-3] + ".args")
                if os.path.exists(a):
                    with open(a) as fh:
                        args = fh.read().split()
                cases.append(("run/%s/%s" % (group, f), os.path.join(d, f), args, None))
    prog_dir = os.path.join(ROOT, "bench", "programs")
    go_dir = os.path.join(prog_dir, "go")
    for d, args, label in ((prog_dir, [], "bench/%s"), (go_dir, ["--go"], "bench/go/%s")):
        for f in sorted(os.listdir(d)):
            if f.endswith(".go"):
                with open(os.path.join(d, f[:-3] + ".out"), "rb") as fh:
                    cases.append((label % f, os.path.join(d, f), args, fh.read()))
    # Go mode's run cases (their output through system call 15, the
    # panics' text on stderr)
    go_run = os.path.join(ROOT, "tests", "go_run")
    for group in sorted(os.listdir(go_run)):
        d = os.path.join(go_run, group)
        if os.path.isdir(d):
            for f in sorted(os.listdir(d)):
                if f.endswith(".go"):
                    cases.append(("go_run/%s/%s" % (group, f), os.path.join(d, f), ["--go"], None))
    return cases


def check_compiled(kivc, tool, case, opts, work):
    name, src, args, expected = case
    d = tempfile.mkdtemp(dir=work)
    shutil.copy(src, d)
    base = os.path.basename(src)
    p = subprocess.run([kivc] + args + opts + [base], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=120)
    label = name + (" " + " ".join(opts) if opts else "")
    if p.returncode != 0:
        return "%s: kivc exited with %d: %s" % (label, p.returncode, p.stderr.decode(errors="replace"))
    s = os.path.join(d, base[:-3] + ".s")
    want = spim(s)
    got, n, status = mipsrun(tool, s)
    if want is None:
        return "%s: SPIM failed or timed out" % label
    if status != 0 or n is None:
        return "%s: mipsrun exited with %d" % (label, status)
    if got != want:
        return "%s: mipsrun printed\n%r\nSPIM printed\n%r" % (label, got[:2000], want[:2000])
    if expected is not None and got != expected:
        return "%s: output differs from Go's" % label
    return None


def check_text(tool, name, text, work, count=None):
    path = os.path.join(tempfile.mkdtemp(dir=work), "case.s")
    with open(path, "w") as f:
        f.write(text)
    want = spim(path)
    got, n, status = mipsrun(tool, path)
    if got != want:
        return "%s: mipsrun printed %r, SPIM %r" % (name, got, want)
    if count is not None and n != count:
        return "%s: mipsrun counts %s, SPIM %d" % (name, n, count)
    if status != 0:
        return "%s: mipsrun exited with %d" % (name, status)
    return None


def check_profile(kivc, tool, work):
    """--profile splits the whole count among the functions: bank.go spends
    most in find, and the rows add up to the count."""
    d = tempfile.mkdtemp(dir=work)
    shutil.copy(os.path.join(ROOT, "bench", "programs", "bank.go"), d)
    subprocess.run([kivc, "bank.go"], cwd=d, capture_output=True, check=True)
    p = subprocess.run([tool, "--profile", os.path.join(d, "bank.s")], capture_output=True, text=True)
    rows = [l.split() for l in p.stderr.splitlines() if l.startswith("profile: ")]
    total = [int(l.split()[1]) for l in p.stderr.splitlines() if l.startswith("instructions: ")]
    if not rows or not total or sum(int(r[1]) for r in rows) != total[0] or rows[0][3] != "find":
        return "--profile: %r" % p.stderr[-1000:]
    return None


DEEP = """.text
main:
  li $t0, 0
loop:
  addi $sp, $sp, -4
  sw $t0, 0($sp)
  addi $t0, $t0, 1
  li $t1, 200000
  blt $t0, $t1, loop
  move $a0, $t0
  li $v0, 1
  syscall
  jr $ra
"""


def check_stack(tool, work):
    """800 KB of stack: past SPIM's default limit the run stops (with
    SPIM's message, and exit status 2); with a larger one, as SPIM's
    -lstack, it goes through. SPIM doubles its stack from 64 KB while the
    limit allows, so a limit of 1,000,000 bytes gives 512 KB."""
    path = os.path.join(tempfile.mkdtemp(dir=work), "deep.s")
    with open(path, "w") as f:
        f.write(DEEP)
    p = subprocess.run([tool, path], capture_output=True, text=True)
    if p.returncode != 2 or p.stdout or "Can't expand stack segment" not in p.stderr:
        return "stack limit: %d %r %r" % (p.returncode, p.stdout, p.stderr)
    for limit, status, out in (("1048576", 0, b"200000"), ("1048575", 2, b"")):
        s = subprocess.run(["spim", "-lstack", limit, "-file", path], stdin=subprocess.DEVNULL,
                           capture_output=True)
        p = subprocess.run([tool, "--stack", limit, path], capture_output=True)
        if p.returncode != status or p.stdout != spim_output(s.stdout) or p.stdout != out:
            return "stack of %s: %d %r, SPIM %r" % (limit, p.returncode, p.stdout, spim_output(s.stdout))
    return None


def takes_O(kivc, work):
    d = tempfile.mkdtemp(dir=work)
    with open(os.path.join(d, "p.go"), "w") as f:
        f.write('package main\n\nimport "fmt"\n\nfunc main() {\n\tfmt.Print(1)\n}\n')
    return subprocess.run([kivc, "-O", "p.go"], cwd=d, capture_output=True).returncode == 0


def main():
    kivc, tool = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    problems = []
    with tempfile.TemporaryDirectory() as work:
        modes = [[]]
        if takes_O(kivc, work):
            modes.append(["-O", "--no-fallback"])  # typed programs: the optimiser must take them
        else:
            print("kivc does not take -O: default mode only")
        jobs = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            for case in compiled_cases():
                for opts in modes:
                    if "-O" in case[2] and (len(modes) == 1 or opts):
                        continue  # a case compiled with -O already (or that needs it)
                    jobs.append(pool.submit(check_compiled, kivc, tool, case, opts, work))
            for name, body, n in counts.CASES:
                jobs.append(pool.submit(check_text, tool, "counts: " + name, counts.source(body), work, n))
            for name, text in HAND_WRITTEN.items():
                jobs.append(pool.submit(check_text, tool, name, text, work))
            jobs.append(pool.submit(check_profile, kivc, tool, work))
            jobs.append(pool.submit(check_stack, tool, work))
            results = [j.result() for j in jobs]
    problems = [r for r in results if r]
    for p in problems:
        print("FAIL " + p)
    if not problems:
        print("mipsrun prints what SPIM prints, and counts what SPIM counts")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
