#!/usr/bin/env python3
"""Instruction counts of tiny programs, as SPIM's `step` trace shows them.

Each case is the body of `main` (followed by `jr $ra`, with the data section
below); the count is every machine instruction SPIM executes for the whole
program: its start-up code (9), the expansions of the pseudo-instructions on
the path taken, and 44 for each pass through its exception handler.

    bench/counts.py --check build-bench/bench/mipsrun   # mipsrun against the table
    bench/counts.py --establish                         # SPIM against the table (slow)

--establish runs every case under SPIM (bench/spim_trace.py) and reports
each count that differs from the table; the counts below were made that way.
tests/mipsrun_test.py runs --check."""
import os
import subprocess
import sys
import tempfile

DATA = """.data
w1: .word 10, 20, 30
by: .byte 1, 2, 3
s1: .asciiz "hi\\n"
"""

# (name, body of main, SPIM's count)
CASES = [
    ("li 16-bit", "li $t0, 5\nli $t1, 65535\nli $t2, 0", 13),
    ("li negative", "li $t0, -1\nli $t1, -32768", 14),
    ("li high half only", "li $t0, 0x10000\nli $t1, -65536", 12),
    ("li 32-bit", "li $t0, 70000\nli $t1, 0x12345678", 14),
    ("la label", "la $t0, w1\nla $t1, s1", 14),
    ("la off(reg), past the stack top", "la $t0, 8($sp)\nla $t1, 40000($sp)", 57),
    ("la label+off(reg)", "li $t0, 4\nla $t1, w1+4($t0)", 14),
    ("move neg not", "li $t0, 3\nmove $t1, $t0\nneg $t2, $t1\nnot $t3, $t2\nnegu $t4, $t3", 15),
    ("addi forms", "addi $t0, $zero, 32767\naddi $t0, $t0, 100000\naddi $t0, $t0, -40000\naddiu $t1, $zero, 40000", 18),
    ("logical immediates", "andi $t0, $t0, 65535\nandi $t0, $t0, 70000\nori $t1, $t1, -1\nxori $t2, $t2, 0x10000", 19),
    ("add sub immediates", "add $t0, $t0, 5\nsub $t0, $t0, 5\nsub $t0, $t0, 70000\naddu $t1, $t1, 40000", 17),
    ("slt immediates", "slt $t0, $t1, 5\nslti $t0, $t1, 100000\nsltu $t0, $t1, -1\nsltiu $t0, $t1, 40000", 17),
    ("mul", "li $t0, 6\nli $t1, 7\nmul $t2, $t0, $t1\nmul $t3, $t0, 3", 15),
    ("div 3 operands", "li $t0, 17\nli $t1, 5\ndiv $t2, $t0, $t1\nrem $t3, $t0, $t1\ndivu $t2, $t0, $t1\nremu $t3, $t0, $t1", 24),
    ("div by register 0", "li $t0, 17\nli $t1, 0\ndiv $t2, $t0, $t1", 60),
    ("div immediate", "li $t0, 17\ndiv $t2, $t0, 4\nrem $t3, $t0, 4\ndiv $t4, $t0, 0", 17),
    ("div mult 2 operands", "li $t0, 17\nli $t1, 5\ndiv $t0, $t1\nmflo $t2\nmfhi $t3\nmult $t0, $t1\nmflo $t4", 17),
    ("abs", "li $t0, -4\nabs $t1, $t0\nli $t2, 4\nabs $t3, $t2\nabs $t0, $t0", 20),
    ("seq sne", "li $t0, 1\nli $t1, 2\nseq $t2, $t0, $t1\nseq $t2, $t0, $t0\nsne $t2, $t0, $t1\nsne $t2, $t0, $t0", 22),
    ("seq immediate", "li $t0, 5\nseq $t2, $t0, 5\nseq $t2, $t0, 0\nsne $t2, $t0, 70000", 22),
    ("sge sle sgt", "li $t0, 1\nli $t1, 2\nsge $t2, $t0, $t1\nsge $t2, $t0, $t0\nsle $t2, $t0, $t1\nsle $t2, $t1, $t1\nsgt $t2, $t0, $t1\nsgtu $t2, $t0, $t1", 24),
    ("sge sle immediate", "li $t0, 5\nsge $t2, $t0, 3\nsle $t2, $t0, 5\nsgt $t2, $t0, 0", 19),
    ("blt bge bgt ble", "li $t0, 1\nli $t1, 2\nblt $t0, $t1, a1\na1: bge $t0, $t1, a2\na2: bgt $t0, $t1, a3\na3: ble $t0, $t1, a4\na4:", 20),
    ("unsigned branches", "li $t0, 1\nli $t1, -1\nbltu $t0, $t1, a1\na1: bgeu $t0, $t1, a2\na2: bgtu $t0, $t1, a3\na3: bleu $t0, $t1, a4\na4:", 21),
    ("branches on immediates", "li $t0, 5\nblt $t0, 3, a1\na1: bge $t0, 3, a2\na2: bgt $t0, 3, a3\na3: ble $t0, 3, a4\na4: bgt $t0, 32767, a5\na5: blt $t0, 70000, a6\na6:", 26),
    ("bgtu bleu immediate", "li $t0, 5\nbgtu $t0, 5, a1\na1: bgtu $t0, 3, a2\na2: bleu $t0, 5, a3\na3: bleu $t0, 3, a4\na4:", 23),
    ("beq bne immediate", "li $t0, 5\nbeq $t0, 0, a1\na1: beq $t0, 5, a2\na2: bne $t0, 70000, a3\na3: beqz $t0, a4\na4: bnez $t0, a5\na5:", 19),
    ("sign branches", "li $t0, -1\nblez $t0, a1\na1: bgtz $t0, a2\na2: bltz $t0, a3\na3: bgez $t0, a4\na4: b a5\na5: j a6\na6:", 18),
    ("calls", "move $s0, $ra\njal f\nla $t0, f\njalr $t0\nmove $ra, $s0\njr $ra\nf: jr $ra", 18),
    ("loads and stores at labels", "lw $t0, w1\nlw $t1, w1+4\nli $t2, 4\nlw $t3, w1($t2)\nsw $t3, w1+8\nlb $t4, by\nlbu $t4, by+1\nsb $t4, by+2\nlh $t5, w1", 28),
    ("offsets beyond 16 bits", "lw $t0, -40000($sp)\nsw $t0, -40000($sp)\nlw $t1, 0($sp)\nlw $t2, 0x10010004", 19),
    ("print syscalls", "li $a0, 42\nli $v0, 1\nsyscall\nla $a0, s1\nli $v0, 4\nsyscall\nli $a0, 65\nli $v0, 11\nsyscall", 20),
    ("sbrk", "li $a0, 5\nli $v0, 9\nsyscall\nli $a0, 8\nli $v0, 9\nsyscall\nsw $v0, 0($v0)", 17),
    ("overflow", "li $t0, 2147483647\naddi $t1, $t0, 1\nadd $t1, $t0, $t0\nsub $t1, $zero, $t0\nsub $t1, $t1, $t0", 148),
    ("bad addresses", "lw $t0, 0($zero)\nli $t1, 2\nlw $t0, w1($t1)\nsw $t0, 4($zero)\nsh $t0, by+1\nlb $t2, 0($zero)", 239),
    ("traps", "li $t0, 3\nteq $t0, $t0\ntne $t0, $t0\ntlt $t0, $zero\ntgei $t0, 3", 103),
    ("shifts rotates", "li $t0, -8\nsll $t1, $t0, 2\nsra $t1, $t0, 1\nsrl $t1, $t0, 1\nli $t2, 3\nsllv $t1, $t0, $t2\nsrav $t1, $t0, $t2\nsrlv $t1, $t0, $t2\nrol $t3, $t0, 4\nror $t3, $t0, 4", 25),
    ("mulo", "li $t0, 3\nli $t1, 4\nmulo $t2, $t0, $t1", 18),
    ("loop", "li $t0, 0\nli $t1, 10\nl1: addi $t0, $t0, 1\nblt $t0, $t1, l1", 42),
    ("immediates from $zero", "addi $t0, $zero, 100000\naddiu $t0, $zero, -40000\nori $t0, $zero, -1\nadd $t0, $zero, 40000\nandi $t0, $zero, 100000\nslti $t0, $zero, 100000", 23),
]


def source(body):
    return ".text\nmain:\n" + "\n".join("  " + l if not l.endswith(":") else l for l in body.split("\n")) + \
        "\n  jr $ra\n" + DATA


def count_with(cmd, text):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "case.s")
        with open(path, "w") as f:
            f.write(text)
        p = subprocess.run(cmd + [path], capture_output=True, text=True, timeout=300)
        for line in reversed(p.stderr.splitlines() + p.stdout.splitlines()):
            if line.startswith("instructions: "):
                return int(line.split()[1])
    return None


def check(mipsrun):
    bad = []
    for name, body, expected in CASES:
        got = count_with([mipsrun], source(body))
        if got != expected:
            bad.append("%s: mipsrun counts %s, SPIM %d" % (name, got, expected))
    return bad


def establish():
    tracer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "spim_trace.py")
    bad = []
    for name, body, expected in CASES:
        got = count_with([sys.executable, tracer, "--count"], source(body))
        print("%-28s SPIM %s%s" % (name, got, "" if got == expected else "   (table: %d)" % expected))
        if got != expected:
            bad.append(name)
    return bad


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        bad = check(sys.argv[2])
        for b in bad:
            print(b)
        if not bad:
            print("mipsrun counts what SPIM counts")
        return 1 if bad else 0
    if len(sys.argv) == 2 and sys.argv[1] == "--establish":
        return 1 if establish() else 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
