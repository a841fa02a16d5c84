#!/usr/bin/env python3
"""fmt's run-time routines against Go's fmt: each case of a table (X.txt in
DIR) becomes calls of _rt.fmt_int, _rt.fmt_string, _rt.fmt_bool and
_rt.out_bytes in one SPIM program per table (the routines' text from the
runtime_text executable), its text then written by _rt.out_flush (or taken
by _rt.out_string and written twice, for a `sprint` case); the output must
be X.out byte for byte
(gen_expected.py makes it with Go). The program also checks that the calls
kept $s0-$s7, $fp, $gp and $sp. Then each public routine is assembled
alone, to find a routine it calls but does not list; and %q and %#U run
without fmt_quote (the tables) must end in a panic.

Usage: fmt_runtime_test.py RUNTIME_TEXT DIR"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from fmtcases import UNSIGNED, pieces, read_cases  # noqa: E402
from run_runner import spim_output  # noqa: E402

PUBLIC = ["_rt.fmt_int", "_rt.fmt_string", "_rt.fmt_bool", "_rt.out_bytes", "_rt.out_flush", "_rt.out_string"]
QUOTE = "_rt.fmt_quote"  # the printable runes' tables, for %q and %#U
KEPT = ["$s0", "$s1", "$s2", "$s3", "$s4", "$s5", "$s6", "$s7", "$fp"]
KEPT_MESSAGE = b"registers kept\n"


def short(b):
    r = repr(b)
    return r if len(r) <= 400 else r[:200] + " ... " + r[-200:]


def signed(v):
    return v - (1 << 32) if v >= 1 << 31 else v


class Program:
    def __init__(self):
        self.code = []
        self.data = []
        self.labels = 0

    def bytes_label(self, b):
        self.labels += 1
        label = "_t.d%d" % self.labels
        self.data.append(label + ":")
        for k in range(0, len(b), 16):
            self.data.append("  .byte " + ", ".join(str(x) for x in b[k:k + 16]))
        return label

    def out_bytes(self, b):
        if b:
            self.code += ["  la $a0, " + self.bytes_label(b), "  li $a1, %d" % len(b), "  jal _rt.out_bytes"]

    def verb(self, piece, op):
        _, verb, flags, width, precision = piece
        kind, _, value = op
        if verb == ord("v"):
            flags &= ~((1 << 9) | (1 << 10))  # Go reads %+v and %#v as other verbs: the lowering clears + and #
        assert width <= 0xffff and (precision or 0) < 0xffff, "width or precision past 16 bits"
        spec = verb | flags | (UNSIGNED if kind == "uint" else 0)
        size = width | ((precision + 1) << 16 if precision is not None else 0)
        if kind == "string":
            self.code += ["  la $a0, " + self.bytes_label(value), "  li $a1, %d" % len(value),
                          "  li $a2, %d" % spec, "  li $a3, %d" % signed(size), "  jal _rt.fmt_string"]
        else:
            routine = "_rt.fmt_bool" if kind == "bool" else "_rt.fmt_int"
            self.code += ["  li $a0, %d" % signed(int(value)), "  li $a1, %d" % spec,
                          "  li $a2, %d" % signed(size), "  jal " + routine]


def build(cases, runtime):
    p = Program()
    p.code += [".text", "main:", "  jal _rt.heap_start"]
    p.code += ["  li %s, %d" % (r, 0x13570000 + 0x111 * k) for k, r in enumerate(KEPT)]
    p.code += ["  sw $sp, _t.sp", "  sw $gp, _t.gp"]
    for n, c in enumerate(cases, 1):
        p.code.append("# " + c.line.replace("\n", " "))
        if not c.sprint:
            p.out_bytes(b"%d:" % n)
        ops = iter(c.operands)
        for piece in pieces(c.fmt):
            if piece[0] == "text":
                p.out_bytes(piece[1])
            else:
                p.verb(piece, next(ops))
        if c.sprint:
            p.code += ["  jal _rt.out_string", "  sw $v0, _t.str", "  sw $v1, _t.str+4"]
            p.out_bytes(b"%d:" % n)
            p.code += ["  lw $a0, _t.str", "  lw $a1, _t.str+4", "  jal _rt.out_bytes"] * 2
        p.out_bytes(b"]\n")
        p.code += ["  li $a0, 1", "  jal _rt.out_flush"]
        if n == 1:
            p.code += ["  li $a0, 1", "  jal _rt.out_flush"]  # an empty buffer: nothing written
    for k, r in enumerate(KEPT):
        p.code += ["  li $t0, %d" % (0x13570000 + 0x111 * k), "  bne %s, $t0, _t.changed" % r]
    p.code += ["  lw $t0, _t.sp", "  bne $sp, $t0, _t.changed", "  lw $t0, _t.gp", "  bne $gp, $t0, _t.changed"]
    p.out_bytes(KEPT_MESSAGE)
    p.code += ["  j _t.exit", "_t.changed:"]
    p.out_bytes(b"a register that calls keep was changed\n")
    p.code += ["_t.exit:", "  li $a0, 1", "  jal _rt.out_flush", "  li $v0, 10", "  syscall"]
    return "\n".join(p.code) + "\n" + runtime + "\n.align 2\n_t.sp: .word 0\n_t.gp: .word 0\n_t.str: .word 0, 0\n" + \
        "\n".join(p.data) + "\n"


def spim(work, name, text):
    path = os.path.join(work, name)
    with open(path, "w") as f:
        f.write(text)
    # a text segment past SPIM's 64 KB: the program of a long table fits
    return subprocess.run(["spim", "-stext", "2000000", "-ldata", "200000000", "-file", path], stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=300)


def runtime_text(tool, names):
    return subprocess.run([tool] + names, check=True, capture_output=True, text=True).stdout


def check_table(tool, here, name, work):
    """Whether the table X.txt of `here` runs to X.out (with the registers kept)."""
    cases = read_cases(os.path.join(here, name))
    with open(os.path.join(here, name[:-4] + ".out"), "rb") as f:
        expected = f.read() + KEPT_MESSAGE
    s = spim(work, "cases.s", build(cases, runtime_text(tool, PUBLIC + [QUOTE])))
    out = spim_output(s.stdout)
    if out == expected and not s.stderr:
        print("PASS %s (%d cases)" % (name, len(cases)))
        return True
    print("FAIL %s: spim exit %d, stderr %s" % (name, s.returncode, short(s.stderr)))
    got = (out or s.stdout).split(b"]\n")
    want = expected.split(b"]\n")
    shown = 0
    for k in range(max(len(got), len(want))):
        g = got[k] if k < len(got) else None
        w = want[k] if k < len(want) else None
        if g != w:
            line = cases[k].line if k < len(cases) else "(after the cases)"
            print("  %s\n    got      %s\n    expected %s" % (line, short(g), short(w)))
            shown += 1
            if shown == 20:
                break
    return False


def main():
    tool, here = sys.argv[1], sys.argv[2]
    tables = sorted(f for f in os.listdir(here) if f.endswith(".txt"))
    failed = 0
    with tempfile.TemporaryDirectory() as work:
        for name in tables:
            if not check_table(tool, here, name, work):
                failed += 1
        # every public routine alone: what it calls comes with it
        for name in PUBLIC:
            text = ".text\nmain:\n  jal _rt.heap_start\n  li $a0, 1\n  li $a1, 0\n  li $a2, 0\n  li $a3, 0\n  jal %s\n  li $v0, 10\n  syscall\n%s" % (
                name, runtime_text(tool, [name, "_rt.heap_start"]))
            s = spim(work, "alone.s", text)
            if s.returncode != 0 or s.stderr or b"undefined" in s.stdout or spim_output(s.stdout) is None:
                failed += 1
                print("FAIL %s alone: %s %s" % (name, short(s.stdout[-300:]), short(s.stderr[-300:])))
            else:
                print("PASS %s alone" % name)
        # %q and %#U without the tables: a panic, even for ASCII
        for name, spec in (("_rt.fmt_int", ord("q")), ("_rt.fmt_string", ord("q")), ("_rt.fmt_int", ord("U") | 1 << 10)):
            text = ".text\nmain:\n  jal _rt.heap_start\n  li $a0, 65\n  li $a1, %d\n  li $a2, 0\n  li $a3, 0\n" % spec
            if name == "_rt.fmt_string":
                text += "  la $a0, _t.s\n  li $a1, 1\n  li $a2, %d\n" % spec
            text += "  jal %s\n  li $v0, 10\n  syscall\n%s_t.s: .ascii \"A\"\n" % (name, runtime_text(tool, [name]))
            s = spim(work, "missing.s", text)
            if s.returncode != 2 or not s.stderr.startswith(b"panic: %q or %#U without"):
                failed += 1
                print("FAIL %s %c without %s: exit %d, %s" % (name, spec & 255, QUOTE, s.returncode, short(s.stderr)))
            else:
                print("PASS %s %c without %s" % (name, spec & 255, QUOTE))
    print("%d passed, %d failed" % (len(tables) + len(PUBLIC) + 3 - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
