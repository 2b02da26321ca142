"""The settings dialog and its extras as a screen reader meets them, over AT-SPI: every control
has a name (the boxes, the list and the slider their labels', the list box not its value), and
Tab, pressed for real, walks the dialog's chain and then reaches "More...", which Space opens.
    atspi.py PROGRAM_NAME   (with DISPLAY set; the program already started)"""
import subprocess
import sys
import time

import pyatspi

CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LABEL,
}
# The dialog's Tab chain as it has always been, then "More...", then round again.
CHAIN = ["Exit", "File", "Add image", "Save", "Pictures", "Interval", "Caption",
         "Stretch to fit", "Show Caption", "Help", "Caption color", "Tile images", "More...",
         "Exit"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    fail(what)


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def window(app, title):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name.startswith(title) and \
                w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def focused(app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRole() != pyatspi.ROLE_DIALOG:
            return node
    return None


def check_names(form, expected):
    """Every showing control of `form` has a name; those in `expected` (name by role) have it."""
    unnamed = []
    found = set()
    for node in walk(form):
        role = node.getRole()
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        found.add((node.name, role))
        # Panels are not controls: a group box is named by its title (asked for below), the row
        # of OK and Cancel is not named at all, as in any dialog.
        if role not in CONTROLS:
            continue
        if not node.name.strip():
            inside = [node.getChildAtIndex(i).name for i in range(node.childCount)]
            unnamed.append("%s holding %s" % (node.getRoleName(), inside))
    if unnamed:
        fail("%s: controls without a name: %s" % (form.name, ", ".join(unnamed)))
    missing = ["%s (%s)" % (name, role) for name, role in expected if (name, role) not in found]
    if missing:
        fail("%s: not found by name: %s; found %s" % (form.name, ", ".join(missing), sorted(n for n, _ in found)))


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def main():
    program = sys.argv[1]
    app = wait_for("%s is not on the accessibility bus" % program, lambda: application(program))
    dialog = wait_for("no settings dialog over AT-SPI",
                      lambda: window(app, "Zorvik Screensaver setup"))
    check_names(dialog, [
        ("File", pyatspi.ROLE_TEXT), ("Caption", pyatspi.ROLE_TEXT),
        ("Interval", pyatspi.ROLE_TEXT), ("Pictures", pyatspi.ROLE_LIST),
        ("More...", pyatspi.ROLE_PUSH_BUTTON), ("Tile images", pyatspi.ROLE_CHECK_BOX),
        ("Image Display", pyatspi.ROLE_PANEL), ("Preview", pyatspi.ROLE_FILLER),
    ])
    print("PASS: every control of the settings dialog has a name")

    for step, name in enumerate(CHAIN):
        if step > 0:
            key("Tab")
        wait_for("Tab %d did not reach %s (the focus is on %s)" % (
            step, name, (focused(app).name if focused(app) else "nothing")),
            lambda: (focused(app) is not None and focused(app).name == name))
    print("PASS: Tab walks the dialog's chain, then reaches More...")

    key("shift+Tab")
    wait_for("Shift+Tab did not go back to More...",
             lambda: focused(app) is not None and focused(app).name == "More...")
    key("space")
    extras = wait_for("Space on More... opened no extras", lambda: window(app, "More options"))
    check_names(extras, [
        ("Transition", pyatspi.ROLE_COMBO_BOX), ("Transition time", pyatspi.ROLE_SLIDER),
        ("Shuffle the pictures", pyatspi.ROLE_CHECK_BOX), ("OK", pyatspi.ROLE_PUSH_BUTTON),
    ])
    print("PASS: every control of the extras has a name; the list box is not named by its value")
    key("Escape")
    wait_for("Escape did not close the extras", lambda: window(app, "More options") is None)


main()
