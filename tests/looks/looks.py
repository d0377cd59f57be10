#!/usr/bin/env python3
"""The game's looks, picture for picture.

Replays the scripts named in states.tsv, taking a picture of the front screen
(`shot`) or of the last box (`boxshot`) right after the script's line
`mark NAME` for the picture NAME of each row, at one display scale, and
compares every picture with the one kept under reference/<scale>/
(looks_compare states the tolerance). With --update it
keeps the new pictures instead: only for a build whose looks are known good.

  looks.py GAME COMPARE SCALE OUT [--update]
"""
import concurrent.futures
import fcntl
import os
import pathlib
import re
import shutil
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
SCRIPTS = HERE.parent / "scripts"


def states():
    rows = {}
    for number, line in enumerate((HERE / "states.tsv").read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3 or fields[1] not in ("shot", "boxshot") or not re.fullmatch(r"\w+", fields[2]):
            sys.exit(f"states.tsv:{number}: expected SCRIPT<TAB>shot|boxshot<TAB>NAME")
        script, kind, name = fields
        rows.setdefault(script, []).append((kind, name))
    return rows


def marked(script, lines, name):
    """The number of the line `mark NAME` in the script, which holds it once."""
    found = [i for i, line in enumerate(lines, 1) if re.fullmatch(rf"\s*mark\s+{name}\s*(#.*)?", line)]
    if len(found) != 1:
        sys.exit(f"{script} holds `mark {name}` {len(found)} times, not once")
    return found[0]


def main():
    if len(sys.argv) not in (5, 6) or (len(sys.argv) == 6 and sys.argv[5] != "--update"):
        sys.exit(__doc__)
    game, compare = (str(pathlib.Path(p).resolve()) for p in sys.argv[1:3])
    scale, out = sys.argv[3:5]
    update = len(sys.argv) == 6
    out = pathlib.Path(out).resolve()
    shutil.rmtree(out, ignore_errors=True)
    # The version box shows the save folder, so the games play in folders
    # whose names do not depend on where the build is; one run at a time
    # uses them.
    fixed = pathlib.Path("/tmp/korvalis-looks") / scale
    fixed.parent.mkdir(exist_ok=True)
    lock = open(fixed.parent / (scale + ".lock"), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    shutil.rmtree(fixed, ignore_errors=True)
    kept = HERE / "reference" / scale
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_SCALE_FACTOR=scale)

    def play(script, shots):
        """Plays SCRIPT with its pictures taken; what differs, one line a picture."""
        lines = (SCRIPTS / script).read_text(encoding="utf-8").splitlines()
        places = sorted(((marked(script, lines, name), kind, name) for kind, name in shots), reverse=True)
        for after, kind, name in places:
            lines.insert(after, f'{kind} "{out / "pictures" / (name + ".png")}"')
        folder = fixed / pathlib.Path(script).stem
        folder.mkdir(parents=True)
        # Read from standard input, the script finds its fixtures beside it.
        # A script named *.en.kvs plays in English, as among the script tests.
        lang = ["--lang", "en"] if script.endswith(".en.kvs") else []
        run = subprocess.run([game, "--dir", str(folder), *lang, "--script", "-"], cwd=SCRIPTS, env=env,
                             input="\n".join(lines) + "\n", capture_output=True, text=True)
        if run.returncode != 0:
            return [f"{script} ended with status {run.returncode}:\n{run.stdout[-2000:]}{run.stderr[-2000:]}"]
        differ = []
        for _, name in shots:
            picture = out / "pictures" / (name + ".png")
            if update:
                kept.mkdir(parents=True, exist_ok=True)
                subprocess.run([compare, "--keep", str(picture), str(kept / (name + ".png"))], check=True)
                continue
            if not (kept / (name + ".png")).exists():
                differ.append(f"{name}: no picture kept at scale {scale}")
                continue
            check = subprocess.run([compare, str(kept / (name + ".png")), str(picture),
                                    str(out / (name + ".difference.png"))], capture_output=True, text=True)
            if check.returncode != 0:
                differ.append(f"{name} ({script}, at mark {name}): {check.stderr.strip()}")
        return differ

    # The scripts play side by side, each in its own folder.
    (out / "pictures").mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        failures = [line for lines in pool.map(play, *zip(*states().items())) for line in lines]
    shutil.rmtree(fixed, ignore_errors=True)
    if failures:
        print("\n".join(failures))
        print(f"The looks differ from the kept ones; see {out}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
