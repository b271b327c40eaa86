#!/usr/bin/python3
"""The program as a screen reader meets it: over AT-SPI, read with pyatspi.

Started by run_a11y_test.sh inside a private X server, session bus and accessibility bus, with
the program's path as the only argument. Each check starts a fresh program and ends it.
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = None
TIMEOUT = 10.0


def pump(seconds=0.0):
    """Lets AT-SPI events in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, what, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def states(obj):
    return set(obj.getState().getStates())


def find(root, role, name=None):
    """The first descendant of the role, and of the name when given."""
    def match(obj):
        return obj is not None and obj.getRole() == role and (name is None or obj.name == name)
    return pyatspi.findDescendant(root, match)


def find_all(root, role, name=None):
    found = []
    pyatspi.findAllDescendants(
        root, lambda o: o is not None and o.getRole() == role and (name is None or o.name == name),
        found)
    return found


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=TIMEOUT)


class Program(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANG="C.UTF-8")
        self.process = subprocess.Popen([PROGRAM], cwd=self.folder.name, env=env)
        self.events = []
        self.listener = lambda event: self.events.append(
            (event.type, event.source.getRole(), event.source.name, event.detail1))
        pyatspi.Registry.registerEventListener(
            self.listener, "object:state-changed:showing", "object:property-change:accessible-value",
            "object:property-change:accessible-name")
        self.app = wait_for(self.find_program, "the program on the accessibility bus")
        self.frame = wait_for(lambda: self.app.getChildCount() > 0 and self.app[0],
                              "the program's window")
        wait_for(lambda: pyatspi.STATE_ACTIVE in states(self.frame), "the window to be active")

    def tearDown(self):
        pyatspi.Registry.deregisterEventListener(
            self.listener, "object:state-changed:showing", "object:property-change:accessible-value",
            "object:property-change:accessible-name")
        self.process.terminate()
        try:
            self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.folder.cleanup()

    def find_program(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def tab(self, name):
        return find(self.frame, pyatspi.ROLE_PAGE_TAB, name)

    def show_page(self, name):
        tab = self.tab(name)
        tab.queryAction().doAction(0)
        wait_for(lambda: pyatspi.STATE_SELECTED in states(tab), "the tab " + name + " selected")
        return tab

    def notifications(self):
        return [name for kind, role, name, shown in self.events
                if kind == "object:state-changed:showing" and role == pyatspi.ROLE_NOTIFICATION
                and shown]

    def type_into(self, name, text):
        edit = find(self.frame, pyatspi.ROLE_TEXT, name)
        self.assertIsNotNone(edit, name)
        edit.queryEditableText().setTextContents(text)

    def press(self, page, name, role=pyatspi.ROLE_PUSH_BUTTON):
        control = find(page, role, name)
        self.assertIsNotNone(control, name)
        action = control.queryAction()
        action.doAction(0)
        return control

    # --- the tree --------------------------------------------------------------------------

    def test_window_is_a_frame_and_each_page_the_content_of_its_tab(self):
        self.assertEqual(self.frame.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual(self.frame.name, "Figurama")
        tab_list = find(self.frame, pyatspi.ROLE_PAGE_TAB_LIST)
        tabs = [tab_list[i] for i in range(tab_list.getChildCount())]
        self.assertEqual([t.name for t in tabs],
                         ["Welcome", "Triangles", "Polygons", "Pyth. Triples", "Save Text"])
        for tab in tabs:
            self.assertEqual(tab.getRole(), pyatspi.ROLE_PAGE_TAB)
            self.assertEqual(tab.getChildCount(), 1, tab.name)
            self.assertEqual(tab[0].getRole(), pyatspi.ROLE_PANEL, tab.name)
            self.assertEqual(tab[0].parent, tab)
        self.assertEqual([pyatspi.STATE_SELECTED in states(t) for t in tabs],
                         [True, False, False, False, False])
        self.assertEqual(tab_list.name, "Welcome")

        self.show_page("Polygons")
        self.assertEqual([pyatspi.STATE_SELECTED in states(t) for t in tabs],
                         [False, False, True, False, False])
        self.assertEqual(tab_list.name, "Polygons")
        wait_for(lambda: any(kind == "object:property-change:accessible-name"
                             and role == pyatspi.ROLE_PAGE_TAB_LIST for kind, role, _, _ in self.events),
                 "the tab list's name change event")
        # Only the shown page's controls are showing.
        spin = find(self.tab("Polygons"), pyatspi.ROLE_SPIN_BUTTON, "Number of sides")
        self.assertIn(pyatspi.STATE_SHOWING, states(spin))
        for name in ("Side a", "Angle A, radians"):
            edit = find(self.tab("Triangles"), pyatspi.ROLE_TEXT, name)
            self.assertNotIn(pyatspi.STATE_SHOWING, states(edit), name)
        memo = find(self.tab("Save Text"), pyatspi.ROLE_TEXT, "Results to save")
        self.assertNotIn(pyatspi.STATE_SHOWING, states(memo))

    def test_spin_edits_report_value_range_and_step_and_step_by_their_actions(self):
        for name, minimum in (("Number of sides", 3), ("Generator u", 1), ("Generator v", 1)):
            value = find(self.frame, pyatspi.ROLE_SPIN_BUTTON, name).queryValue()
            self.assertEqual((value.currentValue, value.minimumValue, value.maximumValue,
                              value.minimumIncrement), (minimum, minimum, 999, 1), name)

        self.show_page("Polygons")
        spin = find(self.frame, pyatspi.ROLE_SPIN_BUTTON, "Number of sides")
        actions = spin.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        actions.doAction(names.index("Increase"))
        wait_for(lambda: spin.queryValue().currentValue == 4, "Increase to step to 4")
        # The step is seen by listeners too, and the page follows it.
        wait_for(lambda: any(kind == "object:property-change:accessible-value"
                             and name == "Number of sides" for kind, _, name, _ in self.events),
                 "the value change event")
        wait_for(lambda: find(self.frame, pyatspi.ROLE_LABEL, "SQUARE"), "the name SQUARE")
        actions.doAction(names.index("Decrease"))
        actions.doAction(names.index("Decrease"))
        wait_for(lambda: spin.queryValue().currentValue == 3, "Decrease to stop at the minimum")

        # Writing the value brings it into the range.
        spin.queryValue().currentValue = 5000
        wait_for(lambda: spin.queryValue().currentValue == 999, "the value set to its maximum")

    def test_buttons_and_check_boxes_expose_their_shortcuts(self):
        expected = [
            ("Triangles", pyatspi.ROLE_PUSH_BUTTON, "Calculate Triangle", "Alt+C"),
            ("Triangles", pyatspi.ROLE_PUSH_BUTTON, "Reset Values", "Alt+R"),
            ("Triangles", pyatspi.ROLE_CHECK_BOX, "Angles in degrees", "Alt+D"),
            ("Triangles", pyatspi.ROLE_CHECK_BOX, "Second solution", "Alt+2"),
            ("Triangles", pyatspi.ROLE_PUSH_BUTTON, "Send to Last Page", "Alt+S"),
            ("Triangles", pyatspi.ROLE_PUSH_BUTTON, "Save to Bitmap", "Alt+B"),
            ("Polygons", pyatspi.ROLE_CHECK_BOX, "Show inscribed circle", "Alt+I"),
            ("Polygons", pyatspi.ROLE_CHECK_BOX, "Show circumscribed circle", "Alt+O"),
            ("Polygons", pyatspi.ROLE_PUSH_BUTTON, "Send to Last Page", "Alt+S"),
            ("Polygons", pyatspi.ROLE_PUSH_BUTTON, "Save to Bitmap", "Alt+B"),
            ("Pyth. Triples", pyatspi.ROLE_PUSH_BUTTON, "Send to Last Page", "Alt+S"),
            ("Pyth. Triples", pyatspi.ROLE_PUSH_BUTTON, "Save to Bitmap", "Alt+B"),
            ("Save Text", pyatspi.ROLE_PUSH_BUTTON, "Save information to FIGURAMA.TXT", "Alt+S"),
        ]
        for page, role, name, binding in expected:
            control = find(self.tab(page), role, name)
            self.assertIsNotNone(control, (page, name))
            self.assertEqual(control.queryAction().getKeyBinding(0), binding, (page, name))
            self.assertIn("Shortcut: " + binding + ".", control.description, (page, name))
        tab_list = find(self.frame, pyatspi.ROLE_PAGE_TAB_LIST)
        self.assertIn("Ctrl+Tab", tab_list.description)
        memo = find(self.tab("Save Text"), pyatspi.ROLE_TEXT, "Results to save")
        self.assertIn("Alt+M", memo.description)

    # --- what is spoken ----------------------------------------------------------------------

    def test_a_calculation_is_announced_once(self):
        triangles = self.show_page("Triangles")
        for name, text in (("Side a", "3"), ("Side b", "4"), ("Side c", "5")):
            self.type_into(name, text)
        self.press(triangles, "Calculate Triangle")
        radians = ("SSS: Side Side Side. Sides a 3, b 4, c 5; angles A 0.64, B 0.93, C 1.57 "
                   "radians")
        wait_for(lambda: radians in self.notifications(), "the result in radians")

        self.press(triangles, "Angles in degrees", pyatspi.ROLE_CHECK_BOX)
        degrees = ("SSS: Side Side Side. Sides a 3, b 4, c 5; angles A 36.87, B 53.13, C 90 "
                   "degrees")
        wait_for(lambda: degrees in self.notifications(), "the result in degrees")
        self.assertIsNotNone(find(triangles, pyatspi.ROLE_TEXT, "Angle A, degrees"))

        # The same calculation again changes nothing, and says nothing.
        spoken = len(self.notifications())
        self.press(triangles, "Calculate Triangle")
        pump(0.5)
        self.assertEqual(self.notifications()[spoken:], [])
        self.assertEqual(self.notifications().count(radians), 1)
        self.assertEqual(self.notifications().count(degrees), 1)

    def test_polygon_and_triple_updates_are_announced(self):
        self.show_page("Polygons")
        spin = find(self.frame, pyatspi.ROLE_SPIN_BUTTON, "Number of sides")
        spin.queryValue().currentValue = 6
        wait_for(lambda: any(n.startswith("HEXAGON. ") for n in self.notifications()),
                 "the hexagon announced")
        self.show_page("Pyth. Triples")
        find(self.frame, pyatspi.ROLE_SPIN_BUTTON, "Generator u").queryValue().currentValue = 2
        wait_for(lambda: "Right triangle with legs 3 and 4 and hypotenuse 5, drawn to scale"
                 in self.notifications(), "the triple announced")

    # --- the keyboard ------------------------------------------------------------------------

    def test_keys_change_pages_and_press_buttons(self):
        tab_list = find(self.frame, pyatspi.ROLE_PAGE_TAB_LIST)
        steps = [
            (("ctrl+Tab",), "Triangles"),
            (("ctrl+Next",), "Polygons"),
            (("ctrl+Prior",), "Triangles"),
            (("ctrl+shift+Tab",), "Welcome"),
            (("ctrl+shift+Tab",), "Save Text"),  # round the row
            (("ctrl+Tab",), "Welcome"),
            (("ctrl+Tab",), "Triangles"),
        ]
        for keys, page in steps:
            key(*keys)
            wait_for(lambda: tab_list.name == page, "the page " + page + " after " + keys[0])
            self.assertIn(pyatspi.STATE_SELECTED, states(self.tab(page)))
            self.assertIn(pyatspi.STATE_FOCUSED, states(self.tab(page)))

        degrees = find(self.tab("Triangles"), pyatspi.ROLE_CHECK_BOX, "Angles in degrees")
        key("alt+d")
        wait_for(lambda: pyatspi.STATE_CHECKED in states(degrees), "Alt+D to tick the box")
        # A key of another page does nothing here: Alt+I belongs to the Polygons page.
        key("alt+i")
        pump(0.3)
        inscribed = find(self.tab("Polygons"), pyatspi.ROLE_CHECK_BOX, "Show inscribed circle")
        self.assertNotIn(pyatspi.STATE_CHECKED, states(inscribed))

    def test_the_memo_has_a_key_in_and_a_key_out(self):
        key("ctrl+Prior")
        wait_for(lambda: pyatspi.STATE_SELECTED in states(self.tab("Save Text")), "Save Text")
        memo = find(self.tab("Save Text"), pyatspi.ROLE_TEXT, "Results to save")
        save = find(self.tab("Save Text"), pyatspi.ROLE_PUSH_BUTTON,
                    "Save information to FIGURAMA.TXT")
        key("alt+m")
        wait_for(lambda: pyatspi.STATE_FOCUSED in states(memo), "Alt+M into the memo")
        key("Tab")  # types a tab character, and stays
        wait_for(lambda: memo.queryText().getText(0, -1) == "\t", "the tab typed into the memo")
        self.assertIn(pyatspi.STATE_FOCUSED, states(memo))
        key("Escape")
        wait_for(lambda: pyatspi.STATE_FOCUSED in states(save), "Escape out to the button")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
