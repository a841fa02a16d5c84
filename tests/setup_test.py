#!/usr/bin/env python3
"""The install step, scripts/setup, run in a fake system: PATH is one
directory holding a dummy for each tool that is "installed" and stubs of
apt-get, sudo and id that record their calls (apt-get "installs" a package by
adding its tool's dummy); KIVC_SETUP_ROOT points at a directory holding (or
not) GoogleTest's header and clang's fuzzer runtime. Nothing of the real
system is installed or changed.

Usage: setup_test.py path/to/scripts/setup"""
import os
import shutil
import subprocess
import sys
import tempfile

TOOLS = ["c++", "g++", "cmake", "ninja", "python3", "spim", "go", "qemu-i386", "clang++"]
FILES = {
    "gtest": "usr/include/gtest/gtest.h",
    "fuzzer-rt": "usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a",
}
# What each package brings: tools (in PATH) and files (under the root).
PROVIDES = {
    "g++": ["c++", "g++"], "cmake": ["cmake"], "ninja-build": ["ninja"],
    "python3": ["python3"], "spim": ["spim"], "golang-go": ["go"], "qemu-user": ["qemu-i386"],
    "clang": ["clang++"], "libgtest-dev": ["file:gtest"],
    "libclang-rt-14-dev": ["file:fuzzer-rt"],
}

STUB_APT = r'''#!%(py)s
import os, sys
with open(os.environ["FAKE_LOG"], "a") as f:
    f.write("apt-get " + " ".join(sys.argv[1:]) + "\n")
if os.environ.get("FAKE_APT") == "fail":
    sys.exit(100)
if sys.argv[1] == "install" and os.environ.get("FAKE_APT") != "noop":
    assert os.environ.get("DEBIAN_FRONTEND") == "noninteractive", "DEBIAN_FRONTEND not set"
    provides = %(provides)r
    files = %(files)r
    for pkg in sys.argv[2:]:
        for item in provides.get(pkg, []):
            if item.startswith("file:"):
                path = os.path.join(os.environ["FAKE_ROOT"], files[item[5:]])
            else:
                path = os.path.join(os.environ["FAKE_BIN"], item)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            open(path, "w").close()
            os.chmod(path, 0o755)
'''

STUB_SUDO = r'''#!%(py)s
import os, sys
with open(os.environ["FAKE_LOG"], "a") as f:
    f.write("sudo " + " ".join(sys.argv[1:]) + "\n")
args = sys.argv[1:]
if args[:1] != ["-n"] or os.environ.get("FAKE_SUDO") != "ok":
    sys.exit(1)
args = args[1:]
os.execvp(args[0], args)
'''

STUB_ID = r'''#!%(py)s
import os
print(os.environ["FAKE_UID"])
'''


def write(path, text, mode=0o755):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, mode)


def run_setup(script, work, case):
    """Runs the script in a fresh fake system; returns (exit code, stderr,
    stdout, the calls logged by the stubs)."""
    root = os.path.join(work, "root")
    bin_dir = os.path.join(work, "bin")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(bin_dir)
    os.makedirs(root)
    hidden = set(case.get("hide", []))
    for tool in TOOLS:
        if tool not in hidden:
            write(os.path.join(bin_dir, tool), "")
    for key, rel in FILES.items():
        if key not in hidden:
            write(os.path.join(root, rel), "", 0o644)
    stubs = {"py": sys.executable, "provides": PROVIDES, "files": FILES}
    if case.get("apt", "ok") != "absent":
        write(os.path.join(bin_dir, "apt-get"), STUB_APT % stubs)
    if case.get("sudo", "absent") != "absent":
        write(os.path.join(bin_dir, "sudo"), STUB_SUDO % stubs)
    write(os.path.join(bin_dir, "id"), STUB_ID % stubs)
    for real in ("env", "true"):
        os.symlink(shutil.which(real), os.path.join(bin_dir, real))
    log = os.path.join(work, "log")
    open(log, "w").close()
    env = {
        "PATH": bin_dir, "HOME": work, "KIVC_SETUP_ROOT": root,
        "FAKE_BIN": bin_dir, "FAKE_ROOT": root, "FAKE_LOG": log,
        "FAKE_UID": str(case.get("uid", 0)), "FAKE_APT": case.get("apt", "ok"),
        "FAKE_SUDO": case.get("sudo", "absent"),
    }
    env.update(case.get("env", {}))
    p = subprocess.run([shutil.which("bash"), script] + case.get("args", []), env=env,
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    with open(log) as f:
        calls = f.read().splitlines()
    return p.returncode, p.stderr.decode(), p.stdout.decode(), calls


def installs(*pkgs):
    """The calls of apt-get that install pkgs."""
    return ["apt-get update -q", "apt-get install -y -q " + " ".join(pkgs)]


def sudo_installs(*pkgs):
    """The same through sudo -n: each call of sudo, then of apt-get."""
    update, install = installs(*pkgs)
    return ["sudo -n true", "sudo -n " + update, update,
            "sudo -n env DEBIAN_FRONTEND=noninteractive " + install, install]


def command_for(*pkgs, sudo="sudo "):
    return "  %sapt-get update && %sapt-get install -y %s\n" % (sudo, sudo, " ".join(pkgs))


class Exact(str):
    """Standard error must be exactly this text."""


# Each case: the fake system, then what must happen. "calls" is the exact list
# of stub calls; "stderr" is text that must appear in standard error (None:
# standard error must be empty; Exact: all of it). Standard output is always
# empty.
CASES = [
    ("nothing missing", {}, 0, [], None),
    ("nothing missing, not root, no sudo", {"uid": 1000}, 0, [], None),
    ("nothing missing for fuzz", {"args": ["fuzz"]}, 0, [], None),
    ("go is not needed to run", {"args": ["run"], "hide": ["go"]}, 0, [], None),
    ("clang is not needed to test", {"hide": ["clang++", "fuzzer-rt"]}, 0, [], None),
    ("no spim", {"hide": ["spim"]}, 0, installs("spim"), "missing spim\nsetup: installing spim\n"),
    ("no spim, for run", {"args": ["run"], "hide": ["spim"]}, 0, installs("spim"), "missing spim"),
    ("no go", {"hide": ["go"]}, 0, installs("golang-go"), "missing go\nsetup: installing golang-go\n"),
    ("no qemu", {"hide": ["qemu-i386"]}, 0, installs("qemu-user"),
     "missing qemu-i386\nsetup: installing qemu-user\n"),
    ("qemu is not needed to run", {"args": ["run"], "hide": ["qemu-i386"]}, 0, [], None),
    ("no go and no qemu", {"hide": ["go", "qemu-i386"]}, 0, installs("golang-go", "qemu-user"),
     "missing go, qemu-i386"),
    ("no cmake", {"hide": ["cmake"]}, 0, installs("cmake"), "missing cmake"),
    ("no ninja", {"hide": ["ninja"]}, 0, installs("ninja-build"), "missing ninja\nsetup: installing ninja-build\n"),
    ("no python3", {"hide": ["python3"]}, 0, installs("python3"), "missing python3"),
    ("no C++ compiler", {"hide": ["c++", "g++", "clang++"]}, 0, installs("g++"),
     "missing a C++ compiler\nsetup: installing g++\n"),
    ("clang++ alone is a C++ compiler", {"hide": ["c++", "g++"]}, 0, [], None),
    ("CXX names a compiler there", {"env": {"CXX": "clang++ -stdlib=libc++"}, "hide": ["c++", "g++"]},
     0, [], None),
    ("CXX names a compiler not there", {"env": {"CXX": "g++-14"}}, 2, installs("g++"),
     "missing a C++ compiler (CXX=g++-14)\nsetup: installing g++\n"),
    ("no GoogleTest", {"hide": ["gtest"]}, 0, installs("libgtest-dev"), "missing GoogleTest"),
    ("no clang for fuzz", {"args": ["fuzz"], "hide": ["clang++", "fuzzer-rt"]}, 0,
     installs("clang", "libclang-rt-14-dev"), "installing clang libclang-rt-14-dev"),
    ("several missing", {"hide": ["spim", "go", "cmake"]}, 0, installs("cmake", "spim", "golang-go"),
     "missing cmake, spim, go"),
    ("not root, sudo without password", {"uid": 1000, "sudo": "ok", "hide": ["spim"]}, 0,
     sudo_installs("spim"), "installing spim"),
    ("not root, no sudo", {"uid": 1000, "hide": ["spim", "go"]}, 2, [],
     Exact("setup: missing spim, go\nsetup: not root, and there is no sudo; run as root:\n" +
           command_for("spim", "golang-go", sudo=""))),
    ("not root, sudo asks a password", {"uid": 1000, "sudo": "password", "hide": ["spim"]}, 2,
     ["sudo -n true"],
     Exact("setup: missing spim\nsetup: not root, and sudo needs a password; run:\n" + command_for("spim"))),
    ("apt-get fails", {"hide": ["spim"], "apt": "fail"}, 2, ["apt-get update -q"],
     "apt-get failed; run:\n" + command_for("spim", sudo="")),
    ("apt-get installs nothing", {"hide": ["go"], "apt": "noop"}, 2, installs("golang-go"),
     "still missing after apt-get install: go"),
    ("no apt-get", {"hide": ["spim"], "apt": "absent"}, 2, [],
     "apt-get is not available; install these with your package manager: spim"),
    ("bad argument", {"args": ["tests"]}, 2, [], "usage: scripts/setup"),
]


def main():
    script = os.path.abspath(sys.argv[1])
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, case, want_rc, want_calls, want_err in CASES:
            rc, err, out, calls = run_setup(script, os.path.join(tmp, "sys"), case)
            problems = []
            if rc != want_rc:
                problems.append("exit %d, expected %d" % (rc, want_rc))
            if calls != want_calls:
                problems.append("calls %r, expected %r" % (calls, want_calls))
            if out:
                problems.append("standard output %r, expected nothing" % out)
            if want_err is None and err:
                problems.append("standard error %r, expected nothing" % err)
            if isinstance(want_err, Exact) and err != want_err:
                problems.append("standard error %r, expected %r" % (err, str(want_err)))
            elif want_err is not None and want_err not in err:
                problems.append("standard error %r lacks %r" % (err, want_err))
            if problems:
                failed += 1
                print("FAIL %s:\n  %s" % (name, "\n  ".join(problems)))
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
