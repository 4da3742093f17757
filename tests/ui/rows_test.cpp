// The file page on screen: clicks and real double-clicks on rows, paging.
#include <QPushButton>

#include "platform/widgets/colours.h"
#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

QColor Back(const QWidget* row) {
  return row->palette().color(QPalette::Window);
}
QColor Fore(const QWidget* row) {
  return row->palette().color(QPalette::WindowText);
}
const QColor kNavyBack(0, 0, 0x80);

TEST_F(WindowTest, ClickedRowIsHighlightedOnTheNextTick) {
  OpenNumbered(5);
  EXPECT_EQ(Back(Row(0)), kNavyBack);
  EXPECT_EQ(Fore(Row(0)), QColor(Qt::white));
  Click(Row(3));
  EXPECT_EQ(Back(Row(3)), QColor(Qt::white));  // not before the tick
  Tick();
  EXPECT_EQ(Back(Row(3)), kNavyBack);
  EXPECT_EQ(Back(Row(0)), QColor(Qt::white));
  EXPECT_EQ(State().CurrentFile, dir / "f03.dat");
  // An empty row takes the highlight too, and stands for the directory itself.
  Click(Row(12));
  Tick();
  EXPECT_EQ(Back(Row(12)), kNavyBack);
  EXPECT_EQ(State().CurrentFile, dir.path() + "/");
}

TEST_F(WindowTest, RowsShowNamesAndExtensionColours) {
  Open({{"a.dat", ""}, {"b.exe", ""}, {"c.txt", ""}, {"d.TXT", ""}});
  const QStringList captions = {" a.dat", " b.exe", " c.txt", " d.TXT", " ", ""};
  for (int i = 0; i < captions.size(); ++i) EXPECT_EQ(Row(i)->text(), captions[i]) << i;
  const QPalette& palette = Row(0)->palette();
  EXPECT_EQ(Fore(Row(1)), QColor(Qt::red));                           // exe, the first extension
  EXPECT_EQ(Fore(Row(2)), QColor(Qt::blue));                          // txt, the second
  EXPECT_EQ(Fore(Row(3)), platform::ToQColor(kButtonText, palette));  // case counts
}

// Names from a Shift-JIS disk read as Japanese, in the rows and the directory
// list, while matching, colours and opening keep using their bytes.
TEST_F(WindowTest, ShiftJisNamesReadAsJapaneseAndKeepTheirBytes) {
  const std::string japanese = "\x93\xfa\x96\x7b.txt";  // "日本.txt"
  dir.MakeDir("\x83\x65\x83\x58\x83\x67");          // "テスト"
  Open({{japanese, ""}, {"z \xff.txt", ""}});
  const int row = Row(0)->text() == u" 日本.txt"_qs ? 0 : 1;
  EXPECT_EQ(Row(row)->text(), u" 日本.txt"_qs);
  EXPECT_EQ(Row(1 - row)->text(), u" z \uFFFD.txt"_qs);  // neither UTF-8 nor Shift-JIS
  EXPECT_EQ(Fore(Row(row)), QColor(Qt::blue));           // txt, matched on the bytes
  DoubleClick(Row(row));
  EXPECT_EQ(opener.opened, std::vector<std::string>{dir / japanese});

  const int sub = Dir1Row() + 1;
  ASSERT_LT(sub, Dir1Count());
  EXPECT_EQ(Dir1Text(sub), u"テスト"_qs);
  SetDir1Row(sub);
  QTest::keyClick(Dir1(), Qt::Key_Return);
  Tick();
  EXPECT_EQ(Model().dir1Path, dir / "\x83\x65\x83\x58\x83\x67");
}

TEST_F(WindowTest, DoubleClickOpensTheRowAfterItsClick) {
  OpenNumbered(30);
  DoubleClick(Row(2));
  EXPECT_EQ(opener.opened, std::vector<std::string>{dir / "f02.dat"});
  EXPECT_EQ(State().SelectedRow, 2);
  Tick();
  EXPECT_EQ(Back(Row(2)), kNavyBack);

  // On the second page row 3 is file 13; a row past the files opens the directory.
  Click(Find<QWidget>("Command3"));
  Tick();
  DoubleClick(Row(3));
  DoubleClick(Row(21));
  EXPECT_EQ(opener.opened,
            (std::vector<std::string>{dir / "f02.dat", dir / "f13.dat", dir.path() + "/"}));
}

TEST_F(WindowTest, PagingMovesTenRowsAndEnablesTheButtons) {
  OpenNumbered(30);
  auto* up = Find<QPushButton>("Command2");
  auto* down = Find<QPushButton>("Command3");
  EXPECT_FALSE(up->isEnabled());
  EXPECT_TRUE(down->isEnabled());
  Click(down);
  Tick();
  EXPECT_EQ(Row(0)->text(), u" f10.dat"_qs);
  EXPECT_EQ(Row(19)->text(), u" f29.dat"_qs);
  EXPECT_EQ(Row(20)->text(), u" "_qs);
  EXPECT_EQ(Row(21)->text(), u""_qs);
  EXPECT_TRUE(up->isEnabled());
  Tick();
  EXPECT_FALSE(down->isEnabled());  // the last page
  Click(up);
  Tick();
  EXPECT_EQ(Row(0)->text(), u" f00.dat"_qs);
  EXPECT_FALSE(up->isEnabled());
}

}  // namespace
}  // namespace quorva::ui
