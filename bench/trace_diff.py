#!/usr/bin/env python3
"""Compares the instructions mipsrun executes with SPIM's own trace:
address by address, with the name of each machine instruction. Prints the
first difference; exits 1 when there is one.

    bench/trace_diff.py build-bench/bench/mipsrun prog.s"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spim_trace  # noqa: E402

# SPIM prints some machine instructions by another name.
ALIASES = {"nop": "sll"}


def main():
    mipsrun, path = sys.argv[1], sys.argv[2]
    # SPIM's exception handler (at 0x80000180) is compared by its count only:
    # mipsrun marks an exception with one line and counts the handler's
    # instructions without running them.
    full = spim_trace.trace(path)
    spim = [(a, t.split()[0]) for a, _, t in full if a < 0x80000000 or a == 0x80000180]
    spim = [(a, "exception" if a == 0x80000180 else t) for a, t in spim]
    p = subprocess.run([mipsrun, "--trace", path], capture_output=True, text=True)
    ours = []
    for line in p.stderr.splitlines():
        parts = line.split()
        if len(parts) == 2 and len(parts[0]) == 8:
            try:
                ours.append((int(parts[0], 16), parts[1]))
            except ValueError:
                pass
    for k, (s, o) in enumerate(zip(spim, ours)):
        if s[0] != o[0] or s[1] != o[1]:
            print("%s: instruction %d differs: SPIM %08x %s, mipsrun %08x %s" % (path, k, s[0], s[1], o[0], o[1]))
            return 1
    counted = None
    for line in p.stderr.splitlines():
        if line.startswith("instructions: "):
            counted = int(line.split()[1])
    if len(spim) != len(ours) or counted != len(full):
        print("%s: SPIM ran %d instructions, mipsrun %s" % (path, len(full), counted))
        return 1
    print("%s: %d instructions, the same" % (path, len(full)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
