"""What a screen reader meets in the real program, read over AT-SPI.

Started by run-atspi.sh on a private display and bus. Starts the program,
then checks: every control a mouse can click is focusable, named meaningfully,
has a button-like role and an action; toggles report their state; every window
has a window or dialog role and a name; Tab visits the main window's controls
in reading order; a result is announced after Calculate, "=" and Print; a
calculation done only through AT-SPI actions gives the right result; the
result card and the formula viewer read out what they show.

With TORVANE_ATSPI_LANGUAGE set ("en" or "zh_CN") only the windows' names,
roles and the census run, in that interface language: English is the kept
choice of an earlier run (a file in the configuration folder), Chinese comes
from --lang. No name or description may hold words of the other language.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
MAIN_CAPTION = "Torvane 几何计算器 Elvar"
LANGUAGE = os.environ.get("TORVANE_ATSPI_LANGUAGE", "")
MAIN_CAPTIONS = {"en": "Torvane Geometry Calculator Elvar", "zh_CN": "Torvane 几何计算器 Elvar"}
CJK = re.compile(r"[\u2e80-\u9fff\uf900-\ufaff\ufe30-\ufe4f\uff00-\uffef]+")
# Names, units and notation that stay in Chinese captions.
KEPT = {"Torvane", "Elvar", "Sqr", "cm", "mm", "km", "sin", "cos", "tan", "log", "ln", "Ans"}

CLICKABLE = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
}
# Controls that are not buttons and may still offer a Press action.
PRESSABLE = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_COMBO_BOX}
TOGGLES = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}
WINDOWS = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW}
# An object name read out instead of a caption: "cstx(0)", "calc", "SGregularpolygon".
OBJECT_NAME = re.compile(r"^[A-Za-z_]+\(\d+\)$|^[a-z]+[A-Z]?[a-z]*$")
BARE = {"Sqr(x)", "Lock"}

failures = []
events = []


def fail(text):
    print("FAIL:", text)
    failures.append(text)


def pump(seconds=0.0):
    """Lets AT-SPI deliver what has arrived (and waits up to `seconds`)."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_until(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        try:
            value = condition()
        except Exception:  # an object that went away while we looked
            value = None
        if value:
            return value
        time.sleep(0.05)
    raise TimeoutError("timed out waiting for " + what)


def on_event(event):
    try:
        events.append((event.type, event.source.getRole(), event.source.name, event.detail1))
    except Exception:
        pass


def states(node):
    return node.getState()


def showing(node):
    s = states(node)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def walk(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from walk(child)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name="Press"):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            return
    raise AssertionError("no action %s on %s" % (name, node.name))


def find(root, name, roles=None):
    for node in walk(root):
        if node.name == name and (roles is None or node.getRole() in roles) and showing(node):
            return node
    return None


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def window(app, name=None, role=None):
    for i in range(app.childCount):
        node = app.getChildAtIndex(i)
        if node is None or not showing(node):
            continue
        if (name is None or node.name == name) and (role is None or node.getRole() == role):
            return node
    return None


def census(win, label):
    """Every clickable control of `win`: focusable, named, button-like, with an action."""
    if win.getRole() not in WINDOWS:
        fail("%s: role %s is not a window or dialog" % (label, win.getRoleName()))
    if not win.name.strip():
        fail("%s: window has no name" % label)
    count = 0
    for node in walk(win):
        if not showing(node):
            continue
        role = node.getRole()
        names = actions(node)
        if role not in CLICKABLE:
            if "Press" in names and role not in PRESSABLE:
                fail("%s: %r can be pressed but is a %s" % (label, node.name, node.getRoleName()))
            continue
        count += 1
        where = "%s: %s %r" % (label, node.getRoleName(), node.name)
        if not states(node).contains(pyatspi.STATE_FOCUSABLE):
            fail(where + " is not focusable")
        if not node.name.strip() or OBJECT_NAME.match(node.name) or node.name in BARE:
            fail(where + " has no meaningful name")
        if not names and states(node).contains(pyatspi.STATE_ENABLED):
            fail(where + " has no action")  # a disabled control offers none
    print("%s: %d clickable controls" % (label, count))
    return count


def focused():
    """(role, name) of the control that took the focus last."""
    for event in reversed(events):
        if event[0].startswith("object:state-changed:focused") and event[3] == 1:
            return event[1], event[2]
    return None


def press_key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


TAB = 0xFF09


def announced(text):
    """A notification showing with `text` in its name arrived."""
    for event in events:
        if (
            event[0].startswith("object:state-changed:showing")
            and event[1] == pyatspi.ROLE_NOTIFICATION
            and event[3] == 1
            and text in event[2]
        ):
            return True
    return False


def main():
    for kind in ("object:state-changed:focused", "object:state-changed:showing", "object:state-changed:checked"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    command = [PROGRAM]
    if LANGUAGE == "zh_CN":
        command += ["--lang", LANGUAGE]
    elif LANGUAGE:
        folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "torvane")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "language"), "w") as kept:
            kept.write(LANGUAGE + "\n")
    process = subprocess.Popen(command)
    try:
        if LANGUAGE:
            run_language(process)
        else:
            run(process)
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
    if failures:
        print("%d failures" % len(failures))
        sys.exit(1)
    print("all AT-SPI checks passed")


def foreign(text):
    """The parts of `text` foreign to the interface language."""
    if LANGUAGE == "en":
        return CJK.findall(text)
    return [w for w in re.findall(r"[A-Za-z]{2,}", text) if w not in KEPT]


def names_in_language(win, label):
    """Every showing node of `win` names and describes itself in the language."""
    for node in [win] + list(walk(win)):
        if node is not win and not showing(node):
            continue
        if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            continue  # the user's text
        for what, text in (("name", node.name), ("description", node.description)):
            parts = foreign(text or "")
            if parts:
                fail("%s: %s %s %r holds %s" % (label, node.getRoleName(), what, text, parts))


def run_language(process):
    app = wait_until(lambda: application(process.pid), 60, "the program on the accessibility bus")
    main_window = wait_until(lambda: window(app, MAIN_CAPTIONS[LANGUAGE]), 60,
                             "the main window named in " + LANGUAGE)
    census(main_window, "main window " + LANGUAGE)
    names_in_language(main_window, "main window " + LANGUAGE)
    # The regular polygon window, opened by its launcher's action.
    launcher = {"en": "Regular Polygon", "zh_CN": "正多边形"}[LANGUAGE]
    before = [app.getChildAtIndex(i) for i in range(app.childCount)]
    found = find(main_window, launcher, CLICKABLE)
    if found is None:
        fail("no launcher %r" % launcher)
        return
    do_action(found)
    opened = wait_until(
        lambda: [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                 if w is not None and w not in before and showing(w)],
        20, "the window of " + launcher)
    census(opened[0], launcher)
    names_in_language(opened[0], launcher)
    print("%s: %r and %r named in the language" % (LANGUAGE, main_window.name, opened[0].name))


def run(process):
    app = wait_until(lambda: application(process.pid), 60, "the program on the accessibility bus")
    main_window = wait_until(lambda: window(app, MAIN_CAPTION), 60, "the main window")

    # The census of the main window and its toggles' states.
    census(main_window, "main window")
    sqr = find(main_window, "Sqr(x) Side b", {pyatspi.ROLE_CHECK_BOX})
    if sqr is None:
        fail("no check box 'Sqr(x) Side b'")
    else:
        do_action(sqr)
        wait_until(lambda: states(sqr).contains(pyatspi.STATE_CHECKED), 10, "Sqr(x) Side b checked")
        do_action(sqr)
        wait_until(lambda: not states(sqr).contains(pyatspi.STATE_CHECKED), 10, "Sqr(x) Side b unchecked")
    triangle = find(main_window, "Triangle", TOGGLES)
    if triangle is None or not states(triangle).contains(pyatspi.STATE_CHECKED):
        fail("the chosen family launcher is not checked")
    focus = find(main_window, "Focus", CLICKABLE)
    if focus is None or states(focus).contains(pyatspi.STATE_ENABLED):
        fail("the Focus launcher does not report disabled before a result")

    # Tab in reading order, from the first family launcher round to it again.
    expected = [
        "Triangle", "Quadrilateral", "Circle", "Regular Polygon", "Function Grapher", "Cuboid",
        "Circular Cylinder", "Circular Cone", "Frustum of a Cone", "Sphere",
    ]
    # Keys go to the active window: the window manager gives it the focus.
    wait_until(lambda: states(main_window).contains(pyatspi.STATE_ACTIVE), 30, "the main window active")
    start = (triangle.getRole(), "Triangle")
    triangle.queryComponent().grabFocus()
    wait_until(lambda: focused() == start, 10, "the focus on Triangle")
    visited = ["Triangle"]
    for _ in range(80):
        before = len(events)
        press_key(TAB)
        wait_until(lambda: any(e[0].startswith("object:state-changed:focused") and e[3] == 1
                               for e in events[before:]), 10, "the focus to move on Tab")
        if focused() == start:
            break
        visited.append(focused()[1])
    print("Tab order:", visited)
    if visited[: len(expected)] != expected:
        fail("Tab does not follow the left column: %s" % visited[: len(expected)])
    clickable_names = [n.name for n in walk(main_window) if showing(n) and n.getRole() in CLICKABLE]
    missing = [name for name in clickable_names if name not in visited]
    if missing:
        fail("Tab never reaches %s" % missing)

    # A calculation through actions alone: the slot markers choose the slot,
    # the keypad writes into it, Calculate computes; the result is heard.
    # A push button's Press clicks it a moment later (as an animated click).
    boxes = [n for n in walk(main_window) if n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT) and showing(n)]
    for slot, digit in (("Slot 1 Side a", "3"), ("Slot 2 Side b", "4"), ("Slot 3 Side c", "5")):
        do_action(find(main_window, slot, CLICKABLE))
        do_action(find(main_window, digit, CLICKABLE))
        box = next(b for b in boxes if b.name == slot.split(" ", 2)[2])
        wait_until(lambda: box.queryText().getText(0, -1) == digit, 10, digit + " in " + box.name)
    do_action(find(main_window, "Calculate", CLICKABLE))
    wait_until(lambda: announced("S=6"), 10, "the announced result after Calculate")
    wait_until(lambda: find(main_window, "S=6"), 10, "the area shown as S=6")
    if not find(main_window, "C=12"):
        fail("the perimeter is not C=12")
    if not states(focus).contains(pyatspi.STATE_ENABLED):
        fail("the Focus launcher is still disabled after a result")

    # The working window, from its launcher beside Formula: named, its steps
    # read as text, its units a named list; a new calculation is heard.
    before = [app.getChildAtIndex(i) for i in range(app.childCount)]
    do_action(find(main_window, "Show working", CLICKABLE))
    working = wait_until(
        lambda: [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                 if w is not None and w not in before and showing(w)],
        20, "the working window")[0]
    census(working, "working window")
    steps = find(working, "Steps")
    if steps is None or "so a right triangle" not in steps.queryText().getText(0, -1):
        fail("the working's steps are not read as text")
    # A list is read by its current entry, its caption "Units:" beside it.
    units = [n for n in walk(working) if n.getRole() == pyatspi.ROLE_COMBO_BOX and showing(n)]
    if [n.name for n in units] != ["none"] or find(working, "Units:") is None:
        fail("the working window's unit list is missing or not captioned: %s" % [n.name for n in units])
    do_action(find(main_window, "Calculate", CLICKABLE))
    wait_until(lambda: announced("New working"), 10, "the announced new working")

    # Every tool window, opened through its launcher.
    for launcher, caption in (
        ("Regular Polygon", None),
        ("Function Grapher", "Torvane 函数计算器"),
        ("Calculator", "Calculator"),
        ("Notepad", "Torvane 文本编辑器"),
        ("Palette", None),
    ):
        before = [app.getChildAtIndex(i) for i in range(app.childCount)]
        do_action(find(main_window, launcher, CLICKABLE))
        opened = wait_until(
            lambda: [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                     if w is not None and w not in before and showing(w)],
            20, "the window of " + launcher)
        census(opened[0], launcher)

    # The editor's redo key, and the find dialog's options as check boxes
    # (Match case checked by default).
    editor = window(app, "Torvane 文本编辑器")
    if find(editor, "重做", CLICKABLE) is None:
        fail("the editor has no named redo key")
    do_action(find(editor, "查找", CLICKABLE))
    search = wait_until(lambda: window(app, "查找"), 10, "the find dialog")
    census(search, "find dialog")
    match_case = find(search, "Match case", (pyatspi.ROLE_CHECK_BOX,))
    whole_words = find(search, "Whole words", (pyatspi.ROLE_CHECK_BOX,))
    if match_case is None or whole_words is None:
        fail("the find dialog's options are not named check boxes")
    elif not states(match_case).contains(pyatspi.STATE_CHECKED):
        fail("Match case is not reported checked")
    do_action(find(search, "取消", CLICKABLE))

    # The drawing board's tools: toggle buttons, the pen chosen at the start,
    # another tool chosen by its action; undo and redo are named buttons.
    board = window(app, "Palette")
    pen = find(board, "Pen", CLICKABLE)
    line = find(board, "Line Segment", CLICKABLE)
    if pen is None or line is None:
        fail("the drawing board's tools are not named buttons")
    else:
        if not states(pen).contains(pyatspi.STATE_CHECKED):
            fail("the pen is not reported as the chosen tool")
        do_action(line, "Toggle" if "Toggle" in actions(line) else "Press")
        wait_until(lambda: states(line).contains(pyatspi.STATE_CHECKED), 10, "Line Segment checked")
        wait_until(lambda: not states(pen).contains(pyatspi.STATE_CHECKED), 10, "Pen unchecked")
    for name in ("Undo", "Redo", "Arrow", "Rectangle", "Circle", "Text"):
        if find(board, name, CLICKABLE) is None:
            fail("the drawing board has no button %r" % name)
    drawing = find(board, "Drawing Board")
    if drawing is None or not states(drawing).contains(pyatspi.STATE_FOCUSABLE):
        fail("the drawing surface is not focusable")

    # Results heard in the calculator and the grapher.
    calculator = window(app, "Calculator")
    for key in ("2", "Plus", "3", "Equals"):
        do_action(find(calculator, key, CLICKABLE))
    wait_until(lambda: announced("5"), 10, "the calculator's announced sum")

    # The calculator's school mode: its switch reports its state, its keys
    # pass the census, and a whole expression pressed through actions alone
    # is answered aloud (precedence: 1 + 2 × 3 is 7).
    switch = find(calculator, "School mode", TOGGLES)
    if switch is None:
        fail("no School mode switch in the calculator")
    else:
        flip = "Toggle" if "Toggle" in actions(switch) else "Press"
        do_action(switch, flip)
        wait_until(lambda: states(switch).contains(pyatspi.STATE_CHECKED), 10, "School mode checked")
        wait_until(lambda: find(calculator, "Square root", CLICKABLE), 10, "the school mode's keys")
        census(calculator, "Calculator in school mode")
        for key in ("1", "Plus", "2", "Times", "3", "Equals"):
            do_action(find(calculator, key, CLICKABLE))
        wait_until(lambda: announced("Equals 7"), 10, "the school mode's announced answer")
        if not find(calculator, "1+2×3 = 7"):
            fail("the tape does not show 1+2×3 = 7")
        # What the mode shows is read out: the angle unit, the answer, the memory.
        for name, shown in (("Angle unit", "DEG"), ("Answer", "7")):
            label = find(calculator, name)
            if label is None or label.description != shown:
                fail("the school mode's %s is not read out as %r: %r" % (name, shown, label and label.description))
        do_action(find(calculator, "Memory plus", CLICKABLE))
        memory = find(calculator, "Memory")
        if memory is None or not wait_until(lambda: memory.description == "Memory holds 7", 10, "the memory read"):
            fail("the memory does not read out what it holds")
        do_action(find(calculator, "Memory clear", CLICKABLE))
        do_action(switch, flip)
        wait_until(lambda: not states(switch).contains(pyatspi.STATE_CHECKED), 10, "School mode unchecked")
    grapher = window(app, "Torvane 函数计算器")
    mode = find(grapher, "|f(x)|", TOGGLES)
    if mode is None:
        fail("no |f(x)| mode toggle")
    else:
        do_action(mode)
        wait_until(lambda: states(mode).contains(pyatspi.STATE_CHECKED), 10, "|f(x)| checked")
    do_action(find(grapher, "Print", CLICKABLE))
    wait_until(lambda: any(e[0].startswith("object:state-changed:showing") and e[1] == pyatspi.ROLE_NOTIFICATION
                           and e[3] == 1 for e in events), 10, "the grapher's announced report")

    # The grapher's typed functions: the entry and Plot through AT-SPI alone,
    # the new entry in the list of functions (a check box state), the plane a
    # named focusable control, and the table of values with its controls.
    entry = find(grapher, "Function of x", {pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT})
    if entry is None:
        fail("no entry 'Function of x' in the grapher")
    else:
        entry.queryEditableText().setTextContents("x^2-2x-3")
        do_action(find(grapher, "Plot", CLICKABLE))
        wait_until(lambda: announced("Plotted y = x^2-2x-3"), 10, "the plotted function announced")
        functions = find(grapher, "Functions on the plane")
        item = functions and wait_until(lambda: find(functions, "y = x^2-2x-3"), 10, "the function in the list")
        if not item or not states(item).contains(pyatspi.STATE_CHECKED):
            fail("the typed function's entry does not report it shown")
    plane = find(grapher, "Plane")
    if plane is None or not states(plane).contains(pyatspi.STATE_FOCUSABLE):
        fail("the grapher's plane is not a named focusable control")
    table_item = find(grapher, "Table of values…", {pyatspi.ROLE_MENU_ITEM})
    if table_item is None:
        table_item = next((n for n in walk(grapher) if n.name == "Table of values…"), None)
    if table_item is None:
        fail("no menu item 'Table of values…'")
    else:
        before = [app.getChildAtIndex(i) for i in range(app.childCount)]
        do_action(table_item, actions(table_item)[0])
        opened = wait_until(
            lambda: [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                     if w is not None and w not in before and showing(w)],
            20, "the table of values")
        census(opened[0], "Table of values")
        for name in ("x from", "x to", "Step", "Table of values"):
            if find(opened[0], name) is None:
                fail("the table of values has no control %r" % name)
        do_action(find(opened[0], "Copy as text", CLICKABLE))
        wait_until(lambda: announced("Table copied as text"), 10, "the copied table announced")
        press_key(0xFF1B)  # Escape
        wait_until(lambda: not showing(opened[0]) or opened[0].getRole() is None, 10, "the table closed by Escape")

    # The modal windows from the main window: the result card and the formulas.
    for launcher in ("Focus", "Formula"):
        before = [app.getChildAtIndex(i) for i in range(app.childCount)]
        do_action(find(main_window, launcher, CLICKABLE))
        opened = wait_until(
            lambda: [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                     if w is not None and w not in before and showing(w)],
            20, "the window of " + launcher)
        census(opened[0], launcher)
        if launcher == "Focus":
            card = opened[0]
            if "S=6" not in card.description and not find(card, "S=6"):
                fail("the card does not say its result")
        else:
            # The viewer reads out the formulas of the sheet it shows, and
            # those of the next sheet once Down has chosen it in the list.
            viewer = opened[0]
            heron = "S = √( p (p − a)(p − b)(p − c) ) (Heron's formula)"
            if heron not in viewer.description.split("\n"):
                fail("the formula viewer does not read the triangle's formulas: %r" % viewer.description[:200])
            press_key(0xFF54)  # Down
            try:
                wait_until(lambda: "Formula for Quadrilateral" in viewer.description.split("\n")
                           and heron not in viewer.description.split("\n"), 10, "the quadrilateral's formulas")
            except TimeoutError:
                fail("the formula viewer's text does not follow the chosen entry: %r" % viewer.description[:200])
        press_key(0xFF1B)  # Escape
        wait_until(lambda: not showing(opened[0]) or opened[0].getRole() is None, 10, launcher + " closed by Escape")


if __name__ == "__main__":
    main()
