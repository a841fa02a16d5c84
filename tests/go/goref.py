"""What Go and kivc say about one Go file: the first error as (line,
column, message), or None when the file is accepted.

go_first_error: the Go compiler (`go tool compile`, what go build runs),
column counted from 1, the message as printed.
gofmt_accepts: gofmt -e, Go's syntax alone.
kivc_first_error: `kivc --go --parse-only`, its location line turned into
the same shape (the start column plus one; the "error: " prefix dropped,
as Go prints lexical and other non-syntax errors bare)."""
import os
import re
import subprocess
import tempfile


def go_first_error(path):
    env = dict(os.environ, GOARCH="386")  # int of 32 bits, as in Go mode
    with tempfile.TemporaryDirectory() as out:
        p = subprocess.run(["go", "tool", "compile", "-o", os.path.join(out, "x.o"), "-p", "main", path],
                           capture_output=True, timeout=60, env=env)
    if p.returncode == 0:
        return None
    for line in p.stdout.decode(errors="replace").splitlines() + p.stderr.decode(errors="replace").splitlines():
        m = re.match(r"^.*?:(\d+):(\d+): (.*)$", line)
        if m:
            return (int(m.group(1)), int(m.group(2)), m.group(3))
    return (0, 0, "?")


def go_build_first_error(path):
    """The first error of `go build` (GOARCH=386), which also loads the
    imported packages."""
    env = dict(os.environ, GOARCH="386")
    d, name = os.path.split(os.path.abspath(path))
    with tempfile.TemporaryDirectory() as out:
        p = subprocess.run(["go", "build", "-gcflags=-e", "-o", os.path.join(out, "x"), name], cwd=d,
                           capture_output=True, timeout=120, env=env)
    if p.returncode == 0:
        return None
    for line in p.stderr.decode(errors="replace").splitlines():
        m = re.match(r"^.*?\.go:(\d+):(\d+): (.*)$", line)
        if m:
            return (int(m.group(1)), int(m.group(2)), m.group(3))
    return (0, 0, "?")


def gofmt_accepts(path):
    p = subprocess.run(["gofmt", "-e", path], capture_output=True, timeout=60)
    return p.returncode == 0


def kivc_run(kivc, path, stop="--parse-only"):
    d, name = os.path.split(os.path.abspath(path))
    return subprocess.run([kivc, "--go", stop, name], cwd=d, capture_output=True, timeout=60)


def kivc_first_error(kivc, path, stop="--parse-only"):
    """(line, column, message) or None; raises on an exit code other than 0
    and 1 or a malformed diagnostic."""
    p = kivc_run(kivc, path, stop)
    err = p.stderr.decode(errors="replace")
    if p.returncode == 0 and err == "":
        return None
    m = re.match(r'^File "[^"]*", line (\d+), characters (\d+)-(\d+):\n(.*)\n\n$', err, re.S)
    if p.returncode != 1 or not m:
        raise RuntimeError("kivc: exit %d, stderr %r" % (p.returncode, err))
    msg = m.group(4).split("\n")[0]  # Go's first line of a message of several
    if msg.startswith("error: "):
        msg = msg[len("error: "):]
    return (int(m.group(1)), int(m.group(2)) + 1, msg)
