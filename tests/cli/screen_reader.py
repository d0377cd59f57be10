"""Reads the game as a screen reader does, over the accessibility bus.

Runs the game on a display with the bus on, reads the title's choices,
presses つづきから through the accessibility action (as a screen reader's
user would), reads the town, and leaves it by 保存して終了 the same way.
Usage: screen_reader.py GAME FOLDER FIXTURE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

game, folder, fixture = sys.argv[1:4]
shutil.rmtree(folder, ignore_errors=True)
os.makedirs(folder)
# The fixture's hero, in town (progress stage 7 in slot 34).
with open(fixture, "rb") as f:
    lines = f.read().split(b"\r\n")
cells = lines[34].split(b",")
cells[1] = b"7"
lines[34] = b",".join(cells)
with open(os.path.join(folder, "kv_data"), "wb") as f:
    f.write(b"\r\n".join(lines))

home = tempfile.mkdtemp(dir=folder)  # the game's settings stay here
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", HOME=home,
           XDG_CONFIG_HOME=os.path.join(home, "config"))
process = subprocess.Popen([game, "--dir", folder], env=env)
failures = []


def showing(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING) or states.contains(pyatspi.STATE_VISIBLE)


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def window(caption, timeout=20.0):
    """The game's front window with this caption, once the bus shows it."""
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.get_process_id() != process.pid:
                continue
            for j in range(app.childCount):
                w = app.getChildAtIndex(j)
                if w is not None and w.name == caption and showing(w):
                    return w
        time.sleep(0.2)
    return None


def read(w):
    """What a screen reader says of the window: role and name of what shows."""
    said = [(c.getRoleName(), c.name) for c in descendants(w) if showing(c) and c.name]
    for role, name in said:
        print(f"  {role}: {name}")
    return said


def buttons(w):
    return [c for c in descendants(w) if showing(c) and c.getRole() == pyatspi.ROLE_PUSH_BUTTON]


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("press") if "press" in names else 0)


def check(what, seen, wanted):
    if seen != wanted:
        failures.append(f"{what}: wanted {wanted}, heard {seen}")


try:
    title = window("KORVALIS")
    if title is None:
        sys.exit("the title window never showed on the accessibility bus")
    print("window: KORVALIS", title.getRoleName())
    check("the title's role", title.getRole(), pyatspi.ROLE_FRAME)
    read(title)
    choices = buttons(title)
    check("the title's choices", [b.name for b in choices], ["はじめから", "つづきから", "スタッフ", "バージョン情報", "終了"])
    for b in choices:
        if not b.getState().contains(pyatspi.STATE_FOCUSABLE):
            failures.append(f"{b.name} cannot take the focus")

    press(next(b for b in choices if b.name == "つづきから"))
    town = window("エルサーナ城下町")
    if town is None:
        sys.exit("つづきから did not lead to the town")
    print("window: エルサーナ城下町", town.getRoleName())
    said = read(town)
    town_buttons = buttons(town)
    check("the town's buttons", [b.name for b in town_buttons],
          ["宿屋", "道具屋", "寺院", "ステータス", "ブリンダルへ", "保存して終了"])
    labels = [name for role, name in said if role == "label"]
    # The values the panel shows are read as well as their headings.
    for start, end in (("ＧＯＬＤ", "1234"), ("ＨＰ：", "ＨＰ："), ("性別", "女")):
        if not any(l.startswith(start) and l.endswith(end) for l in labels):
            failures.append(f"no label reads {start}…{end} in the town")

    press(next(b for b in town_buttons if b.name == "保存して終了"))
    try:
        code = process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        failures.append("保存して終了 did not end the game")
    else:
        check("the game's exit status", code, 0)
finally:
    if process.poll() is None:
        process.kill()
        process.wait()

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
