#!/usr/bin/env python3
"""Random well-typed programs in kivc's Go subset, for differential testing.

Every program is valid Go and passes kivc's type checker, and runs the same
under both: integers stay far inside 32 bits (every value's magnitude is
tracked and reduced with % where it could grow), divisors are never zero,
loops are bounded and their counters read-only in the body, the call graph is
acyclic apart from recursions on a decreasing counter, and an estimate of the
work done keeps every run short. Pointers are never nil where they are
dereferenced, and structures holding pointers are never printed whole (Go
would print addresses). Functions that write heap fields ("mutating") are
called only where Go fixes the order of every read around them, unless the
free mode lets them into expressions too (there gc makes the calls before it
reads the fields beside them).

Usage: gen.py SEED [free] [copies]  -- writes the program of that seed to
standard output."""
import random
import sys

LIMIT = 2147483647
# Bound assumed for any int read from a variable, field, parameter or result;
# every store keeps below STORE, and increments cannot add more than the run's
# whole work (< READ - STORE).
STORE = 100000
READ = 200000

# Function names that are instructions, directives or labels of the
# generated assembly (none is a Go keyword or a builtin).
NASTY = ["add", "b", "j", "jal", "li", "la", "lw", "sw", "move", "mul", "div",
         "rem", "not", "neg", "abs", "seq", "sne", "nop", "syscall", "sub",
         "and", "or", "xor", "beq", "bne", "beqz", "slt", "mflo", "mfhi",
         "jr", "addi", "lb", "sb", "sll", "print_int", "print_string",
         "print_bool", "_start", "_label_0", "_label_1", "_label_7",
         "__str_0", "__str_1", "__str_3", "text", "data", "word", "asciiz"]

STRINGS = ["a", "hello", "", " ", "-", "|", "x y", "\\t", "\\\\", "\\\"q\\\"",
           "\\x41\\x42", "\\101", "\\u00e9", "caf\\xc3\\xa9", "\\xff\\x80",
           "tab\\there", "%d", "#;", "\\a\\b", "\\U0001F600", "end"]

INT, BOOL, STRING, PP, PN = "int", "bool", "string", "*P", "*Node"
TYPES = [INT, BOOL, STRING, PP, PN]

PRELUDE = """package main

import "fmt"

type P struct {
	x    int
	y    int
	ok   bool
	name string
}

type Node struct {
	val  int
	tag  string
	next *Node
	pt   *P
}

func mkP(x int, name string) *P {
	p := new(P)
	p.x = x
	p.y = x % 7
	p.ok = x > 0
	p.name = name
	return p
}

func mkNode(v int) *Node {
	n := new(Node)
	n.val = v
	n.tag = "n"
	n.next = new(Node)
	n.pt = mkP(v%100, "pt")
	return n
}
"""

# Field types; a *Node value always has a non-nil next and pt, but next's own
# pointer fields may be nil, so chains stop after one .next.
P_FIELDS = {"x": INT, "y": INT, "ok": BOOL, "name": STRING}
N_FIELDS = {"val": INT, "tag": STRING}


class Var:
    def __init__(self, name, typ, readonly=False, isnil=False):
        self.name, self.typ = name, typ
        self.readonly, self.isnil, self.used = readonly, isnil, False


class Func:
    def __init__(self, name, params, results, mutating):
        self.name, self.params, self.results = name, params, results
        self.mutating, self.cost = mutating, 1
        self.recursive = False


class Gen:
    def __init__(self, seed, nasty=True, free=False, copies=False):
        self.r = random.Random(seed)
        self.seed = seed
        self.nasty, self.free, self.copies = nasty, free, copies
        self.nest = 0  # calls being generated around the current point
        self.edepth = 2
        self.out = []
        self.funcs = []

    # ---- helpers --------------------------------------------------------
    def chance(self, p):
        return self.r.random() < p

    def emit(self, depth, line):
        self.out.append("\t" * depth + line)

    def fresh(self):
        self.nvar += 1
        return "v%d" % self.nvar

    def visible(self):
        """Visible variables, innermost binding of each name."""
        seen, res = set(), []
        for scope in reversed(self.scopes):
            for v in reversed(scope):
                if v.name not in seen:
                    seen.add(v.name)
                    res.append(v)
        return res

    def vars_of(self, typ, writable=False, usable=True):
        res = [v for v in self.visible() if v.typ == typ]
        if usable:
            res = [v for v in res if not v.isnil]
        if writable:
            res = [v for v in res if not v.readonly]
        return res

    def declare(self, name, typ, **kw):
        v = Var(name, typ, **kw)
        self.scopes[-1] = [w for w in self.scopes[-1] if w.name != name]
        self.scopes[-1].append(v)
        return v

    def callable(self, want=None, mutating_ok=False, nres=None):
        """Functions this one may call within the remaining work budget."""
        mutating_ok = (mutating_ok or self.free) and self.cur.mutating
        if self.nest >= 3:
            return []
        res = []
        for f in self.funcs:
            if f.index <= self.cur.index and self.cur.name != "main":
                continue
            if f.mutating and not mutating_ok:
                continue
            if self.work + self.mult * f.cost > self.budget:
                continue
            if want is not None and f.results != want:
                continue
            if nres is not None and len(f.results) not in nres:
                continue
            res.append(f)
        return res

    def charge(self, f):
        self.work += self.mult * f.cost

    # ---- expressions ------------------------------------------------------
    # Each int generator returns (text, bound) with |value| <= bound.
    def wrap(self, e, b, maxb):
        if b <= maxb:
            return e, b
        m = self.r.choice([7, 10, 97, 100, 1000])
        m = min(m, maxb + 1)
        return "(%s) %% %d" % (e, m), m - 1

    def int_atom(self):
        choices = ["lit", "lit"]
        if self.vars_of(INT):
            choices += ["var"] * 4
        if self.vars_of(PP) or self.vars_of(PN):
            choices += ["field"] * 2
        k = self.r.choice(choices)
        if k == "lit":
            n = self.r.choice([0, 1, 2, 3, 5, 7, 10, 42, 99, 1000, self.r.randint(0, 500)])
            return str(n), n
        if k == "var":
            v = self.r.choice(self.vars_of(INT))
            v.used = True
            return v.name, READ
        return self.field_read(INT), READ

    def field_paths(self, typ):
        """(variable, path) pairs naming a field of type typ through a pointer."""
        opts = []
        for v in self.vars_of(PP):
            opts += [(v, "." + f) for f, t in P_FIELDS.items() if t == typ]
        for v in self.vars_of(PN):
            opts += [(v, "." + f) for f, t in N_FIELDS.items() if t == typ]
            opts += [(v, ".next." + f) for f, t in N_FIELDS.items() if t == typ]
            opts += [(v, ".pt." + f) for f, t in P_FIELDS.items() if t == typ]
        return opts

    def field_read(self, typ):
        """A field of type typ reached through a non-nil pointer."""
        opts = self.field_paths(typ)
        if self.chance(0.15):
            return self.field_of_call(typ)
        v, path = self.r.choice(opts)
        v.used = True
        return v.name + path

    def field_of_call(self, typ):
        """f(...).x, mkP(...).x, mkNode(...).pt.x: a field of a call's result."""
        fs = [f for f in self.callable() if f.results in ([PP], [PN])]
        if fs and self.chance(0.7):
            f = self.r.choice(fs)
            base, bt = self.call_expr(f), f.results[0]
        elif self.chance(0.5):
            base, bt = "mkP(%d, %s)" % (self.r.randint(-9, 99), self.string_expr(0)), PP
        else:
            base, bt = "mkNode(%d)" % self.r.randint(-9, 99), PN
        if bt == PP:
            return base + "." + self.r.choice([f for f, t in P_FIELDS.items() if t == typ])
        paths = ["pt." + f for f, t in P_FIELDS.items() if t == typ]
        paths += [f for f, t in N_FIELDS.items() if t == typ]
        paths += ["next." + f for f, t in N_FIELDS.items() if t == typ]
        return base + "." + self.r.choice(paths)

    def has_field(self, typ):
        return bool(self.vars_of(PN)) or (bool(self.vars_of(PP)) and typ != None)

    def call_expr(self, f):
        self.charge(f)
        params = f.params
        args = []
        if f.recursive:
            args, params = [str(self.r.randint(0, 6))], params[1:]
        self.nest += 1
        args += [self.expr(t, self.edepth) for _, t in params]
        self.nest -= 1
        return "%s(%s)" % (f.name, ", ".join(args))

    def int_expr(self, depth):
        if depth <= 0 or self.chance(0.25):
            return self.int_atom()
        k = self.r.choice(["bin", "bin", "bin", "neg", "call", "paren", "divmod"])
        if k == "call":
            fs = self.callable(want=[INT])
            if fs:
                return self.call_expr(self.r.choice(fs)), READ
            k = "bin"
        if k == "neg":
            e, b = self.int_expr(depth - 1)
            return "-" + self.paren(e), b
        if k == "paren":
            e, b = self.int_expr(depth - 1)
            return "(%s)" % e, b
        a, ba = self.int_expr(depth - 1)
        if k == "divmod":
            op = self.r.choice(["/", "%"])
            if self.chance(0.5):
                d = self.r.choice([1, 2, 3, 7, 10, -3])
                return "%s %s %s" % (self.paren(a), op, self.paren(str(d)) if d < 0 else d), ba
            e, _ = self.int_expr(depth - 1)
            m = self.r.choice([3, 5, 9])
            return "%s %s (%s%%%d + %d)" % (self.paren(a), op, self.paren(e), m, m + 1), ba
        b, bb = self.int_expr(depth - 1)
        op = self.r.choice(["+", "-", "*"])
        if op == "*":
            a, ba = self.wrap(a, ba, 30000)
            b, bb = self.wrap(b, bb, 30000)
            return "%s * %s" % (self.paren(a), self.paren(b)), ba * bb
        a, ba = self.wrap(a, ba, LIMIT // 4)
        b, bb = self.wrap(b, bb, LIMIT // 4)
        return "%s %s %s" % (self.paren(a), op, self.paren(b)), ba + bb

    def paren(self, e):
        simple = all(c.isalnum() or c in "._" for c in e)
        return e if simple else "(%s)" % e

    def stored_int(self, depth=2):
        """An int expression whose value may be stored (|v| < STORE)."""
        e, b = self.int_expr(depth)
        if b >= STORE and not e.replace(".", "").replace("_", "").isalnum():
            e, b = self.wrap(e, b, self.r.choice([999, 9999, 99999]))
        return e

    def bool_expr(self, depth):
        if depth <= 0 or self.chance(0.2):
            choices = ["lit"]
            if self.vars_of(BOOL):
                choices += ["var"] * 3
            if self.vars_of(PP) or self.vars_of(PN):
                choices += ["field"]
            k = self.r.choice(choices)
            if k == "lit":
                return self.r.choice(["true", "false"])
            if k == "var":
                v = self.r.choice(self.vars_of(BOOL))
                v.used = True
                return v.name
            return self.field_read(BOOL)
        k = self.r.choice(["cmp", "cmp", "and", "or", "not", "call", "big"])
        if k == "call":
            fs = self.callable(want=[BOOL])
            if fs:
                return self.call_expr(self.r.choice(fs))
            k = "cmp"
        if k == "big":
            e, _ = self.int_expr(depth - 1)
            return "%s %s %s" % (self.paren(e), self.r.choice(["<", ">=", "!="]),
                                 self.r.choice(["2147483647", "-2147483648"]))
        if k == "cmp":
            a, _ = self.int_expr(depth - 1)
            b, _ = self.int_expr(depth - 1)
            op = self.r.choice(["<", "<=", ">", ">=", "==", "!="])
            return "%s %s %s" % (self.paren(a), op, self.paren(b))
        if k == "not":
            return "!" + self.paren(self.bool_expr(depth - 1))
        a = self.bool_expr(depth - 1)
        b = self.bool_expr(depth - 1)
        op = "&&" if k == "and" else "||"
        return "%s %s %s" % (self.paren(a), op, self.paren(b))

    def string_expr(self, depth):
        choices = ["lit", "lit"]
        if self.vars_of(STRING):
            choices += ["var"] * 3
        if self.vars_of(PP) or self.vars_of(PN):
            choices += ["field"]
        if depth > 0 and self.callable(want=[STRING]):
            choices += ["call"]
        k = self.r.choice(choices)
        if k == "lit":
            return '"%s"' % self.r.choice(STRINGS)
        if k == "var":
            v = self.r.choice(self.vars_of(STRING))
            v.used = True
            return v.name
        if k == "field":
            return self.field_read(STRING)
        return self.call_expr(self.r.choice(self.callable(want=[STRING])))

    def ptr_expr(self, typ, depth):
        choices = ["new"]
        if self.vars_of(typ):
            choices += ["var"] * 3
        if depth > 0 and self.callable(want=[typ]):
            choices += ["call"]
        if typ == PP and self.vars_of(PN):
            choices += ["pt"]
        k = self.r.choice(choices)
        if k == "var":
            v = self.r.choice(self.vars_of(typ))
            v.used = True
            return v.name
        if k == "call":
            return self.call_expr(self.r.choice(self.callable(want=[typ])))
        if k == "pt":
            v = self.r.choice(self.vars_of(PN))
            v.used = True
            return v.name + ".pt"
        if typ == PP:
            if self.chance(0.3):
                return "new(P)"
            return "mkP(%s, %s)" % (self.stored_int(1), self.string_expr(0))
        return "mkNode(%s)" % self.stored_int(1)

    def expr(self, typ, depth):
        if typ == INT:
            return self.stored_int(depth)
        if typ == BOOL:
            return self.bool_expr(depth)
        if typ == STRING:
            return self.string_expr(depth)
        return self.ptr_expr(typ, depth)

    # ---- statements ------------------------------------------------------
    def print_arg(self):
        k = self.r.choice([INT, INT, BOOL, STRING, PP, "nil", "newnode", "big"])
        if k == "nil":
            nils = [v for v in self.visible() if v.isnil]
            if nils and self.chance(0.5):
                v = self.r.choice(nils)
                v.used = True
                return v.name
            return "nil"
        if k == "newnode":
            return "new(Node)"
        if k == "big":
            return self.r.choice(["2147483647", "-2147483648", "-2147483647"])
        if k == INT:
            return self.int_expr(self.edepth + 1)[0] if self.chance(0.3) else self.stored_int(self.edepth + 1)
        return self.expr(k, self.edepth)

    def st_print(self, d):
        fs = self.callable(nres=[1, 2, 3]) if self.chance(0.2) else []
        fs = [f for f in fs if PN not in f.results]
        if fs:
            self.emit(d, "fmt.Print(%s)" % self.call_expr(self.r.choice(fs)))
            return
        args = [self.print_arg() for _ in range(self.r.randint(0, 4))]
        if self.chance(0.8):
            args.append('"\\n"')
        self.emit(d, "fmt.Print(%s)" % ", ".join(args))

    def st_define(self, d):
        """x := e, x, y := e1, e2, x, y := f(), also shadowing and reuse."""
        if self.chance(0.3):
            fs = self.callable(mutating_ok=True, nres=[1, 2, 3])
            if fs:
                f = self.r.choice(fs)
                call = self.call_expr(f)
                names = []
                for _ in f.results:
                    n = self.pick_new_name()
                    names.append(n if n not in names else self.fresh())
                for i, (n, t) in enumerate(zip(names, f.results)):
                    if i > 0 and self.chance(0.15):
                        names[i] = "_"
                for n, t in zip(names, f.results):
                    if n != "_":
                        self.declare(n, t)
                if all(n == "_" for n in names):
                    names[0] = self.pick_new_name()
                    self.declare(names[0], f.results[0])
                kw = self.r.choice(["%s := %s", "var %s = %s"])
                self.emit(d, kw % (", ".join(names), call))
                return
        k = self.r.randint(1, 3)
        types = [self.r.choice(TYPES) for _ in range(k)]
        vals = [self.expr(t, self.edepth) for t in types]
        form = self.r.choice(["def", "def", "var", "vart"])
        names = []
        for t in types:
            n = self.fresh() if form == "vart" else self.pick_new_name()
            while n in names:
                n = self.fresh()
            names.append(n)
        for n, t in zip(names, types):
            self.declare(n, t)
        if form == "vart" and len(set(types)) == 1:
            self.emit(d, "var %s %s = %s" % (", ".join(names), types[0], ", ".join(vals)))
        elif form == "var":
            self.emit(d, "var %s = %s" % (", ".join(names), ", ".join(vals)))
        else:
            self.emit(d, "%s := %s" % (", ".join(names), ", ".join(vals)))

    def pick_new_name(self):
        """A fresh name, or an outer name to shadow (never one of this scope)."""
        here = {v.name for v in self.scopes[-1]}
        outer = [v.name for v in self.visible() if v.name not in here and not v.readonly]
        if outer and self.chance(0.2):
            return self.r.choice(outer)
        return self.fresh()

    def st_zero(self, d):
        t = self.r.choice(TYPES)
        names = [self.fresh() for _ in range(self.r.randint(1, 2))]
        self.emit(d, "var %s %s" % (", ".join(names), t))
        for n in names:
            isnil = t in (PP, PN)
            self.declare(n, t, isnil=isnil, readonly=isnil)
        if t not in (PP, PN) or self.chance(0.5):
            for n in names:
                self.lookup(n).used = True
            self.emit(d, 'fmt.Print(%s, "\\n")' % ", ".join(names))

    def lookup(self, name):
        for v in self.visible():
            if v.name == name:
                return v
        raise KeyError(name)

    def lvalue(self, typ, allow_fields=True):
        """A target of type typ, as (variable, field path): a writable
        variable, or a field when this function may write the heap. The
        variable is not marked as read until the target is used."""
        opts = [(v, "") for v in self.vars_of(typ, writable=True)]
        if allow_fields and self.cur.mutating:
            opts += self.field_paths(typ)
            for v in self.vars_of(PN):
                if typ == PP:
                    opts += [(v, ".pt")]
                if typ == PN:
                    opts += [(v, ".next")]
        return self.r.choice(opts) if opts else None

    def targets(self, types, allow_fields=True):
        """Distinct targets for the types, or None; their bases count as read."""
        ts = [self.lvalue(t, allow_fields) for t in types]
        if not all(ts):
            return None
        texts = [v.name + path for v, path in ts]
        if len(set(texts)) < len(texts):
            return None
        if not self.free and not self.separate(texts, types):
            return None
        for v, path in ts:
            if path:
                v.used = True
        return texts

    def st_assign(self, d):
        if self.chance(0.4):
            fs = self.callable(mutating_ok=True, nres=[2, 3] if self.chance(0.7) else [1])
            if fs:
                f = self.r.choice(fs)
                lhs = self.targets(f.results, allow_fields=self.free or not f.mutating)
                if lhs:
                    self.emit(d, "%s = %s" % (", ".join(lhs), self.call_expr(f)))
                    return
        types = [self.r.choice(TYPES) for _ in range(self.r.randint(1, 3))]
        lhs = self.targets(types)
        if not lhs:
            return self.st_define(d)
        rhs = [self.expr(t, self.edepth) for t in types]
        self.emit(d, "%s = %s" % (", ".join(lhs), ", ".join(rhs)))

    @staticmethod
    def separate(targets, types):
        """Go reads the bases of all field targets before storing anything,
        kivc as it stores each: a statement that stores a pointer never also
        stores through a field."""
        if len(targets) < 2 or not any(t in (PP, PN) for t in types):
            return True
        return not any("." in t for t in targets)

    def st_incr(self, d):
        lv = self.targets([INT])
        if lv is None:
            return self.st_print(d)
        self.emit(d, lv[0] + self.r.choice(["++", "--"]))

    def st_call(self, d):
        fs = self.callable(mutating_ok=True)
        if not fs:
            return self.st_print(d)
        self.emit(d, self.call_expr(self.r.choice(fs)))

    def st_if(self, d, depth):
        self.emit(d, "if %s {" % self.bool_expr(self.edepth))
        self.block(d + 1, depth - 1)
        while self.chance(0.4):
            k = self.r.choice(["elif", "else"])
            if k == "else":
                self.emit(d, "} else {")
                self.block(d + 1, depth - 1)
                break
            self.emit(d, "} else if %s {" % self.bool_expr(self.edepth))
            self.block(d + 1, depth - 1)
        self.emit(d, "}")

    def st_for(self, d, depth):
        n = self.r.randint(0, 4)
        saved = self.mult
        self.mult *= max(n, 1)
        i = "i%d" % self.nvar
        self.nvar += 1
        form = self.r.choice(["three", "three", "down", "cond", "nopost", "empty"])
        if form == "cond":
            self.emit(d, "%s := 0" % i)
            v = self.declare(i, INT, readonly=True)
            self.emit(d, "for %s < %d%s {" % (i, n, self.extra_cond()))
            v.used = True
            self.block(d + 1, depth - 1, loopvar=None)
            self.emit(d + 1, "%s++" % i)
            self.emit(d, "}")
        elif form == "empty":
            self.emit(d, "%s := %d" % (i, n))
            v = self.declare(i, INT, readonly=True)
            v.used = True
            self.emit(d, "for ; %s > 0; %s-- {" % (i, i))
            self.block(d + 1, depth - 1)
            self.emit(d, "}")
        else:
            if form == "three":
                head = "for %s := 0; %s < %d%s; %s++ {" % (i, i, n, self.extra_cond(), i)
            elif form == "down":
                head = "for %s := %d; %s > 0; %s-- {" % (i, n, i, i)
            else:
                head = "for %s := 0; %s < %d; {" % (i, i, n)
            self.emit(d, head)
            self.scopes.append([])
            v = self.declare(i, INT, readonly=True)
            v.used = True
            self.block(d + 1, depth - 1, loopvar=i if form != "nopost" else None)
            if form == "nopost":
                self.emit(d + 1, "%s++" % i)
            self.scopes.pop()
            self.emit(d, "}")
        self.mult = saved

    def extra_cond(self):
        """Sometimes a second condition, often a call, joined by && or ||
        under a bound that keeps the loop finite."""
        if not self.chance(0.25):
            return ""
        return " && " + self.paren(self.bool_expr(self.edepth))

    def st_block(self, d, depth):
        self.emit(d, "{")
        self.block(d + 1, depth - 1)
        self.emit(d, "}")

    def statement(self, d, depth):
        forms = ["print", "define", "define", "assign", "assign", "incr", "call",
                 "call", "zero"]
        if depth > 0:
            forms += ["if", "if", "for", "for", "block"]
        k = self.r.choice(forms)
        if k == "if":
            return self.st_if(d, depth)
        if k == "for":
            return self.st_for(d, depth)
        if k == "block":
            return self.st_block(d, depth)
        getattr(self, "st_" + k)(d)

    def flush(self, d):
        """Reads every variable of the innermost scope not read yet (Go
        rejects variables declared and not used)."""
        unused = [v for v in self.scopes[-1] if not v.used and v.name != "_"]
        if unused:
            args = []
            for v in unused:
                v.used = True
                args.append(v.name if v.typ != PN or v.isnil else v.name + ".val")
            self.emit(d, 'fmt.Print(%s, "\\n")' % ", ".join(args))

    def block(self, d, depth, loopvar=None):
        self.scopes.append([])
        self.work += self.mult
        if loopvar and self.chance(0.3):
            self.emit(d, "%s := %s * 2" % (loopvar, loopvar))
            self.declare(loopvar, INT)
        for _ in range(self.r.randint(1, 4)):
            if self.work >= self.budget:
                break
            self.work += self.mult
            self.statement(d, depth)
        if self.cur.results and self.chance(0.15):
            self.flush(d)
            self.st_return(d)
        else:
            self.flush(d)
        self.scopes.pop()

    def st_return(self, d):
        res = self.cur.results
        fs = [f for f in self.callable(want=res, mutating_ok=self.cur.mutating)
              if len(res) >= 1]
        if fs and self.chance(0.3):
            self.emit(d, "return " + self.call_expr(self.r.choice(fs)))
            return
        self.emit(d, "return " + ", ".join(self.expr(t, self.edepth) for t in res))

    # ---- functions and program -------------------------------------------
    def gen_function(self, f, budget):
        self.cur, self.budget, self.work, self.mult = f, budget, 0, 1
        self.nvar = 0
        self.scopes = [[Var(n, t) for n, t in f.params]]
        for v in self.scopes[0]:
            v.used = True
        start = len(self.out)
        params = ", ".join("%s %s" % (n, t) for n, t in f.params)
        res = ""
        if len(f.results) == 1:
            res = " " + f.results[0]
        elif f.results:
            res = " (%s)" % ", ".join(f.results)
        self.emit(0, "func %s(%s)%s {" % (f.name, params, res))
        for _ in range(self.r.randint(2, 6)):
            if self.work >= self.budget:
                break
            self.work += 1
            self.statement(1, 3 if f.name == "main" else 2)
        if f.results and self.chance(0.2):
            self.flush(1)
            self.tail_loop(f)
        else:
            self.flush(1)
            if f.results:
                self.st_return(1)
        self.emit(0, "}")
        self.emit(0, "")
        f.cost = max(self.work, 1)
        return self.out[start:]

    def tail_loop(self, f):
        """for { if c >= K { return ... }; ...; c++ }: a loop left only by
        return, which ends a function with results in Go."""
        n = self.r.randint(1, 4)
        c = "c%d" % self.nvar
        self.emit(1, "%s := 0" % c)
        self.declare(c, INT, readonly=True).used = True
        self.emit(1, "for {")
        self.emit(2, "if %s >= %d {" % (c, n))
        self.scopes.append([])
        self.st_return(3)
        self.scopes.pop()
        self.emit(2, "}")
        self.mult *= n + 1
        self.block(2, 1)
        self.emit(2, "%s++" % c)
        self.emit(1, "}")

    def gen_recursive(self, name):
        """func name(n int, a int) int: recursion on a decreasing counter."""
        k1, k2 = self.r.randint(2, 9), self.r.randint(1, 50)
        f = Func(name, [("n", INT), ("a", INT)], [INT], False)
        body = ["func %s(n int, a int) int {" % name,
                "\tif n <= 0 {",
                "\t\treturn a %% %d" % self.r.choice([10, 100, 1000]),
                "\t}"]
        if self.chance(0.5):
            body.append('\tfmt.Print("r", n, " ")')
        body.append("\treturn (%s(n-1, (a*%d+n)%%1000) + %d) %% 10000" % (name, k1, k2))
        body += ["}", ""]
        f.cost = 60
        return f, body

    def gen_recursive_pair(self, name):
        """func name(n int, a int) (int, int): two results through the
        recursion, taken apart and put together again at every level."""
        f = Func(name, [("n", INT), ("a", INT)], [INT, INT], False)
        k = self.r.randint(2, 9)
        body = ["func %s(n int, a int) (int, int) {" % name,
                "\tif n <= 0 {",
                "\t\treturn a %% 100, %d" % self.r.randint(0, 9),
                "\t}",
                "\tx, y := %s(n-1, (a*%d+1)%%1000)" % (name, k)]
        if self.chance(0.5):
            body.append('\tfmt.Print("p", x, " ")')
        body += ["\treturn (y + %d) %% 1000, (x + y) %% 1000" % self.r.randint(0, 50),
                 "}", ""]
        f.cost = 60
        return f, body

    def gen_copies(self, name, n):
        """func name(a0 int, a1 bool, a2 string, a3 *P, a4 *Node): n locals of
        every type, each a copy of an earlier name of its type or a field of
        one (x := y, x, y := z, w, var x = y, var x T = y), printed by type
        in groups. The names' types come only from the copies, so the
        compiler must find each copied name's declaration to print the copy
        right; a function this long also spans more of the tree's memory.
        Uses its own generator (self.rc)."""
        r = self.rc
        params = [("a0", INT), ("a1", BOOL), ("a2", STRING), ("a3", PP), ("a4", PN)]
        f = Func(name, params, [], False)
        have = {t: [p] for p, t in params}
        prefix = {INT: "i", BOOL: "b", STRING: "s", PP: "p", PN: "n"}
        unprinted = []
        body = ["func %s(%s) {" % (name, ", ".join("%s %s" % p for p in params))]

        def source(t):
            # a name of type t, or a field of a pointer of the right type
            fields = [(v, f) for v in have[PP] for f, ft in P_FIELDS.items() if ft == t]
            fields += [(v, f) for v in have[PN] for f, ft in N_FIELDS.items() if ft == t]
            if fields and r.random() < 0.15:
                return "%s.%s" % r.choice(fields)
            return r.choice(have[t][-8:] if r.random() < 0.7 else have[t])

        def printed(v, t):
            return v + ".val" if t == PN else v

        k = 0
        while k < n:
            m = r.choice([1, 1, 1, 2, 3])
            types = [r.choice(TYPES) for _ in range(m)]
            names = ["%s%d" % (prefix[t], k + j) for j, t in enumerate(types)]
            vals = [source(t) for t in types]
            form = r.choice(["def", "def", "def", "var", "vart"])
            if form == "vart" and len(set(types)) == 1:
                body.append("\tvar %s %s = %s" % (", ".join(names), types[0], ", ".join(vals)))
            elif form == "var":
                body.append("\tvar %s = %s" % (", ".join(names), ", ".join(vals)))
            else:
                body.append("\t%s := %s" % (", ".join(names), ", ".join(vals)))
            for v, t in zip(names, types):
                have[t].append(v)
                unprinted.append((v, t))
            k += m
            if len(unprinted) >= 12 or k >= n:
                # by type: the ints, then the bools, ...
                order = sorted(unprinted, key=lambda vt: TYPES.index(vt[1]))
                body.append('\tfmt.Print(%s, "\\n")' % ", ".join(printed(v, t) for v, t in order))
                unprinted = []
        body += ["}", ""]
        call = "%s(%d, %s, %s, mkP(%d, %s), mkNode(%d))" % (
            name, r.randint(-99, 99), r.choice(["true", "false"]), '"%s"' % r.choice(STRINGS),
            r.randint(0, 99), '"%s"' % r.choice(STRINGS), r.randint(0, 99))
        return body, call

    def program(self):
        names = self.r.sample(NASTY, 3) if self.nasty else ["g0", "g1", "g2"]
        names += ["f%d" % i for i in range(12)]
        self.r.shuffle(names)
        # Most programs are small; some have deep expressions and many
        # functions with many parameters.
        big = self.chance(0.2)
        self.edepth = self.r.choice([3, 4]) if big else 2
        nfun = self.r.randint(6, 10) if big else self.r.randint(2, 7)
        nparams = 6 if big else 4
        protos = []
        for i in range(nfun):
            params = [("a%d" % j, self.r.choice(TYPES)) for j in range(self.r.randint(0, nparams))]
            results = [self.r.choice(TYPES) for _ in range(self.r.choice([0, 1, 1, 1, 2, 2, 3]))]
            protos.append(Func(names[i], params, results, self.chance(0.4)))
        for i, f in enumerate(protos):
            f.index = i
        texts = {}
        rec_text = []
        if self.chance(0.5):
            make = self.gen_recursive if self.chance(0.5) else self.gen_recursive_pair
            rf, rec_text = make(names[nfun])
            rf.index = nfun
            rf.recursive = True
            self.funcs.append(rf)
        # Callees come after their callers: translate from the last one.
        for f in reversed(protos):
            texts[f.name] = self.gen_function(f, 150)
            self.funcs.append(f)
        main = Func("main", [], [], True)
        main.index = -1
        main_text = self.gen_function(main, 2500)
        # Every function runs at least once.
        self.cur, self.mult = main, 1
        calls = ["\t" + self.call_expr(f) for f in self.funcs]
        main_text[-2:-2] = calls
        self.out = []
        lines = [PRELUDE]
        order = list(protos)
        self.r.shuffle(order)
        for f in order:
            lines += texts[f.name]
        if self.copies:
            # functions of copied locals, called first in main: mostly a few
            # dozen locals, sometimes a few hundred
            self.rc = random.Random("copies %d" % self.seed)
            for i in range(self.rc.randint(1, 4)):
                n = self.rc.choice([20, 40, 60, 90]) if self.rc.random() < 0.7 else self.rc.randint(200, 1500)
                text, call = self.gen_copies("copies%d" % i, n)
                lines += text
                main_text[1:1] = ["\t" + call]
        lines += rec_text + main_text
        return "\n".join(lines) + "\n"


def generate(seed, nasty=True, free=False, copies=False):
    """The program of a seed; nasty=False keeps to plain function names;
    free=True also lets functions that write the heap be called inside
    expressions and beside field targets, where the result depends on the
    order in which Go reads fields around calls (gc: calls first);
    copies=True adds functions of locals copied from one another
    (gen_copies) to the same program, which is otherwise unchanged."""
    return Gen(seed, nasty, free, copies).program()


if __name__ == "__main__":
    opts = sys.argv[2:]
    sys.stdout.write(generate(int(sys.argv[1]), True, "free" in opts, "copies" in opts))
