"""The cases of cases.txt, read by gen_expected.py (Go's side) and by
fmt_runtime_test.py (the run-time routines' side).

A case is one line: an optional word `sprint` (the text is taken with
_rt.out_string rather than written out), a format as a Go string literal,
then its operands: Go string literals, true or false, or integers (decimal
or 0x hex, optionally negative; int of 32 bits, or uint32 with a `u` after
it). Blank lines and lines starting with # are skipped."""
import re

TOKEN = re.compile(r'\s*("(?:[^"\\]|\\.)*"|\S+)')
SIMPLE_ESCAPES = {"a": 7, "b": 8, "f": 12, "n": 10, "r": 13, "t": 9, "v": 11, "\\": 92, '"': 34, "'": 39}


class Case:
    def __init__(self, line, sprint, fmt_literal, operands):
        self.line = line
        self.sprint = sprint
        self.fmt_literal = fmt_literal  # as written, for Go
        self.fmt = go_string(fmt_literal)  # its bytes
        self.operands = operands  # (kind, Go expression, value): "int", "uint", "string", "bool"


def go_string(literal):
    """The bytes of a Go interpreted string literal."""
    body = literal[1:-1]
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode()
            i += 1
            continue
        e = body[i + 1]
        if e in SIMPLE_ESCAPES:
            out.append(SIMPLE_ESCAPES[e])
            i += 2
        elif e == "x":
            out.append(int(body[i + 2:i + 4], 16))
            i += 4
        elif e in "uU":
            n = 4 if e == "u" else 8
            out += chr(int(body[i + 2:i + 2 + n], 16)).encode()
            i += 2 + n
        elif e in "01234567":
            out.append(int(body[i + 1:i + 4], 8))
            i += 4
        else:
            raise ValueError("bad escape in " + literal)
    return bytes(out)


def operand(token):
    if token.startswith('"'):
        return ("string", token, go_string(token))
    if token in ("true", "false"):
        return ("bool", token, token == "true")
    if token.endswith("u"):
        v = int(token[:-1], 0)
        assert 0 <= v < 1 << 32, token
        return ("uint", "uint32(%s)" % token[:-1], v)
    v = int(token, 0)
    assert -(1 << 31) <= v < 1 << 31, token
    return ("int", "int(%s)" % token, v)


def read_cases(path):
    cases = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            tokens = TOKEN.findall(line)
            sprint = tokens[0] == "sprint"
            if sprint:
                tokens = tokens[1:]
            cases.append(Case(line, sprint, tokens[0], [operand(t) for t in tokens[1:]]))
    return cases


FLAGS = {ord("-"): 1 << 8, ord("+"): 1 << 9, ord("#"): 1 << 10, ord(" "): 1 << 11, ord("0"): 1 << 12}
UNSIGNED = 1 << 13


def pieces(fmt):
    """The format's pieces: ("text", bytes) and ("verb", verb byte, flags,
    width or 0, precision or None), as Go's Printf reads them (no * and no
    argument indexes)."""
    out = []
    text = bytearray()
    i = 0
    while i < len(fmt):
        if fmt[i] != ord("%"):
            text.append(fmt[i])
            i += 1
            continue
        i += 1
        if fmt[i] == ord("%"):
            text.append(ord("%"))
            i += 1
            continue
        if text:
            out.append(("text", bytes(text)))
            text = bytearray()
        flags = 0
        while fmt[i] in FLAGS:
            flags |= FLAGS[fmt[i]]
            i += 1
        width = 0
        while chr(fmt[i]).isdigit():
            width = width * 10 + fmt[i] - 48
            i += 1
        precision = None
        if fmt[i] == ord("."):
            i += 1
            precision = 0
            while chr(fmt[i]).isdigit():
                precision = precision * 10 + fmt[i] - 48
                i += 1
        out.append(("verb", fmt[i], flags, width, precision))
        i += 1
    if text:
        out.append(("text", bytes(text)))
    return out
