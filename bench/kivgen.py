"""Generators of large programs that are valid Go and valid in kivc's language.

Every program uses only int, bool, string and *S values, fmt.Print, == and <
on ints only, no string concatenation; every variable is read (Go rejects
unused ones) and every function with results ends in a return. Values stay
far below 2^31 and no division by zero can occur, so the program prints the
same under Go and on the simulator.

generate(shape, units) returns (source text, expected output bytes): the
output is computed here, by mirroring the few operations the program makes,
so that a large program can be checked without running Go on it.

Shapes:
  many     many functions and structures, calling each other as a binary tree
  huge     one huge function with a declaration in every block
  longstr  very long string literals full of escapes
  lits     100 distinct string literals per unit, each printed once
  deep     nesting: parentheses, unary minus, blocks, if chains, else-if
           chains and a long left-associative sum, each `units` deep
"""

import math

HEADER = 'package main\n\nimport "fmt"\n\n'


# ---- many functions ----

def _many_unit(k, units):
    a, b = 2 * k + 1, 2 * k + 2
    call1 = f"f{a}((t+p.a)%89, y%50+40)" if a < units else "7, true"
    call2 = f"f{b}((t+3)%89, y%40+45)" if b < units else "3, false"
    return f"""type S{k} struct {{
\ta, b int
\tok   bool
\tname string
\tnext *S{k}
}}

func f{k}(x int, y int) (int, bool) {{
\tp := new(S{k})
\tp.a = x%97 + {k % 13}
\tp.b = y
\tp.name = "n{k}"
\tq := new(S{k})
\tq.next = p
\tvar t int
\tfor i := 0; i < 4; i++ {{
\t\tif q.next.a < p.b {{
\t\t\tt = t + i*{k % 7 + 1}
\t\t}} else {{
\t\t\tp.ok = !p.ok
\t\t}}
\t\tp.a++
\t}}
\tr, ok := {call1}
\ts, ok2 := {call2}
\tif ok || t > 10 {{
\t\treturn (t + r) % 1000, p.ok && !ok2
\t}}
\treturn (t + p.a + s) % 1000, ok2
}}

"""


def _many_value(k, units, x, y):
    """What f{k}(x, y) returns (the calls form a binary tree, so the
    recursion is shallow)."""
    a, t, pok = x % 97 + k % 13, 0, False
    for i in range(4):
        if a < y:
            t += i * (k % 7 + 1)
        else:
            pok = not pok
        a += 1
    r, ok = _many_value(2 * k + 1, units, (t + a) % 89, y % 50 + 40) if 2 * k + 1 < units else (7, True)
    s, ok2 = _many_value(2 * k + 2, units, (t + 3) % 89, y % 40 + 45) if 2 * k + 2 < units else (3, False)
    if ok or t > 10:
        return (t + r) % 1000, pok and not ok2
    return (t + a + s) % 1000, ok2


def gen_many(units):
    """`units` functions; f{k} calls f{2k+1} and f{2k+2}; main calls f0."""
    r, ok = _many_value(0, units, 5, 60)
    parts = [HEADER, 'func main() {\n\tr, ok := f0(5, 60)\n\tfmt.Print(r, " ", ok, "\\n")\n}\n\n']
    parts.extend(_many_unit(k, units) for k in range(units))
    return "".join(parts), f"{r} {'true' if ok else 'false'}\n".encode()


# ---- one huge function ----

def gen_huge(units):
    parts = [HEADER, 'func main() {\n\ta := 1\n\tb := 0\n\ts := "start"\n']
    a, b, s = 1, 0, "start"
    for k in range(units):
        c1, c2, m, h = k % 5 + 1, k % 11, k % 7 + 2, k % 3 + 1
        parts.append(f"\t{{\n\t\tv := a*{c1} + {c2}\n\t\tif v%{m} < {h} {{\n"
                     f"\t\t\ta = (a + v) % 10007\n\t\t}} else {{\n\t\t\tb = b + 1\n\t\t}}\n")
        v = a * c1 + c2
        if v % m < h:
            a = (a + v) % 10007
        else:
            b += 1
        if k % 10 == 0:
            s = f"h{k}"
            parts.append(f'\t\ts = "{s}"\n')
        parts.append("\t}\n")
    parts.append('\tfmt.Print(a, " ", b, " ", s, "\\n")\n}\n')
    return "".join(parts), f"{a} {b} {s}\n".encode()


# ---- very long string literals ----

# (source text, bytes Go makes of it): plain text and every escape form.
_PIECES = [
    ("abcdefghij", b"abcdefghij"), ("KLMNOPQRST ", b"KLMNOPQRST "),
    ("\\n", b"\n"), ("\\t", b"\t"), ('\\"', b'"'), ("\\\\", b"\\"),
    ("\\x41", b"A"), ("\\101", b"A"), ("\\u00e9", "\u00e9".encode()),
    ("\\U0001F600", "\U0001F600".encode()), ("\\a\\b\\f\\r\\v", b"\a\b\f\r\v"),
    ("0123456789", b"0123456789"), ("\\xff", b"\xff"),
]
_NUL = ("\\000", b"\x00")


def _long_literal(k, length, nul):
    pieces = _PIECES + [_NUL] if nul else _PIECES
    src, val, i, n = [], [], k, 0
    while n < length:
        s, v = pieces[i % len(pieces)]
        n += len(s)
        src.append(s)
        val.append(v)
        i += 1
    return "".join(src), b"".join(val)


def gen_longstr(units, length=65536):
    """`units` functions, each returning one literal of about `length`
    source bytes; main prints every one of them. A NUL byte ends a string for
    the simulator, so the printed texts must not hold \\000: it is kept only
    in the literals of every third unit, which are never printed."""
    parts, out = [HEADER, "func main() {\n"], []
    bodies = []
    for k in range(units):
        src, val = _long_literal(k, length, k % 3 == 2)
        if k % 3 == 2:
            bodies.append(f'func s{k}() string {{\n\tif false {{\n\t\treturn "{src}"\n\t}}\n'
                          f'\treturn "s{k}"\n}}\n\n')
            val = f"s{k}".encode()
        else:
            bodies.append(f'func s{k}() string {{\n\treturn "{src}"\n}}\n\n')
        parts.append(f'\tfmt.Print(s{k}(), "\\n")\n')
        out.append(val + b"\n")
    parts.append("}\n\n")
    return "".join(parts + bodies), b"".join(out)


# ---- many distinct literals ----

def gen_lits(units, pad=0):
    """Each unit is a function holding 100 distinct literals (so 1,000 units
    make 100,000), one returned for each argument value; main prints them all.
    `pad` makes every literal that many bytes longer."""
    tail = ("p" * pad)
    parts, out, bodies = [HEADER, "func main() {\n"], [], []
    for k in range(units):
        body = [f"func l{k}(i int) string {{\n"]
        for j in range(99):
            body.append(f'\tif i == {j} {{\n\t\treturn "L{k}_{j}{tail}"\n\t}}\n')
        body.append(f'\treturn "L{k}_last{tail}"\n}}\n\n')
        bodies.append("".join(body))
        parts.append(f"\tfor i := 0; i < 100; i++ {{\n\t\tfmt.Print(l{k}(i))\n\t}}\n")
        out.append("".join(f"L{k}_{j}{tail}" for j in range(99)) + f"L{k}_last{tail}")
    parts.append('\tfmt.Print("\\n")\n}\n\n')
    return "".join(parts + bodies), ("".join(out) + "\n").encode()


# ---- deep nesting ----

def gen_deep(depth, terms=None):
    terms = terms or depth * 10
    d = depth
    minus = "- " * d
    src = [HEADER, "func main() {\n\tx := 1\n",
           "\tp := " + "(" * d + "x" + ")" * d + "\n",
           f"\tn := {minus}x\n",
           "\tm := 0\n\t" + "{ " * d + "m++" + " }" * d + "\n",
           "\tc := 0\n",
           "".join("\tif x > 0 {\n" for _ in range(d)), "\tc = c + 1\n",
           "".join("\t}\n" for _ in range(d)),
           "\te := 0\n\tif x == 0 {\n\t\te = -1\n",
           "".join(f"\t}} else if x == {k + 2} {{\n\t\te = {k}\n" for k in range(d)),
           "\t} else {\n\t\te = 7\n\t}\n",
           "\tsum := x" + " + 1" * terms + "\n",
           '\tfmt.Print(p, " ", n, " ", m, " ", c, " ", e, " ", sum, "\\n")\n}\n']
    n = -1 if d % 2 else 1
    return "".join(src), f"1 {n} 1 1 7 {1 + terms}\n".encode()


GENERATORS = {"many": gen_many, "huge": gen_huge, "longstr": gen_longstr,
              "lits": gen_lits, "deep": gen_deep}


def generate(shape, units):
    return GENERATORS[shape](units)


def _units_for(shape, target, measure):
    """The fewest units whose program measures at least `target`, from a
    linear fit of two small programs."""
    a, b = (4, 8) if shape != "deep" else (1000, 2000)
    ma, mb = measure(generate(shape, a)[0]), measure(generate(shape, b)[0])
    per_unit = (mb - ma) / (b - a)
    return max(1, math.ceil(a + (target - ma) / per_unit))


def units_for_bytes(shape, target):
    """The number of units that makes a program of at least `target` bytes."""
    return _units_for(shape, target, lambda s: len(s.encode()))


def units_for_lines(shape, target):
    """The number of units that makes a program of at least `target` lines."""
    return _units_for(shape, target, lambda s: s.count("\n"))
