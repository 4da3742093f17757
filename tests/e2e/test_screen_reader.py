"""Both programs with a real screen reader, Debian's orca, its speech written
to a file (see screen_reader.py): what a blind user hears after each key.
Without orca and speech-dispatcher installed the tests are skipped."""

import os
import shutil
import unicodedata
import unittest

from browser_session import BrowserSession
from screen_reader import ScreenReader
from xsession import XSession

HELP_TITLE = "QuorvaExplorer のヘルプ"


def plain(text):
    """Half-width katakana as the reader speaks them, in full width."""
    return unicodedata.normalize("NFKC", text)


@unittest.skipUnless(shutil.which("orca") and shutil.which("speech-dispatcher"),
                     "orca and speech-dispatcher are not installed")
class ScreenReaderTest(unittest.TestCase):
    def hears(self, window, keys, *said):
        """Presses the keys in window; the reader then says each of said."""
        self.x.run(["xdotool", "windowactivate", "--sync", str(window), "key", *keys.split()],
                   check=True)
        heard = plain(" ".join(self.reader.heard()))
        for words in said:
            self.assertIn(plain(words), heard, f"after {keys}")
        return heard

    def test_the_browser_is_heard_at_each_step(self):
        session = BrowserSession(os.environ["QUORVA_BIN"], accessible=True,
                                 files=[f"f{i:02}.txt" for i in range(40)]).__enter__()
        self.addCleanup(session.__exit__, None, None, None)
        self.x, main = session.x, session.main
        self.reader = ScreenReader(self.x)
        self.assertIn(plain("ﾌｫﾙﾀﾞ一覧"), plain(" ".join(self.reader.heard(timeout=30))))
        self.hears(main, "Tab", "ﾄﾞﾗｲﾌﾞ", "combo box", "/")
        self.hears(main, "Tab Tab Tab Tab Tab", "ﾌｧｲﾙ一覧", "f00.txt")
        for keys, name in [("Down", "f01.txt"), ("Next", "f10.txt"), ("Next", "f20.txt"),
                           ("Prior", "f10.txt")]:
            self.hears(main, keys, name)
        # Ctrl+Right asks for the next word: in a box of the definition
        # dialog it froze the browser at the end of the text.
        self.hears(main, "shift+Tab shift+Tab shift+Tab", "定義する")
        self.hears(main, "space", "定義画面", "LZH")
        dialog = self.x.wait_for_window("定義画面")
        self.hears(dialog, "End ctrl+Right ctrl+Left", "LZH")
        # Still answering: the next box is heard with its text.
        self.hears(dialog, "End ctrl+Right Tab", "OK")
        self.assertIsNone(session.proc.poll())

    def test_each_help_button_is_followed_by_the_new_page(self):
        self.x = XSession(accessible=True).__enter__()
        self.addCleanup(self.x.__exit__, None, None, None)
        self.x.start([os.path.join(os.environ["QUORVA_BIN"], "QHelp")])
        window = self.x.wait_for_window(HELP_TITLE)
        self.reader = ScreenReader(self.x)
        self.assertIn("はじめに", " ".join(self.reader.heard(timeout=30)))
        self.hears(window, "alt+greater", "プログラムについて")
        self.hears(window, "alt+greater", "使い方")
        self.hears(window, "Tab Tab Tab", "戻る")
        heard = self.hears(window, "Return", "プログラムについて")
        self.assertNotIn("使い方", heard)
        self.hears(window, "alt+c", "はじめに")
        self.hears(window, "shift+Tab", "その他", "link")
        self.hears(window, "Return", "その他", "ふつうのヘルプファイル")


if __name__ == "__main__":
    unittest.main()
