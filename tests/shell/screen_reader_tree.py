#!/usr/bin/python3
"""Reads Clipwright's windows as a screen reader does, through AT-SPI, and checks one view.

    screen_reader_tree.py main|editor|options|progress [clip path]

main      the main window: a frame that cannot be resized, every control named, nothing
          hidden in the tree, the preview position read with its value, the focus on one
          control
editor    an open time editor of the source list is in the tree, named and focused
options   the Options dialog: a dialog, its editable custom profile box's text field named
progress  the progress dialog: a dialog, its bars with values, the file being converted
          read by its path
names     prints the name of every showing object in the program's showing windows, one
          per line, for checks of the language a user reads

Prints what it found wrong and exits 1; exits 0 when the view holds.
"""
import re
import sys
import time

import pyatspi

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_COLUMN_HEADER,
    pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_SLIDER,
}
TIME = re.compile(r"^\d\d:\d\d:\d\d$")
problems = []


def application(name="Clipwright", seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    sys.exit("no application named %s on the accessibility bus" % name)


def walk(node, path=()):
    """Every object under node, with the names of its ancestors."""
    yield node, path
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, path + (node.name or node.getRoleName(),))


def has(node, state):
    return node.getState().contains(state)


def where(node, path):
    return "%s \"%s\" in %s" % (node.getRoleName(), node.name, " > ".join(path))


def top_window(app, role, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.getRole() == role and has(window, pyatspi.STATE_SHOWING):
                return window
        time.sleep(0.3)
    seen = [(w.getRoleName(), w.name, has(w, pyatspi.STATE_SHOWING))
            for w in (app.getChildAtIndex(i) for i in range(app.childCount)) if w is not None]
    sys.exit("no showing %s among the program's windows: %s" % (pyatspi.Role(role).__str__(), seen))


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def check_controls_named(window):
    for node, path in walk(window):
        if not has(node, pyatspi.STATE_SHOWING):
            continue
        if node.getRole() in CONTROL_ROLES and not node.name.strip():
            problems.append("no name: " + where(node, path))


def check_main(app):
    frame = top_window(app, pyatspi.ROLE_FRAME)
    if has(frame, pyatspi.STATE_RESIZABLE):
        problems.append("the fixed-size main window says it can be resized")
    check_controls_named(frame)
    # What is not on screen is not in the tree: the window's own controls all show.
    for i in range(frame.childCount):
        child = frame.getChildAtIndex(i)
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and not has(child, pyatspi.STATE_SHOWING):
            problems.append("a hidden button is in the tree: " + child.name)
    labels = [node for node, _ in walk(frame) if node.getRole() == pyatspi.ROLE_LABEL]
    position = [l for l in labels if l.description == "Preview position"]
    if len(position) != 1 or not TIME.match(position[0].name):
        problems.append("the preview position is not read with its value: %s"
                        % [(l.name, l.description) for l in position])
    focused = [where(n, p) for n, p in walk(frame) if has(n, pyatspi.STATE_FOCUSED)]
    if not focused:
        problems.append("nothing in the main window has the focus")
    names = {node.name for node, _ in walk(frame)}
    for expected in ("Convert", "Add Files", "Source files", "Start Time", "End Time", "Size limit"):
        if expected not in names:
            problems.append("nothing named %r" % expected)
    # The trim handles are sliders; the size limit box is labelled by its caption.
    sliders = sorted(n.name for n, _ in walk(frame) if n.getRole() == pyatspi.ROLE_SLIDER)
    if sliders != ["End Time", "Start Time"]:
        problems.append("the trim handles are not sliders: %s" % sliders)
    # (A combo box's name is its current text here; its label comes by relation.)
    labels_of_boxes = [r.getTarget(0).name for n, _ in walk(frame)
                       if n.getRole() == pyatspi.ROLE_COMBO_BOX for r in n.getRelationSet()
                       if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    if "Size limit:" not in labels_of_boxes:
        problems.append("the size limit box is not labelled by its caption: %s" % labels_of_boxes)


def check_editor(app):
    frame = top_window(app, pyatspi.ROLE_FRAME)
    editors = [(n, p) for n, p in walk(frame)
               if n.getRole() == pyatspi.ROLE_TEXT and has(n, pyatspi.STATE_FOCUSED)]
    if len(editors) != 1:
        problems.append("no focused text field for the open time editor")
        return
    editor, path = editors[0]
    if editor.name != "Start Time":
        problems.append("the time editor is named %r, not 'Start Time'" % editor.name)
    text = editor.queryText().getText(0, -1)
    if not TIME.match(text):
        problems.append("the time editor's text is %r" % text)


def check_options(app):
    dialog = top_window(app, pyatspi.ROLE_DIALOG)
    check_controls_named(dialog)
    fields = [n for n, p in walk(dialog)
              if n.getRole() == pyatspi.ROLE_TEXT and "Custom Profile" in p]
    if [f.name for f in fields] != ["Custom Profile"]:
        problems.append("the custom profile's text field: %s" % [f.name for f in fields])


def check_progress(app, clip):
    dialog = top_window(app, pyatspi.ROLE_DIALOG)
    check_controls_named(dialog)
    bars = [n for n, _ in walk(dialog)
            if n.getRole() == pyatspi.ROLE_PROGRESS_BAR and has(n, pyatspi.STATE_SHOWING)]
    if not bars:
        problems.append("no progress bar in the progress dialog")
    for bar in bars:
        value = value_of(bar)
        if value is None:
            problems.append("the bar %r has no value" % bar.name)
            continue
        # A bar counts the job's seconds: its value lies within its own range.
        low, high = bar.queryValue().minimumValue, bar.queryValue().maximumValue
        if not low <= value <= high or high <= low:
            problems.append("the bar %r reads %r outside %r to %r" % (bar.name, value, low, high))
    files = [n for n, _ in walk(dialog) if n.getRole() == pyatspi.ROLE_LABEL and n.name == clip]
    if not files or files[0].description != "Current Convert File":
        problems.append("the file being converted is not read by its path")
    # The encoder's raw lines are the job's, not the user's: no label reads them out.
    raw = [n.name for n, _ in walk(dialog)
           if n.getRole() == pyatspi.ROLE_LABEL and ("time=" in n.name or "frame=" in n.name)]
    if raw:
        problems.append("a label reads the encoder's output: %r" % raw[:1])


def print_names(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is None or not has(window, pyatspi.STATE_SHOWING):
            continue
        for node, _ in walk(window):
            if node.name and has(node, pyatspi.STATE_SHOWING):
                print(node.name)


def main():
    view = sys.argv[1]
    if view == "names":
        print_names(application())
        return 0
    checks = {
        "main": check_main,
        "editor": check_editor,
        "options": check_options,
        "progress": lambda app: check_progress(app, sys.argv[2]),
    }
    if view not in checks:
        sys.exit("unknown view " + view)
    app = application()
    # The window may still be settling (an editor opening, a job starting): the view is
    # read again until it holds or 20 seconds have passed.
    end = time.time() + 20
    while True:
        problems.clear()
        checks[view](app)
        if not problems or time.time() > end:
            break
        time.sleep(0.5)
    for problem in problems:
        print("%s: %s" % (view, problem))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
