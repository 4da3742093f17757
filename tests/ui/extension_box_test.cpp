// What typing and pasting may put into an extension's text box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "browser/ui/extension_box.h"
#include "tests/support/text_walk.h"

namespace quorva {
namespace {

struct EditCase {
  const char* name;
  int limit;           // 0: none, as Text7
  const char* loaded;  // the field as read from Quorva.dat
  int backspaces;      // pressed at the end of the text
  const char* typed;   // then typed there
  const char* pasted;  // then pasted there, or nullptr
  const char* shown;
};

const EditCase kEdits[] = {
    {"typing stops at the fifth character", 4, "", 0, "ABCDE", nullptr, "ABCD"},
    {"no limit takes any length", 0, "", 0, "ABCDEFGHIJ", nullptr, "ABCDEFGHIJ"},
    {"a double quote is refused", 4, "", 0, "A\"B", nullptr, "AB"},
    {"a double quote is refused without a limit", 0, "TX", 0, "\"T", nullptr, "TXT"},
    {"a loaded long text stays whole", 4, "JPEG2K", 0, "", nullptr, "JPEG2K"},
    {"a loaded long text takes no more", 4, "JPEG2K", 0, "X", nullptr, "JPEG2K"},
    {"a loaded long text may be shortened", 4, "JPEG2K", 2, "", nullptr, "JPEG"},
    {"shortened below the limit it takes typing again", 4, "JPEG2K", 3, "GX", nullptr, "JPEG"},
    {"a paste loses quotes and line ends", 0, "", 0, "", "a\"b\r\nc", "abc"},
    {"a paste is cut at the limit", 4, "L", 0, "", "ZHZZ", "LZHZ"},
    {"a paste into a full box adds nothing", 4, "LZHX", 0, "", "A", "LZHX"},
    {"wide characters count one each", 4, "", 0, "", "拡張子です", "拡張子で"},
    // A character outside the Japanese sets takes two places, and is never cut in half.
    {"a paste stops before a character that does not fit", 4, "", 0, "", "abc😀", "abc"},
    {"a character that fits whole is kept", 4, "", 0, "", "ab😀c", "ab😀"},
    {"a combining mark stays with its letter", 4, "", 0, "", "abce\u0301", "abc"},
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class ExtensionBoxEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(ExtensionBoxEdits, KeepOnlyWhatMayBeTyped) {
  const EditCase& c = GetParam();
  ExtensionBox box(c.limit, nullptr);
  box.Load(c.loaded);
  box.show();
  box.setFocus();
  box.end(false);
  for (int i = 0; i < c.backspaces; ++i) QTest::keyClick(&box, Qt::Key_Backspace);
  QTest::keyClicks(&box, QString::fromUtf8(c.typed));
  if (c.pasted) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    box.paste();
  }
  EXPECT_EQ(box.text().toStdString(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtensionBoxEdits, ::testing::ValuesIn(kEdits),
                         [](const auto& row) {
                           std::string name = row.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// Replacing a loaded character outside the Japanese sets by another one:
// both share their first half, which the kept text may not keep alone.
TEST(KeptEdit, NeverKeepsHalfACharacter) {
  EXPECT_EQ(KeptEdit(u"ab😀c"_qs, u"ab😁c"_qs, 4), u"abc"_qs);
  EXPECT_EQ(KeptEdit(u"ab😀c"_qs, u"ab😁c"_qs, 0), u"ab😁c"_qs);
}

TEST(ExtensionBox, TypingInTheMiddleKeepsTheCursorWhereTheRefusedTextWouldGo) {
  ExtensionBox box(4, nullptr);
  box.Load("LH");
  box.show();
  box.setCursorPosition(1);
  QTest::keyClicks(&box, u"Z\"X"_qs);
  EXPECT_EQ(box.text(), u"LZXH"_qs);
  EXPECT_EQ(box.cursorPosition(), 3);
}

// An untouched field goes back byte for byte, also when it is not UTF-8
// (a file written on a Shift-JIS system); an edited one as typed.
TEST(ExtensionBox, GivesBackTheLoadedBytesUntilEdited) {
  const std::string shiftJis = "\xB6\xDE\x83\x5C";  // half-width ka, voiced mark, a kanji
  ExtensionBox box(0, nullptr);
  box.Load(shiftJis);
  EXPECT_EQ(box.Bytes(), shiftJis);
  box.show();
  box.end(false);
  QTest::keyClicks(&box, u"x"_qs);
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.Bytes(), shiftJis);  // back to the loaded text
  box.selectAll();
  QTest::keyClicks(&box, u"txt"_qs);
  EXPECT_EQ(box.Bytes(), "txt");
}

// Ctrl+Right asks a reader for the next word: Qt's own line edit never
// answered it at the end of its text.
TEST(ExtensionBox, AnswersEveryStepOfAScreenReader) {
  for (const char* text : {"exe", "", "JPEG 2K. tar.gz", "拡張子 😀", "a  b"}) {
    SCOPED_TRACE(text);
    ExtensionBox box(0, nullptr);
    box.Load(text);
    box.show();
    box.end(false);
    testing::WalkEveryOffset(QAccessible::queryAccessibleInterface(&box));
  }
}

// The whole text is one run, so that a reader reads all of it.
TEST(ExtensionBox, TellsItsTextAsOneRun) {
  ExtensionBox box(0, nullptr);
  box.Load("exe");
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&box)->textInterface();
  for (int offset : {0, 2, 3}) {
    int start = -1, end = -1;
    text->attributes(offset, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 3)) << offset;
  }
}

}  // namespace
}  // namespace quorva
