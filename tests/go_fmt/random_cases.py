#!/usr/bin/env python3
"""Random cases for fmt's run-time routines: formats of one to three verbs
with random flags, widths and precisions over operands chosen near the
edges (runes of each UTF-8 length, surrogates, the extremes, unprintable
and invalid bytes), written as a cases.txt. Not part of the suite: a
campaign against Go, for example

  mkdir -p build/rand && tests/go_fmt/random_cases.py 1 3000 > build/rand/cases.txt
  tests/go_fmt/gen_expected.py build/rand
  tests/go_fmt/fmt_runtime_test.py build/tests/go_runtime_text build/rand

Usage: random_cases.py SEED COUNT"""
import random
import re
import sys

INTS = [0, 1, -1, 7, 8, 9, 10, 15, 16, 255, 256, -255, 65, 39, 34, 92, 0x7f, 0x80, 0xa0, 0xad, 0xe9, 0xff, 0x100,
        0x2028, 0xfeff, 0xfffd, 0xffff, 0x10000, 0x1f600, 0xe0001, 0x10ffff, 0x110000, 0xd800, 0xdfff, 2147483647,
        -2147483648, 12345, -98765, 0x3000, 0x1d173, 0xf0000, 0x2ffff, 0x1e000, 0x16fe4]
STRINGS = ['""', '"a"', '"hello"', r'"h\u00e9llo"', r'"\u65e5\u672c\u8a9e"', r'"\xff\xfe"', r'"a\x00b"', '"a`b"',
           r'"\t\n\\\""', r'"\U0001f600x"', r'"\ufeff"', r'"\xe6\x97"', r'"\xed\xa0\x80"', r'"\u00ad\u0085"',
           r'"\x7f\x1b"', '"\'"', r'"\xf4\x90\x80\x80"', r'"\U000e0100\u0600"']
# %+v and %#v of strings and unsigned integers are other formats (the lowering's)
OTHER_V = re.compile(r"%[-+# 0]*[#+][-+# 0]*\d*(\.\d+)?v")


def spec(rng, verbs):
    flags = "".join(rng.choice("-+# 0") for _ in range(rng.choice([0, 0, 1, 1, 2, 3])))
    width = rng.choice(["", "", "1", "3", "5", "8", "12", "20"])
    precision = rng.choice(["", "", "", ".0", ".1", ".2", ".3", ".5", ".8", ".17", ".20"])
    return "%" + flags + width + precision + rng.choice(verbs)


def main():
    rng = random.Random(int(sys.argv[1]))
    count = int(sys.argv[2])
    made = 0
    while made < count:
        verbs, ops = [], []
        for _ in range(rng.choice([1, 2, 3])):
            k = rng.random()
            if k < 0.5:
                v = rng.choice(INTS + [rng.randint(-2**31, 2**31 - 1), rng.randint(0, 0x10ffff), rng.randint(0, 0xffff)])
                ops.append("%du" % (v % 2**32) if rng.random() < 0.25 else str(v))
                verbs.append(spec(rng, "vdboxXcqU"))
            elif k < 0.85:
                ops.append(rng.choice(STRINGS))
                verbs.append(spec(rng, "sqxXv"))
            else:
                ops.append(rng.choice(["true", "false"]))
                verbs.append(spec(rng, "tv"))
        fmt = "|".join(verbs)
        if any(OTHER_V.fullmatch(v) and (o.startswith('"') or o.endswith("u")) for v, o in zip(verbs, ops)):
            continue
        print('"%s" %s' % (fmt, " ".join(ops)))
        made += 1


if __name__ == "__main__":
    main()
