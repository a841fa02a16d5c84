#!/usr/bin/env python3
"""Mutation campaign for Go mode's checker against Go (not part of ctest: it
needs Go 1.19 and minutes of CPU; see below for the small version).

Takes the valid programs (tests/go/checked/, tests/go_run/*/, examples/:
those Go builds and `kivc --go --type-only` accepts), changes one token of
each at random (replaced by a token of a pool: an identifier of the same
program, an operator, a keyword, a literal, a type, a predeclared name; or
removed; or repeated) and judges each mutant twice:

  Go:   what `GOARCH=386 go build` (and go run) decides, from the compiler
        alone for speed: `go tool compile -p main -complete` with fmt's
        export data (the flags go build gives it), plus the two rejections
        that come from outside the compiler: a package clause other than
        `package main` (go run: "not a main package") and no func main (the
        linker: "function main is undeclared in the main package");
  kivc: `kivc --go --type-only`: accepts, rejects with a real error, or
        rejects with "... not supported by kivc --go yet".

A difference is one accepting what the other rejects. "go-only" (Go
rejects, kivc accepts) is the serious kind: kivc would compile a program Go
refuses. A kivc-only rejection with "not supported by kivc --go yet" is a
construct of a later stage, counted apart. When both reject, the first
error's line is compared (Go sorts its errors by place and prints the
first; kivc reports the first in the order it checks); a disagreement is
split by whether kivc's line holds one of Go's errors at all (with -e: all
of them), i.e. whether it is only a matter of order.

Each kind of difference is grouped by its message (identifiers, numbers and
types taken out) and one example of each group is reduced (lines, then
tokens, removed while the verdicts and the messages stay the same) to a
minimal program.

Usage: check_mutate.py KIVC [--count N] [--seed S] [--jobs J] [--show K]
                            [--report FILE] [--check-build N] [--no-reduce]
                            [--only REGEX]
       check_mutate.py KIVC --freeze N [--seed S]
       check_mutate.py KIVC --frozen
  --check-build N: also judge N of the mutants with a real `go build` and
  report any verdict that differs from the fast judge's.
  --freeze N: writes N mutants of checked/ with Go's verdicts to
  mutants.txt; --frozen judges them with kivc alone (ctest's go_mutants:
  no Go, so no flakiness from Go's version, and seconds to run).
Exit status: 1 when kivc failed (crash, exit other than 0 and 1, time-out)."""
import argparse
import collections
import concurrent.futures
import glob
import hashlib
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

import goref

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOKEN = re.compile(r'`[^`]*`|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/|'
                   r'[A-Za-z_][A-Za-z_0-9]*|[0-9][0-9A-Za-z_.]*|\.\.\.|<<=|>>=|&\^=|'
                   r'&&|\|\||<-|\+\+|--|==|!=|<=|>=|:=|<<|>>|&\^|[-+*/%&|^]=|[^\s]', re.S)
KEYWORDS = ["break", "case", "const", "continue", "default", "else", "fallthrough", "for", "func", "if",
            "import", "package", "range", "return", "struct", "switch", "type", "var",
            "go", "defer", "goto", "map", "chan", "interface", "select"]
OPERATORS = ["+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>", "&^", "&&", "||", "!", "==", "!=", "<", "<=",
             ">", ">=", "=", ":=", "+=", "-=", "*=", "/=", "%=", "<<=", ">>=", "&=", "|=", "^=", "&^=", "++",
             "--", "(", ")", "{", "}", "[", "]", ",", ";", ":", ".", "...", "<-"]
LITERALS = ["0", "1", "2", "-1", "7", "255", "256", "127", "128", "-128", "65535", "65536", "2147483647",
            "2147483648", "4294967295", "4294967296", "1<<31", "1<<32", "1<<63", "0x7f", "0o17", "017", "0b11",
            "1_000", "'a'", "'\\n'", "'世'", '""', '"s"', '"héllo"', "`raw`", "1.5", "1e3", "2i",
            "true", "false", "nil", "iota"]
TYPES = ["int", "int8", "int16", "int32", "int64", "uint", "uint8", "uint16", "uint32", "uint64", "byte",
         "rune", "string", "bool", "float64", "uintptr", "error", "any", "*int", "[]int", "struct{}"]
BUILTINS = ["len", "cap", "new", "make", "append", "panic", "print", "println", "copy", "recover", "fmt",
            "fmt.Println", "fmt.Sprint", "fmt.Printf", "main", "_"]
NOT_YET = "not supported by kivc --go yet"
KEYWORD_SET = set(KEYWORDS)


# ---- the programs and their mutants ----

def tokens(text):
    return [m for m in TOKEN.finditer(text) if not m.group().startswith(("//", "/*"))]


def identifiers(text):
    return sorted({m.group() for m in tokens(text)
                   if re.match(r"[A-Za-z_]", m.group()) and m.group() not in KEYWORD_SET})


def category(tok):
    if tok in KEYWORD_SET:
        return "keyword"
    if tok in TYPES:
        return "type"
    if re.match(r"[A-Za-z_]", tok):
        return "ident"
    if re.match(r"[0-9'\"`]", tok):
        return "literal"
    return "operator"


def mutate(text, idents, rng):
    """One mutant of text: (text, description)."""
    toks = tokens(text)
    m = rng.choice(toks)
    old = m.group()
    kind = rng.choices(["replace", "remove", "duplicate"], [6, 2, 1])[0]
    if kind == "replace":
        # most of the time a token of the same sort: the mutant then more
        # often parses and reaches the checker
        pools = {"ident": idents + BUILTINS + TYPES, "type": TYPES + idents, "keyword": KEYWORDS,
                 "literal": LITERALS, "operator": OPERATORS}
        pool = pools[category(old)] if rng.random() < 0.7 else pools[rng.choice(list(pools))]
        new = rng.choice(pool)
        if new == old:
            new = rng.choice(pools[rng.choice(list(pools))])
    elif kind == "remove":
        new = ""
    else:
        new = old + " " + old
    line = text.count("\n", 0, m.start()) + 1
    return text[:m.start()] + new + text[m.end():], "line %d: %s %r%s" % (
        line, kind, old, " by %r" % new if kind == "replace" else ""), (m.start(), m.end(), new)


def sources():
    files = sorted(glob.glob(os.path.join(HERE, "checked", "*.go")) +
                   glob.glob(os.path.join(ROOT, "tests", "go_run", "*", "*.go")) +
                   glob.glob(os.path.join(ROOT, "examples", "*.go")))
    return [(os.path.relpath(f, ROOT), open(f, encoding="utf-8").read()) for f in files]


# ---- the judges ----

def importcfg(work):
    env = dict(os.environ, GOARCH="386")
    p = subprocess.run(["go", "list", "-export", "-f", "{{.ImportPath}}={{.Export}}", "fmt"],
                       capture_output=True, text=True, env=env, check=True)
    path = os.path.join(work, "importcfg")
    with open(path, "w") as f:
        for line in p.stdout.split():
            f.write("packagefile " + line + "\n")
    return path


FIRST_ERR = re.compile(r"^.*?\.go:(\d+):(\d+): (.*)$")


def go_judge(path, cfg, all_errors=False):
    """None when go build accepts the file, else (line, column, message) of
    its first error; with all_errors, the list of every error (-e)."""
    text = open(path, encoding="utf-8", errors="surrogateescape").read()
    env = dict(os.environ, GOARCH="386")
    # never -o /dev/null: the compiler removes its output file after an error
    cmd = ["go", "tool", "compile", "-o", path[:-3] + ".o", "-p", "main", "-complete", "-nolocalimports",
           "-importcfg", cfg] + (["-e"] if all_errors else []) + [path]
    p = subprocess.run(cmd, capture_output=True, timeout=60, env=env, cwd=os.path.dirname(path))
    errs = []
    for line in (p.stdout + p.stderr).decode(errors="replace").splitlines():
        m = FIRST_ERR.match(line)
        if m:
            errs.append((int(m.group(1)), int(m.group(2)), m.group(3)))
    if all_errors:
        return errs
    pkg = re.search(r"^package\s+(\S+)", text, re.M)
    if pkg and pkg.group(1) != "main" and re.fullmatch(r"[A-Za-z_][A-Za-z_0-9]*", pkg.group(1)):
        # go run refuses it before compiling; its line for the comparison
        return (text.count("\n", 0, pkg.start()) + 1, 1, "package command-line-arguments is not a main package")
    if p.returncode != 0:
        return errs[0] if errs else (0, 0, "?")
    if not re.search(r"^func\s+main\s*\(", text, re.M):
        return (0, 0, "function main is undeclared in the main package")
    return None


def go_build_judge(path):
    """The reference the fast judge stands for: a real go build."""
    env = dict(os.environ, GOARCH="386")
    d, name = os.path.split(path)
    with tempfile.TemporaryDirectory() as out:
        text = open(path, encoding="utf-8", errors="surrogateescape").read()
        p = subprocess.run(["go", "build", "-o", os.path.join(out, "x"), name], cwd=d, capture_output=True,
                           timeout=120, env=env)
        ok = p.returncode == 0
        if not ok and not re.search(rb"\.go:\d+:\d+: |not a main package|function main is undeclared", p.stderr):
            raise RuntimeError("go build: " + p.stderr.decode(errors="replace"))
        pkg = re.search(r"^package\s+(\S+)", text, re.M)
        if ok and pkg and pkg.group(1) != "main":
            ok = False  # built as a library: go run refuses it
    return ok


def kivc_judge(kivc, path):
    """("accept", None) | ("reject", (line, col, msg)) | ("notyet", (...)) |
    ("fail", description)."""
    try:
        k = goref.kivc_first_error(kivc, path, "--type-only")
    except RuntimeError as e:
        return ("fail", str(e))
    except subprocess.TimeoutExpired:
        return ("fail", "time-out")
    if k is None:
        return ("accept", None)
    return ("notyet" if NOT_YET in k[2] else "reject", k)


def shape(msg):
    """A message with its particulars taken out, to group differences."""
    if msg is None:
        return ""
    s = re.sub(r'"(?:\\.|[^"\\])*"|`[^`]*`|\'(?:\\.|[^\'\\])*\'', "S", msg)
    s = re.sub(r"\b\d[\w.]*", "N", s)
    s = re.sub(r"\(([^()]*)\)", "(...)", s)
    s = re.sub(r"\b(?!(?:" + "|".join(["declared", "but", "not", "used", "undefined", "cannot", "use", "as",
                                       "value", "in", "type", "of", "invalid", "operation", "mismatched", "types",
                                       "missing", "return", "too", "many", "few", "arguments", "values",
                                       "assignment", "mismatch", "variables", "variable", "is", "a", "an",
                                       "the", "to", "constant", "overflows", "truncated", "non", "boolean",
                                       "condition", "if", "for", "statement", "expression", "label",
                                       "defined", "and", "redeclared", "this", "block", "no", "new", "on",
                                       "left", "side", "of", "unexpected", "expected", "syntax", "error",
                                       "imported", "method", "field", "has", "or", "call", "shift", "count",
                                       "untyped", "nil", "operator", "not", "defined", "must", "be", "func",
                                       "break", "continue", "fallthrough", "outside", "loop", "switch",
                                       "select", "duplicate", "case", "init", "main", "package", "function",
                                       "undeclared", "convert", "string", "int", "bool", "rune", "byte"]) +
               r")\b)[A-Za-z_][\w.]*", "X", s)
    return s[:100]


# ---- one mutant ----

class Judge:
    def __init__(self, kivc, cfg, work):
        self.kivc, self.cfg, self.work = kivc, cfg, work

    def both(self, text, tag):
        d = os.path.join(self.work, tag)
        os.makedirs(d, exist_ok=True)
        path = os.path.join(d, "m.go")
        with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write(text)
        return go_judge(path, self.cfg), kivc_judge(self.kivc, path), path

    def classify(self, g, k):
        kk, kv = k
        if kk == "fail":
            return "kivc failure"
        if g is not None and g[2].startswith("internal compiler error"):
            return "go internal error"  # a defect of Go 1.19's compiler, no rule of the language
        if g is None:
            return {"accept": "both accept", "notyet": "kivc-only: not supported yet",
                    "reject": "kivc-only: real"}[kk]
        if kk == "accept":
            return "go-only"
        if kk == "notyet":
            return "both reject (kivc: not supported yet)"
        return "both reject"


def key_of(cls, g, k):
    """What a reduction keeps: the class and the messages' shapes."""
    return (cls, shape(g[2]) if g else "", shape(k[1][2]) if k[0] in ("reject", "notyet") else "")


def reduce(judge, text, cls, g, k, tag, budget=300):
    """Removes lines, then tokens, while the class and the messages' shapes
    stay: a smaller program that shows the same difference."""
    want = key_of(cls, g, k)
    tries = [0]

    def same(t):
        if tries[0] >= budget:
            return False
        tries[0] += 1
        g2, k2, _ = judge.both(t, tag)
        return key_of(judge.classify(g2, k2), g2, k2) == want

    lines = text.split("\n")
    changed = True
    while changed and tries[0] < budget:
        changed = False
        i = 0
        while i < len(lines):
            # a whole block first (a line ending in "{" up to its "}"), then the line
            j = i + 1
            if lines[i].rstrip().endswith("{"):
                indent = len(lines[i]) - len(lines[i].lstrip())
                j = i + 1
                while j < len(lines) and not (lines[j].strip().startswith("}") and
                                               len(lines[j]) - len(lines[j].lstrip()) == indent):
                    j += 1
                j += 1
            for end in ([j, i + 1] if j > i + 1 else [i + 1]):
                cand = lines[:i] + lines[end:]
                if same("\n".join(cand)):
                    lines = cand
                    changed = True
                    break
            else:
                i += 1
    text = "\n".join(lines)
    changed = True
    while changed and tries[0] < budget:
        changed = False
        for m in reversed(tokens(text)):
            cand = text[:m.start()] + text[m.end():]
            if same(cand):
                text = cand
                changed = True
                break
    return re.sub(r"\n{3,}", "\n\n", text)


# ---- the frozen sample (ctest): mutants of checked/ with Go's verdicts ----

FROZEN_HEADER = """# Mutants of tests/go/checked/*.go with Go's verdict, made by
#   check_mutate.py KIVC --freeze N
# (Go 1.19, GOARCH=386) and read by `check_mutate.py KIVC --frozen`, which
# needs no Go: kivc --go --type-only must accept each mutant Go accepts (or
# refuse it as not supported yet) and refuse each one Go refuses.
# program<TAB>start<TAB>end<TAB>new text (JSON)<TAB>sha1 of the program<TAB>accept | line:col: message
"""


def freeze(a, judge):
    rng = random.Random(a.seed)
    progs = [(n, t) for n, t in sources() if n.startswith("tests/go/checked/")]
    lines, seen = [], set()
    while len(lines) < a.freeze:
        name, text = rng.choice(progs)
        mtext, _, (start, end, new) = mutate(text, identifiers(text), rng)
        if mtext in seen or mtext == text:
            continue
        seen.add(mtext)
        g, _, path = judge.both(mtext, "freeze")
        if g is not None and g[2].startswith("internal compiler error"):
            continue
        lines.append("%s\t%d\t%d\t%s\t%s\t%s\n" % (
            name, start, end, json.dumps(new), hashlib.sha1(text.encode()).hexdigest()[:12],
            "accept" if g is None else "%d:%d: %s" % g))
    with open(os.path.join(HERE, "mutants.txt"), "w", encoding="utf-8") as f:
        f.write(FROZEN_HEADER)
        f.writelines(lines)
    print("wrote %d mutants to tests/go/mutants.txt" % len(lines))


def frozen(a):
    kivc = os.path.abspath(a.kivc)
    texts = dict(sources())
    passed = failed = notyet = 0
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "m.go")
        for line in open(os.path.join(HERE, "mutants.txt"), encoding="utf-8"):
            if line.startswith("#"):
                continue
            name, start, end, new, sha, want = line.rstrip("\n").split("\t")
            text = texts.get(name)
            if text is None or hashlib.sha1(text.encode()).hexdigest()[:12] != sha:
                sys.exit("%s changed: make tests/go/mutants.txt again (check_mutate.py KIVC --freeze N)" % name)
            start, end = int(start), int(end)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text[:start] + json.loads(new) + text[end:])
            k = kivc_judge(kivc, path)
            where = "%s at %d: %r -> %s" % (name, start, text[start:end], new)
            if k[0] == "fail":
                ok = False
            elif want == "accept":
                ok = k[0] in ("accept", "notyet")
                notyet += k[0] == "notyet"
            else:
                ok = k[0] != "accept"
            if ok:
                passed += 1
            else:
                failed += 1
                print("FAIL %s\n  go:   %s\n  kivc: %s" % (where, want, k[1] if k[1] else "accepts"))
    print("(%d of Go's accepted mutants refused as not supported yet)" % notyet)
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("kivc")
    ap.add_argument("--count", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--show", type=int, default=3, help="examples shown of each group")
    ap.add_argument("--report", help="write every difference there (JSON)")
    ap.add_argument("--check-build", type=int, default=0)
    ap.add_argument("--no-reduce", action="store_true")
    ap.add_argument("--only", metavar="REGEX",
                    help="mutate only the programs whose path (from the root) matches REGEX")
    ap.add_argument("--freeze", type=int, default=0, help="write N mutants of checked/ to mutants.txt")
    ap.add_argument("--frozen", action="store_true", help="judge the mutants of mutants.txt (no Go needed)")
    a = ap.parse_args()
    if a.frozen:
        frozen(a)
    kivc = os.path.abspath(a.kivc)
    rng = random.Random(a.seed)
    with tempfile.TemporaryDirectory() as work:
        cfg = importcfg(work)
        judge = Judge(kivc, cfg, work)
        if a.freeze:
            freeze(a, judge)
            return
        progs = []
        for name, text in sources():
            if a.only and not re.search(a.only, name):
                continue
            g, k, _ = judge.both(text, "src")
            if g is None and k[0] == "accept":
                progs.append((name, text, identifiers(text)))
            else:
                print("not used: %s (go %s; kivc %s)" % (name, g, k), file=sys.stderr)
        seen, jobs = set(), []
        attempts = 0
        while len(jobs) < a.count and attempts < 20 * a.count:
            attempts += 1
            name, text, idents = rng.choice(progs)
            mtext, what, _ = mutate(text, idents, rng)
            h = hashlib.sha1(mtext.encode("utf-8", "surrogateescape")).hexdigest()
            if h in seen or mtext == text:
                continue
            seen.add(h)
            jobs.append((name, what, mtext))

        def run(n):
            name, what, mtext = jobs[n]
            g, k, path = judge.both(mtext, "w%d" % n)
            cls = judge.classify(g, k)
            line_info = None
            if cls == "both reject" and g[0] > 0 and g[0] != k[1][0]:  # a link error has no place
                all_errs = go_judge(path, cfg, all_errors=True)
                line_info = "order" if any(e[0] == k[1][0] for e in all_errs) else "elsewhere"
            built = None
            if n < a.check_build:
                built = go_build_judge(path)
            shutil.rmtree(os.path.dirname(path))
            return dict(n=n, source=name, what=what, text=mtext, go=g, kivc=k, cls=cls, line=line_info,
                        built=built)

        with concurrent.futures.ThreadPoolExecutor(a.jobs) as ex:
            results = list(ex.map(run, range(len(jobs))))

        counts = collections.Counter(r["cls"] for r in results)
        both = [r for r in results if r["cls"] == "both reject"]
        line_diff = [r for r in both if r["line"]]
        msg_same = sum(1 for r in both if (r["go"][0], r["go"][2]) == (r["kivc"][1][0], r["kivc"][1][2]))
        total = len(results)
        print("mutants (distinct): %d, from %d programs" % (total, len(progs)))
        order = ["both accept", "both reject", "both reject (kivc: not supported yet)", "go-only",
                 "kivc-only: not supported yet", "kivc-only: real", "kivc failure", "go internal error"]
        for c in order:
            print("  %-40s %6d  %5.1f%%" % (c, counts[c], 100.0 * counts[c] / max(1, total)))
        print("both reject with a real error: first error on another line: %d of %d (%.1f%%): "
              "%d where kivc's line holds a Go error too (order), %d elsewhere" %
              (len(line_diff), len(both), 100.0 * len(line_diff) / max(1, len(both)),
               sum(1 for r in line_diff if r["line"] == "order"),
               sum(1 for r in line_diff if r["line"] == "elsewhere")))
        print("  same line and message as Go's first error: %d of %d (%.1f%%)" %
              (msg_same, len(both), 100.0 * msg_same / max(1, len(both))))
        if a.check_build:
            checked = [r for r in results if r["built"] is not None]
            bad = [r for r in checked if r["built"] != (r["go"] is None)]
            print("fast judge against go build: %d of %d differ" % (len(bad), len(checked)))
            for r in bad[:a.show]:
                print("  JUDGE %s %s: fast %s, go build %s" % (r["source"], r["what"], r["go"], r["built"]))

        # the differences, grouped
        groups = collections.OrderedDict()
        for c in ["go-only", "kivc-only: real", "kivc failure", "go internal error", "line"]:
            for r in results:
                if c == "line":
                    if r["line"] != "elsewhere":
                        continue
                elif r["cls"] != c:
                    continue
                key = key_of(r["cls"] if c != "line" else "line", r["go"], r["kivc"])
                groups.setdefault(key, []).append(r)
        # one reduction for each group, in parallel
        todo = [(n, rs[0]) for n, (key, rs) in enumerate(groups.items()) if key[0] != "line"]
        if not a.no_reduce:
            def shrink(item):
                n, r = item
                r["reduced"] = reduce(judge, r["text"], r["cls"], r["go"], r["kivc"], "reduce%d" % n)
            with concurrent.futures.ThreadPoolExecutor(a.jobs) as ex:
                list(ex.map(shrink, todo))
        for key, rs in groups.items():
            r = rs[0]
            print("\n== %s [%d]  go: %s | kivc: %s" % (key[0], len(rs), key[1] or "accepts", key[2] or
                                                      ("accepts" if r["kivc"][0] == "accept" else r["kivc"][1])))
            for x in rs[:a.show]:
                gk = x["kivc"][1] if x["kivc"][0] != "accept" else None
                print("  %s %s\n    go:   %s\n    kivc: %s" % (x["source"], x["what"], x["go"], gk))
            if "reduced" in r:
                print("  reduced:\n    " + r["reduced"].strip().replace("\n", "\n    "))
        if a.report:
            with open(a.report, "w") as f:
                json.dump([r for r in results if r["cls"] not in ("both accept",)], f, indent=1)
    sys.exit(1 if counts["kivc failure"] else 0)


if __name__ == "__main__":
    main()
