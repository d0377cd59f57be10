#!/usr/bin/env python3
"""The style checks over the game's own sources, each file checked again only
when something it depends on changed since it last passed.

  style.py tidy CLANG_TIDY MAJOR SOURCE BUILD [AT_LEAST]
      clang-tidy (.clang-tidy: the naming rule and the fault checks) over the
      game's own .cpp files in BUILD/compile_commands.json, as many at a time
      as there are processors; fails on any finding, naming it, and when
      fewer than AT_LEAST files (50) are found.
  style.py format CLANG_FORMAT MAJOR SOURCE [AT_LEAST]
      clang-format (.clang-format) over every C++ file git tracks; fails on a
      file that drifts, naming the files and lines, and when fewer than
      AT_LEAST files (50) are found.

A missing tool, another major version than MAJOR or a missing input fails,
saying so.

What passed is remembered as an empty file named by the pass's key, in
$KORVALIS_STYLE_CACHE, else $XDG_CACHE_HOME/korvalis/style, else
~/.cache/korvalis/style (outside the tree: a fresh clone of the same sources
finds its passes there, paths below SOURCE and BUILD count relative). A
file's key is the tool's version and binary, the configuration files that
apply to it, and its content; for clang-tidy also its compile command and
the content of every file it includes, directly or not (from ninja's record
of the last build where the object is newer than all of them, else from the
compiler's -M), so a changed header is checked again through every file
that includes it. Only passes are kept: a file with a finding is checked
again on every run. KORVALIS_STYLE_CACHE=off runs the whole pass, reading
and keeping nothing.
"""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import time

# Our folders only: not the build tree's generated sources (moc, ui_*, resources).
OURS = ("app", "automation", "bench", "platform", "rules", "screens", "shell", "state", "tests", "tools")
# A pass not met for this long is forgotten.
KEEP_DAYS = 60


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def sha(data):
    return hashlib.sha256(data).hexdigest()


class Cache:
    """Passes kept as empty files named by their key."""

    def __init__(self, kind):
        where = os.environ.get("KORVALIS_STYLE_CACHE")
        if where == "off":
            self.folder = None
            return
        if not where:
            base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
            where = os.path.join(base, "korvalis", "style")
        self.folder = pathlib.Path(where) / kind
        try:
            self.folder.mkdir(parents=True, exist_ok=True)
        except OSError as error:
            print(f"style cache {self.folder} unusable ({error}): checking every file", file=sys.stderr)
            self.folder = None

    def passed(self, key):
        if self.folder is None or key is None:
            return False
        stamp = self.folder / key
        try:
            os.utime(stamp)
            return True
        except OSError:
            return False

    def keep(self, key):
        if self.folder is None or key is None:
            return
        stamp = self.folder / key
        part = stamp.with_name(f".{key}.{os.getpid()}")
        try:
            part.touch()
            os.replace(part, stamp)
        except OSError:
            pass

    def forget_old(self):
        if self.folder is None:
            return
        oldest = time.time() - KEEP_DAYS * 86400
        for stamp in self.folder.iterdir():
            try:
                if stamp.stat().st_mtime < oldest:
                    stamp.unlink()
            except OSError:
                pass


class Hasher:
    """Content hashes of files, each file read once; paths below the source
    and build trees are named relative to them."""

    def __init__(self, source, build=None):
        # A root by itself counts too (-I/src, -DSOURCE_DIR="/src").
        self.roots = [(re.compile(re.escape(str(build)) + r'(?=[/"\s]|$)'), "@BUILD@")] if build else []
        self.roots.append((re.compile(re.escape(str(source)) + r'(?=[/"\s]|$)'), "@SOURCE@"))
        self.known = {}

    def relative(self, text):
        for root, name in self.roots:
            text = root.sub(name, text)
        return text

    def file(self, path):
        path = os.path.normpath(path)
        if path not in self.known:
            try:
                self.known[path] = sha(pathlib.Path(path).read_bytes())
            except OSError:
                self.known[path] = None
        return self.known[path]


def tool(path, major, name):
    if not path or not os.path.exists(path):
        fail(f"{name} {major} is missing: run scripts/setup (Debian package {name}-{major})")
    run = subprocess.run([path, "--version"], capture_output=True, text=True)
    if run.returncode != 0 or not re.search(rf"version {major}\.", run.stdout):
        fail(f"{path} is not {name} {major} ({run.stdout.strip()}): install {name}-{major}")
    real = os.path.realpath(path)
    stat = os.stat(real)
    return f"{run.stdout}\n{real} {stat.st_size} {stat.st_mtime_ns}\n"


def configs(folder, name, hasher, seen={}):
    """The content of every file NAME from FOLDER up to the root: the
    configuration the tools read for a file in FOLDER."""
    key = (folder, name)
    if key not in seen:
        parts = []
        here = pathlib.Path(folder)
        for place in [here, *here.parents]:
            found = place / name
            if found.is_file():
                parts.append(hasher.relative(str(found)) + " " + str(hasher.file(str(found))))
        seen[key] = "\n".join(parts)
    return seen[key]


def tidy(clang_tidy, major, source, build, at_least):
    version = tool(clang_tidy, major, "clang-tidy")
    commands_file = build / "compile_commands.json"
    if not commands_file.exists():
        fail(f"{commands_file} is missing: configure with CMAKE_EXPORT_COMPILE_COMMANDS ON")
    ours = re.compile(rf"^{re.escape(str(source))}/({'|'.join(OURS)})/")
    entries = [e for e in json.loads(commands_file.read_text()) if ours.match(e["file"])]
    if len(entries) < at_least:
        fail(f"only {len(entries)} of the game's .cpp files in {commands_file}")
    hasher = Hasher(source, build)
    recorded = ninja_deps(build)
    cache = Cache("clang-tidy")

    def key(entry):
        arguments = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        directory = entry["directory"]
        included = included_files(arguments, directory, recorded)
        if included is None:
            return None
        lines = [version, configs(os.path.dirname(entry["file"]), ".clang-tidy", hasher),
                 hasher.relative(directory), hasher.relative(" ".join(arguments)), hasher.relative(entry["file"])]
        for path in sorted(set(included) | {entry["file"]}):
            digest = hasher.file(path)
            if digest is None:
                return None
            lines.append(f"{hasher.relative(path)} {digest}")
        return sha("\n".join(lines).encode())

    keys = {entry["file"]: key(entry) for entry in entries}
    stale = [f for f in keys if not cache.passed(keys[f])]
    findings = []

    def check(path):
        return path, subprocess.run([clang_tidy, "-p", str(build), "--quiet", path], cwd=source,
                                    capture_output=True, text=True)

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for path, run in pool.map(check, stale):
            if run.returncode == 0:
                cache.keep(keys[path])
                continue
            lines = re.findall(r"[^\n]*(?:warning|error): [^\n]*", run.stdout + "\n" + run.stderr)
            findings.extend(lines or [f"{path}: clang-tidy ended with status {run.returncode}",
                                      run.stdout, run.stderr])
    cache.forget_old()
    if findings:
        unique = list(dict.fromkeys(findings))
        fail("\n".join(unique) +
             "\nclang-tidy found the above in the game's sources (.clang-tidy; docs/development.md: names).")
    print(f"{len(entries)} .cpp files are clean under .clang-tidy "
          f"({len(stale)} checked now, {len(entries) - len(stale)} unchanged since they passed)")


def ninja_deps(build):
    """The files each object of the last build was compiled from, as ninja
    recorded them: {object's absolute path: [absolute paths]}."""
    if not (build / "build.ninja").exists():
        return {}
    try:
        run = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True)
    except OSError:
        return {}
    if run.returncode != 0:
        return {}
    recorded, current = {}, None
    for line in run.stdout.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            target = line.split(": #deps")[0]
            current = recorded.setdefault(os.path.normpath(os.path.join(build, target)), [])
        elif current is not None:
            current.append(os.path.normpath(os.path.join(build, line.strip())))
    return recorded


def included_files(arguments, directory, recorded):
    """Every file the compile command ARGUMENTS reads, or None when that
    cannot be told (then the file is checked)."""
    output = None
    rest = []
    skip = False
    for i, argument in enumerate(arguments):
        if skip:
            skip = False
            continue
        if argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            if argument == "-o" and i + 1 < len(arguments):
                output = os.path.normpath(os.path.join(directory, arguments[i + 1]))
            continue
        if argument in ("-c", "-MD", "-MMD") or argument.startswith("-o"):
            continue
        rest.append(argument)
    if output in recorded and recorded[output]:
        try:
            built = os.stat(output).st_mtime_ns
            if all(os.stat(path).st_mtime_ns <= built for path in recorded[output]):
                return recorded[output]
        except OSError:
            pass
    # Not built since a change: ask the compiler what the file reads now.
    try:
        run = subprocess.run(rest + ["-M"], cwd=directory, capture_output=True, text=True)
    except OSError:
        return None
    if run.returncode != 0:
        return None
    rule = run.stdout.replace("\\\n", " ")
    _, _, files = rule.partition(": ")
    return [os.path.normpath(os.path.join(directory, f)) for f in files.split()]


def format_check(clang_format, major, source, at_least):
    version = tool(clang_format, major, "clang-format")
    if not (source / ".git").exists():
        fail(f"the style check needs git and a git checkout at {source}")
    run = subprocess.run(["git", "ls-files", "--", "*.cpp", "*.h"], cwd=source, capture_output=True, text=True)
    if run.returncode != 0:
        fail(f"git ls-files failed in {source}")
    files = run.stdout.splitlines()
    if len(files) < at_least:
        fail(f"only {len(files)} C++ files found under {source}")
    hasher = Hasher(source)
    cache = Cache("clang-format")
    keys = {}
    for name in files:
        path = source / name
        digest = hasher.file(str(path))
        config = configs(str(path.parent), ".clang-format", hasher)
        keys[name] = None if digest is None else sha(f"{version}\n{config}\n{name}\n{digest}".encode())
    stale = [name for name in files if not cache.passed(keys[name])]
    drift = ""
    if stale:
        run = subprocess.run([clang_format, "--style=file", "--dry-run", "-Werror", *stale], cwd=source,
                             capture_output=True, text=True)
        drift = run.stderr
        drifting = set(re.findall(r"^([^\s:]+):\d+:\d+: ", drift, re.MULTILINE))
        if run.returncode != 0 and not drifting:
            fail(f"clang-format ended with status {run.returncode}:\n{run.stdout}{run.stderr}")
        for name in stale:
            if name not in drifting:
                cache.keep(keys[name])
    cache.forget_old()
    if drift:
        fail(f"{drift}\nThese files drift from .clang-format: run clang-format -i on them.")
    print(f"{len(files)} C++ files follow .clang-format "
          f"({len(stale)} checked now, {len(files) - len(stale)} unchanged since they passed)")


def main():
    if len(sys.argv) in (6, 7) and sys.argv[1] == "tidy":
        tidy(sys.argv[2], sys.argv[3], pathlib.Path(sys.argv[4]).resolve(), pathlib.Path(sys.argv[5]).resolve(),
             int(sys.argv[6]) if len(sys.argv) == 7 else 50)
    elif len(sys.argv) in (5, 6) and sys.argv[1] == "format":
        format_check(sys.argv[2], sys.argv[3], pathlib.Path(sys.argv[4]).resolve(),
                     int(sys.argv[5]) if len(sys.argv) == 6 else 50)
    else:
        fail(__doc__)


if __name__ == "__main__":
    main()
