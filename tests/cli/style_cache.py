#!/usr/bin/env python3
"""The style checks' memory of passes hides no fault: on a small tree of its
own (one .cpp including a header, built by ninja) a changed header, a header
newly included, a changed compile command and a changed .clang-tidy each
make the file checked again, and a finding is found whether or not the
object was built since; clang-format checks a changed file again. A second
run with nothing changed checks nothing, and KORVALIS_STYLE_CACHE=off checks
everything.

  style_cache.py STYLE_PY CLANG_TIDY CLANG_FORMAT MAJOR FOLDER
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys

STYLE, CLANG_TIDY, CLANG_FORMAT, MAJOR, FOLDER = sys.argv[1:6]
FOLDER = pathlib.Path(FOLDER).resolve()
SOURCE = FOLDER / "tree"
BUILD = SOURCE / "build"
CACHE = FOLDER / "cache"
failures = []

TIDY = """Checks: '-*,readability-identifier-naming'
WarningsAsErrors: '*'
HeaderFilterRegex: '/app/[A-Za-z]+\\.h$'
CheckOptions:
  - { key: readability-identifier-naming.FunctionCase, value: camelBack }
  - { key: readability-identifier-naming.VariableCase, value: camelBack }
"""


def write(name, text):
    path = SOURCE / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def build(flags="-O2"):
    command = f"g++ -std=c++20 {flags} -I{SOURCE} -MD -MF app/main.o.d -o app/main.o -c {SOURCE}/app/main.cpp"
    (BUILD / "build.ninja").write_text(
        f"rule cxx\n  command = {command}\n  depfile = app/main.o.d\n  deps = gcc\n"
        f"build app/main.o: cxx {SOURCE}/app/main.cpp\n")
    (BUILD / "compile_commands.json").write_text(
        json.dumps([{"directory": str(BUILD), "command": command, "file": f"{SOURCE}/app/main.cpp"}]))
    subprocess.run(["ninja", "-C", str(BUILD)], check=True, capture_output=True)


def run(step, kind, passes, checked, cache=None):
    env = dict(os.environ, KORVALIS_STYLE_CACHE=cache or str(CACHE))
    tool = CLANG_TIDY if kind == "tidy" else CLANG_FORMAT
    arguments = [sys.executable, STYLE, kind, tool, MAJOR, str(SOURCE)]
    arguments += [str(BUILD), "1"] if kind == "tidy" else ["1"]
    result = subprocess.run(arguments, env=env, capture_output=True, text=True)
    said = result.stdout + result.stderr
    if (result.returncode == 0) != passes:
        failures.append(f"{step}: expected {'a pass' if passes else 'a finding'}, got status "
                        f"{result.returncode}:\n{said}")
    elif passes and f"({checked} checked now" not in said:
        failures.append(f"{step}: expected {checked} checked now:\n{said}")
    elif not passes and "invalid case style" not in said and "clang-formatted" not in said:
        failures.append(f"{step}: the finding is not named:\n{said}")


shutil.rmtree(FOLDER, ignore_errors=True)
BUILD.mkdir(parents=True)
subprocess.run(["git", "init", "-q", str(SOURCE)], check=True)
write(".clang-tidy", TIDY)
write(".clang-format", "BasedOnStyle: Google\n")
write("app/Helper.h", "#pragma once\ninline int helperValue() { return 1; }\n")
write("app/main.cpp", '#include "app/Helper.h"\n\nint main() { return helperValue(); }\n')
subprocess.run(["git", "add", "-A"], cwd=SOURCE, check=True)
build()

run("first run", "tidy", True, 1)
run("nothing changed", "tidy", True, 0)
write("app/Helper.h", "#pragma once\ninline int helperValue() { return 1; }\ninline int Bad_Name() { return 2; }\n")
run("header changed, not built since", "tidy", False, 0)
build()
run("header changed, built since", "tidy", False, 0)
write("app/Helper.h", "#pragma once\ninline int helperValue() { return 1; }\n")
build()
run("header as it was when it passed", "tidy", True, 0)
write("app/Other.h", "#pragma once\ninline int Bad_Other() { return 3; }\n")
write("app/Helper.h", '#pragma once\n#include "app/Other.h"\ninline int helperValue() { return 1; }\n')
run("a header newly included", "tidy", False, 0)
write("app/Helper.h", "#pragma once\ninline int helperValue() { return 1; }\n")
build()
build("-O2 -DBad_Flag")
run("compile command changed", "tidy", True, 1)
write("app/main.cpp", '#include "app/Helper.h"\n\nint main() {\n    int Bad_Local = helperValue();\n'
      "    return Bad_Local;\n}\n")
build("-O2 -DBad_Flag")
run("source changed", "tidy", False, 0)
write("app/main.cpp", '#include "app/Helper.h"\n\nint main() { return helperValue(); }\n')
build("-O2 -DBad_Flag")
run("source as it was", "tidy", True, 0)
write(".clang-tidy", TIDY.replace("FunctionCase, value: camelBack", "FunctionCase, value: UPPER_CASE"))
run("configuration changed", "tidy", False, 0)
write(".clang-tidy", TIDY)
# A clone elsewhere (its paths in the compile command, -I and all) finds the
# passes of the first.
shutil.copytree(SOURCE, FOLDER / "elsewhere")
SOURCE = FOLDER / "elsewhere"
BUILD = SOURCE / "build"
build("-O2 -DBad_Flag")
run("the same tree in another folder", "tidy", True, 0)
run("every file, without the cache", "tidy", True, 1, cache="off")

run("format, first run", "format", True, 2)
run("format, nothing changed", "format", True, 0)
write("app/Helper.h", "#pragma once\ninline int helperValue()   { return 1; }\n")
run("format, file changed", "format", False, 0)
write("app/Helper.h", "#pragma once\ninline int helperValue() { return 1; }\n")
run("format, file as it was", "format", True, 0)

if failures:
    sys.exit("\n\n".join(failures))
print("the style checks re-check every file whose inputs changed")
