#!/usr/bin/env python3
"""Compares the instructions mipsrun executes with SPIM's own trace:
address by address, with the name of each machine instruction. Prints the
first difference; exits 1 when there is one. Streams both traces, so that
programs of millions of instructions can be compared (SPIM steps about
100,000 instructions a second).

    bench/trace_diff.py build-bench/bench/mipsrun prog.s"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spim_trace  # noqa: E402


def spim_side(path, counter):
    """SPIM's trace with its exception handler (at 0x80000180 and on) as one
    "exception" line: mipsrun marks an exception with one line and counts
    the handler's instructions without running them."""
    for a, _, t in spim_trace.steps(path):
        counter[0] += 1
        if a == 0x80000180:
            yield a, "exception"
        elif a < 0x80000000:
            yield a, t.split()[0]


def mipsrun_side(f):
    for line in f:
        parts = line.split()
        if len(parts) == 2 and len(parts[0]) == 8:
            try:
                yield int(parts[0], 16), parts[1]
            except ValueError:
                pass


def main():
    mipsrun, path = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryFile("w+") as err:
        subprocess.run([mipsrun, "--trace", path], stdout=subprocess.DEVNULL, stderr=err)
        err.seek(0)
        counted = None
        for line in err:
            if line.startswith("instructions: "):
                counted = int(line.split()[1])
        err.seek(0)
        total = [0]
        ours = mipsrun_side(err)
        k = 0
        for s in spim_side(path, total):
            o = next(ours, None)
            if o != s:
                print("%s: instruction %d differs: SPIM %08x %s, mipsrun %s" %
                      (path, k, s[0], s[1], "(none)" if o is None else "%08x %s" % o))
                return 1
            k += 1
        o = next(ours, None)
        if o is not None:
            print("%s: mipsrun goes on after SPIM's last instruction: %08x %s" % (path, o[0], o[1]))
            return 1
    if counted != total[0]:
        print("%s: SPIM ran %d instructions, mipsrun counts %s" % (path, total[0], counted))
        return 1
    print("%s: %d instructions, the same" % (path, total[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
