"""A screen-reader client on the accessibility bus, as Orca sees the program: it walks the main menu and the
four-band reader, presses a swatch through its Press action, reads the reading line, follows a labelled-by
relation, tries to write a locked box of the mains transformer window, and reads the wire table slider.

Run by screen_reader_test.sh, which starts the program; prints what it checked, exits 1 on a failure."""

import sys
import time

import pyatspi
from gi.repository import Atspi

PROGRAM = "transformatory"
LIMIT = 60.0  # seconds to wait for the program and for each window


def wait_for(what, find):
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the program or a window not on the bus yet
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    fail("no " + what + " within %d s" % LIMIT)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok: " + message)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            return app
    return None


def window(title):
    for frame in program():
        if frame is not None and frame.name.strip() == title:
            return frame
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def named(top, name, role=None):
    """The first node of the name (and role): a label and the box it names share a name."""
    for node in walk(top):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    fail("no %s named '%s' in '%s'" % (role or "node", name, top.name))


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, "'%s' offers Press (%s)" % (node.name, ", ".join(names)))
    action.doAction(names.index("Press"))


def text_of(node):
    return node.queryText().getText(0, -1)


def main():
    wait_for("program on the bus", program)
    menu = wait_for("main menu", lambda: window("Transformatory"))
    check(menu.getRoleName() == "frame", "the main menu is a frame")

    press(named(menu, "Kod Kolorowy 4 Paskowy Oporników"))
    reader = wait_for("four-band reader", lambda: window("KOD KOLOROWY REZYSTORÓW  ( 4 paskowy )"))
    check(reader.getRoleName() == "frame", "the four-band reader is a frame")
    fillers = [n for n in walk(reader) if n.getRoleName() == "filler"]
    check(not fillers, "no fillers in the four-band reader (%d)" % len(fillers))
    blacks = [n.name for n in walk(reader) if n.name.startswith("czarny")]
    check(len(blacks) == len(set(blacks)) == 2, "the black swatches are told apart: " + ", ".join(blacks))

    swatch = named(reader, "czarny, druga cyfra")
    check(swatch.getRoleName() == "push button", "a swatch is a push button")
    press(swatch)
    second = named(reader, "R= druga cyfra", "text")
    wait_for("second digit 0", lambda: True if text_of(second) == "0" else None)
    check(True, "pressing the black swatch wrote 0 as the second digit")

    first = named(reader, "R= pierwsza cyfra", "text")
    labels = [r.getTarget(i).name for r in first.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
    check(labels == ["R="], "the first digit box is labelled by 'R=' (%s)" % labels)

    press(named(menu, "Obliczanie Transformatora Sieciowego"))
    trafos = wait_for("mains transformer window", lambda: window("Obliczanie transformatora sieciowego"))
    locked = named(trafos, "UZWOJENIE PIERWOTNE: Musisz nawinąć zwojów", "text")
    check(locked.getState().contains(pyatspi.STATE_READ_ONLY), "the primary turns box is read-only")
    check("EditableText" not in locked.get_interfaces(), "the primary turns box offers no EditableText")
    core = named(trafos, "Podaj przekrój rdzenia posiadanego transformatora", "text")
    check("EditableText" in core.get_interfaces(), "the core box offers EditableText")
    # (pyatspi's query functions take a node without children for one without the interface: ask Atspi.)
    Atspi.EditableText.set_text_contents(core, "10")
    wait_for("core box written", lambda: True if text_of(core) == "10" else None)
    check(True, "the core box takes a text written through EditableText")

    press(named(trafos, "TABELA - DNE"))
    table = wait_for("wire table", lambda: window("Tabela grubości drutu nawojowego"))
    slider = named(table, "Pozycja w tabeli drutów")
    check(slider.getRoleName() == "scroll bar", "the slider is a scroll bar")
    check(slider.description == "średnica drutu 0,08 mm", "the slider says its diameter: " + slider.description)
    Atspi.Value.set_current_value(slider, 5)
    diameter = named(table, "DNE w (mm)", "text")
    moved = wait_for("the diameter of position 5", lambda: text_of(diameter) if text_of(diameter) != "0,08" else None)
    said = "średnica drutu %s mm" % moved
    wait_for("the slider's new description", lambda: True if slider.description == said else None)
    check(True, "moved to position 5, the slider says: " + said)
    print("PASS")


if __name__ == "__main__":
    main()
