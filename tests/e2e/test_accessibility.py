"""Both programs as a screen reader finds them through AT-SPI: every control
the keyboard reaches is named, the dialogs are dialogs, the help page reads
as text, each action a screen reader takes (Press, Toggle, a link's Press)
has the effect of the click, every text answers each step a reader takes
through it, and after each key the reader is told what it would say."""

import os
import unittest

from accessibility_bus import find, focus_told, nodes, showing, unnamed_focusable
from browser_session import MAIN_TITLE, SHIPPED, BrowserSession
from screen_image import capture
from xsession import XSession

HELP_TITLE = "QuorvaExplorer のヘルプ"
CONTENTS_LINKS = ["プログラムについて", "使い方", "動作条件", "使用条件", "定義する", "作者から",
                  "開発環境", "その他"]


def point_at(x, node, *then):
    """Moves the pointer to the middle of what the node shows."""
    left, top, width, height = node["extents"]
    x.run(["xdotool", "mousemove", str(left + width // 2), str(top + height // 2), *then],
          check=True)


def click_on(x, node):
    """A person's click in the middle of what the node shows."""
    point_at(x, node, "click", "1")


def focused(tree):
    return [n for n in nodes(tree) if "focused" in n["states"]]


def told_focus_on(role, name):
    return lambda events: (role, name) in focus_told(events)


class AccessibleTest(unittest.TestCase):
    def wait(self, predicate, what):
        return self.bus.wait_for(self.app, predicate, what)

    def press(self, window, *keys):
        self.x.run(["xdotool", "windowactivate", "--sync", str(window), "key", *keys],
                   check=True)

    def told_after(self, told, window, keys, until, what):
        """What the reader was told after the keys were pressed in window."""
        return told.after(lambda: self.press(window, *keys.split()), until, what)

    def walk_every_text(self, tree):
        """Steps through every text shown as a reader does; a query that
        never returns (Qt's own line edit at the end of its text) hangs the
        walk and fails it."""
        texts = [n for n in nodes(tree) if showing(n) and n["text"] is not None]
        self.assertTrue(texts)
        for node in texts:
            with self.subTest(role=node["role"], name=node["name"]):
                self.assertGreater(self.bus.steps(self.app, node), 0)


class HelpViewerTest(AccessibleTest):
    app = "QHelp"

    def setUp(self):
        self.x = XSession(accessible=True).__enter__()
        self.addCleanup(self.x.__exit__, None, None, None)
        self.bus = self.x.a11y
        self.x.start([os.path.join(os.environ["QUORVA_BIN"], "QHelp")])
        self.win = self.x.wait_for_window(HELP_TITLE)
        self.tree = self.wait(lambda t: find(t, "heading", "はじめに"),
                              "the help viewer did not appear in the registry")

    def settled_picture(self):
        """The window's picture once two screenshots in a row agree: the
        page may be drawn a moment after the screen reader is told of it."""
        last = [capture(self.x, self.win).data]

        def agrees():
            now = capture(self.x, self.win).data
            same, last[0] = now == last[0], now
            return now if same else None
        return self.x.wait_for(agrees, 10, "the window kept changing")

    def page_titled(self, title):
        return self.wait(lambda t: find(t, "heading", title), f"the page {title!r} did not show")

    def test_every_control_is_named_and_the_page_reads_as_text(self):
        tree = self.tree
        self.assertEqual(unnamed_focusable(tree), [])
        self.assertIsNotNone(find(tree, "frame", HELP_TITLE))
        links = [n for n in nodes(tree) if n["role"] == "link" and showing(n)]
        self.assertEqual(sorted(n["name"] for n in links), sorted(CONTENTS_LINKS))
        self.assertTrue(all("focusable" in n["states"] and "Press" in n["actions"] for n in links))
        # The page area has the focus, and in it the page shown.
        self.assertEqual([(n["role"], n["name"]) for n in focused(tree)],
                         [("panel", "はじめに"), ("heading", "はじめに")])
        # Page 5 through its link: its blue word is read in its place.
        self.bus.act(self.app, find(tree, "link", "定義する"), "Press")

        def texts(t):
            return [n["text"] for n in nodes(t) if n["role"] == "label" and showing(n)
                    and "指定" in (n["text"] or "")]
        # Its texts may come into the tree a moment after its title.
        tree = self.wait(lambda t: find(t, "heading", "定義する") and texts(t),
                         "the page '定義する' did not show its text")
        body = texts(tree)
        self.assertEqual(len(body), 1, body)
        self.assertIn("種類を最大8種まで指定", body[0].replace(" ", ""))
        # A button hands the focus to the page, named by its title.
        click_on(self.x, find(tree, "push button", "次のページ"))
        tree = self.page_titled("作者から")
        self.assertEqual({n["name"] for n in focused(tree)}, {"作者から"})
        self.assertEqual(unnamed_focusable(tree), [])

    def test_every_text_of_every_page_answers_each_step_of_a_reader(self):
        for page in ["プログラムについて", "使い方", "使用条件", "定義する", "作者から", "その他"]:
            with self.subTest(page):
                self.bus.act(self.app, find(self.tree, "link", page), "Press")
                self.walk_every_text(self.page_titled(page))
                click_on(self.x, find(self.tree, "push button", "目次(C)"))
                self.page_titled("はじめに")
        for box in ["動作条件", "開発環境"]:
            self.bus.act(self.app, find(self.tree, "link", box), "Press")
        self.walk_every_text(self.wait(lambda t: find(t, "notification", "開発環境"),
                                       "the boxes did not open"))

    def test_each_button_is_followed_by_the_title_of_the_page_it_shows(self):
        told = self.bus.listen(self.app)
        self.addCleanup(told.close)
        # The focus stays in the page area: the page shown is told as the focus.
        for keys, title in [("alt+greater", "プログラムについて"), ("alt+greater", "使い方"),
                            ("alt+less", "プログラムについて"), ("alt+b", "はじめに")]:
            with self.subTest(keys):
                self.told_after(told, self.win, keys, told_focus_on("heading", title),
                                f"{keys} did not tell {title}")
        # From a button the focus moves to the page area, named by the page to come.
        self.told_after(told, self.win, "shift+Tab", told_focus_on("link", "その他"),
                        "shift+Tab did not reach the last link")
        self.told_after(told, self.win, "Return", told_focus_on("panel", "その他"),
                        "the link did not tell its page")
        events = self.told_after(told, self.win, "Tab Tab Tab Return",
                                 told_focus_on("panel", "作者から"),
                                 "戻る did not tell the page it goes back to")
        self.assertNotIn(("panel", "その他"), focus_told(events))

    def test_a_box_is_told_as_it_opens_and_its_press_closes_it(self):
        told = self.bus.listen(self.app)
        self.addCleanup(told.close)
        link = find(self.tree, "link", "動作条件")
        events = told.after(lambda: self.bus.act(self.app, link, "Press"),
                            lambda events: any(e["type"] == "object:state-changed:showing"
                                               and e["role"] == "notification"
                                               and e["detail1"] == 1 for e in events),
                            "the box was not told as it opened")
        self.assertIn("動作条件", [e["name"] for e in events if e["role"] == "notification"])
        box = find(self.wait(lambda t: find(t, "notification", "動作条件"), "no box"),
                   "notification", "動作条件")
        self.assertEqual(box["children"][0]["role"], "heading")
        self.bus.act(self.app, box, "Press")
        self.wait(lambda t: not find(t, "notification"), "the box's Press did not close it")

    def test_a_links_press_does_what_its_click_does(self):
        for link, title in [("使い方", "使い方"), ("定義する", "定義する")]:
            with self.subTest(link):
                contents = find(self.tree, "push button", "目次(C)")
                # The pointer rests where the click will be, so that both
                # screenshots see it at the same place.
                point_at(self.x, find(self.tree, "link", link))
                self.bus.act(self.app, find(self.tree, "link", link), "Press")
                self.page_titled(title)
                by_action = self.settled_picture()
                click_on(self.x, contents)
                self.page_titled("はじめに")
                click_on(self.x, find(self.tree, "link", link))
                self.x.wait_for(lambda: capture(self.x, self.win).data == by_action, 10,
                                f"the click on {link} showed another page than its Press")
                click_on(self.x, contents)
                self.page_titled("はじめに")
        # The box link opens its box, which then reads its text.
        self.bus.act(self.app, find(self.tree, "link", "動作条件"), "Press")
        tree = self.wait(lambda t: find(t, "notification", "動作条件"), "the box did not open")
        self.assertIn("QRUN.DLL", find(tree, "notification", "動作条件")["description"])


class BrowserTest(AccessibleTest):
    app = "Quorva11"

    def setUp(self):
        self.session = BrowserSession(os.environ["QUORVA_BIN"], accessible=True)
        self.session.__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        self.x = self.session.x
        self.bus = self.x.a11y
        self.tree = self.wait(lambda t: find(t, "frame", MAIN_TITLE),
                              "the browser did not appear in the registry")

    def dialog(self, title):
        tree = self.wait(lambda t: find(t, "dialog", title), f"no dialog {title!r} was told")
        return find(tree, "dialog", title)

    def wait_closed(self, title):
        self.wait(lambda t: not find(t, "dialog", title), f"the dialog {title!r} stayed open")

    def test_the_version_dialog_is_a_dialog_whose_ok_press_closes_it_as_a_click(self):
        # The menu item is not shown while its menu is closed.
        item = next(n for n in nodes(self.tree) if n["name"] == "ﾊﾞｰｼﾞｮﾝの情報(I)")
        for how in ("Press", "click", "Enter"):
            with self.subTest(how):
                self.bus.act(self.app, item, "Press")
                dialog = self.dialog("ﾊﾞｰｼﾞｮﾝの情報")
                self.assertEqual(unnamed_focusable(dialog), [])
                ok = find(dialog, "push button", "OK !")
                if how == "Press":
                    self.bus.act(self.app, ok, "Press")
                elif how == "click":
                    click_on(self.x, ok)
                else:  # the dialog opens with the focus on its one button
                    self.assertIn("focused", ok["states"])
                    window = self.x.wait_for_window("ﾊﾞｰｼﾞｮﾝの情報")
                    self.x.run(["xdotool", "windowactivate", "--sync", str(window),
                                "key", "Return"], check=True)
                self.wait_closed("ﾊﾞｰｼﾞｮﾝの情報")

    def test_the_definition_dialog_names_its_boxes_and_its_buttons_press_as_clicks(self):
        define = find(self.tree, "push button", "定義する")
        self.bus.act(self.app, define, "Press")
        dialog = self.dialog("定義画面")
        self.assertEqual(unnamed_focusable(dialog), [])
        boxes = [n for n in nodes(dialog) if n["role"] == "text"]
        self.assertEqual([(n["name"], n["text"]) for n in boxes],
                         [(f"ﾕｰｻﾞｰ定義{k}", ext) for k, ext in
                          enumerate(["LZH", "AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG"], 1)])
        self.bus.act(self.app, find(dialog, "push button", "ｷｬﾝｾﾙ"), "Press")
        self.wait_closed("定義画面")
        click_on(self.x, define)
        dialog = self.dialog("定義画面")
        # The dialog opens with the focus in Text1: the typing replaces LZH.
        self.x.run(["xdotool", "key", "ctrl+a", "type", "EXE"], check=True)
        self.wait(lambda t: find(t, "text", "ﾕｰｻﾞｰ定義1")["text"] == "EXE", "typing did not arrive")
        self.bus.act(self.app, find(dialog, "push button", "OK"), "Press")
        self.wait_closed("定義画面")
        with open(self.session.defs, newline="") as f:
            self.assertEqual(f.read(), SHIPPED.replace("LZH", "EXE"))

    def test_every_text_box_answers_each_step_of_a_reader(self):
        self.bus.act(self.app, find(self.tree, "push button", "定義する"), "Press")
        dialog = self.dialog("定義画面")
        boxes = [n for n in nodes(dialog) if n["role"] == "text"]
        self.assertEqual(len(boxes), 8)
        self.walk_every_text(dialog)
        self.walk_every_text(self.tree)

    def test_the_drive_selector_is_told_with_its_drive_and_its_list_with_the_current_one(self):
        told = self.bus.listen(self.app)
        self.addCleanup(told.close)
        self.told_after(told, self.session.main, "Tab", told_focus_on("combo box", "ﾄﾞﾗｲﾌﾞ"),
                        "Tab did not reach the drive selector")
        drive = find(self.bus.tree(self.app), "combo box", "ﾄﾞﾗｲﾌﾞ")
        self.assertTrue(drive["text"])
        shown = drive["text"]
        self.told_after(told, self.session.main, "alt+Down", told_focus_on("list item", shown),
                        "the open list was not told with the current drive")
        self.told_after(told, self.session.main, "Escape",
                        told_focus_on("combo box", "ﾄﾞﾗｲﾌﾞ"), "the closed list left the focus")

    def test_every_control_of_the_main_window_is_named(self):
        self.assertEqual(unnamed_focusable(self.tree), [])

    def test_the_highlighted_row_is_the_selected_item_of_the_rows_list(self):
        def selected(tree):
            rows = next(n for n in nodes(tree) if n["role"] in ("list", "list box")
                        and any(c["name"] == "a.txt" for c in n["children"]))
            return [c["name"] for c in rows["children"] if "selected" in c["states"]]

        self.assertEqual(selected(self.tree), ["a.txt"])
        row = next(n for n in nodes(self.tree) if n["role"] == "list item" and n["name"] == "b.exe")
        click_on(self.x, row)
        self.wait(lambda t: selected(t) == ["b.exe"], "the clicked row was not told as selected")

    def test_half_width_kana_in_shift_jis_are_previewed_as_written(self):
        # Bytes that also pair up as EUC-JP kanji ("鏡凝 厶").
        memo = "ｶﾀｶﾅ ﾒﾓ\n"
        with open(os.path.join(self.session.files, "a.txt"), "wb") as f:
            f.write(memo.encode("cp932"))
        self.bus.act(self.app, find(self.tree, "check box", "プレビューする"), "Toggle")
        def shown(tree):
            return [(n["text"] or "").strip() for n in nodes(tree)
                    if n["role"] == "text" and showing(n) and (n["text"] or "").strip()]
        tree = self.wait(shown, "the text was not previewed")
        self.assertEqual(shown(tree), [memo.strip()])

    def test_toggle_keeps_the_window_on_top_as_a_click_does(self):
        box = find(self.tree, "check box", "常に手前に表示")
        self.bus.act(self.app, box, "Toggle")
        self.session.wait_above(self.session.main, True, "Toggle did not keep the window on top")
        click_on(self.x, box)
        self.session.wait_above(self.session.main, False, "the click did not undo the Toggle")
        self.bus.act(self.app, box, "Toggle")
        self.session.wait_above(self.session.main, True, "a second Toggle did not work")


class FilePageTest(AccessibleTest):
    """Each key on the file page is told as a move of the focus to the file
    the highlight lands on, also when it stays on the same row."""
    app = "Quorva11"

    def setUp(self):
        self.session = BrowserSession(os.environ["QUORVA_BIN"], accessible=True,
                                      files=[f"f{i:02}.txt" for i in range(40)])
        self.session.__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        self.x = self.session.x
        self.bus = self.x.a11y
        self.wait(lambda t: find(t, "frame", MAIN_TITLE), "the browser did not appear")

    def test_down_page_down_and_page_up_are_told_with_the_file(self):
        told = self.bus.listen(self.app)
        self.addCleanup(told.close)
        # From the folder list, the file page is the seventh control.
        self.told_after(told, self.session.main, " ".join(["Tab"] * 6),
                        told_focus_on("list item", "f00.txt"), "the page was not told")
        for keys, name in [("Down", "f01.txt"), ("Next", "f10.txt"), ("Next", "f20.txt"),
                           ("Prior", "f10.txt"), ("Up", "f09.txt")]:
            with self.subTest(keys):
                events = self.told_after(told, self.session.main, keys,
                                         told_focus_on("list item", name),
                                         f"{keys} was not told with {name}")
                self.assertTrue(any(e["type"] == "object:state-changed:selected"
                                    and e["name"] == name and e["detail1"] == 1
                                    for e in events), events)


if __name__ == "__main__":
    unittest.main()
