#!/usr/bin/env python3
"""Writes print_edges.txt: %q and %#U of the runes on both sides of each
end of the printable ranges in codegen/ir/go_runtime_isprint.cpp, the
places where _rt.is_print's search can go wrong. The expected output
(print_edges.out) comes from Go like that of any table (gen_expected.py).

Usage: tests/go_fmt/gen_print_edges.py"""
import os
import re

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "..", "codegen", "ir", "go_runtime_isprint.cpp")) as f:
    values = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", f.read())]
runes = set()
for k in range(0, len(values), 2):
    lo, hi = values[k], values[k + 1]
    runes.update(r for r in (lo - 1, lo, hi, hi + 1) if 0 <= r <= 0x10ffff)
runes = sorted(runes)
with open(os.path.join(here, "print_edges.txt"), "w") as f:
    f.write("# made by gen_print_edges.py: the ends of strconv.IsPrint's ranges\n")
    for k in range(0, len(runes), 8):
        group = runes[k:k + 8]
        f.write('"%s" %s\n' % ("|".join(["%q"] * len(group)), " ".join("0x%x" % r for r in group)))
        f.write('"%s" %s\n' % ("|".join(["%#U"] * len(group)), " ".join("0x%x" % r for r in group)))
