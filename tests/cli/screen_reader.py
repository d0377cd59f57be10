"""Reads the game as a screen reader does, over the accessibility bus.

First the game is played by hand through the bus: the title's choices,
つづきから pressed by the accessibility action (as a screen reader's user
would), the town, and 保存して終了 the same way.

Qt's own texts follow the game's language: the file chooser that brings a
hero in reads in English in the English game and in Japanese in the
Japanese one.

Then a scripted tour shows every screen, the game waiting on each until
this reader has read whatever shows, while it listens to the bus as a
screen reader does: the news of the town, the fortress and the battle (a
notification that shows with the text as its name) must reach it, a night
at the inn, a donation and a purchase, the encounter line, a battle
message and an HP change among them; the map must be read in words, and F2
must tell the whole map seen; the shop's goods and the battle's potions say their price and count.

Last, the game drawn at 1.25 times the desktop's scale tells the bus where
its window and a button lie in the desktop's pixels, as the X server has
them.

On every screen read: each object that takes the focus has a name, each
picture has a name, each push button has a description, which is its hint
where the design gives one that says more than its name, and no text reads
an empty row.
Usage: screen_reader.py GAME FOLDER FIXTURE SOURCE
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

import pyatspi
from gi.repository import Atspi, GLib

game, folder, fixture, source = sys.argv[1:5]
shutil.rmtree(folder, ignore_errors=True)
os.makedirs(folder)
failures = []


def fail(text):
    if text not in failures:
        failures.append(text)


def design_hints():
    """Each screen's hints as its design gives them: {screen: {name: hint}}."""
    hints = {}
    for path in glob.glob(os.path.join(source, "screens", "*", "*.ui")):
        top = ET.parse(path).getroot().find("widget")
        screen = hints.setdefault(top.get("name"), {})
        for w in top.iter("widget"):
            props = {p.get("name"): p.findtext("string") for p in w.findall("property")}
            name = props.get("accessibleName") or props.get("text")
            if name and props.get("toolTip"):
                screen[name] = props["toolTip"]
    return hints


HINTS = design_hints()


def write_save(stage):
    """The fixture's hero at progress stage `stage` (slot 34)."""
    with open(fixture, "rb") as f:
        lines = f.read().split(b"\r\n")
    cells = lines[34].split(b",")
    cells[1] = str(stage).encode()
    lines[34] = b",".join(cells)
    with open(os.path.join(folder, "kv_data"), "wb") as f:
        f.write(b"\r\n".join(lines))


def start(args, **kw):
    home = tempfile.mkdtemp(dir=folder)  # the game's settings stay here
    # LC_ALL=C: the game follows the desktop's language, and this reader reads Japanese.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"), LC_ALL="C.UTF-8", LANGUAGE="")
    return subprocess.Popen([game, "--dir", folder] + args, env=env, **kw)


def showing(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING) or states.contains(pyatspi.STATE_VISIBLE)


def descendants(acc):
    """What shows inside `acc`, as a screen reader walks it."""
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        yield child
        yield from descendants(child)


def game_windows(process):
    desktop = pyatspi.Registry.getDesktop(0)
    # The programs on the bus as the registry has them now: a program that
    # came while the desktop's list was kept could be missing from it.
    desktop.clear_cache()
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.get_process_id() != process.pid:
            continue
        # What shows now, not what the bus kept from before.
        app.set_cache_mask(Atspi.Cache.NONE)
        for j in range(app.childCount):
            w = app.getChildAtIndex(j)
            if w is not None and showing(w):
                yield w


def window(process, caption, timeout=20.0):
    """The game's front window with this caption, once the bus shows it."""
    end = time.time() + timeout
    while time.time() < end:
        for w in game_windows(process):
            if w.name == caption:
                return w
        time.sleep(0.2)
    return None


def check_read(w):
    """Reads a window as a screen reader does and checks what it hears.
    Returns the screen's name and what was read: (role, name, description)."""
    # The screen: the box itself, or the pane that shows in the window.
    screen = w.name if w.name in HINTS else None
    for i in range(w.childCount):
        c = w.getChildAtIndex(i)
        if c is not None and c.getRole() == pyatspi.ROLE_PANEL and c.name in HINTS and showing(c):
            screen = c.name
    said = []
    for c in descendants(w):
        role, name, description = c.getRole(), c.name, c.description
        said.append((role, name, description))
        if c.getState().contains(pyatspi.STATE_FOCUSABLE) and not name.strip():
            fail(f"{w.name}: a focusable {c.getRoleName()} without a name")
        if role == pyatspi.ROLE_IMAGE and not name.strip():
            fail(f"{w.name}: a picture without a name")
        if "\n" in name and any(not line.strip() for line in name.split("\n")):
            fail(f"{w.name}: {c.getRoleName()} {name.splitlines()[0]!r} reads an empty row")
    for role, name, description in said:
        if role != pyatspi.ROLE_PUSH_BUTTON:
            continue
        hint = HINTS.get(screen, {}).get(name)
        if hint and hint != name and description != hint:
            fail(f"{screen}: {name}'s hint {hint!r} is not its description {description!r}")
        if not description.strip():
            fail(f"{screen}: {name or '(no name)'} ({role}) has no description")
    return screen, said


def buttons(w):
    return [c for c in descendants(w) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("press") if "press" in names else 0)


def press_into_box(button):
    """Presses a button whose press opens a modal box: the game answers the
    bus only once the box is gone, so the press is not waited for: the
    bus gives up on the answer at once (and on a program just started too,
    which it would give 15 s), then waits as long as before."""
    Atspi.set_timeout(200, -1)
    try:
        press(button)
    except GLib.GError:
        pass
    finally:
        Atspi.set_timeout(800, 15000)  # libatspi's own


def check(what, seen, wanted):
    if seen != wanted:
        fail(f"{what}: wanted {wanted}, heard {seen}")


def played_by_hand():
    write_save(7)
    process = start([])
    try:
        begun = time.time()
        title = window(process, "KORVALIS", timeout=60)
        print(f"the title showed on the bus after {time.time() - begun:.1f} s", flush=True)
        if title is None:
            sys.exit("the title window never showed on the accessibility bus")
        check("the title's role", title.getRole(), pyatspi.ROLE_FRAME)
        check_read(title)
        choices = buttons(title)
        check("the title's choices", [b.name for b in choices],
              ["はじめから", "つづきから", "スタッフ", "バージョン情報", "終了", "English", "ヘルプ（F1）"])
        # The language button reads the language it offers, in its own words, and what it does.
        check("the language button's description", next(b for b in choices if b.name == "English").description,
              "ゲームの言語をEnglishに切り替えます")
        for b in choices:
            if not b.getState().contains(pyatspi.STATE_FOCUSABLE):
                fail(f"{b.name} cannot take the focus")

        press(next(b for b in choices if b.name == "つづきから"))
        town = window(process, "エルサーナ城下町")
        if town is None:
            sys.exit("つづきから did not lead to the town")
        _, said = check_read(town)
        town_buttons = buttons(town)
        check("the town's buttons", [b.name for b in town_buttons],
              ["宿屋", "道具屋", "寺院", "ステータス", "ブリンダルへ", "保存して終了"])
        labels = [name for role, name, _ in said if role == pyatspi.ROLE_LABEL]
        # Each value of the panel is one text; the money and the gender too.
        for start_, end in (("ＧＯＬＤ", "1234"), ("ＨＰ：", "／160"), ("性別", "女")):
            if not any(l.startswith(start_) and l.endswith(end) for l in labels):
                fail(f"no label reads {start_}…{end} in the town")

        press(next(b for b in town_buttons if b.name == "保存して終了"))
        try:
            check("the game's exit status", process.wait(timeout=20), 0)
        except subprocess.TimeoutExpired:
            fail("保存して終了 did not end the game")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


# Every screen in turn, the game waiting on each until the reader has read
# it (each `pause` below waits for the reader): the help page, the version box,
# the credits, both opening pages, the town with its three places, the
# character sheets, a step in the fortress that meets a monster, the battle
# with its target choice, a monster's turn and the potion panel, the ending.
TOUR = """always 0.5
pause
key 112
pause
key 27
click ボタンabout
pause
click Command1
click ボタンstaff
pause
click Image1
click ボタンcontinue
pause
click next1
pause
click next2
pause
click Image4
pause
click 寝る
pause
click 戻るアイコン
click Image5
pause
click 薬A
pause
click 戻るアイコン
click image8
pause
click 寄付
pause
click 戻るアイコン
click Image2
pause
click アイテムアイコン
pause
click 戻るアイコン
click Image1
pause
click 戻るアイコン
click Image2
pause
click 戻るアイコン
click 戻るアイコン
poke 34 8
poke 33 1
poke 35 0
poke 36 1
open ブリンダル
pause
key 113
pause
rolls 0.0
key 40
pause
key 13
pause
click 普通攻撃
pause
click ボタン1
pause
rolls 0.0 0.0 0.0 0.0
click 防御へ
pause
click 防御終了
click アイテム
pause
click アイテムキャンセル
poke 34 9
open シナリオ終了
pause
"""
EVERY_SCREEN = {"タイトル", "バージョン", "スタッフ", "オープニング", "エルサーナ城下町", "ステータス", "アイテム表示",
                "スキル表示", "精神体", "ブリンダル", "戦闘", "シナリオ終了", "ヘルプ"}


def scripted_tour():
    write_save(5)
    announced = []
    read_screens = set()
    said_anywhere = []
    steps = os.path.join(folder, "steps")
    os.makedirs(steps, exist_ok=True)
    tour, count = [], 0
    for line in TOUR.splitlines():
        if line == "pause":
            count += 1
            line = f"pause 30000 until {steps}/{count}"
        tour.append(line)

    def on_event(event):
        try:
            if event.type.startswith("object:state-changed:showing") and event.detail1 == 1 and \
                    event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                # Its name as it shows now, not as the bus cached it from the news before.
                event.source.clear_cache()
                announced.append(event.source.name)
        except Exception:
            pass  # gone with its screen

    # Listening to name changes keeps the names the bus caches up to date.
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                           "object:property-change:accessible-name")
    process = start(["--script", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    process.stdin.write(("kvdata " + os.path.abspath(fixture) + "\n" + "\n".join(tour) + "\n").encode())
    process.stdin.close()

    def read_what_shows():
        """Reads every window of the game; whether a screen was among them."""
        read = False
        try:
            for w in list(game_windows(process)):
                screen, said = check_read(w)
                if screen:
                    read_screens.add(screen)
                    read = True
                said_anywhere.extend(said)
        except Exception:
            return False  # the bus lost an object while it was read: read again
        return read

    def read_then_go_on(step, tries):
        # Until the game's window is on the bus (at the start), or it
        # answers whole, the reader tries again.
        if not read_what_shows() and tries > 0:
            GLib.timeout_add(100, read_then_go_on, step, tries - 1)
            return False
        # The news told before the game began to wait is on its way: the
        # listener hears it while the game waits a moment more.
        GLib.timeout_add(150, go_on, step)
        return False

    def go_on(step):
        open(step, "w").close()
        return False

    pending = bytearray()

    def on_output(fd, condition):
        data = os.read(fd, 65536)
        if not data:
            pyatspi.Registry.stop()
            return False
        pending.extend(data)
        while b"\n" in pending:
            line, _, rest = bytes(pending).partition(b"\n")
            pending[:] = rest
            text = line.decode("utf-8", "replace")
            if text.startswith("pause "):
                read_then_go_on(text[len("pause "):], 200)
        return True

    GLib.io_add_watch(process.stdout.fileno(), GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, on_output)
    GLib.timeout_add_seconds(150, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:showing",
                                             "object:property-change:accessible-name")
    if process.poll() is None:
        process.kill()
    check("the tour's exit status", process.wait(), 0)
    process.stdout.close()

    for missing in sorted(EVERY_SCREEN - read_screens):
        fail(f"{missing} was never read")
    for what, text in (("the encounter line", "モンスターと遭遇した！"), ("a battle message", "ダメージを与えた"),
                       ("an HP change", "ＨＰ："), ("a night at the inn", "ＨＰとＭＰは全回復した！"),
                       ("a donation", "祈っておいてやったぞい。"), ("a purchase", "回復薬（小）を買いました"),
                       ("the whole map", "北から5行目")):
        if not any(text in a for a in announced):
            fail(f"{what} ({text}) never reached the screen reader")
    for what, text in (("a night at the inn", "全回復"), ("a donation", "祈って"), ("a purchase", "を買いました")):
        if not any(text in a and "ＧＯＬＤ" in a for a in announced):
            fail(f"{what} is told without the gold left")
    if not any("北から1行目" in a and "主人公" in a for a in announced):
        fail("F2 does not tell the rows of the map and where the hero stands")
    for what, start_, end in (("the shop's goods", "回復薬（小）、10ＧＯＬＤ、", "個持っています"),
                              ("the battle's potions", "回復薬（小）、", "個")):
        if not any(r == pyatspi.ROLE_PUSH_BUTTON and n.startswith(start_) and n.endswith(end)
                   for r, n, _ in said_anywhere):
            fail(f"{what} do not say their price or count ({start_}…{end})")
    directions = ("北は", "東は", "南は", "西は")
    if not any("モンスターと遭遇した！" in a and all(d in a for d in directions) for a in announced):
        fail("the step's news does not say what lies in the four directions")
    if not any(n == "地図" and all(d in desc for d in directions) for _, n, desc in said_anywhere):
        fail("the map does not read what lies in the four directions")
    if not any(r == pyatspi.ROLE_PUSH_BUTTON and n.startswith("左の") for r, n, _ in said_anywhere):
        fail("the monsters to choose are not named by their place")
    print("heard:", *announced, sep="\n  ")


JAPANESE_LETTERS = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")


def qt_dialogs_follow_the_language():
    """Qt's own texts speak the game's language: the title of a folder
    without a hero offers to bring one in, and the file chooser it opens is
    Qt's, read here in English and in Japanese."""
    for lang, title, choices, bring_in, cancel in (
            ("en", "Title", ["New Game", "Continue"], "Bring in Save Data...", "Cancel"),
            ("ja", "タイトル", ["はじめから", "つづきから"], "保存データを取り込む…", "キャンセル")):
        for name in os.listdir(folder):
            if name == "kv_data":
                os.remove(os.path.join(folder, name))
        process = start(["--lang", lang])
        try:
            w = window(process, "KORVALIS")
            if w is None:
                sys.exit(f"the title ({lang}) never showed on the accessibility bus")
            panes = [c.name for c in descendants(w) if c.getRole() == pyatspi.ROLE_PANEL and c.name]
            if title not in panes:
                fail(f"the title ({lang}) is not read as {title!r}: {panes}")
            names = [b.name for b in buttons(w)]
            check(f"the title's first choices ({lang})", names[:2], choices)
            press_into_box(next(b for b in buttons(w) if b.name == choices[1]))
            offer = None
            end = time.time() + 20
            while offer is None and time.time() < end:
                offer = next((b for win in game_windows(process) for b in buttons(win) if b.name == bring_in), None)
                time.sleep(0.2)
            if offer is None:
                fail(f"no box offers {bring_in!r} ({lang})")
                continue
            press_into_box(offer)
            # The chooser, read until it shows its buttons in the game's language.
            read, ok = [], False
            end = time.time() + 20
            while not ok and time.time() < end:
                for win in game_windows(process):
                    names = [c.name for c in descendants(win) if c.name] + [win.name]
                    if cancel not in names:
                        continue
                    read = names
                    japanese = [n for n in names if JAPANESE_LETTERS.search(n)]
                    # Its own button, Open / 開く, tells it from the box before it.
                    ok = (not japanese and "Open" in names) if lang == "en" else any("開く" in n for n in names)
                time.sleep(0.2)
            if not ok:
                fail(f"the file chooser ({lang}) does not read in its language: {read}")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


def x_geometry(caption):
    """Where the X server has the largest window of this caption: (x, y,
    width, height). (Qt keeps a small window of the program's own too.)"""
    out = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    found = []
    for m in re.finditer(r'"([^"]*)":.*?(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)', out):
        if m.group(1) == caption:
            w, h, x, y = (int(g) for g in m.groups()[1:])
            found.append((x, y, w, h))
    return max(found, key=lambda g: g[2] * g[3], default=(0, 0, 0, 0))


def extents_at_a_scale(scale=1.25):
    """At 1.25 the bus gets the window's and a button's place in the desktop's
    pixels: the window where X has it, the button at its design place
    (はじめから: 16, 398, 112 × 28 on the title) times the scale."""
    write_save(7)
    process = start(["--script", "-", "--scale", str(scale)], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    process.stdin.write(b"pause 30000\n")
    process.stdin.close()
    try:
        title = window(process, "KORVALIS")
        if title is None:
            sys.exit("the title window never showed on the accessibility bus")
        # The window manager may still move it: until the two agree, or 10 s.
        end = time.time() + 10
        while True:
            frame = title.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            frame = (frame.x, frame.y, frame.width, frame.height)
            real = x_geometry("KORVALIS")
            if all(abs(a - b) <= 1 for a, b in zip(frame, real)) or time.time() > end:
                break
            time.sleep(0.1)
        if any(abs(a - b) > 1 for a, b in zip(frame, real)):
            fail(f"at {scale} the window is told at {frame}, X has it at {real}")
        button = next(b for b in buttons(title) if b.name == "はじめから")
        e = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        told = (e.x - real[0], e.y - real[1], e.width, e.height)
        wanted = tuple(round(v * scale) for v in (16, 398, 112, 28))
        if any(abs(a - b) > 1 for a, b in zip(told, wanted)):
            fail(f"at {scale} はじめから is told at {told} in its window, it lies at {wanted}")
    finally:
        process.kill()
        process.wait()


played_by_hand()
scripted_tour()
extents_at_a_scale()
# Last: a game killed with Qt's chooser open leaves nothing for the tour to trip on.
qt_dialogs_follow_the_language()
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
