#!/usr/bin/env python3
"""Runs a SPIM assembly file under SPIM's interactive `step` command (through
a pseudo-terminal, the only way SPIM prints its trace) and prints one line per
executed machine instruction: its address, encoding and disassembly.

    bench/spim_trace.py prog.s            # the trace, then "instructions: N"
    bench/spim_trace.py --count prog.s    # only the count

Used to establish the instruction counts mipsrun must reproduce; slow (a few
thousand instructions a second), so for small programs only."""
import os
import pty
import re
import select
import sys

START = 0x00400000
TRACE = re.compile(rb"\[0x([0-9a-f]{8})\]\s+0x([0-9a-f]{8})\s+(.*?)\s*(;.*)?$")


def read_until_prompt(fd, timeout=20.0):
    out = b""
    while not out.endswith(b"(spim) "):
        r, _, _ = select.select([fd], [], [], timeout)
        if not r:
            break
        try:
            d = os.read(fd, 1 << 16)
        except OSError:
            break
        if not d:
            break
        out += d
    return out


def steps(path, chunk=2000, limit=None):
    """Yields (address, encoding, disassembly) for each instruction SPIM
    executes, up to `limit` of them."""
    pid, fd = pty.fork()
    if pid == 0:
        os.execvp("spim", ["spim", "-ldata", "200000000"])
    try:
        read_until_prompt(fd)
        os.write(fd, b'load "%s"\n' % os.path.abspath(path).encode())
        read_until_prompt(fd)
        n = 0
        done = False
        while not done and (limit is None or n < limit):
            os.write(fd, b"step %d\n" % chunk)
            out = read_until_prompt(fd).replace(b"\r\n", b"\n")
            if os.environ.get("SPIM_TRACE_RAW"):
                sys.stderr.write(out.decode(errors="replace"))
            for line in out.split(b"\n")[1:]:
                m = TRACE.search(line)
                if m:
                    addr = int(m.group(1), 16)
                    # After the exit syscall, a step starts the program again.
                    if addr == START and n:
                        done = True
                        break
                    n += 1
                    yield addr, int(m.group(2), 16), m.group(3).decode()
    finally:
        os.write(fd, b"quit\n")
        try:
            read_until_prompt(fd, 2.0)
        except OSError:
            pass
        os.close(fd)
        os.waitpid(pid, 0)


def trace(path, chunk=2000, limit=2000000):
    return list(steps(path, chunk, limit))


def main():
    args = sys.argv[1:]
    only_count = "--count" in args
    args = [a for a in args if a != "--count"]
    n = 0
    for addr, enc, text in steps(args[0]):
        n += 1
        if not only_count:
            print("%08x %08x %s" % (addr, enc, text))
    print("instructions: %d" % n)


if __name__ == "__main__":
    main()
