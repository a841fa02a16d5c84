#!/usr/bin/env python3
"""Random valid, terminating Go programs in what `kivc --go` takes, for
differential testing against Go (GOARCH=386).

Every program is package main importing fmt, is accepted by go build, and
its output is fixed by Go's rules alone:
- integers of every width wrap as Go makes them wrap; constant expressions
  are evaluated here exactly (as Go's compiler does) so that none overflows
  its type, no constant divisor is zero and no constant shift count is
  negative; a variable divisor is made odd (`| 1`) and a signed variable
  shift count non-negative (`& 31`);
- loops are bounded and their counters read-only in the body; the call
  graph is acyclic but for one recursion on a decreasing counter; a cost
  estimate keeps every run short; strings that could grow in loops are cut
  with clip();
- functions are "pure" (no writes to globals or through pointers, no
  output) unless called as a statement of their own, so that no expression
  holds a call with side effects beside reads Go may order either way;
- pointers are non-nil where they are dereferenced (a pointer field only
  inside a test that it is not nil, since no field is set back to nil);
  structures holding pointers are never printed (Go prints addresses);
- slices (of every type here, slices of slices, named slice types with
  methods) carry static bounds of their length (at least minlen all along,
  at most maxlen <= LCAP) and capacity, so that every index and bound is in
  range: a constant below minlen, i % len(s) where minlen >= 1, a test of
  len(s) around a write, a slice bound taken modulo len(s)+1; appends stop
  at LCAP; a loop over a slice that may be long stops after RMAX elements;
  a pure function writes only the arrays it made (owned); an append onto a
  variable's array is a statement of its own (in an expression only onto
  a literal, nil or s[:k:k], which copy); []byte(s) and []rune(s) of a
  string go through bytes() and runes(), which cut the capacity to the
  length (Go's escape analysis would choose it); capacities (cap, s[:cap(s)])
  are Go's growslice's, which kivc follows;
- arrays are values (copies, comparisons, ranges over a copy); indexes are
  constants or taken modulo the length;
- maps are read anywhere (a missing key is the zero value), written only
  where not nil (a variable that may be nil is tested first), printed
  through fmt (which sorts the keys), ranged over only by folds of one
  commutative operator, copies into another map or deletes of every key,
  so that the order of a range never shows;
- a panic happens only where it is planned: some programs end with a
  division by zero, an index or slice out of range (strings, slices,
  arrays), make with a negative length or capacity, a nil dereference, a
  write into a nil map, a negative shift or panic("...") (Go's first line
  of standard error and exit code 2 are then what is compared).

KIVC_GEN_ARRAYS=0 and KIVC_GEN_MAPS=0 in the environment leave arrays and
maps out.

Usage: gen.py SEED [--no-printf]  -- writes the program to standard output."""
import os
import random
import re
import sys

ASSIGN = re.compile(r"^[A-Za-z_]\w*(, [A-Za-z_]\w*)*\s*(=|:=|[-+*/%&|^]=|&\^=|<<=|>>=)(?!=)")
STEP = re.compile(r"^[A-Za-z_]\w*(\+\+|--)$")


class IntT:
    def __init__(self, name, bits, signed, base=None):
        self.name, self.bits, self.signed = name, bits, signed
        self.base = base  # the underlying basic type of a named type
        if signed:
            self.lo, self.hi = -(1 << (bits - 1)), (1 << (bits - 1)) - 1
        else:
            self.lo, self.hi = 0, (1 << bits) - 1

    def spell(self, r):
        if self.name == "uint8" and r.random() < 0.4:
            return "byte"
        if self.name == "int32" and r.random() < 0.4:
            return "rune"
        return self.name

    def fits(self, v):
        return self.lo <= v <= self.hi

    def wrap(self, v):
        v &= (1 << self.bits) - 1
        if self.signed and v >= 1 << (self.bits - 1):
            v -= 1 << self.bits
        return v


class Simple:
    def __init__(self, name):
        self.name = name

    def spell(self, r):
        return self.name


class StructT:
    def __init__(self, name):
        self.name = name
        self.fields = []  # (name, type)

    def spell(self, r):
        return self.name


class PtrT:
    def __init__(self, elem):
        self.elem = elem
        self.name = "*" + elem.name

    def spell(self, r):
        return "*" + self.elem.spell(r)


class SliceT:
    """[]elem; one object for each element type (Gen.slice_of), so that
    types compare with `is`; a named slice type (type L []elem) is one of
    its own."""

    def __init__(self, elem, named=None):
        self.elem = elem
        self.named = named
        self.name = named or "[]" + elem.name
        self.depth = 1 + getattr(elem, "depth", 0)

    def spell(self, r):
        return self.named or "[]" + self.elem.spell(r)


class ArrT:
    def __init__(self, elem, n):
        self.elem, self.n = elem, n
        self.name = "[%d]%s" % (n, elem.name)
        self.depth = 1 + getattr(elem, "depth", 0)

    def spell(self, r):
        return "[%d]%s" % (self.n, self.elem.spell(r))


class MapT:
    def __init__(self, key, val):
        self.key, self.val = key, val
        self.name = "map[%s]%s" % (key.name, val.name)
        self.depth = 1 + max(getattr(key, "depth", 0), getattr(val, "depth", 0))

    def spell(self, r):
        return "map[%s]%s" % (self.key.spell(r), self.val.spell(r))


# KIVC_GEN_ARRAYS=0, KIVC_GEN_MAPS=0: programs without arrays, without maps
ARRAYS = os.environ.get("KIVC_GEN_ARRAYS", "1") == "1"
MAPS = os.environ.get("KIVC_GEN_MAPS", "1") == "1"


def comparable(t):
    if isinstance(t, MapT):
        return False
    if isinstance(t, StructT):
        return all(comparable(ft) for _, ft in t.fields if not isinstance(ft, PtrT))
    if isinstance(t, SliceT):
        return False
    if isinstance(t, ArrT):
        return comparable(t.elem)
    return True


# A slice's length never passes LCAP; a parameter's PMAX; a slice stored as
# an element of a slice of slices IMAX; a loop over a slice whose length may
# pass RMAX stops after RMAX elements.
LCAP, PMAX, IMAX, RMAX = 40, 12, 6, 8


def grown_cap(cap, maxlen):
    """A bound of the capacity after appends up to maxlen elements onto a
    slice of capacity at most cap (growslice doubles, or takes the length
    needed, then rounds up to a size class: at most 1.5 times, 8 bytes)."""
    if cap is None:
        return None
    if maxlen <= cap:
        return cap
    return max(2 * cap, maxlen) * 3 // 2 + 8


BOOL, STRING = Simple("bool"), Simple("string")
BASE_INTS = [IntT("int", 32, True), IntT("uint", 32, False), IntT("int8", 8, True),
             IntT("int16", 16, True), IntT("int32", 32, True), IntT("uint8", 8, False),
             IntT("uint16", 16, False), IntT("uint32", 32, False)]
INT = BASE_INTS[0]
UINT = BASE_INTS[1]
RUNE = BASE_INTS[4]
BYTE = BASE_INTS[5]

# Strings as bytes; their literals are written with escapes of every kind.
WORDS = [b"a", b"hello", b" ", b"-", b"x y", b"go", b"|", b"end", b"AB", b"z",
         "caf\u00e9".encode(), "\u4e16\u754c".encode(), "\U0001F600".encode(),
         b"\xff", b"\xe4\xb8", b"\x80a", b"\t", b"\\", b"\"q\"", b"%d", b"\x00"]
PANIC_KINDS = ["divide", "index", "slice", "nil", "shift", "custom", "custom_int",
               "sindex", "sslice", "sslice3", "makelen", "makecap", "aindex", "nilmap"]


def go_literal(bs, r):
    """A Go interpreted string literal of the bytes bs, escapes chosen at random."""
    out = []
    text = bs.decode("utf-8", errors="surrogateescape")
    for ch in text:
        o = ord(ch)
        if 0xDC80 <= o <= 0xDCFF:  # an invalid byte
            out.append("\\x%02x" % (o - 0xDC00))
        elif ch == '"':
            out.append('\\"')
        elif ch == "\\":
            out.append("\\\\")
        elif ch == "\t":
            out.append("\\t" if r.random() < 0.7 else "\\x09")
        elif ch == "\n":
            out.append("\\n")
        elif o < 32 or o == 127:
            out.append("\\x%02x" % o)
        elif o < 128:
            if r.random() < 0.05:
                out.append("\\%03o" % o)
            else:
                out.append(ch)
        else:
            k = r.random()
            if k < 0.3 and o < 0x10000:
                out.append("\\u%04x" % o)
            elif k < 0.45:
                out.append("\\U%08x" % o)
            elif k < 0.6:
                out.append("".join("\\x%02x" % b for b in ch.encode()))
            else:
                out.append(ch)
    return '"' + "".join(out) + '"'


def is_lit(text, typ):
    """Whether text is one composite literal of the type spelled typ."""
    if not text.startswith(typ + "{") or not text.endswith("}"):
        return False
    depth = 0
    for i in range(len(typ), len(text)):
        c = text[i]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                return i == len(text) - 1
    return False


class E:
    """An expression: its text, type, constant value (None if not constant),
    whether it is an untyped constant, and its precedence (6: operand).
    A slice's also: bounds of its length and capacity (maxcap None: not
    known) and whether its array was made in the running function call
    (owned: a pure function may write it)."""
    minlen, maxlen, maxcap, owned = 0, LCAP, None, False
    maybe_nil = True  # a map's: it may be nil (no writes)

    def __init__(self, text, typ, const=None, untyped=False, prec=6, pure_leaf=False):
        self.text, self.typ, self.const, self.untyped, self.prec = text, typ, const, untyped, prec
        self.simple = pure_leaf  # a variable or field path: may be repeated


class Var:
    # a slice's: its length is at least minlen all along (every value it is
    # given has that many), at most maxlen, its capacity at most maxcap;
    # frozen: not given another value (a loop ranges over it)
    minlen, maxlen, maxcap, owned, frozen = 0, LCAP, None, False, False
    maybe_nil = True  # a map variable's: it may be nil (writes under a test)

    def __init__(self, name, typ, readonly=False, isnil=False, glob=False):
        self.name, self.typ, self.readonly, self.isnil = name, typ, readonly, isnil
        self.used, self.glob = False, glob

    def takes(self, e):
        """The bounds of a slice variable given e (at its declaration)."""
        self.minlen, self.maxlen, self.maxcap, self.owned = e.minlen, e.maxlen, e.maxcap, e.owned
        self.maybe_nil = e.maybe_nil
        return self

    def widen(self, e):
        """The bounds after an assignment of e (whose length is at least
        minlen)."""
        self.maxlen = max(self.maxlen, e.maxlen)
        self.maxcap = None if self.maxcap is None or e.maxcap is None else \
            max(self.maxcap, e.maxcap)
        self.owned = self.owned and e.owned
        self.maybe_nil = self.maybe_nil or e.maybe_nil


class Func:
    def __init__(self, name, params, results, pure, recv=None, ptr_recv=False):
        self.name, self.params, self.results, self.pure = name, params, results, pure
        self.recv, self.ptr_recv = recv, ptr_recv
        self.variadic = False  # the last parameter is ...T (its type []T)
        self.res_max = [LCAP] * len(results)  # a slice result's length bound
        self.cost = 1
        self.reads = set()  # the globals read, transitively
        self.rec = False


class Retry(Exception):
    pass


class Gen:
    def __init__(self, seed, printf=True, pfx=""):
        self.r = random.Random(seed)
        self.pfx = pfx  # before every package-level name (programs built together)
        self.names_types = False  # whether the output may show a type's name
        self.printf = printf
        self.out = []
        self.nid = 0
        self.ints = list(BASE_INTS)
        self.named_ints = []
        self.structs = []
        self.consts = []  # (name, E)
        self.globals = []
        self.funcs = []
        self.methods = {}  # type name -> [Func]
        self.scopes = []
        self.fn = None
        self.loops = []  # [label or None, label used, kind]
        self.mult = 1
        self.header = False
        self.labels = 0
        self.slice_types = {}
        self.named_slices = []

    # ---- helpers ---------------------------------------------------------
    def chance(self, p):
        return self.r.random() < p

    def pick(self, xs):
        return self.r.choice(xs)

    def fresh(self, prefix="v"):
        self.nid += 1
        return "%s%d" % (prefix, self.nid)

    def emit(self, depth, line):
        self.out.append("\t" * depth + line)

    def visible(self):
        seen = {}
        for v in self.globals:
            seen[v.name] = v
        for scope in self.scopes:
            for v in scope:
                seen[v.name] = v
        return list(seen.values())

    def declare(self, v):
        self.scopes[-1].append(v)
        v.at = len(self.out)
        return v

    def read_since(self, v):
        """Whether v is read in the lines since its declaration (an
        assignment's bare targets are no reads; a field's are)."""
        word = re.compile(r"\b%s\b" % v.name)
        for line in self.out[v.at:]:
            line = line.strip()
            m = ASSIGN.match(line)
            if m:
                line = line[m.end():]
            elif STEP.match(line):
                continue
            if word.search(line):
                return True
        return False

    def pure_ctx(self):
        return self.fn is not None and self.fn.pure

    def note_read(self, v):
        v.used = True
        if v.glob and self.fn is not None:
            self.fn.reads.add(v.name)

    def a_int(self):
        if self.named_ints and self.chance(0.2):
            return self.pick(self.named_ints)
        return self.pick(self.ints)

    def printable(self, t, seen=()):
        if isinstance(t, MapT):  # fmt sorts the keys
            return not isinstance(t.val, PtrT) and self.printable(t.val) and self.printable(t.key)
        if isinstance(t, (SliceT, ArrT)):  # pointers inside: Go prints addresses
            return not isinstance(t.elem, PtrT) and self.printable(t.elem)
        if isinstance(t, StructT):  # a pointer inside: Go prints its address
            return all(not isinstance(ft, PtrT) and self.printable(ft) for _, ft in t.fields)
        if isinstance(t, PtrT):
            return isinstance(t.elem, StructT) and t.elem not in seen and \
                all(not isinstance(ft, PtrT) and self.printable(ft) for _, ft in t.elem.fields)
        return True

    def any_type(self, ptrs=True):
        """A type; slices, arrays and maps among them."""
        if self.chance(0.14):
            return self.a_slice_type()
        if ARRAYS and self.chance(0.08) and self.structs:
            return self.an_arr_type()
        if MAPS and self.chance(0.07) and self.structs:
            return self.a_map_type()
        k = self.r.random()
        if k < 0.5:
            return self.a_int()
        if k < 0.62:
            return STRING
        if k < 0.7:
            return BOOL
        if k < 0.88 or not ptrs:
            return self.pick(self.structs)
        return PtrT(self.pick(self.structs))

    # ---- constants -------------------------------------------------------
    def fold(self, op, a, b, t):
        """The exact value of a op b (Go's constant arithmetic), or None when
        Go refuses it; t is the result's type (None: untyped)."""
        if op in ("/", "%") and b == 0:
            return None
        if op == "+":
            v = a + b
        elif op == "-":
            v = a - b
        elif op == "*":
            v = a * b
        elif op == "/":
            v = abs(a) // abs(b) * (1 if (a >= 0) == (b >= 0) else -1)
        elif op == "%":
            v = a - b * (abs(a) // abs(b) * (1 if (a >= 0) == (b >= 0) else -1))
        elif op == "&":
            v = a & b
        elif op == "|":
            v = a | b
        elif op == "^":
            v = a ^ b
        elif op == "&^":
            v = a & ~b
        elif op == "<<":
            if b < 0 or b > 64:
                return None
            v = a << b
        elif op == ">>":
            if b < 0:
                return None
            v = a >> b
        else:
            raise ValueError(op)
        if t is not None and not t.fits(v):
            return None
        if t is None and abs(v) >= 1 << 62:
            return None
        return v

    # ---- expressions -----------------------------------------------------
    def paren(self, e, prec):
        if e.prec < prec:
            return "(" + e.text + ")"
        return e.text

    def typed(self, e, t):
        """e as an operand of type t: an untyped constant gets t's name
        where its own default type would differ."""
        if not e.untyped:
            return e
        if t is INT and "'" not in e.text and self.chance(0.7):
            return E(e.text, t, e.const, False, e.prec)
        return E("%s(%s)" % (t.spell(self.r), e.text), t, e.const, False)

    def int_lit(self, t, untyped=True):
        k = self.r.random()
        if k < 0.5:
            v = self.r.randint(0, 10)
        elif k < 0.7:
            v = self.pick([t.lo, t.hi, t.lo + 1, t.hi - 1, 0, 1, -1 if t.signed else 1])
        else:
            v = self.r.randint(max(t.lo, -100000), min(t.hi, 100000))
        if v < 0:
            text = "-" + self.num_text(-v)
            return E(text, t, v, True, 6)
        return E(self.num_text(v), t, v, True)

    def num_text(self, v):
        k = self.r.random()
        if k < 0.1:
            return hex(v) if self.chance(0.5) else "0X%X" % v
        if k < 0.14:
            return "0o%o" % v
        if k < 0.17 and v > 0:
            return "0%o" % v
        if k < 0.2:
            return "0b" + bin(v)[2:]
        if k < 0.23 and v >= 1000:
            s = str(v)
            return s[:-3] + "_" + s[-3:]
        if k < 0.27 and 32 <= v < 127 and chr(v) not in "'\\":
            return "'%s'" % chr(v)
        return str(v)

    def leaf_vars(self, t):
        return [v for v in self.visible() if v.typ is t and not v.isnil]

    def int_expr(self, t, d):
        r = self.r.random()
        if d <= 0 or r < 0.25:
            return self.int_leaf(t)
        if r < 0.55:
            return self.int_binary(t, d)
        if r < 0.63:
            return self.int_unary(t, d)
        if r < 0.73:
            return self.int_conv(t, d)
        if r < 0.83:
            return self.int_shift(t, d)
        if r < 0.9:
            e = self.call_expr(t, d)
            if e:
                return e
        if r < 0.92 and t is INT and self.chance(0.5):
            return self.slice_int(d)
        if r < 0.95 and t is INT:
            s = self.str_expr(d - 1)
            if s.const is not None:
                return E("len(%s)" % s.text, t, len(s.const), False)
            return E("len(%s)" % s.text, t)
        if t is BYTE:
            s = self.str_var_or_lit()
            if s is not None:
                return self.str_index(s, d)
        return self.int_leaf(t)

    def int_leaf(self, t):
        vs = self.leaf_vars(t)
        consts = [e for n, e in self.consts if (e.typ is t and not e.untyped) or
                  (e.untyped and isinstance(e.const, int) and t.fits(e.const))]
        fields = self.field_paths(t)
        k = self.r.random()
        if vs and k < 0.5:
            v = self.pick(vs)
            self.note_read(v)
            return E(v.name, t, pure_leaf=True)
        if fields and k < 0.7:
            return self.pick(fields)
        if consts and k < 0.8:
            return self.pick(consts)
        if k < 0.88:
            e = self.elem_read(t)
            if e is not None:
                return e
        return self.int_lit(t)

    def field_paths(self, t):
        """Field selectors of type t reachable from visible variables (through
        non-nil pointers only)."""
        out = []
        for v in self.visible():
            if isinstance(v.typ, SliceT) and isinstance(v.typ.elem, StructT) and v.minlen:
                for path, ft in self.paths(v.typ.elem, "%s[%d]" % (v.name,
                                           self.r.randrange(v.minlen)), 1):
                    if ft is t:
                        out.append((v, path))
            if isinstance(v.typ, ArrT) and isinstance(v.typ.elem, StructT):
                for path, ft in self.paths(v.typ.elem, "%s[%d]" % (v.name,
                                           self.r.randrange(v.typ.n)), 1):
                    if ft is t:
                        out.append((v, path))
        for v in self.visible():
            if v.isnil:
                continue
            base = v.typ.elem if isinstance(v.typ, PtrT) else v.typ
            if not isinstance(base, StructT):
                continue
            for path, ft in self.paths(base, v.name, 2):
                if ft is t:
                    out.append((v, path))
        if not out:
            return []
        v, path = self.pick(out)
        self.note_read(v)
        return [E(path, t, pure_leaf=True)]

    def paths(self, st, prefix, depth):
        for fname, ft in st.fields:
            p = prefix + "." + fname
            yield p, ft
            if isinstance(ft, StructT) and depth > 0:
                yield from self.paths(ft, p, depth - 1)

    def int_binary(self, t, d):
        op = self.pick(["+", "-", "*", "/", "%", "&", "|", "^", "&^", "+", "-", "*"])
        a = self.int_expr(t, d - 1)
        b = self.int_expr(t, d - 1)
        if op in ("/", "%") and b.const is None:
            b = E("(%s | 1)" % self.paren(b, 4), t) if self.chance(0.6) else \
                E("(%s&7 + 1)" % self.paren(b, 5), t)
        elif op in ("/", "%") and b.const == 0:
            b = self.int_lit(t)
            if b.const == 0:
                b = E("1", t, 1, True)
        if a.const is not None and b.const is not None:
            ty = None if (a.untyped and b.untyped) else t
            v = self.fold(op, a.const, b.const, ty)
            if v is None:
                if ty is None:
                    raise Retry()
                return self.int_leaf(t)
            if ty is None and op in ("^", "&^", "&", "|") and v < 0 and not t.signed:
                raise Retry()
            untyped = ty is None
            if untyped and not t.fits(v):
                if op in ("+", "-", "*", "<<"):
                    return self.int_leaf(t)
        else:
            untyped, v = False, None
            for side in (a, b):
                if side.untyped and not t.fits(side.const):
                    return self.int_leaf(t)
        prec = 5 if op in ("*", "/", "%", "&", "&^") else 4
        text = "%s %s %s" % (self.paren(a, prec), op, self.paren(b, prec + 1))
        return E(text, t, v, untyped, prec)

    def int_unary(self, t, d):
        op = self.pick(["-", "^", "+"])
        a = self.int_expr(t, d - 1)
        inner = self.paren(a, 6)
        if inner.startswith(("-", "+", "^")) or (op == "-" and inner.startswith("-")):
            inner = "(" + a.text + ")"
        text = op + inner
        if a.const is not None:
            if op == "-":
                v = -a.const
            elif op == "+":
                v = a.const
            elif a.untyped or t.signed:
                v = -a.const - 1
            else:
                v = a.const ^ ((1 << t.bits) - 1)
            if not t.fits(v):
                return self.int_leaf(t)
            return E(text, t, v, a.untyped, 6)
        return E(text, t, None, False, 6)

    def int_conv(self, t, d):
        u = self.a_int()
        a = self.int_expr(u, d - 1)
        if a.const is not None and not t.fits(a.const):
            if a.untyped:
                return self.int_leaf(t)
            return self.int_leaf(t)
        return E("%s(%s)" % (t.spell(self.r), a.text), t, a.const, False)

    def shift_count(self, d):
        u = self.a_int()
        if self.chance(0.4):
            n = self.pick([0, 1, 2, 3, 5, 7, 8, 15, 16, 17, 31, 32, 33, 40])
            return E(str(n), u, n, True)
        c = self.int_expr(u, d - 1)
        if c.const is not None:
            if c.const < 0 or c.const > 40:
                return E("3", u, 3, True)
            if c.untyped:
                # an untyped rune constant as a count: Go 1.19's compiler
                # fails (internal compiler error: unexpected untyped type)
                return E(str(c.const), u, c.const, True)
            return c
        if u.signed:
            return E("(%s & %d)" % (self.paren(c, 5), self.pick([7, 15, 31, 63])), u)
        return c

    def int_shift(self, t, d):
        op = self.pick(["<<", ">>"])
        a = self.int_expr(t, d - 1)
        c = self.shift_count(d)
        if a.const is not None and c.const is not None:
            ty = None if a.untyped else t
            v = self.fold(op, a.const, c.const, ty)
            if v is None or not t.fits(v):
                return self.int_leaf(t)
            return E("%s %s %s" % (self.paren(a, 5), op, self.paren(c, 6)), t, v, a.untyped, 5)
        if a.untyped:
            if not t.fits(a.const):
                return self.int_leaf(t)
            a = E("%s(%s)" % (t.spell(self.r), a.text), t, a.const)
        return E("%s %s %s" % (self.paren(a, 5), op, self.paren(c, 6)), t, None, False, 5)

    def str_var_or_lit(self):
        vs = self.leaf_vars(STRING)
        if vs and self.chance(0.7):
            v = self.pick(vs)
            self.note_read(v)
            return E(v.name, STRING, pure_leaf=True)
        bs = b"".join(self.pick(WORDS) for _ in range(self.r.randint(1, 3)))
        return E(go_literal(bs, self.r), STRING, bs, True)

    def str_index(self, s, d):
        """s[i] with i inside s: a constant index into a constant string, or
        an index into s + "#" taken modulo its length."""
        if s.const is not None and s.const:
            return E("%s[%d]" % (s.text, self.r.randrange(len(s.const))), BYTE)
        i = self.int_expr(self.pick([INT, UINT, BYTE, self.a_int()]), d - 1)
        it = i.text if i.const is None else str(abs(i.const))
        return E('(%s + "#")[uint(%s) %% uint(len(%s)+1)]' % (s.text, it, s.text), BYTE)

    def nonempty(self, s):
        return s.const is not None and len(s.const) > 0

    def str_expr(self, d, store=False):
        r = self.r.random()
        if d <= 0 or r < 0.35:
            return self.str_leaf()
        if r < 0.6:
            a = self.str_expr(d - 1)
            b = self.str_expr(d - 1)
            text = "%s + %s" % (self.paren(a, 4), self.paren(b, 5))
            if a.const is not None and b.const is not None:
                return E(text, STRING, a.const + b.const, True, 4)
            if store:
                return E(self.pfx + "clip(%s)" % text, STRING)
            return E(text, STRING, None, False, 4)
        if r < 0.72:
            return self.str_slice(d)
        if r < 0.76 and self.chance(0.4):
            st = self.slice_of(self.pick([BYTE, RUNE]))
            e = self.slice_expr(st, d - 1)
            return E("string(%s)" % e.text, STRING)
        if r < 0.8:
            t = self.pick([RUNE, RUNE, BYTE, INT] + self.named_ints[:1])
            a = self.int_expr(t, d - 1)
            if a.const is not None:
                if a.untyped:
                    a = E("%s(%s)" % (t.spell(self.r), a.text), t, a.const)
                c = a.const
                ok = 0 <= c <= 0x10FFFF and not 0xD800 <= c <= 0xDFFF
                return E("string(%s)" % a.text, STRING,
                         chr(c).encode() if ok else "\ufffd".encode(), True)
            return E("string(%s)" % a.text, STRING)
        if r < 0.9:
            e = self.call_expr(STRING, d)
            if e:
                return e
        if self.printf and r < 0.95:
            e = self.sprintf_expr(d)
            # %x or %q of a string: twice as long or more, again in a loop
            return E(self.pfx + "clip(%s)" % e.text, STRING) if store else e
        return self.str_leaf()

    def str_leaf(self):
        k = self.r.random()
        vs = self.leaf_vars(STRING)
        if vs and k < 0.45:
            v = self.pick(vs)
            self.note_read(v)
            return E(v.name, STRING, pure_leaf=True)
        fields = self.field_paths(STRING)
        if fields and k < 0.6:
            return self.pick(fields)
        consts = [e for n, e in self.consts if e.typ is STRING]
        if consts and k < 0.7:
            return self.pick(consts)
        if k < 0.78:
            e = self.elem_read(STRING)
            if e is not None:
                return e
        bs = b"" if self.chance(0.05) else b"".join(
            self.pick(WORDS) for _ in range(self.r.randint(1, 2)))
        return E(go_literal(bs, self.r), STRING, bs, True)

    def str_slice(self, d):
        s = self.str_var_or_lit()
        ln = "len(%s)" % s.text
        if s.const is not None:
            n = len(s.const)
            a = self.r.randint(0, n)
            b = self.r.randint(a, n)
            form = self.pick(["%s[%d:%d]" % (s.text, a, b), "%s[%d:]" % (s.text, a),
                              "%s[:%d]" % (s.text, b)])
            return E(form, STRING)
        i = self.int_expr(self.pick([INT, UINT, self.a_int()]), d - 1)
        lo = "uint(%s) %% uint(%s+1)" % (i.text if i.const is None else str(abs(i.const)), ln)
        k = self.r.random()
        if k < 0.35:
            return E("%s[%s:]" % (s.text, lo), STRING)
        if k < 0.7:
            return E("%s[:%s]" % (s.text, lo), STRING)
        j = self.int_expr(UINT, d - 1)
        jt = j.text if j.const is None else str(abs(j.const))
        return E("%s[%s:][:uint(%s) %% uint(len(%s[%s:])+1)]" % (s.text, lo, jt, s.text, lo),
                 STRING)

    def sprintf_expr(self, d):
        k = self.r.random()
        if k < 0.6:
            f, args = self.format(d)
            return E("fmt.Sprintf(%s)" % ", ".join([f] + args), STRING)
        args = self.print_args(self.r.randint(0, 3), d)
        return E("fmt.%s(%s)" % ("Sprint" if k < 0.8 else "Sprintln", ", ".join(args)), STRING)

    def verb_for(self, t):
        """A verb with flags, width and precision that fits t, or (rarely)
        one that does not (fmt then writes %!verb(type=value))."""
        if self.chance(0.04):
            verb = self.pick("dsqtxcvUbozT")
            self.names_types |= self.named(t)
        elif isinstance(t, IntT):
            verb = self.pick("vdddxXobcqU")
        elif t is STRING:
            verb = self.pick("vsssqxX")
        elif t is BOOL:
            verb = self.pick("vtt")
        elif isinstance(t, MapT):
            verb = self.pick(["v", "v", "v", "+v", "d"]) if isinstance(t.key, IntT) and \
                isinstance(t.val, IntT) else "v"
        elif isinstance(t, (SliceT, ArrT)):
            if t.elem is BYTE:
                verb = self.pick("vdsqxXv")
            else:
                # the element's verb applies to each element
                v = self.verb_for(t.elem)
                return v.replace("#", "") if v.endswith("v") else v
        else:
            verb = self.pick(["v", "v", "+v", "d", "s"])
            if verb in ("d", "s"):
                # a field the verb does not fit shows its type
                self.names_types |= self.holds_named_int(t)
        if self.chance(0.05):
            verb = "T"
            self.names_types |= self.named(t)
        flags = "".join(f for f in "-+# 0" if self.chance(0.12))
        if isinstance(t, (StructT, PtrT, MapT)) or (isinstance(t, (SliceT, ArrT)) and verb == "v"):
            flags = flags.replace("#", "")  # %#v of a structure, a slice: not in kivc yet
        width = ""
        if self.chance(0.3):
            width = "*" if self.chance(0.15) else str(self.r.randint(1, 12))
        prec = ""
        if self.chance(0.15) and verb not in ("T",):
            prec = "." + (str(self.r.randint(0, 6)) if self.chance(0.9) else "")
        return "%" + flags + width + prec + verb

    def named(self, t):
        """Whether fmt shows t's name with the package's prefix."""
        if isinstance(t, SliceT) and t.named:
            return True
        if isinstance(t, MapT):
            return self.named(t.key) or self.named(t.val)
        if isinstance(t, (SliceT, ArrT)):
            return self.named(t.elem)
        return isinstance(t, (StructT, PtrT)) or (isinstance(t, IntT) and t.base is not None)

    def holds_named_int(self, t):
        if isinstance(t, MapT):
            return self.holds_named_int(t.key) or self.holds_named_int(t.val)
        if isinstance(t, (SliceT, ArrT)):
            return self.holds_named_int(t.elem)
        if isinstance(t, PtrT):
            t = t.elem
        if isinstance(t, StructT):
            return any(self.holds_named_int(ft) for _, ft in t.fields)
        return self.named(t)

    def format(self, d):
        """A Printf format (a Go literal) and its operands."""
        parts, args = [], []
        for _ in range(self.r.randint(1, 4)):
            if self.chance(0.5):
                parts.append(go_literal(self.pick(WORDS), self.r)[1:-1].replace("%", "%%"))
            t = self.any_type()
            if not self.printable(t):
                t = self.a_int()
            verb = self.verb_for(t)
            if "*" in verb:
                args.append(str(self.r.randint(-15, 15)))
            args.append(self.print_args(1, d, t)[0])
            parts.append(verb)
            if self.chance(0.2):
                parts.append(self.pick([" ", "|", ", ", "%%"]))
        k = self.r.random()
        if k < 0.04 and args:
            args.pop()  # %!v(MISSING)
        elif k < 0.08:
            t = self.a_int() if self.chance(0.7) else STRING
            self.names_types |= self.named(t)
            args.append(self.print_args(1, d, t)[0])  # %!(EXTRA type=value)
        elif k < 0.14 and len(args) >= 2 and "*" not in "".join(parts):
            # explicit operand indexes
            n = len(args)
            parts = [p if not p.startswith("%") or p == "%%" else
                     "%%[%d]%s" % (self.r.randint(1, n), p[1:]) for p in parts]
        if self.chance(0.6):
            parts.append("\\n")
        return '"%s"' % "".join(parts), args

    def bool_expr(self, d):
        r = self.r.random()
        if d <= 0 or r < 0.2:
            vs = self.leaf_vars(BOOL)
            fields = self.field_paths(BOOL)
            if vs and self.chance(0.5):
                v = self.pick(vs)
                self.note_read(v)
                return E(v.name, BOOL, pure_leaf=True)
            if fields and self.chance(0.5):
                return self.pick(fields)
            if self.chance(0.2):
                e = self.elem_read(BOOL)
                if e is not None:
                    return e
            if self.chance(0.2):
                return E(self.pick(["true", "false"]), BOOL, None, False)
            d = max(d, 1)
        if r < 0.5:
            return self.compare(d)
        if r < 0.7:
            op = self.pick(["&&", "||"])
            prec = 2 if op == "&&" else 1
            a, b = self.bool_expr(d - 1), self.bool_expr(d - 1)
            return E("%s %s %s" % (self.paren(a, prec), op, self.paren(b, prec + 1)), BOOL,
                     None, False, prec)
        if r < 0.8:
            a = self.bool_expr(d - 1)
            return E("!" + self.paren(a, 6), BOOL)
        if r < 0.88:
            e = self.call_expr(BOOL, d)
            if e:
                return e
        if r < 0.91:
            e = self.slice_bool(d)
            if e is not None:
                return e
        if r < 0.94:
            return self.ptr_compare()
        return self.compare(d)

    def compare(self, d):
        k = self.r.random()
        if k < 0.6:
            t = self.a_int()
            a, b = self.int_expr(t, d - 1), self.int_expr(t, d - 1)
            if a.untyped and b.untyped and self.chance(0.5):
                a = self.typed(a, t)
            if (a.untyped and not t.fits(a.const)) or (b.untyped and not t.fits(b.const)):
                a, b = self.int_leaf(t), self.int_leaf(t)
                if a.untyped and b.untyped:
                    a = self.typed(a, t)
            ops = ["==", "!=", "<", "<=", ">", ">="]
        elif k < 0.85:
            a, b = self.str_expr(d - 1), self.str_expr(d - 1)
            ops = ["==", "!=", "<", "<=", ">", ">="]
        elif (k < 0.93 or not ARRAYS) and any(comparable(st) for st in self.structs):
            st = self.pick([st for st in self.structs if comparable(st)])
            a, b = self.struct_expr(st, d - 1), self.struct_expr(st, d - 1)
            ops = ["==", "!="]
        elif not ARRAYS:
            a, b = self.str_expr(d - 1), self.str_expr(d - 1)
            ops = ["==", "!="]
        else:
            vs = [v for v in self.arr_vars() if comparable(v.typ)]
            t = self.pick(vs).typ if vs and self.chance(0.8) else self.an_arr_type(comparable=True)
            a, b = self.arr_expr(t, d - 1), self.arr_expr(t, d - 1)
            ops = ["==", "!="]
        op = self.pick(ops)
        return E("%s %s %s" % (self.paren(a, 4), op, self.paren(b, 4)), BOOL, None, False, 3)

    def ptr_compare(self):
        ptrs = [v for v in self.visible() if isinstance(v.typ, PtrT)]
        if not ptrs:
            return E("true", BOOL)
        v = self.pick(ptrs)
        self.note_read(v)
        same = [w for w in ptrs if w.typ.elem is v.typ.elem]
        k = self.r.random()
        op = self.pick(["==", "!="])
        if k < 0.4:
            return E("%s %s nil" % (v.name, op), BOOL, None, False, 3)
        if k < 0.7 and isinstance(v.typ.elem, StructT) and not v.isnil:
            pf = [(f, ft) for f, ft in v.typ.elem.fields if isinstance(ft, PtrT)]
            if pf:
                f, ft = self.pick(pf)
                return E("%s.%s %s nil" % (v.name, f, op), BOOL, None, False, 3)
        w = self.pick(same)
        self.note_read(w)
        return E("%s %s %s" % (v.name, op, w.name), BOOL, None, False, 3)

    def struct_expr(self, st, d):
        k = self.r.random()
        vs = self.leaf_vars(st)
        if vs and k < 0.4:
            v = self.pick(vs)
            self.note_read(v)
            return E(v.name, st, pure_leaf=True)
        if k < 0.5:
            fields = self.field_paths(st)
            if fields:
                return self.pick(fields)
            e = self.elem_read(st)
            if e is not None:
                return e
        if k < 0.6:
            ps = [v for v in self.visible() if isinstance(v.typ, PtrT) and v.typ.elem is st
                  and not v.isnil]
            if ps:
                v = self.pick(ps)
                self.note_read(v)
                return E("*" + v.name, st, None, False, 6)
        if k < 0.7 and d > 0:
            e = self.call_expr(st, d)
            if e:
                return e
        return self.struct_lit(st, d)

    def struct_lit(self, st, d):
        parts = []
        # a string field's concatenation clipped: a structure made from a
        # global one at each call (g = S{f: g.f + g.f}) would double it
        if self.chance(0.5) and st.fields:
            for fname, ft in st.fields:
                parts.append(self.value(ft, d - 1, store=True).text)
        else:
            for fname, ft in st.fields:
                if self.chance(0.5):
                    parts.append("%s: %s" % (fname, self.value(ft, d - 1, store=True).text))
            self.r.shuffle(parts)
        text = "%s{%s}" % (st.name, ", ".join(parts))
        if self.header:
            text = "(" + text + ")"
        return E(text, st)

    def ptr_expr(self, pt, d, store=True):
        st = pt.elem
        k = self.r.random()
        vs = [v for v in self.visible() if v.typ is pt or (isinstance(v.typ, PtrT) and
                                                            v.typ.elem is st)]
        vs = [v for v in vs if not v.isnil]
        if vs and k < 0.4:
            v = self.pick(vs)
            self.note_read(v)
            return E(v.name, pt, pure_leaf=True)
        if k < 0.5 and not self.pure_ctx() and self.chance(0.5):
            # a pointer into a slice's array
            vs = self.slice_vars(self.slice_of(st), 1)
            if vs:
                v = self.pick(vs)
                self.note_read(v)
                return E("&%s[%d]" % (v.name, self.r.randrange(v.minlen)), pt)
        if k < 0.5 and not self.pure_ctx():
            addr = [v for v in self.visible() if v.typ is st and not v.glob or
                    (v.typ is st and v.glob)]
            if addr:
                v = self.pick(addr)
                self.note_read(v)
                return E("&" + v.name, pt)
        if k < 0.6 and d > 0:
            e = self.call_expr(pt, d)
            if e:
                return e
        if k < 0.68 and not self.pure_ctx():
            # a pointer into a slice's array
            vs = self.slice_vars(self.slice_of(st), 1)
            if vs:
                v = self.pick(vs)
                self.note_read(v)
                return E("&%s[%d]" % (v.name, self.r.randrange(v.minlen)), pt)
        if k < 0.75:
            return E("new(%s)" % st.name, pt)
        saved, self.header = self.header, False
        lit = self.struct_lit(st, d)
        self.header = saved
        text = "&" + lit.text
        if self.header:
            text = "(" + text + ")"
        return E(text, pt)

    def value(self, t, d, store=False):
        """Any expression of type t (untyped constants given their type where
        the default one would differ)."""
        for _ in range(20):
            try:
                if isinstance(t, IntT):
                    e = self.int_expr(t, d)
                    if e.untyped and not t.fits(e.const):
                        continue
                    return e
                if t is STRING:
                    return self.str_expr(d, store)
                if t is BOOL:
                    return self.bool_expr(d)
                if isinstance(t, StructT):
                    return self.struct_expr(t, d)
                if isinstance(t, PtrT):
                    return self.ptr_expr(t, d)
                if isinstance(t, SliceT):
                    return self.slice_expr(t, d)
                if isinstance(t, ArrT):
                    return self.arr_expr(t, d)
                if isinstance(t, MapT):
                    return self.map_expr(t, d)
            except Retry:
                continue
        if isinstance(t, IntT):
            return E("0", t, 0, True)
        raise RuntimeError("no value of %s" % t.name)

    def call_expr(self, t, d):
        """A call of a pure function or method whose (single) result is t."""
        cands = [f for f in self.callable() if f.pure and len(f.results) == 1
                 and self.same(f.results[0], t)]
        if not cands:
            return None
        f = self.pick(cands)
        return self.call_text(f, d)

    def same(self, a, b):
        if isinstance(a, PtrT) and isinstance(b, PtrT):
            return a.elem is b.elem
        return a is b

    def callable(self):
        out = []
        for f in self.funcs:
            if self.fn is not None and f is self.fn and not f.rec:
                continue
            if self.fn is not None and f is self.fn:
                continue
            if f.cost * self.mult > 4000:
                continue
            if self.fn is not None and f.rec and self.fn.rec:
                continue
            out.append(f)
        return out

    def call_text(self, f, d):
        self.fn_cost(f)
        params = f.params[:-1] if f.variadic else f.params
        args = [(self.slice_expr(pt, d - 1, 0, PMAX) if isinstance(pt, SliceT) else
                 self.value(pt, d - 1)).text for _, pt in params]
        if f.variadic:
            vt = f.params[-1][1]
            if self.chance(0.4):
                args.append(self.slice_expr(vt, d - 1, 0, PMAX).text + "...")
            else:
                args += [self.elem_value(vt.elem, d - 1).text
                         for _ in range(self.pick([0, 1, 1, 2, 3]))]
        if f.rec:
            args[0] = str(self.r.randint(0, 6))
        if f.recv is None:
            text = "%s(%s)" % (f.name, ", ".join(args))
        else:
            recv = self.receiver(f, d)
            if recv is None:
                return None
            text = "%s.%s(%s)" % (recv, f.name, ", ".join(args))
        e = E(text, f.results[0] if len(f.results) == 1 else None)
        if f.results:
            e.maxlen = f.res_max[0]
        return e

    def fn_cost(self, f):
        if self.fn is not None:
            self.fn.cost += f.cost * self.mult
            self.fn.reads |= f.reads
        self.main_cost += f.cost * self.mult

    def receiver(self, f, d):
        st = f.recv
        if f.ptr_recv:
            cands = []
            for v in self.visible():
                if v.isnil:
                    continue
                if isinstance(v.typ, PtrT) and v.typ.elem is st:
                    cands.append(v.name)
                elif v.typ is st and not v.readonly:
                    cands.append(v.name)
            for v in self.visible():
                if isinstance(v.typ, PtrT) and isinstance(v.typ.elem, StructT) and not v.isnil:
                    for fname, ft in v.typ.elem.fields:
                        if ft is st:
                            cands.append("%s.%s" % (v.name, fname))
            if not cands:
                if isinstance(st, StructT):
                    return "(&%s{})" % st.name if self.chance(0.5) else "new(%s)" % st.name
                return None
            name = self.pick(cands)
            for v in self.visible():
                if v.name == name.split(".")[0]:
                    self.note_read(v)
            return name
        if isinstance(st, StructT):
            e = self.struct_expr(st, d - 1) if self.chance(0.7) else \
                self.ptr_expr(PtrT(st), d - 1)
            text = e.text
            if e.prec < 6 or text.startswith(("&", "*")):
                text = "(" + text + ")"
            return text
        if isinstance(st, SliceT):
            e = self.slice_expr(st, d - 1)
            return e.text if e.simple else "(%s)" % e.text
        e = self.int_expr(st, d - 1)
        if e.untyped or e.const is not None:
            return "%s(%s)" % (st.name, e.text)
        return e.text if e.simple else "(%s)" % e.text

    # ---- slices ----------------------------------------------------------
    def slice_of(self, elem):
        t = self.slice_types.get("[]" + elem.name)
        if t is None:
            t = self.slice_types["[]" + elem.name] = SliceT(elem)
        return t

    def a_slice_type(self, depth=2):
        if self.named_slices and self.chance(0.15):
            return self.pick(self.named_slices)
        k = self.r.random()
        if k < 0.2:
            elem = BYTE
        elif k < 0.45:
            elem = self.a_int()
        elif k < 0.6:
            elem = STRING
        elif k < 0.66:
            elem = BOOL
        elif k < 0.8:
            elem = self.pick(self.structs)
        elif k < 0.85:
            elem = PtrT(self.pick(self.structs))
        elif depth > 1:
            elem = self.a_slice_type(depth - 1)
        else:
            elem = RUNE
        return self.slice_of(elem)

    def slice_vars(self, t=None, need=0, lim=LCAP):
        return [v for v in self.visible() if isinstance(v.typ, SliceT) and (t is None or v.typ is t)
                and v.minlen >= need and v.maxlen <= lim and not v.isnil]

    def svar(self, v):
        self.note_read(v)
        e = E(v.name, v.typ, pure_leaf=True)
        e.minlen, e.maxlen, e.maxcap, e.owned = v.minlen, v.maxlen, v.maxcap, v.owned
        return e

    def sl(self, text, t, minlen, maxlen, maxcap=None, owned=False, prec=6):
        e = E(text, t, None, False, prec)
        e.minlen, e.maxlen, e.maxcap, e.owned = minlen, maxlen, maxcap, owned
        return e

    def elem_value(self, et, d):
        """A value for an element of a slice (a slice as an element is
        short: IMAX)."""
        if isinstance(et, SliceT):
            return self.slice_expr(et, d, lim=IMAX)
        e = self.value(et, d, store=True)
        if isinstance(et, IntT) and e.untyped and not et.fits(e.const):
            return E("0", et, 0, True)
        return e

    def index_of(self, v, d):
        """An index into the variable v (minlen >= 1), always in range."""
        k = self.r.random()
        if k < 0.5:
            return str(self.r.randrange(v.minlen))
        if k < 0.65:
            return "len(%s)-1" % v.name
        i = self.int_expr(self.pick([INT, UINT, BYTE, self.a_int()]), max(d - 1, 0))
        it = i.text if i.const is None else str(abs(i.const))
        return "uint(%s) %% uint(len(%s))" % (it, v.name)

    def elem_read(self, t, d=1):
        """s[i] of type t from a slice variable long enough or an array,
        or None."""
        if MAPS and self.chance(0.25):
            e = self.map_read(t, d)
            if e is not None:
                return e
        vs = self.slice_vars(self.slice_of(t), 1)
        avs = [v for v in self.arr_vars() if v.typ.elem is t]
        if avs and (not vs or self.chance(0.5)):
            v = self.pick(avs)
            self.note_read(v)
            text = "%s[%s]" % (v.name, self.arr_index(v.typ.n, d))
            e = E(text, t, pure_leaf="uint(" not in text)
            if isinstance(t, SliceT):
                e.maxlen = IMAX
            return e
        if not vs:
            return None
        v = self.pick(vs)
        self.note_read(v)
        text = "%s[%s]" % (v.name, self.index_of(v, d))
        e = E(text, t, pure_leaf="uint(" not in text)
        if isinstance(t, SliceT):
            e.maxlen = IMAX
        return e

    def slice_lit(self, t, d, need, lim):
        n = self.r.randint(need, max(need, min(lim, need + 4)))
        n = min(n, lim)
        et = t.elem
        elide = self.chance(0.5)
        parts, pos, keyed = [], 0, False
        while pos < n:
            if self.chance(0.15) and pos + 1 < n:
                pos = self.r.randint(pos, n - 1)
                prefix = "%d: " % pos
                keyed = True
            else:
                prefix = ""
            e = self.elem_value(et, d - 1)
            text = e.text
            if elide:
                text = self.elided(et, text)
            parts.append(prefix + text)
            pos += 1
        del keyed
        text = "%s{%s}" % (t.spell(self.r), ", ".join(parts))
        if self.header:
            text = "(" + text + ")"
        return self.sl(text, t, n, n, n, True)

    def make_expr(self, t, d, need, lim):
        hi = min(lim, need + 5)
        if hi < need:
            return None
        if self.chance(0.7):
            n = self.r.randint(need, hi)
            ntext, nmin, nmax = str(n), n, n
        else:
            m = self.r.randint(1, hi - need + 1)
            i = self.int_expr(self.pick([INT, UINT, self.a_int()]), max(d - 1, 0))
            it = i.text if i.const is None else str(abs(i.const))
            ntext = "int(uint(%s) %% %d)" % (it, m)
            if need:
                ntext = "%d + %s" % (need, ntext)
            nmin, nmax = need, need + m - 1
        if self.chance(0.5):
            c = self.r.randint(nmax, nmax + 6)
            return self.sl("make(%s, %s, %d)" % (t.spell(self.r), ntext, c), t, nmin, nmax, c, True)
        return self.sl("make(%s, %s)" % (t.spell(self.r), ntext), t, nmin, nmax, nmax, True)

    def conv_expr(self, t, d):
        """[]byte or []rune of a string (through a function cutting it to 16
        bytes and the capacity to the length: the capacity of []byte(s) is
        Go's escape analysis' choice)."""
        if t.elem is BYTE and self.chance(0.4):
            bs = b"".join(self.pick(WORDS) for _ in range(self.r.randint(0, 2)))
            n = len(bs)
            return self.sl("[]%s(%s)" % (t.elem.spell(self.r), go_literal(bs, self.r)), t, n, n,
                           n, True)
        s = self.str_expr(max(d - 1, 0))
        fn = "bytes" if t.elem is BYTE else "runes"
        return self.sl("%s%s(%s)" % (self.pfx, fn, s.text), t, 0, 16, 16, True)

    def reslice(self, t, d, need, lim):
        """A slice of a slice variable: bounds always in range."""
        vs = [v for v in self.slice_vars(t) if v.maxlen <= lim or v.minlen >= need]
        if not vs:
            return None
        v = self.pick(vs)
        m = v.minlen
        k = self.r.random()
        cap_ok = v.maxcap is not None and v.maxcap <= lim
        if k < 0.45 and m >= need:
            lo = self.r.randint(0, m - need)
            hi = self.r.randint(lo + need, min(m, lo + lim))
            form = self.r.randint(0, 4)
            if form == 2 and lo:
                form = 0
            if form == 0:
                text, mn, mx = "%s[%d:%d]" % (v.name, lo, hi), hi - lo, hi - lo
            elif form == 1 and v.maxlen <= lim:
                text, mn, mx = "%s[%d:]" % (v.name, lo), m - lo, v.maxlen - lo
            elif form == 2:
                text, mn, mx = "%s[:%d]" % (v.name, hi), hi, hi
            elif form == 3:
                c = self.r.randint(hi, m)
                self.note_read(v)
                return self.sl("%s[%s:%d:%d]" % (v.name, lo or "", hi, c), t, hi - lo, hi - lo,
                               c - lo, v.owned)
            elif v.maxlen <= lim:
                text, mn, mx = "%s[:]" % v.name, m, v.maxlen
            else:
                text, mn, mx = "%s[%d:%d]" % (v.name, lo, hi), hi - lo, hi - lo
            self.note_read(v)
            return self.sl(text, t, mn, mx, v.maxcap, v.owned)
        if k < 0.55 and cap_ok and m >= need:
            self.note_read(v)
            return self.sl("%s[:cap(%s)]" % (v.name, v.name), t, m, v.maxcap, v.maxcap, v.owned)
        if k < 0.62 and need == 0:
            self.note_read(v)
            if self.chance(0.5):
                return self.sl("%s[len(%s):]" % (v.name, v.name), t, 0, 0, v.maxcap, v.owned)
            return self.sl("%s[:0:0]" % v.name, t, 0, 0, 0, v.owned)
        if k < 0.7 and v.maxlen <= lim and m >= need:
            self.note_read(v)
            return self.sl("%s[:len(%s):len(%s)]" % (v.name, v.name, v.name), t, m, v.maxlen,
                           v.maxlen, v.owned)
        if need or v.maxlen > lim:
            return None
        self.note_read(v)
        i = self.int_expr(self.pick([INT, UINT, self.a_int()]), max(d - 1, 0))
        it = i.text if i.const is None else str(abs(i.const))
        b = "uint(%s) %% uint(len(%s)+1)" % (it, v.name)
        if self.chance(0.5):
            return self.sl("%s[%s:]" % (v.name, b), t, 0, v.maxlen, v.maxcap, v.owned)
        return self.sl("%s[:%s]" % (v.name, b), t, 0, v.maxlen, v.maxcap, v.owned)

    def slice_expr(self, t, d, need=0, lim=LCAP):
        """A slice of type t at least need and at most lim long."""
        vs = self.slice_vars(t, need, lim)
        opts = [("lit", 14), ("make", 7), ("append", 8)]
        if vs:
            opts.append(("var", 30))
        if d > 0 and self.slice_vars(t):
            opts.append(("reslice", 16))
        if d > 0 and need == 0:
            opts.append(("call", 6))
        if need == 0:
            opts += [("elem", 4), ("nil", 5)]
        if need == 0 and t.elem in (BYTE, RUNE) and lim >= 16:
            opts.append(("conv", 8))
        for _ in range(8):
            kind = self.r.choices([o for o, _ in opts], [w for _, w in opts])[0]
            e = None
            if kind == "var":
                return self.svar(self.pick(vs))
            if kind == "reslice":
                e = self.reslice(t, d, need, lim)
            elif kind == "call":
                e = self.call_expr(t, d)
                if e is not None and e.maxlen > lim:
                    e = None
            elif kind == "elem":
                e = self.elem_read(t)
                if e is not None and e.maxlen > lim:
                    e = None
            elif kind == "conv":
                e = self.conv_expr(t, d)
                if t.named:  # := would give the variable the unnamed type
                    e.text = "%s(%s)" % (t.named, e.text)
                return e
            elif kind == "make":
                e = self.make_expr(t, d, need, lim)
            elif kind == "nil":
                return self.sl("%s(nil)" % t.spell(self.r) if self.chance(0.7) or t.named else
                               "[]%s(nil)" % t.elem.spell(self.r), t, 0, 0, 0, True)
            elif kind == "append" and d > 0:
                e = self.fresh_append(t, d, need, lim)
            elif kind == "lit" and need <= lim:
                return self.slice_lit(t, d, need, lim)
            if e is not None:
                return e
        return self.slice_lit(t, d, need, max(need, lim))

    def fresh_append(self, t, d, need, lim):
        """An append that writes no array a variable holds: onto a literal,
        nil, or a slice cut to its length (a[:k:k]), so that it copies."""
        k = self.r.random()
        vs = self.slice_vars(t)
        if k < 0.3 and vs:
            v = self.pick(vs)
            if need <= v.minlen and v.maxlen <= lim:
                self.note_read(v)
                return self.sl("append(%s[:0:0], %s...)" % (v.name, v.name), t, v.minlen,
                               v.maxlen, grown_cap(0, v.maxlen), True)
        if k < 0.55 and vs:
            v = self.pick(vs)
            if v.minlen >= 1:
                c = self.r.randint(0, v.minlen)
                n = self.r.randint(max(1, need - c), max(3, need - c))
                if c + n <= lim:
                    self.note_read(v)
                    vals = [self.elem_value(t.elem, d - 1).text for _ in range(n)]
                    return self.sl("append(%s[:%d:%d], %s)" % (v.name, c, c, ", ".join(vals)), t,
                                   c + n, c + n, grown_cap(c, c + n), True)
        base = self.slice_lit(t, d - 1, 0, 3) if self.chance(0.6) else \
            self.sl("%s(nil)" % t.spell(self.r), t, 0, 0, 0, True)
        n0 = max(0, need - base.minlen)
        n = self.r.randint(n0, max(n0, 3))
        if base.maxlen + n > lim:
            return None
        if t.elem is BYTE and self.chance(0.3):
            bs = b"".join(self.pick(WORDS) for _ in range(self.r.randint(0, 2)))
            if base.minlen + len(bs) < need or base.maxlen + len(bs) > lim:
                return None
            return self.sl("append(%s, %s...)" % (base.text, go_literal(bs, self.r)), t,
                           base.minlen + len(bs), base.maxlen + len(bs),
                           grown_cap(base.maxcap, base.maxlen + len(bs)), True)
        vals = [self.elem_value(t.elem, d - 1).text for _ in range(n)]
        return self.sl("append(%s)" % ", ".join([base.text] + vals), t, base.minlen + n,
                       base.maxlen + n, grown_cap(base.maxcap, base.maxlen + n), True)

    def slice_int(self, d):
        """len or cap of a slice, len of a map."""
        ms = self.map_vars()
        if ms and self.chance(0.25):
            v = self.pick(ms)
            self.note_read(v)
            return E("len(%s)" % v.name, INT)
        t = self.a_slice_type()
        vs = self.slice_vars()
        if vs and self.chance(0.7):
            e = self.svar(self.pick(vs))
        else:
            e = self.slice_expr(t, d - 1)
        return E("%s(%s)" % (self.pick(["len", "len", "cap"]), e.text), INT)

    def slice_bool(self, d):
        ms = self.map_vars()
        if ms and self.chance(0.3):
            v = self.pick(ms)
            self.note_read(v)
            if self.chance(0.5):
                return E("%s %s nil" % (v.name, self.pick(["==", "!="])), BOOL, None, False, 3)
            return E("len(%s) %s %d" % (v.name, self.pick(["<", ">", "=="]), self.r.randint(0, 3)),
                     BOOL, None, False, 3)
        vs = self.slice_vars()
        if not vs:
            return None
        v = self.pick(vs)
        self.note_read(v)
        k = self.r.random()
        if k < 0.4:
            return E("%s %s nil" % (v.name, self.pick(["==", "!="])), BOOL, None, False, 3)
        if k < 0.7:
            return E("len(%s) %s %d" % (v.name, self.pick(["<", ">", "==", ">="]),
                                        self.r.randint(0, 5)), BOOL, None, False, 3)
        return E("cap(%s) %s len(%s)" % (v.name, self.pick(["==", ">"]), v.name), BOOL, None,
                 False, 3)

    def writable(self, v):
        """Whether the elements of slice variable v may be written here."""
        if self.pure_ctx():
            return v.owned and not v.glob
        return True

    def rebindable(self, v):
        if v.readonly or v.frozen or v.isnil:
            return False
        if v.glob and self.fn is not None:
            return False
        if self.pure_ctx() and not v.owned:
            return False
        return True

    def slice_assign(self, depth, text, t, root):
        """text = a slice of type t: a variable keeps its bounds."""
        if text != root.name:
            # an element of a slice of slices
            e = self.slice_expr(t, 2, 0, IMAX)
            self.emit(depth, "%s = %s" % (text, e.text))
            return
        v = root
        if not self.rebindable(v):
            return self.print_stmt(depth) if not self.pure_ctx() else None
        if self.chance(0.6):
            return self.append_stmt(depth, v)
        e = self.slice_expr(t, 2, v.minlen, LCAP)
        if self.pure_ctx() and not e.owned:
            e = self.slice_lit(t, 1, v.minlen, v.minlen + 2)
        self.emit(depth, "%s = %s" % (v.name, e.text))
        v.widen(e)

    def append_stmt(self, depth, v):
        """v = append(v, ...): in place while the capacity holds."""
        t = v.typ
        room = LCAP - v.maxlen
        if self.mult > 1:
            room //= self.mult
        if room <= 0:
            self.emit(depth, "%s = %s[:%s]" % (v.name, v.name, self.pick(["len(%s)" % v.name,
                                                                        str(v.minlen)])))
            return
        k = self.r.random()
        if k < 0.2 and t.elem is BYTE:
            bs = b"".join(self.pick(WORDS) for _ in range(self.r.randint(0, 2)))
            if len(bs) <= room:
                self.emit(depth, "%s = append(%s, %s...)" % (v.name, v.name, go_literal(bs, self.r)))
                n = len(bs) * self.mult
                v.maxlen += n
                v.maxcap = grown_cap(v.maxcap, v.maxlen)
                return
        if k < 0.4 and self.mult == 1:
            e = self.slice_expr(t, 1, 0, room)
            self.emit(depth, "%s = append(%s, %s...)" % (v.name, v.name, e.text))
            v.maxlen += e.maxlen
            v.maxcap = grown_cap(v.maxcap, v.maxlen)
            return
        n = self.r.randint(1 if self.chance(0.9) else 0, min(3, room))
        vals = [self.elem_value(t.elem, 2).text for _ in range(n)]
        self.emit(depth, "%s = append(%s)" % (v.name, ", ".join([v.name] + vals)))
        v.maxlen += n * self.mult
        v.maxcap = grown_cap(v.maxcap, v.maxlen)

    def slice_decl_from(self, depth, v):
        """w := something sharing v's array: a slice of it, an append onto it
        or onto a part of it (which may write v's elements)."""
        t = v.typ
        w = self.fresh()
        k = self.r.random()
        if k < 0.4 and (self.writable(v) or not self.pure_ctx()):
            n = self.r.randint(1, 3)
            if v.minlen >= 1 and self.chance(0.5):
                c = self.r.randint(0, v.minlen - 1)
                base, bmin, bmax = "%s[:%d]" % (v.name, c), c, c
            else:
                base, bmin, bmax = v.name, v.minlen, v.maxlen
            if bmax + n > LCAP:
                return False
            vals = [self.elem_value(t.elem, 2).text for _ in range(n)]
            self.note_read(v)
            self.emit(depth, "%s := append(%s)" % (w, ", ".join([base] + vals)))
            e = self.sl(w, t, bmin + n, bmax + n, grown_cap(v.maxcap, bmax + n), v.owned)
        elif k < 0.6 and v.minlen >= 1 and self.writable(v):
            i = self.r.randrange(v.minlen)
            self.note_read(v)
            self.emit(depth, "%s := append(%s[:%d], %s[%d:]...)" % (w, v.name, i, v.name, i + 1))
            e = self.sl(w, t, v.minlen - 1, v.maxlen - 1, v.maxcap, v.owned)
        else:
            e = self.reslice(t, 2, 0, LCAP)
            if e is None:
                return False
            self.emit(depth, "%s := %s" % (w, e.text))
        self.declare(Var(w, t).takes(e))
        return True

    def index_stmt(self, depth, v, budget):
        """A write of an element of v, under a test of the length when v may
        be short."""
        t = v.typ
        et = t.elem
        self.note_read(v)
        guard = None
        if v.minlen >= 1 and self.chance(0.8):
            idx = self.index_of(v, 2)
        elif self.chance(0.5):
            n = self.r.randint(0, 3)
            guard, idx = "len(%s) > %d" % (v.name, n), str(n)
        else:
            i = self.int_expr(self.pick([INT, UINT, self.a_int()]), 1)
            it = i.text if i.const is None else str(abs(i.const))
            guard, idx = "len(%s) > 0" % v.name, "uint(%s) %% uint(len(%s))" % (it, v.name)
        place = "%s[%s]" % (v.name, idx)
        d = depth
        if guard:
            self.emit(depth, "if %s {" % guard)
            d = depth + 1
        if isinstance(et, IntT) and self.chance(0.5):
            op = self.pick(["+=", "-=", "*=", "^=", "|=", "++", "--", "<<="])
            if op in ("++", "--"):
                self.emit(d, place + op)
            elif op == "<<=":
                self.emit(d, "%s <<= %d" % (place, self.r.randint(0, 9)))
            else:
                self.emit(d, "%s %s %s" % (place, op, self.elem_value(et, 2).text))
        elif isinstance(et, StructT) and et.fields and self.chance(0.6):
            f, ft = self.pick(et.fields)
            if isinstance(ft, PtrT) and self.pure_ctx():
                e = E("new(%s)" % ft.elem.name, ft)
            else:
                e = self.value(ft, 2)
            self.emit(d, "%s.%s = %s" % (place, f, e.text))
        elif isinstance(et, SliceT) and self.chance(0.5):
            # an element of an element, both lengths tested
            j = self.r.randint(0, 2)
            g = "len(%s[%s]) > %d" % (v.name, idx, j)
            self.emit(d, "if %s {" % g)
            self.emit(d + 1, "%s[%s][%d] = %s" % (v.name, idx, j, self.elem_value(et.elem, 2).text))
            self.emit(d, "}")
        elif isinstance(et, PtrT):
            if self.chance(0.5) and not self.pure_ctx():
                self.emit(d, "if p := %s; p != nil {" % place)
                fs = [(g, gt) for g, gt in et.elem.fields if isinstance(gt, IntT)]
                if fs:
                    g, gt = self.pick(fs)
                    self.emit(d + 1, "p.%s += %s" % (g, self.value(gt, 1).text))
                if self.printable(et.elem):
                    self.emit(d + 1, "fmt.Println(*p)")
                else:
                    self.emit(d + 1, "_ = p")
                self.emit(d, "}")
            else:
                e = E("new(%s)" % et.elem.name, et) if self.pure_ctx() else self.ptr_expr(et, 1)
                self.emit(d, "%s = %s" % (place, e.text))
        else:
            self.emit(d, "%s = %s" % (place, self.elem_value(et, 2).text))
        if guard:
            self.emit(depth, "}")

    def copy_stmt(self, depth, v):
        t = v.typ
        self.note_read(v)
        if t.elem is BYTE and self.chance(0.3):
            src = self.str_var_or_lit().text
        else:
            src = self.slice_expr(t, 1).text
        dst = v.name
        if self.chance(0.3) and v.minlen >= 1:
            dst = "%s[%d:]" % (v.name, self.r.randint(1, v.minlen))
        if self.chance(0.5):
            n = self.fresh()
            self.emit(depth, "%s := copy(%s, %s)" % (n, dst, src))
            self.declare(Var(n, INT))
        else:
            self.emit(depth, "copy(%s, %s)" % (dst, src))

    def range_slice(self, depth, budget):
        vs = self.slice_vars()
        if vs and self.chance(0.8):
            v = self.pick(vs)
            e = self.svar(v)
        else:
            # a literal of a named type in the header: in parentheses
            self.header = True
            v, e = None, self.slice_expr(self.a_slice_type(), 1)
            self.header = False
        t = e.typ
        guard = e.maxlen > RMAX or (v is not None and v.glob) or self.mult > 1
        count = max(1, min(e.maxlen, RMAX))
        saved = self.mult
        label, at = self.loop_body(depth, budget, None, 0, count, "range")
        i, x = self.fresh("i"), self.fresh("el")
        form = self.r.randint(0, 3)
        if guard and form in (1, 3):
            form = 0
        pre = []
        xv = Var(x, t.elem, True)
        if isinstance(t.elem, SliceT):
            xv.maxlen = IMAX
        if form == 0:
            self.emit(depth, "for %s, %s := range %s {" % (i, x, e.text))
            pre = [Var(i, INT, True), xv]
        elif form == 1:
            self.emit(depth, "for _, %s := range %s {" % (x, e.text))
            pre = [xv]
        elif form == 2:
            self.emit(depth, "for %s := range %s {" % (i, e.text))
            pre = [Var(i, INT, True)]
        else:
            self.emit(depth, "for range %s {" % e.text)
        if guard:
            self.emit(depth + 1, "if %s >= %d {" % (i, RMAX))
            self.emit(depth + 2, "break")
            self.emit(depth + 1, "}")
        was = v.frozen if v is not None else None
        if v is not None:
            v.frozen = True
        self.scopes.append([])
        for p in pre:
            self.declare(p)
        if v is not None and form in (0, 2) and self.writable(v) and self.chance(0.4):
            # the index writes the slice ranged over (its later values seen)
            et = t.elem
            if isinstance(et, IntT):
                self.emit(depth + 1, "%s[%s] %s %s" % (v.name, i, self.pick(["+=", "^=", "="]),
                                                       self.elem_value(et, 1).text))
            elif not isinstance(et, SliceT):
                self.emit(depth + 1, "%s[%s] = %s" % (v.name, i, self.elem_value(et, 1).text))
        for _ in range(self.r.randint(1, 3)):
            self.stmt(depth + 1, budget - 1)
        self.close_scope(depth + 1)
        if v is not None:
            v.frozen = was
        self.emit(depth, "}")
        self.mult = saved
        self.end_loop(label, at, depth)

    def index_loop(self, depth, budget, v):
        """A loop over v's indexes (the code whose bounds checks a compiler
        may prove away): v keeps its length inside but where the loop
        shortens it on purpose."""
        t, et = v.typ, v.typ.elem
        i = self.fresh("i")
        self.note_read(v)
        form = self.r.randint(0, 6)
        ints = isinstance(et, IntT)
        if form == 6 and self.rebindable(v):
            # shortened until short enough: the test reads the new length
            n = self.r.randint(v.minlen, v.minlen + 3)
            self.emit(depth, "for len(%s) > %d {" % (v.name, n))
            self.emit(depth + 1, "%s = %s" % (v.name, self.pick(["%s[1:]", "%s[:len(%s)-1]"])
                                             .replace("%s", v.name)))
            self.emit(depth, "}")
            return
        if form == 5 and ints:
            # a fold, printed after
            acc = self.fresh("acc")
            self.emit(depth, "%s := %s(0)" % (acc, et.spell(self.r)))
            self.emit(depth, "for %s := 0; %s < len(%s); %s++ {" % (i, i, v.name, i))
            self.emit(depth + 1, "%s %s %s[%s]" % (acc, self.pick(["+=", "^=", "-="]), v.name, i))
            self.emit(depth, "}")
            self.declare(Var(acc, et))
            return
        if form == 4 and self.writable(v):
            # a reverse in place
            j = self.fresh("j")
            self.emit(depth, "for %s, %s := 0, len(%s)-1; %s < %s; %s, %s = %s+1, %s-1 {" % (
                i, j, v.name, i, j, i, j, i, j))
            self.emit(depth + 1, "%s[%s], %s[%s] = %s[%s], %s[%s]" % (
                v.name, i, v.name, j, v.name, j, v.name, i))
            self.emit(depth, "}")
            return
        if form == 3 and ints and self.writable(v):
            # each element from the one before (a prefix sum, a difference)
            op = self.pick(["+=", "-=", "^=", "="])
            self.emit(depth, "for %s := 1; %s < len(%s); %s++ {" % (i, i, v.name, i))
            self.emit(depth + 1, "%s[%s] %s %s[%s-1]" % (v.name, i, op, v.name, i))
            self.emit(depth, "}")
            return
        if form == 2 and self.writable(v):
            self.emit(depth, "for %s := 0; %s+1 < len(%s); %s += 2 {" % (i, i, v.name, i))
            self.emit(depth + 1, "%s[%s], %s[%s+1] = %s[%s+1], %s[%s]" % (
                v.name, i, v.name, i, v.name, i, v.name, i))
            self.emit(depth, "}")
            return
        # forwards or backwards, the body any statements (v frozen)
        if budget <= 0 or self.mult >= 60:
            return False
        down = form == 1
        saved = self.mult
        label, at = self.loop_body(depth, budget, None, 0, max(1, min(v.maxlen, RMAX)), "for")
        if down:
            self.emit(depth, "for %s := len(%s) - 1; %s >= 0; %s-- {" % (i, v.name, i, i))
        else:
            self.emit(depth, "for %s := 0; %s < len(%s); %s++ {" % (i, i, v.name, i))
        if v.maxlen > RMAX or v.glob:
            self.emit(depth + 1, "if %s %s %d {" % (
                i, "<" if down else ">=", 0 if down else RMAX))
            self.emit(depth + 2, "break")
            self.emit(depth + 1, "}")
        was = v.frozen
        v.frozen = True
        self.scopes.append([])
        self.declare(Var(i, INT, True))
        if self.writable(v) and self.chance(0.6):
            if ints:
                self.emit(depth + 1, "%s[%s] %s %s" % (v.name, i, self.pick(["+=", "*=", "|=", "="]),
                                                       self.elem_value(et, 1).text))
            elif not isinstance(et, SliceT):
                self.emit(depth + 1, "%s[%s] = %s" % (v.name, i, self.elem_value(et, 1).text))
        if self.printable(et) and not self.pure_ctx() and self.chance(0.5):
            self.emit(depth + 1, "fmt.Println(%s, %s[%s])" % (i, v.name, i))
        for _ in range(self.r.randint(0, 2)):
            self.stmt(depth + 1, budget - 1)
        self.close_scope(depth + 1)
        v.frozen = was
        self.emit(depth, "}")
        self.mult = saved
        self.end_loop(label, at, depth)

    def slice_stmt(self, depth, budget):
        """A statement on slices; False when none fits here."""
        vs = self.slice_vars()
        k = self.r.random()
        if not vs or k < 0.12:
            t = self.a_slice_type()
            name = self.fresh()
            e = self.slice_expr(t, 2)
            if self.chance(0.2) and not isinstance(t.elem, SliceT):
                self.emit(depth, "var %s %s" % (name, t.spell(self.r)))
                e = self.sl("nil", t, 0, 0, 0, True)
            else:
                self.emit(depth, "%s := %s" % (name, e.text))
            self.declare(Var(name, t).takes(e))
            return True
        v = self.pick(vs)
        if k < 0.32 and self.rebindable(v):
            self.append_stmt(depth, v)
            return True
        if k < 0.45 and self.writable(v):
            self.index_stmt(depth, v, budget)
            return True
        if k < 0.55:
            if self.slice_decl_from(depth, v) is not False:
                return True
        if k < 0.62 and self.writable(v):
            self.copy_stmt(depth, v)
            return True
        if k < 0.71 and budget > 0 and self.mult < 60:
            self.range_slice(depth, budget)
            return True
        if k < 0.79 and self.index_loop(depth, budget, v) is not False:
            return True
        if k < 0.87 and not self.pure_ctx() and self.printable(v.typ):
            self.note_read(v)
            if self.chance(0.5):
                self.emit(depth, "fmt.Println(len(%s), cap(%s), %s)" % (v.name, v.name, v.name))
            elif self.printf:
                f, args = self.format(1)
                self.emit(depth, "fmt.Printf(%s)" % ", ".join([f] + args))
            else:
                self.emit(depth, "fmt.Println(%s, %s == nil)" % (v.name, v.name))
            return True
        if self.rebindable(v):
            self.slice_assign(depth, v.name, v.typ, v)
            return True
        return False

    # ---- arrays ----------------------------------------------------------
    def arr_of(self, elem, n):
        key = "[%d]%s" % (n, elem.name)
        t = self.slice_types.get(key)
        if t is None:
            t = self.slice_types[key] = ArrT(elem, n)
        return t

    def an_arr_type(self, depth=2, comparable=False):
        k = self.r.random()
        if k < 0.15:
            elem = BYTE
        elif k < 0.45:
            elem = self.a_int()
        elif k < 0.6:
            elem = STRING
        elif k < 0.67:
            elem = BOOL
        elif k < 0.82 and self.structs and (not comparable or
                                            any(globals()["comparable"](st) for st in self.structs)):
            elem = self.pick([st for st in self.structs if not comparable or
                              globals()["comparable"](st)])
        elif k < 0.9 and depth > 1:
            elem = self.an_arr_type(depth - 1, comparable)
        elif k < 0.95 and depth > 1 and not comparable:
            elem = self.a_slice_type(1)
        else:
            elem = INT
        return self.arr_of(elem, self.r.randint(1, 4))

    def arr_vars(self, t=None):
        return [v for v in self.visible() if isinstance(v.typ, ArrT) and (t is None or v.typ is t)
                and not v.isnil]

    def arr_writable(self, v):
        return not (v.glob and self.pure_ctx())

    def arr_lit(self, t, d):
        et = t.elem
        n = t.n
        elide = self.chance(0.5)
        k = self.r.random()
        if k < 0.15:
            text = "%s{}" % t.spell(self.r)
        else:
            count = n if k < 0.75 else self.r.randint(0, n)
            keyed = self.chance(0.25)
            idxs = sorted(self.r.sample(range(n), count)) if keyed else list(range(count))
            parts = []
            for i in idxs:
                text = self.elem_value(et, d - 1).text
                if elide:
                    text = self.elided(et, text)
                parts.append(("%d: " % i if keyed else "") + text)
            if keyed:
                self.r.shuffle(parts)
            dots = count == n and not keyed and self.chance(0.3) or \
                (keyed and n - 1 in idxs and self.chance(0.3))
            spelled = ("[...]" + et.spell(self.r)) if dots else t.spell(self.r)
            text = "%s{%s}" % (spelled, ", ".join(parts))
        if self.header:
            text = "(" + text + ")"
        return E(text, t)

    def elided(self, et, text):
        """text without its type where it is an element of a composite
        literal of elements of type et."""
        if isinstance(et, StructT) and is_lit(text, et.name):
            return text[len(et.name):]
        if isinstance(et, (SliceT, ArrT)) and re.match(r"^(\[(\d+|\.\.\.)?\])+\*?\w+\{", text) and \
                is_lit(text, text[:text.index("{")]):
            return text[text.index("{"):]
        if isinstance(et, PtrT) and is_lit(text, "&" + et.elem.name):
            return text[1 + len(et.elem.name):]
        return text

    def arr_expr(self, t, d):
        k = self.r.random()
        vs = self.arr_vars(t)
        if vs and k < 0.35:
            v = self.pick(vs)
            self.note_read(v)
            return E(v.name, t, pure_leaf=True)
        if k < 0.45:
            fields = self.field_paths(t)
            if fields:
                return self.pick(fields)
            e = self.elem_read(t)
            if e is not None:
                return e
        if k < 0.55 and d > 0:
            e = self.call_expr(t, d)
            if e is not None:
                return e
        return self.arr_lit(t, d)

    def arr_index(self, n, d):
        if self.chance(0.6):
            return str(self.r.randrange(n))
        i = self.int_expr(self.pick([INT, UINT, BYTE, self.a_int()]), max(d - 1, 0))
        it = i.text if i.const is None else str(abs(i.const))
        return "uint(%s) %% %d" % (it, n)

    def arr_stmt(self, depth, budget):
        vs = self.arr_vars()
        k = self.r.random()
        if not vs or k < 0.12:
            t = self.an_arr_type()
            name = self.fresh()
            if self.chance(0.25):
                self.emit(depth, "var %s %s" % (name, t.spell(self.r)))
            else:
                self.emit(depth, "%s := %s" % (name, self.arr_expr(t, 2).text))
            self.declare(Var(name, t))
            return True
        v = self.pick(vs)
        t = v.typ
        et = t.elem
        if k < 0.4 and self.arr_writable(v):
            self.note_read(v)
            place = "%s[%s]" % (v.name, self.arr_index(t.n, 2))
            if isinstance(et, IntT) and self.chance(0.5):
                op = self.pick(["+=", "-=", "*=", "^=", "|=", "++", "--"])
                if op in ("++", "--"):
                    self.emit(depth, place + op)
                else:
                    self.emit(depth, "%s %s %s" % (place, op, self.elem_value(et, 2).text))
            elif isinstance(et, StructT) and et.fields and self.chance(0.6):
                f, ft = self.pick(et.fields)
                e = E("new(%s)" % ft.elem.name, ft) if isinstance(ft, PtrT) and \
                    self.pure_ctx() else self.value(ft, 2)
                self.emit(depth, "%s.%s = %s" % (place, f, e.text))
            elif isinstance(et, ArrT):
                self.emit(depth, "%s[%s] = %s" % (place, self.arr_index(et.n, 2),
                                                  self.elem_value(et.elem, 2).text))
            else:
                self.emit(depth, "%s = %s" % (place, self.elem_value(et, 2).text))
            return True
        if k < 0.55:
            # a copy: writes of one are not seen in the other
            w = self.fresh()
            self.note_read(v)
            self.emit(depth, "%s := %s" % (w, v.name))
            wv = self.declare(Var(w, t))
            self.emit(depth, "%s[%s] = %s" % (w, self.arr_index(t.n, 2),
                                             self.elem_value(et, 2).text))
            if self.printable(t) and not self.pure_ctx():
                wv.used = True
                self.emit(depth, "fmt.Println(%s, %s)" % (v.name, w))
            return True
        if k < 0.7 and not (self.pure_ctx() and v.glob):
            # a slice of the array: it writes the array
            lo = self.r.randint(0, t.n)
            hi = self.r.randint(lo, t.n)
            form = self.r.randint(0, 3)
            if form == 0:
                text, n, c = "%s[:]" % v.name, t.n, t.n
            elif form == 1:
                text, n, c = "%s[%d:%d]" % (v.name, lo, hi), hi - lo, t.n - lo
            elif form == 2:
                text, n, c = "%s[%d:]" % (v.name, lo), t.n - lo, t.n - lo
            else:
                m = self.r.randint(hi, t.n)
                text, n, c = "%s[%d:%d:%d]" % (v.name, lo, hi, m), hi - lo, m - lo
            self.note_read(v)
            w = self.fresh()
            self.emit(depth, "%s := %s" % (w, text))
            self.declare(Var(w, self.slice_of(et)).takes(
                self.sl(w, self.slice_of(et), n, n, c, not v.glob)))
            return True
        if k < 0.82 and budget > 0 and self.mult < 60:
            self.range_arr(depth, budget, v)
            return True
        if not self.pure_ctx() and self.printable(t):
            self.note_read(v)
            if self.chance(0.5):
                self.emit(depth, "fmt.Println(len(%s), %s)" % (v.name, v.name))
            elif self.printf:
                f, args = self.format(1)
                self.emit(depth, "fmt.Printf(%s)" % ", ".join([f] + args))
            else:
                self.emit(depth, "fmt.Println(%s)" % v.name)
            return True
        return False

    def range_arr(self, depth, budget, v):
        """A range over an array (a copy of it: writes in the body are not
        seen in the values) or over a pointer to it."""
        t = v.typ
        saved = self.mult
        label, at = self.loop_body(depth, budget, None, 0, t.n, "range")
        i, x = self.fresh("i"), self.fresh("el")
        self.note_read(v)
        form = self.r.randint(0, 3)
        src = v.name
        if form == 3 and not self.pure_ctx() and not v.readonly:
            src = "&" + v.name
        xv = Var(x, t.elem, True)
        if isinstance(t.elem, SliceT):
            xv.maxlen = IMAX
        pre = [Var(i, INT, True), xv]
        if form == 1:
            self.emit(depth, "for %s := range %s {" % (i, src))
            pre = pre[:1]
        elif form == 2:
            self.emit(depth, "for _, %s := range %s {" % (x, src))
            pre = pre[1:]
        else:
            self.emit(depth, "for %s, %s := range %s {" % (i, x, src))
        self.scopes.append([])
        for p in pre:
            self.declare(p)
        if form != 2 and self.arr_writable(v) and self.chance(0.5):
            j = "(%s + 1) %% %d" % (i, t.n) if self.chance(0.5) else i
            self.emit(depth + 1, "%s[%s] = %s" % (v.name, j, self.elem_value(t.elem, 1).text))
        for _ in range(self.r.randint(1, 3)):
            self.stmt(depth + 1, budget - 1)
        if form != 1 and not self.pure_ctx() and self.printable(t.elem):
            self.emit(depth + 1, "fmt.Println(%s)" % x)
        self.close_scope(depth + 1)
        self.emit(depth, "}")
        self.mult = saved
        self.end_loop(label, at, depth)

    # ---- maps ------------------------------------------------------------
    def map_of(self, key, val):
        name = "map[%s]%s" % (key.name, val.name)
        t = self.slice_types.get(name)
        if t is None:
            t = self.slice_types[name] = MapT(key, val)
        return t

    def a_map_type(self):
        key = self.pick([INT, INT, STRING, STRING, BYTE, self.a_int(), BOOL])
        k = self.r.random()
        if k < 0.45:
            val = self.a_int()
        elif k < 0.62:
            val = STRING
        elif k < 0.7:
            val = BOOL
        elif k < 0.82 and self.structs:
            val = self.pick(self.structs)
        elif k < 0.9:
            val = self.a_slice_type(1)
        else:
            val = self.an_arr_type(1) if ARRAYS else STRING
        return self.map_of(key, val)

    def map_vars(self, t=None, nonnil=False):
        return [v for v in self.visible() if isinstance(v.typ, MapT) and (t is None or v.typ is t)
                and not (nonnil and v.maybe_nil)]

    def map_writable(self, v):
        return not self.pure_ctx() or (v.owned and not v.glob)

    def key_expr(self, kt, d=1, const=False):
        """A key: most often one of a few constants, so that keys meet."""
        if const or self.chance(0.7):
            if kt is BOOL:
                return E(self.pick(["true", "false"]), BOOL)
            if kt is STRING:
                bs = self.pick([b"a", b"b", b"go", b"", b"x y", "caf\u00e9".encode()])
                return E(go_literal(bs, self.r), STRING, bs, True)
            n = self.r.randint(0, 6)
            return E(str(n), kt, n, True)
        e = self.value(kt, d)
        if isinstance(kt, IntT) and e.untyped:
            e = E("%s(%s)" % (kt.spell(self.r), e.text), kt, e.const)
        return e

    def map_lit(self, t, d):
        keys, parts = set(), []
        for _ in range(self.r.randint(0, 4)):
            k = self.key_expr(t.key, d, const=True)
            if k.text in keys or (k.const is not None and any(
                    k.const == c for c in keys if not isinstance(c, str))):
                continue
            keys.add(k.text)
            if k.const is not None:
                keys.add(k.const)
            v = self.elem_value(t.val, d - 1)
            parts.append("%s: %s" % (k.text, self.elided(t.val, v.text)
                                     if self.chance(0.5) else v.text))
        text = "%s{%s}" % (t.spell(self.r), ", ".join(parts))
        if self.header:
            text = "(" + text + ")"
        e = E(text, t)
        e.maybe_nil, e.owned = False, True
        return e

    def map_expr(self, t, d):
        k = self.r.random()
        vs = self.map_vars(t)
        if vs and k < 0.35:
            v = self.pick(vs)
            self.note_read(v)
            e = E(v.name, t, pure_leaf=True)
            e.maybe_nil, e.owned = v.maybe_nil, v.owned
            return e
        if k < 0.45 and d > 0:
            e = self.call_expr(t, d)
            if e is not None:
                e.maybe_nil, e.owned = True, False
                return e
        if k < 0.6:
            e = E("make(%s%s)" % (t.spell(self.r), ", %d" % self.r.randint(0, 9)
                                  if self.chance(0.4) else ""), t)
            e.maybe_nil, e.owned = False, True
            return e
        if k < 0.65:
            e = E("%s(nil)" % t.spell(self.r), t)
            e.maybe_nil, e.owned = True, True
            return e
        return self.map_lit(t, d)

    def map_read(self, t, d=1):
        """m[k] of type t from a map variable (a missing key: the zero
        value), or None."""
        vs = [v for v in self.map_vars() if v.typ.val is t]
        if not vs:
            return None
        v = self.pick(vs)
        self.note_read(v)
        e = E("%s[%s]" % (v.name, self.key_expr(v.typ.key, d).text), t)
        if isinstance(t, SliceT):
            e.maxlen = IMAX
        return e

    def contribution(self, text, t):
        if isinstance(t, IntT):
            return "int(%s)" % text
        if t is STRING:
            return "len(%s)" % text
        if isinstance(t, SliceT):
            return "len(%s)" % text
        if isinstance(t, ArrT) and isinstance(t.elem, IntT):
            return "int(%s[0])" % text
        return None

    def map_stmt(self, depth, budget):
        vs = self.map_vars()
        k = self.r.random()
        if not vs or k < 0.12:
            t = self.a_map_type()
            name = self.fresh()
            if self.chance(0.15):
                self.emit(depth, "var %s %s" % (name, t.spell(self.r)))
                e = E("nil", t)
                e.maybe_nil, e.owned = True, True
            else:
                e = self.map_expr(t, 2)
                self.emit(depth, "%s := %s" % (name, e.text))
            v = self.declare(Var(name, t))
            v.maybe_nil, v.owned = e.maybe_nil, e.owned
            return True
        v = self.pick(vs)
        t = v.typ
        self.note_read(v)
        if k < 0.42 and self.map_writable(v):
            d = depth
            if v.maybe_nil:
                self.emit(depth, "if %s != nil {" % v.name)
                d += 1
            key = self.key_expr(t.key, 2).text
            r = self.r.random()
            if isinstance(t.val, IntT) and r < 0.4:
                op = self.pick(["+=", "-=", "*=", "|=", "^=", "++", "--"])
                if op in ("++", "--"):
                    self.emit(d, "%s[%s]%s" % (v.name, key, op))
                else:
                    self.emit(d, "%s[%s] %s %s" % (v.name, key, op, self.elem_value(t.val, 2).text))
            elif t.val is STRING and r < 0.3:
                self.emit(d, "%s[%s] += %s" % (v.name, key, self.str_leaf().text))
            elif r < 0.55:
                self.emit(d, "delete(%s, %s)" % (v.name, key))
            else:
                self.emit(d, "%s[%s] = %s" % (v.name, key, self.elem_value(t.val, 2).text))
            if d != depth:
                self.emit(depth, "}")
            return True
        if k < 0.55:
            # comma-ok
            x, ok = self.fresh(), self.fresh("ok")
            self.emit(depth, "%s, %s := %s[%s]" % (x, ok, v.name, self.key_expr(t.key, 2).text))
            xv = self.declare(Var(x, t.val))
            if isinstance(t.val, SliceT):
                xv.maxlen = IMAX
            self.declare(Var(ok, BOOL))
            if not self.pure_ctx() and self.printable(t.val):
                xv.used = True
                self.emit(depth, "fmt.Println(%s, %s)" % (x, ok))
            return True
        if k < 0.68 and not self.pure_ctx():
            # a commutative fold over the map: its order does not show
            acc, n = self.fresh("acc"), self.fresh("n")
            kk, vv = self.fresh("k"), self.fresh("e")
            ck = self.contribution(kk, t.key)
            cv = self.contribution(vv, t.val)
            self.emit(depth, "%s, %s := 0, 0" % (acc, n))
            if ck and cv:
                self.emit(depth, "for %s, %s := range %s {" % (kk, vv, v.name))
            elif ck:
                self.emit(depth, "for %s := range %s {" % (kk, v.name))
            elif cv:
                self.emit(depth, "for _, %s := range %s {" % (vv, v.name))
            else:
                self.emit(depth, "for range %s {" % v.name)
            self.emit(depth + 1, "%s++" % n)
            op = self.pick(["+=", "^=", "|="])  # one operator: (a ^ k) + v is not
            if ck:
                self.emit(depth + 1, "%s %s %s" % (acc, op, ck))
            if cv:
                self.emit(depth + 1, "%s %s %s" % (acc, op, cv))
            self.emit(depth, "}")
            self.emit(depth, "fmt.Println(%s, %s, len(%s))" % (acc, n, v.name))
            return True
        if k < 0.74 and self.map_writable(v):
            others = [w for w in self.map_vars(t, nonnil=True) if w is not v and
                      self.map_writable(w)]
            kk, vv = self.fresh("k"), self.fresh("e")
            if others and self.chance(0.6):
                w = self.pick(others)
                self.note_read(w)
                self.emit(depth, "for %s, %s := range %s {" % (kk, vv, v.name))
                self.emit(depth + 1, "%s[%s] = %s" % (w.name, kk, vv))
            else:
                self.emit(depth, "for %s := range %s {" % (kk, v.name))
                self.emit(depth + 1, "delete(%s, %s)" % (v.name, kk))
            self.emit(depth, "}")
            return True
        if k < 0.8 and self.map_writable(v) and not v.maybe_nil:
            # another name for the same map
            w = self.fresh()
            self.emit(depth, "%s := %s" % (w, v.name))
            wv = self.declare(Var(w, t))
            wv.maybe_nil, wv.owned = False, v.owned
            self.emit(depth, "%s[%s] = %s" % (w, self.key_expr(t.key, 2).text,
                                             self.elem_value(t.val, 2).text))
            return True
        if not self.pure_ctx() and self.printable(t):
            if self.chance(0.6):
                self.emit(depth, "fmt.Println(len(%s), %s)" % (v.name, v.name))
            elif self.printf:
                self.emit(depth, 'fmt.Printf("%%v %%d\\n", %s, len(%s))' % (v.name, v.name))
            else:
                self.emit(depth, "fmt.Print(%s, \"\\n\")" % v.name)
            return True
        return False

    # ---- statements ------------------------------------------------------
    def assignable(self):
        out = []
        for v in self.visible():
            if v.readonly or v.isnil:
                continue
            if v.glob and self.pure_ctx():
                continue
            out.append(v)
        return out

    def lvalues(self):
        """(text, type, root var) of what may be assigned here."""
        out = []
        for v in self.visible():
            if v.isnil or (v.glob and self.pure_ctx()):
                continue
            if isinstance(v.typ, MapT):
                continue  # a map variable keeps the map it has (nil or not)
            if not v.readonly and not (isinstance(v.typ, SliceT) and not self.rebindable(v)):
                out.append((v.name, v.typ, v))
            if isinstance(v.typ, ArrT):
                if self.arr_writable(v) and not isinstance(v.typ.elem, PtrT):
                    place = "%s[%d]" % (v.name, self.r.randrange(v.typ.n))
                    out.append((place, v.typ.elem, v))
                    if isinstance(v.typ.elem, StructT):
                        for path, ft in self.paths(v.typ.elem, place, 0):
                            if not isinstance(ft, PtrT):
                                out.append((path, ft, v))
                continue
            if isinstance(v.typ, SliceT):
                if v.minlen and self.writable(v) and not isinstance(v.typ.elem, PtrT):
                    place = "%s[%d]" % (v.name, self.r.randrange(v.minlen))
                    out.append((place, v.typ.elem, v))
                    if isinstance(v.typ.elem, StructT):
                        for path, ft in self.paths(v.typ.elem, place, 0):
                            if not isinstance(ft, PtrT):
                                out.append((path, ft, v))
                continue
            base = v.typ
            if isinstance(base, PtrT):
                if self.pure_ctx():
                    continue
                base = base.elem
            elif v.readonly:
                continue
            if isinstance(base, StructT):
                for path, ft in self.paths(base, v.name, 1):
                    out.append((path, ft, v))
        return out

    def stmt(self, depth, budget):
        """One statement; budget bounds the nesting of blocks."""
        if self.fn is not None:
            self.fn.cost += self.mult
        if self.chance(0.16 if self.fn else 0.25) and self.slice_stmt(depth, budget) is not False:
            return
        if ARRAYS and self.chance(0.06 if self.fn else 0.1) and \
                self.arr_stmt(depth, budget) is not False:
            return
        if MAPS and self.chance(0.06 if self.fn else 0.1) and self.structs and \
                self.map_stmt(depth, budget) is not False:
            return
        k = self.r.random()
        if k < 0.17:
            return self.decl_stmt(depth)
        if k < 0.38:
            return self.assign_stmt(depth)
        if k < 0.5 and not self.pure_ctx():
            return self.print_stmt(depth)
        if k < 0.6 and budget > 0:
            return self.if_stmt(depth, budget)
        if k < 0.7 and budget > 0 and self.mult < 60:
            return self.for_stmt(depth, budget)
        if k < 0.77 and budget > 0:
            return self.switch_stmt(depth, budget)
        if k < 0.84:
            return self.call_stmt(depth)
        if k < 0.88 and self.loops:
            return self.jump_stmt(depth)
        if k < 0.92 and not self.pure_ctx():
            return self.ptr_field_stmt(depth, budget)
        if k < 0.95 and budget > 0:
            self.emit(depth, "{")
            self.block(depth + 1, budget - 1, self.r.randint(1, 3))
            self.emit(depth, "}")
            return
        return self.assign_stmt(depth)

    def block(self, depth, budget, n, pre=None):
        self.scopes.append([])
        for v in pre or []:
            self.declare(v)
        for _ in range(n):
            self.stmt(depth, budget)
        self.close_scope(depth)

    def close_scope(self, depth):
        for v in self.scopes.pop():
            if not v.glob and not self.read_since(v):
                self.emit(depth, "_ = %s" % v.name)

    def decl_stmt(self, depth):
        t = self.any_type()
        k = self.r.random()
        name = self.fresh()
        e = None
        if k < 0.15 and not isinstance(t, PtrT):
            self.emit(depth, "var %s %s" % (name, t.spell(self.r)))
            e = self.sl("nil", t, 0, 0, 0, True)
        elif k < 0.4:
            e = self.value(t, 2, store=True)
            self.emit(depth, "var %s %s = %s" % (name, t.spell(self.r), e.text))
        elif k < 0.55 and self.pick_multi():
            return self.multi_decl(depth)
        elif k < 0.65:
            t2 = self.any_type()
            e1, e2 = self.value(t, 2, True), self.value(t2, 2, True)
            name2 = self.fresh()
            self.emit(depth, "%s, %s := %s, %s" % (name, name2, self.as_default(e1, t),
                                                  self.as_default(e2, t2)))
            self.declare(Var(name, t).takes(e1))
            self.declare(Var(name2, t2).takes(e2))
            return
        else:
            e = self.value(t, 2, store=True)
            self.emit(depth, "%s := %s" % (name, self.as_default(e, t)))
        self.declare(Var(name, t).takes(e))

    def as_default(self, e, t):
        """The text of e such that := gives the variable type t."""
        if isinstance(t, IntT) and e.untyped:
            if t is INT and "'" not in e.text:
                return e.text
            return "%s(%s)" % (t.spell(self.r), e.text)
        return e.text

    def pick_multi(self):
        return [f for f in self.callable() if len(f.results) >= 2 and
                (f.pure or not self.pure_ctx())]

    def multi_decl(self, depth):
        f = self.pick(self.pick_multi())
        call = self.call_text(f, 2)
        if call is None:
            return self.assign_stmt(depth)
        names = [self.fresh() for _ in f.results]
        self.emit(depth, "%s := %s" % (", ".join(names), call.text))
        for n, t, m in zip(names, f.results, f.res_max):
            self.declare(Var(n, t)).maxlen = m

    def assign_stmt(self, depth):
        lvs = self.lvalues()
        if not lvs:
            return self.decl_stmt(depth)
        text, t, root = self.pick(lvs)
        if isinstance(t, SliceT):
            return self.slice_assign(depth, text, t, root)
        k = self.r.random()
        if isinstance(t, IntT) and k < 0.35:
            op = self.pick(["+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "&^=", "<<=",
                            ">>=", "++", "--"])
            if op in ("++", "--"):
                self.emit(depth, text + op)
                return
            if op in ("<<=", ">>="):
                c = self.shift_count(2)
                self.emit(depth, "%s %s %s" % (text, op, c.text))
                return
            e = self.value(t, 2)
            if op in ("/=", "%="):
                if e.const is None:
                    e = E("%s | 1" % self.paren(e, 4), t)
                elif e.const == 0:
                    e = E("3", t, 3, True)
            self.emit(depth, "%s %s %s" % (text, op, e.text))
            return
        if t is STRING and k < 0.3:
            e = self.str_leaf() if self.chance(0.5) else E(
                "string(%s)" % self.int_expr(RUNE, 1).text, STRING)
            # clipped outside loops too: the target may be a global or a
            # field that every call of this function grows, by a string
            # that held the target itself (doubling it)
            if not (e.const is not None or e.text.startswith("string(")):
                e = E(self.pfx + "clip(%s)" % e.text, STRING)
            self.emit(depth, "%s += %s" % (text, e.text))
            return
        if k < 0.45:
            # a swap or a pair
            same = [lv for lv in lvs if self.same(lv[1], t) and lv[0] != text]
            if same:
                other = self.pick(same)
                self.emit(depth, "%s, %s = %s, %s" % (text, other[0], other[0], text))
                return
        if k < 0.52 and isinstance(t, PtrT) is False and isinstance(t, StructT) and \
                not self.pure_ctx():
            ps = [v for v in self.visible() if isinstance(v.typ, PtrT) and v.typ.elem is t
                  and not v.isnil and not v.readonly]
            if ps:
                v = self.pick(ps)
                self.note_read(v)
                self.emit(depth, "*%s = %s" % (v.name, self.value(t, 2).text))
                return
        e = self.value(t, 2, store=True)
        if isinstance(t, PtrT) and self.pure_ctx():
            e = E("new(%s)" % t.elem.name, t)
        self.emit(depth, "%s = %s" % (text, e.text))

    def print_args(self, n, d=2, t=None):
        args = []
        for _ in range(n):
            if t is None:
                t = self.any_type()
            if not self.printable(t):
                t = self.a_int()
            e = self.value(t, d)
            if isinstance(t, IntT) and e.untyped:
                e = E("%s(%s)" % (t.spell(self.r), e.text), t, e.const)
            args.append(e.text)
            t = None
        return args

    def print_stmt(self, depth):
        k = self.r.random()
        if k < 0.1:
            multi = [f for f in self.pick_multi() if all(self.printable(t) for t in f.results)]
            if multi:
                c = self.call_text(self.pick(multi), 2)
                if c is not None:
                    self.emit(depth, "fmt.Println(%s)" % c.text)
                    return
        if self.printf and k < 0.45:
            f, args = self.format(2)
            self.emit(depth, "fmt.Printf(%s)" % ", ".join([f] + args))
            return
        args = self.print_args(self.r.randint(0, 4))
        if k < 0.75:
            self.emit(depth, "fmt.Println(%s)" % ", ".join(args))
        else:
            args.append(self.pick(['"\\n"', '" "', '"|"', "0", '""']))
            self.emit(depth, "fmt.Print(%s)" % ", ".join(args))

    def cond(self):
        self.header = True
        try:
            return self.bool_expr(3)
        finally:
            self.header = False

    def if_stmt(self, depth, budget):
        init = ""
        pre = []
        if self.chance(0.3):
            t = self.a_int()
            n = self.fresh()
            self.header = True
            e = self.value(t, 2)
            self.header = False
            init = "%s := %s; " % (n, self.as_default(e, t))
            v = Var(n, t)
            self.scopes.append([v])
            c = self.cond()
            lo = self.int_lit(t)
            op = self.pick(["<", ">", "==", "!=", "<=", ">="])
            cond_text = "%s %s %s || %s" % (n, op, lo.text, self.paren(c, 2))
            v.used = True
            pre = [v]
            self.scopes.pop()
        else:
            cond_text = self.cond().text
        self.emit(depth, "if %s%s {" % (init, cond_text))
        self.block(depth + 1, budget - 1, self.r.randint(1, 3), pre)
        k = self.r.random()
        if k < 0.3:
            self.scopes.append(list(pre))
            c = self.cond()
            self.emit(depth, "} else if %s {" % c.text)
            self.block(depth + 1, budget - 1, self.r.randint(1, 2))
            self.scopes.pop()
            if self.chance(0.5):
                self.emit(depth, "} else {")
                self.block(depth + 1, budget - 1, self.r.randint(1, 2))
        elif k < 0.6:
            self.scopes.append(list(pre))
            self.emit(depth, "} else {")
            self.block(depth + 1, budget - 1, self.r.randint(1, 2))
            self.scopes.pop()
        self.emit(depth, "}")

    def loop_body(self, depth, budget, pre, n, count, kind):
        label = None
        at = len(self.out)
        if self.chance(0.3):
            self.labels += 1
            label = "L%d" % self.labels
        self.loops.append([label, False, kind])
        self.mult *= count
        return label, at

    def end_loop(self, label, at, depth):
        _, used, _ = self.loops.pop()
        if label and used:
            self.out.insert(at, "\t" * depth + label + ":")

    def for_stmt(self, depth, budget):
        k = self.r.random()
        count = self.r.randint(0, 6)
        t = self.pick([INT, INT, self.a_int()])
        saved = self.mult
        if k < 0.4:
            i = self.fresh("i")
            start = self.r.randint(0, 3)
            if self.chance(0.7):
                hdr = "for %s := %s; %s < %s; %s++ {" % (i, self.conv_lit(t, start), i,
                                                          start + count, i)
            else:
                hdr = "for %s := %s; %s > %s; %s-- {" % (i, self.conv_lit(t, start + count), i,
                                                          start, i)
            label, at = self.loop_body(depth, budget, None, 0, max(count, 1), "for")
            self.emit(depth, hdr)
            v = Var(i, t, readonly=True)
            self.block(depth + 1, budget - 1, self.r.randint(1, 4), [v])
            self.emit(depth, "}")
        elif k < 0.6:
            i = self.fresh("k")
            self.emit(depth, "%s := %s" % (i, self.conv_lit(t, 0)))
            v = self.declare(Var(i, t, readonly=True))
            label, at = self.loop_body(depth, budget, None, 0, max(count, 1), "while")
            if self.chance(0.5):
                self.emit(depth, "for %s < %d {" % (i, count))
                self.emit(depth + 1, "%s++" % i)
            else:
                self.emit(depth, "for {")
                self.emit(depth + 1, "if %s >= %d {" % (i, count))
                self.emit(depth + 2, "break")
                self.emit(depth + 1, "}")
                self.emit(depth + 1, "%s += 1" % i)
            v.used = True
            self.block(depth + 1, budget - 1, self.r.randint(1, 4))
            self.emit(depth, "}")
        else:
            s = self.str_var_or_lit()
            if s.const is None:
                s = E(self.pfx + "clip(%s)" % s.text, STRING)
            label, at = self.loop_body(depth, budget, None, 0, 64 if s.const is None else
                                       max(1, len(s.const)), "range")
            i, r_ = self.fresh("i"), self.fresh("r")
            form = self.r.randint(0, 3)
            pre = []
            if form == 0:
                self.emit(depth, "for %s, %s := range %s {" % (i, r_, s.text))
                pre = [Var(i, INT, True), Var(r_, RUNE, True)]
            elif form == 1:
                self.emit(depth, "for _, %s := range %s {" % (r_, s.text))
                pre = [Var(r_, RUNE, True)]
            elif form == 2:
                self.emit(depth, "for %s := range %s {" % (i, s.text))
                pre = [Var(i, INT, True)]
            else:
                self.emit(depth, "for range %s {" % s.text)
            self.block(depth + 1, budget - 1, self.r.randint(1, 3), pre)
            self.emit(depth, "}")
        self.mult = saved
        self.end_loop(label, at, depth)

    def conv_lit(self, t, v):
        if t is INT:
            return str(v)
        return "%s(%d)" % (t.spell(self.r), v)

    def jump_stmt(self, depth):
        inner = self.loops[-1]
        k = self.r.random()
        labelled = [l for l in self.loops if l[0]]
        if labelled and k < 0.5:
            l = self.pick(labelled)
            l[1] = True
            word = self.pick(["break", "continue"])
            stmt = "%s %s" % (word, l[0])
        else:
            stmt = self.pick(["break", "continue"])
        c = self.cond()
        self.emit(depth, "if %s {" % c.text)
        self.emit(depth + 1, stmt)
        self.emit(depth, "}")
        del inner

    def switch_stmt(self, depth, budget):
        init, pre = "", None
        if self.chance(0.25):
            t = self.a_int()
            n = self.fresh()
            self.header = True
            e = self.value(t, 2)
            self.header = False
            init = "%s := %s; " % (n, self.as_default(e, t))
            pre = Var(n, t)
        self.scopes.append([pre] if pre else [])
        cases = []
        if self.chance(0.6):
            t = self.pick([self.a_int(), self.a_int(), STRING])
            self.header = True
            if pre:
                t = pre.typ
                tag = E(pre.name, t)
                pre.used = True
            else:
                tag = self.value(t, 2)
                if isinstance(t, IntT):
                    tag = self.typed(tag, t)
            self.header = False
            self.emit(depth, "switch %s%s {" % (init, tag.text))
            seen = set()
            for _ in range(self.r.randint(1, 4)):
                vals = []
                for _ in range(self.r.randint(1, 3)):
                    if isinstance(t, IntT):
                        e = self.int_lit(t) if self.chance(0.7) else self.value(t, 1)
                    else:
                        e = self.str_leaf() if self.chance(0.5) else self.str_expr(1)
                    if e.const is not None:
                        key = e.const
                        if key in seen:
                            continue
                        seen.add(key)
                    vals.append(e.text)
                if vals:
                    cases.append("case %s:" % ", ".join(vals))
        else:
            self.emit(depth, "switch %s{" % init)
            if pre:
                cases.append("case %s %s %s:" % (pre.name, self.pick(["<", ">", "=="]),
                                                 self.int_lit(pre.typ).text))
                pre.used = True
            for _ in range(self.r.randint(1, 4)):
                cases.append("case %s:" % self.bool_expr(2).text)
        if self.chance(0.5):
            cases.insert(self.r.randint(0, len(cases)), "default:")
        for i, c in enumerate(cases):
            self.emit(depth, c)
            self.scopes.append([])
            for _ in range(self.r.randint(0, 2)):
                self.stmt(depth + 1, budget - 1)
            self.close_scope(depth + 1)
            if i < len(cases) - 1 and self.chance(0.25):
                self.emit(depth + 1, "fallthrough")
        self.emit(depth, "}")
        self.scopes.pop()

    def call_stmt(self, depth):
        fs = [f for f in self.callable() if not (f.recv is not None and f.ptr_recv and
                                                 self.pure_ctx() and False)]
        if self.pure_ctx():
            fs = [f for f in fs if f.pure]
        if not fs:
            return self.assign_stmt(depth)
        f = self.pick(fs)
        c = self.call_text(f, 2)
        if c is None:
            return self.assign_stmt(depth)
        if f.results and self.chance(0.5):
            names = [self.fresh() for _ in f.results]
            self.emit(depth, "%s := %s" % (", ".join(names), c.text))
            for n, t, m in zip(names, f.results, f.res_max):
                self.declare(Var(n, t)).maxlen = m
            return
        if f.results and self.chance(0.5):
            lvs = self.lvalues()
            targets = []
            for t in f.results:
                opts = [lv[0] for lv in lvs if lv[2] is not None and self.same(lv[1], t)
                        and "." not in lv[0] and "[" not in lv[0] and lv[0] not in targets
                        and not isinstance(t, (SliceT, MapT))]
                targets.append(self.pick(opts) if opts else "_")
            self.emit(depth, "%s = %s" % (", ".join(targets), c.text))
            return
        self.emit(depth, c.text)

    def ptr_field_stmt(self, depth, budget):
        """A pointer field: set to a new value, or used under a test that it
        is not nil."""
        cands = []
        for v in self.visible():
            if v.isnil:
                continue
            base = v.typ.elem if isinstance(v.typ, PtrT) else v.typ
            if isinstance(base, StructT):
                for f, ft in base.fields:
                    if isinstance(ft, PtrT):
                        cands.append((v, f, ft))
        if not cands:
            return self.assign_stmt(depth)
        v, f, ft = self.pick(cands)
        self.note_read(v)
        path = "%s.%s" % (v.name, f)
        if self.chance(0.4) and not v.readonly:
            self.emit(depth, "%s = %s" % (path, self.ptr_expr(ft, 1).text))
            return
        self.emit(depth, "if %s != nil {" % path)
        st = ft.elem
        fs = [(g, gt) for g, gt in st.fields if isinstance(gt, (IntT, Simple))]
        for _ in range(self.r.randint(1, 2)):
            if not fs:
                break
            g, gt = self.pick(fs)
            if isinstance(gt, IntT) and self.chance(0.5):
                e = self.value(gt, 1)
                self.emit(depth + 1, "%s.%s %s %s" % (path, g, self.pick(["+=", "-=", "=", "^="]),
                                                      e.text))
            else:
                self.emit(depth + 1, "fmt.Println(%s.%s)" % (path, g))
        if self.printable(st):
            self.emit(depth + 1, "fmt.Println(*%s, %s)" % (path, path))
        self.emit(depth, "}")

    # ---- declarations ----------------------------------------------------
    def gen_types(self):
        for _ in range(self.r.randint(0, 2)):
            base = self.pick(BASE_INTS)
            nt = IntT("%sK%d" % (self.pfx, len(self.named_ints) + 1), base.bits, base.signed, base)
            self.named_ints.append(nt)
            self.emit(0, "type %s %s" % (nt.name, base.spell(self.r)))
            self.emit(0, "")
        for _ in range(self.r.randint(0, 1)):
            elem = self.pick([INT, BYTE, STRING, self.a_int()])
            nt = SliceT(elem, "%sL%d" % (self.pfx, len(self.named_slices) + 1))
            self.named_slices.append(nt)
            self.emit(0, "type %s []%s" % (nt.name, elem.spell(self.r)))
            self.emit(0, "")
        names = ["%sS%d" % (self.pfx, i) for i in range(self.r.randint(2, 4))]
        sts = [StructT(n) for n in names]
        self.structs = sts
        for i, st in enumerate(sts):
            nf = self.r.randint(1, 4)
            for j in range(nf):
                k = self.r.random()
                if k < 0.5:
                    ft = self.a_int()
                elif k < 0.65:
                    ft = STRING
                elif k < 0.75:
                    ft = BOOL
                elif k < 0.77:
                    # a slice field: the structure is not comparable
                    ft = self.slice_of(self.pick([self.a_int(), STRING, BYTE, BOOL]))
                elif k < 0.8 and ARRAYS:
                    ft = self.arr_of(self.pick([self.a_int(), STRING] + sts[:i]),
                                     self.r.randint(1, 3))
                elif k < 0.88 and i > 0:
                    ft = self.pick(sts[:i])
                else:
                    ft = PtrT(self.pick(sts))
                st.fields.append(("f%d" % j if self.chance(0.8) else "g%d" % j, ft))
            groups = self.group_fields(st.fields)
            self.emit(0, "type %s struct {" % st.name)
            for names_, ft in groups:
                self.emit(1, "%s %s" % (", ".join(names_), ft.spell(self.r)))
            self.emit(0, "}")
            self.emit(0, "")

    def group_fields(self, fields):
        out = []
        for f, t in fields:
            if out and out[-1][1] is t and self.chance(0.5):
                out[-1][0].append(f)
            else:
                out.append(([f], t))
        return out

    def gen_consts(self):
        # a group with iota
        for _ in range(self.r.randint(1, 2)):
            t = self.a_int() if self.chance(0.7) else None
            forms = [("iota", lambda i: i), ("iota * %d", lambda i, c: i * c),
                     ("1 << iota", lambda i: 1 << i), ("%d - iota", lambda i, c: c - i),
                     ("iota*iota + %d", lambda i, c: i * i + c)]
            n = self.r.randint(2, 5)
            for _ in range(10):
                form, fn = self.pick(forms)
                c = self.r.randint(1, 9)
                vals = [fn(i) if form.count("%") == 0 else fn(i, c) for i in range(n)]
                rng = t if t is not None else INT
                if all(rng.fits(v) for v in vals):
                    break
            else:
                form, fn, c = "iota", None, 0
                vals = list(range(n))
            text = form % c if "%" in form else form
            self.emit(0, "const (")
            names = []
            for i in range(n):
                name = self.fresh(self.pfx + "C")
                names.append(name)
                if i == 0:
                    self.emit(1, "%s %s= %s" % (name, t.spell(self.r) + " " if t else "", text))
                else:
                    self.emit(1, name)
                self.consts.append((name, E(name, t or INT, vals[i], t is None)))
            self.emit(0, ")")
            self.emit(0, "")
        # single constants: typed, untyped, string
        for _ in range(self.r.randint(0, 3)):
            name = self.fresh(self.pfx + "C")
            k = self.r.random()
            if k < 0.3:
                bs = self.pick(WORDS) + self.pick(WORDS)
                self.emit(0, "const %s = %s" % (name, go_literal(bs, self.r)))
                self.consts.append((name, E(name, STRING, bs, True)))
                continue
            t = self.a_int()
            try:
                e = self.int_expr(t, 2)
            except Retry:
                continue
            if e.const is None or not t.fits(e.const):
                continue
            if k < 0.6 and e.untyped and abs(e.const) < (1 << 31) and "'" not in e.text:
                self.emit(0, "const %s = %s" % (name, e.text))
                self.consts.append((name, E(name, INT, e.const, True)))
            else:
                self.emit(0, "const %s %s = %s" % (name, t.spell(self.r), e.text))
                self.consts.append((name, E(name, t, e.const, False)))
        if self.chance(0.3):
            name = self.fresh(self.pfx + "C")
            self.emit(0, "const %s = 1 << 40" % name)
            self.emit(0, "const %s = %s >> 35" % (name + "s", name))
            self.consts.append((name + "s", E(name + "s", INT, 32, True)))
        self.emit(0, "")

    def gen_methods(self):
        for st in self.structs + self.named_ints + self.named_slices:
            for _ in range(self.r.randint(0, 2)):
                ptr = self.chance(0.5)
                res = [self.any_type(ptrs=False)] if self.chance(0.8) else []
                pure = not ptr or self.chance(0.3)
                f = Func(self.fresh("m"), self.params(), res, pure and bool(res), st, ptr)
                self.gen_func(f)

    def params(self):
        return [(self.fresh("p"), self.any_type()) for _ in range(self.r.randint(0, 3))]

    def gen_func(self, f):
        lines_before = len(self.out)
        self.fn = f
        self.scopes = [[]]
        recv = ""
        if f.recv is not None:
            rn = self.fresh("r")
            rt = PtrT(f.recv) if f.ptr_recv else f.recv
            recv = "(%s %s) " % (rn, rt.spell(self.r))
            self.declare(Var(rn, rt, readonly=f.ptr_recv))
        for n, t in f.params:
            pv = self.declare(Var(n, t, readonly=f.rec and n == f.params[0][0]))
            pv.used = True
            pv.maxlen = PMAX
        named = f.results and self.chance(0.3)
        rnames = []
        if named:
            rnames = [self.fresh("res") for _ in f.results]
            rs = "(%s) " % ", ".join("%s %s" % (n, t.spell(self.r)) for n, t in
                                     zip(rnames, f.results))
        elif len(f.results) == 1:
            rs = f.results[0].spell(self.r) + " "
        elif f.results:
            rs = "(%s) " % ", ".join(t.spell(self.r) for t in f.results)
        else:
            rs = ""
        ps = ", ".join("%s %s" % (n, "..." + t.elem.spell(self.r)
                                  if f.variadic and i == len(f.params) - 1 else t.spell(self.r))
                       for i, (n, t) in enumerate(f.params))
        self.emit(0, "func %s%s(%s) %s{" % (recv, f.name, ps, rs))
        rvars = []
        for n, t in zip(rnames, f.results):
            rv = self.declare(Var(n, t))
            rv.used = True
            rv.maxlen = 0  # nil
            rvars.append(rv)
        if f.recv is not None and f.ptr_recv and not f.pure:
            st = f.recv
            if isinstance(st, StructT):
                ints = [(g, gt) for g, gt in st.fields if isinstance(gt, IntT)]
                if ints:
                    g, gt = self.pick(ints)
                    self.emit(1, "%s.%s += %s" % (self.scopes[0][0].name, g,
                                                  self.value(gt, 1).text))
            elif isinstance(st, SliceT):
                # the receiver's slice grows (a stack's push)
                rn = self.scopes[0][0].name
                self.emit(1, "if len(*%s) < %d {" % (rn, LCAP))
                self.emit(2, "*%s = append(*%s, %s)" % (rn, rn, self.elem_value(st.elem, 1).text))
                self.emit(1, "}")
            else:
                self.emit(1, "*%s += %s" % (self.scopes[0][0].name, self.value(st, 1).text))
            self.scopes[0][0].used = True
        if f.rec:
            n0 = f.params[0][0]
            self.emit(1, "if %s <= 0 {" % n0)
            self.emit(2, "return %s" % ", ".join(self.value(t, 1).text for t in f.results))
            self.emit(1, "}")
        for _ in range(self.r.randint(1, 5)):
            self.stmt(1, 2)
        if f.rec:
            rv = self.fresh()
            args = [f.params[0][0] + " - 1"] + [self.value(t, 1).text for _, t in f.params[1:]]
            self.emit(1, "%s := %s(%s)" % (rv, f.name, ", ".join(args)))
            self.declare(Var(rv, f.results[0])).used = True
            t = f.results[0]
            ret = "return %s %s %s" % (rv, self.pick(["+", "-", "^", "*"]),
                                       self.paren(self.value(t, 1), 5))
        self.close_scope(1)
        if f.rec:
            self.emit(1, ret)
        elif f.results:
            if named and self.chance(0.5):
                self.emit(1, "return")
                f.res_max = [v.maxlen for v in rvars]
            else:
                es = [self.value(t, 2, store=True) for t in f.results]
                self.emit(1, "return %s" % ", ".join(e.text for e in es))
                f.res_max = [e.maxlen for e in es]
        self.emit(0, "}")
        self.emit(0, "")
        self.fn = None
        if f.rec:
            f.cost *= 8
        self.funcs.append(f)
        self.methods.setdefault(getattr(f.recv, "name", None), []).append(f)
        return lines_before

    def gen_funcs(self):
        for _ in range(self.r.randint(2, 6)):
            res = [self.any_type() for _ in range(self.pick([0, 1, 1, 1, 2, 2, 3]))]
            pure = self.chance(0.6) and bool(res)
            f = Func(self.fresh(self.pfx + "f"), self.params(), res, pure)
            if self.chance(0.25):
                f.params.append((self.fresh("vp"), self.slice_of(self.a_slice_type().elem)))
                f.variadic = True
            self.gen_func(f)
        if self.chance(0.4):
            t = self.a_int()
            f = Func(self.fresh(self.pfx + "rec"), [(self.fresh("n"), INT)] + self.params()[:1], [t], True)
            f.rec = True
            self.gen_func(f)

    def gen_globals(self):
        """Package variables; an initialiser reads variables of lower rank
        (declared before or after it) and calls functions reading none."""
        n = self.r.randint(1, 5)
        gs = []
        for _ in range(n):
            t = self.any_type()
            gs.append(Var(self.fresh(self.pfx + "g"), t, glob=True))
        return gs

    def init_globals(self, gs):
        order = list(range(len(gs)))
        self.r.shuffle(order)
        rank = {gs[i].name: k for k, i in enumerate(order)}
        lines = []
        for g in gs:
            lower = [h for h in gs if rank[h.name] < rank[g.name]]
            saved_globals, saved_funcs = self.globals, self.funcs
            self.globals = lower
            allowed = {h.name for h in lower}
            self.funcs = [f for f in saved_funcs if f.pure and f.reads <= allowed]
            self.scopes = []
            self.fn = None
            if isinstance(g.typ, PtrT) or self.chance(0.8):
                e = self.value(g.typ, 2, store=True)
                g.takes(e)
                if isinstance(g.typ, IntT) and e.untyped:
                    lines.append("var %s %s = %s" % (g.name, g.typ.spell(self.r), e.text))
                else:
                    lines.append("var %s = %s" % (g.name, e.text) if self.chance(0.6) else
                                 "var %s %s = %s" % (g.name, g.typ.spell(self.r), e.text))
            else:
                lines.append("var %s %s" % (g.name, g.typ.spell(self.r)))
                g.maxlen, g.maxcap = 0, 0
            self.globals, self.funcs = saved_globals, saved_funcs
        return lines

    def gen_panic(self, depth):
        kind = self.pick(PANIC_KINDS)
        self.panic_kind = kind
        z = self.fresh("z")
        if kind == "divide":
            t = self.a_int()
            self.emit(depth, "%s := %s(len(%s) - len(%s))" % (z, t.spell(self.r), '"ab"[1:]',
                                                           '"b"'))
            self.emit(depth, "fmt.Println(%s %s %s)" % (self.value(t, 1).text
                                                        if False else self.conv_lit(t, 7),
                                                        self.pick(["/", "%"]), z))
        elif kind == "index":
            s = self.str_var_or_lit()
            self.emit(depth, "%s := len(%s) + %d" % (z, s.text, self.r.randint(0, 3)))
            self.emit(depth, "fmt.Println(%s[%s])" % (s.text, z))
        elif kind == "slice":
            s = self.str_var_or_lit()
            self.emit(depth, "%s := len(%s) + %d" % (z, s.text, self.r.randint(1, 3)))
            self.emit(depth, "fmt.Println(%s)" % self.pick(["%s[%s:]", "%s[:%s]", "%s[1:%s]"])
                      .replace("%s", s.text, 1).replace("%s", z))
        elif kind == "nil":
            st = self.pick(self.structs)
            self.emit(depth, "var %s *%s" % (z, st.name))
            f, ft = self.pick(st.fields)
            if self.printable(ft):
                self.emit(depth, "fmt.Println(%s.%s)" % (z, f))
            else:
                self.emit(depth, "%s.%s = %s" % (z, f, "nil" if isinstance(ft, PtrT) else
                                                  self.value(ft, 1).text))
        elif kind == "shift":
            t = self.pick([INT, self.a_int()])
            if not t.signed:
                t = INT
            self.emit(depth, "%s := %s(%d)" % (z, t.spell(self.r), -self.r.randint(1, 40)))
            self.emit(depth, "fmt.Println(%s << %s)" % (self.conv_lit(INT, 1) if self.chance(0.5)
                                                         else "uint8(1)", z))
        elif kind in ("sindex", "sslice", "sslice3"):
            vs = self.slice_vars()
            if vs and self.chance(0.7):
                sv = self.svar(self.pick(vs))
            else:
                sv = self.slice_expr(self.a_slice_type(), 1)
                w = self.fresh()
                self.emit(depth, "%s := %s" % (w, sv.text))
                sv = self.sl(w, sv.typ, sv.minlen, sv.maxlen)
            s = sv.text
            if kind == "sindex":
                self.emit(depth, "%s := len(%s) + %d" % (z, s, self.r.randint(0, 3)))
                if self.printable(sv.typ.elem):
                    self.emit(depth, "fmt.Println(%s[%s])" % (s, z))
                else:
                    self.emit(depth, "%s[%s] = %s" % (s, z, self.elem_value(sv.typ.elem, 1).text))
            elif kind == "sslice":
                form = self.r.randint(0, 2)
                if form == 0:
                    self.emit(depth, "%s := len(%s) + %d" % (z, s, self.r.randint(1, 3)))
                    self.emit(depth, "fmt.Println(len(%s[%s:]))" % (s, z))
                elif form == 1:
                    self.emit(depth, "%s := cap(%s) + %d" % (z, s, self.r.randint(1, 3)))
                    self.emit(depth, "fmt.Println(len(%s[:%s]))" % (s, z))
                else:
                    self.emit(depth, "%s := len(%s) + %d" % (z, s, self.r.randint(1, 3)))
                    self.emit(depth, "fmt.Println(len(%s[%s:len(%s)]))" % (s, z, s))
            else:
                self.emit(depth, "%s := cap(%s) + %d" % (z, s, self.r.randint(1, 3)))
                self.emit(depth, "fmt.Println(cap(%s[:0:%s]))" % (s, z))
        elif kind in ("makelen", "makecap"):
            vs = self.slice_vars()
            base = "len(%s)" % self.svar(self.pick(vs)).text if vs else "len(%s)" % \
                self.str_var_or_lit().text
            t = self.a_slice_type()
            if kind == "makelen":
                self.emit(depth, "%s := %s - %d" % (z, base, LCAP + self.r.randint(1, 30)))
                self.emit(depth, "fmt.Println(len(make(%s, %s)))" % (t.spell(self.r), z))
            else:
                self.emit(depth, "%s := %s - %s - %d" % (z, base, base, self.r.randint(1, 3)))
                self.emit(depth, "fmt.Println(cap(make(%s, %d, %s)))" % (t.spell(self.r),
                                                                       self.r.randint(0, 2) if
                                                                       self.chance(0.5) else 0, z))
        elif kind == "aindex" and ARRAYS:
            vs = self.arr_vars()
            if vs and self.chance(0.7):
                v = self.pick(vs)
                self.note_read(v)
                a, t = v.name, v.typ
            else:
                t = self.an_arr_type()
                a = self.fresh()
                self.emit(depth, "var %s %s" % (a, t.spell(self.r)))
            self.emit(depth, "%s := len(%s) + %d" % (z, a, self.r.randint(0, 3)))
            if self.printable(t.elem):
                self.emit(depth, "fmt.Println(%s[%s])" % (a, z))
            else:
                self.emit(depth, "%s[%s] = %s" % (a, z, self.elem_value(t.elem, 1).text))
        elif kind == "nilmap" and MAPS:
            t = self.a_map_type()
            self.emit(depth, "var %s %s" % (z, t.spell(self.r)))
            self.emit(depth, "fmt.Println(len(%s), %s[%s])" % (z, z, self.key_expr(t.key).text)
                      if self.printable(t.val) else "_ = %s[%s]" % (z, self.key_expr(t.key).text))
            self.emit(depth, "%s[%s] = %s" % (z, self.key_expr(t.key).text,
                                             self.elem_value(t.val, 1).text))
        elif kind in ("custom", "nilmap", "aindex"):
            s = self.str_var_or_lit()
            self.emit(depth, "%s := %s" % (z, s.text))
            self.emit(depth, "panic(%s + \"!\")" % z)
        else:
            t = INT
            self.emit(depth, "%s := %s" % (z, self.value(t, 2).text))
            self.emit(depth, "panic(%s)" % z)

    def generate(self):
        self.main_cost = 0
        self.panic_kind = None
        self.emit(0, "package main")
        self.emit(0, "")
        self.emit(0, 'import "fmt"')
        self.emit(0, "")
        self.gen_types()
        self.gen_consts()
        gs = self.gen_globals()
        self.globals = gs
        head = len(self.out)
        self.emit(0, "func %sclip(s string) string {" % self.pfx)
        self.emit(1, "if len(s) > 48 {")
        self.emit(2, "return s[len(s)-48:]")
        self.emit(1, "}")
        self.emit(1, "return s")
        self.emit(0, "}")
        self.emit(0, "")
        for fn, et in (("bytes", "byte"), ("runes", "rune")):
            self.emit(0, "func %s%s(s string) []%s {" % (self.pfx, fn, et))
            self.emit(1, "if len(s) > 16 {")
            self.emit(2, "s = s[:16]")
            self.emit(1, "}")
            self.emit(1, "b := []%s(s)" % et)
            self.emit(1, "return b[:len(b):len(b)]")
            self.emit(0, "}")
            self.emit(0, "")
        self.gen_methods()
        self.gen_funcs()
        ginit = self.init_globals(gs)
        self.out[head:head] = ginit + [""]
        self.fn = None
        self.scopes = [[]]
        self.mult = 1
        self.emit(0, "func %smain() {" % self.pfx)
        for _ in range(self.r.randint(4, 14)):
            self.stmt(1, 3)
        boom = None
        if self.chance(0.12):
            if self.chance(0.6):
                self.gen_panic(1)
            else:
                # the panic two calls down, after some output
                boom = self.pfx + "boom"
                self.emit(1, "%s(%s)" % (boom, self.value(INT, 2).text))
        # every visible variable printed at the end (where printable)
        tail = [v for v in self.visible() if self.printable(v.typ) and not v.isnil]
        for v in tail[:8]:
            v.used = True
        self.emit(1, "fmt.Println(%s)" % ", ".join(v.name for v in tail[:8]))
        self.close_scope(1)
        self.emit(0, "}")
        if boom:
            self.scopes = [[]]
            self.fn = Func(boom, [("n", INT)], [], False)
            self.emit(0, "")
            self.emit(0, "func %s(n int) {" % boom)
            self.emit(1, 'fmt.Println("boom", n)')
            self.emit(1, "%s2(n)" % boom)
            self.emit(0, "}")
            self.emit(0, "")
            self.emit(0, "func %s2(n int) {" % boom)
            self.gen_panic(1)
            self.emit(0, "}")
        return "\n".join(self.out) + "\n"


def generate_full(seed, printf=True, pfx=""):
    """(program, whether it must be built alone: it ends in a nil
    dereference, which Go's runtime under qemu does not get as a panic)."""
    for attempt in range(50):
        g = Gen(seed * 1000 + attempt, printf, pfx)
        try:
            text = g.generate()
        except (Retry, RecursionError):
            continue
        return text, g.panic_kind == "nil"
    raise RuntimeError("no program for seed %d" % seed)


def generate(seed, printf=True):
    return generate_full(seed, printf)[0]


if __name__ == "__main__":
    sys.stdout.write(generate(int(sys.argv[1]), "--no-printf" not in sys.argv[2:]))
