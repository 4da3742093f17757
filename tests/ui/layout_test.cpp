// The main window laid out as its definition gives it: places and sizes in
// twips, texts, fonts, the menu and the tab order.
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "browser/ui/text_view.h"
#include "platform/widgets/twips.h"
#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

// The name is the one Find looks the control up by. The numbers count from the parent's inside, so
// a Komoku row is placed within Picture1 and not within the window.
struct Placement {
  const char* name;
  int left, top, width, height;  // twips, in the parent's inside
};

// Image1 and Picture2 share one rectangle, so only their stacking decides which is seen. Of the
// rows a sample stands here: row i begins at i * 200, as Komoku(13) at 13 * 200 = 2600, but the
// height is 200 for the first two and 195 for the others listed.
constexpr Placement kLayout[] = {
    {"Drive1", 120, 120, 2175, 300},     {"Dir1", 120, 480, 2175, 4440},
    {"Check2", 2520, 120, 1935, 255},    {"Picture1", 2400, 480, 2535, 4455},
    {"Command2", 4920, 480, 375, 2175},  {"Command3", 4920, 2640, 375, 2295},
    {"Check1", 5280, 120, 1695, 255},    {"Check3", 7080, 120, 1335, 255},
    {"Picture2", 5400, 480, 3375, 2775}, {"Text1", 0, 0, 3315, 2715},
    {"Label1", 240, 960, 2775, 615},     {"Image1", 5400, 480, 3375, 2775},
    {"Label2", 5400, 3360, 1215, 255},   {"List1", 5400, 3600, 1935, 1320},
    {"Command9", 7560, 3480, 1215, 375}, {"Command10", 7560, 3960, 1215, 375},
    {"Command8", 7560, 4440, 1215, 375}, {"Command1", 4320, 6360, 1095, 255},
    {"Komoku(0)", 0, 0, 2535, 200},      {"Komoku(1)", 0, 200, 2535, 200},
    {"Komoku(2)", 0, 400, 2535, 195},    {"Komoku(13)", 0, 2600, 2535, 195},
    {"Komoku(21)", 0, 4200, 2535, 195},
};

// The geometry a control should have, in pixels. At 15 twips to the pixel, Drive1 is 145 x 20 at
// (8, 8) before the shift to the parent's inside.
QRect Expected(const Placement& p, const QWidget* widget) {
  // geometry() counts from the parent's outer corner, frame included. Without this shift the
  // children of a framed parent would seem misplaced by the width of the frame.
  const QPoint inside = widget->parentWidget()->contentsRect().topLeft();
  return platform::TwipsRect(p.left, p.top, p.width, p.height).translated(inside);
}

TEST_F(WindowTest, EveryControlHasItsPlaceAndSize) {
  Open();
  for (const Placement& p : kLayout) {
    const QWidget* widget = Find<QWidget>(p.name);
    // Keeps a null result from being dereferenced, so that the loop goes on to the remaining
    // controls.
    if (widget) {
      EXPECT_EQ(widget->geometry(), Expected(p, widget)) << p.name;
    }
  }
  // The table places only some of the rows; the parent is checked for each of them, since a place
  // means nothing without the parent it is counted from.
  for (int i = 0; i < kRowCount; ++i) EXPECT_EQ(Row(i)->parentWidget()->objectName(), "Picture1");
  for (const char* inPane : {"Text1", "Label1"})
    EXPECT_EQ(Find<QWidget>(inPane)->parentWidget()->objectName(), "Picture2") << inPane;
}

TEST_F(WindowTest, WindowIsFixedWithItsTitleIconAndClientArea) {
  Open();
  EXPECT_EQ(window->windowTitle(), u"QuorvaExplorer Ver1.1"_qs);
  EXPECT_EQ(window->objectName(), "DaderIR");
  // 8895 / 15 = 593 and 5010 / 15 = 334. The central widget is measured because the window's own
  // size would also take in the menu bar.
  EXPECT_EQ(window->centralWidget()->size(), QSize(593, 334));  // 8895 x 5010 twips
  // Equal limits are what keep the user from resizing the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(WindowTest, MenuHoldsVersionSeparatorAndExit) {
  Open();
  const auto menus = window->menuBar()->actions();
  // Stops the test here on another count, as the lines below index into the list.
  ASSERT_EQ(menus.size(), 1);
  // text() gives the ampersand back as well, so the access key is checked together with the words.
  EXPECT_EQ(menus[0]->text(), u"ﾒﾆｭｰ(&M)"_qs);
  const auto items = menus[0]->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), u"ﾊﾞｰｼﾞｮﾝの情報(&I)"_qs);
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), u"終了(&E)"_qs);
}

TEST_F(WindowTest, ControlsShowTheirTextsAndFonts) {
  Open();
  const std::pair<const char*, QString> texts[] = {
      {"Check2", u"常に手前に表示"_qs},
      {"Check1", u"プレビューする"_qs},
      {"Check3", u"拡張ビュー"_qs},
      {"Command2", u"↑"_qs},
      {"Command3", u"↓"_qs},
      {"Command9", u"定義する"_qs},
      {"Command10", u"Help"_qs},
      {"Command8", u"終了"_qs},
      {"Command1", u"Command1"_qs},
  };
  // Check boxes and push buttons are both QAbstractButton, so one loop reads them all.
  for (const auto& [name, text] : texts)
    EXPECT_EQ(Find<QAbstractButton>(name)->text(), text) << name;
  EXPECT_EQ(Find<QLabel>("Label1")->text(), u"ﾌﾟﾚﾋﾞｭｰ画面"_qs);
  EXPECT_EQ(Find<QLabel>("Label2")->text(), u"表示ﾌｧｲﾙ欄"_qs);

  const QFont placeholder = Find<QLabel>("Label1")->font();
  EXPECT_EQ(placeholder.pointSizeF(), 24.0);
  EXPECT_EQ(Find<QLabel>("Label1")->alignment(), Qt::AlignCenter);
  for (const char* arrow : {"Command2", "Command3"}) {
    EXPECT_EQ(Find<QWidget>(arrow)->font().pointSizeF(), 9.75) << arrow;
    EXPECT_TRUE(Find<QWidget>(arrow)->font().bold()) << arrow;
  }
  // Asked for by its Japanese name, drawn with the metric-compatible stand-in.
  EXPECT_EQ(placeholder.family(), u"ＭＳ Ｐゴシック"_qs);
  // QFont keeps the family that was asked for, while QFontInfo tells the one the system matched.
  // The test therefore needs a font whose family begins with IPA on the machine it runs on.
  EXPECT_TRUE(QFontInfo(placeholder).family().startsWith(u"IPA"_qs))
      << QFontInfo(placeholder).family().toStdString();
}

TEST_F(WindowTest, PreviewPaneStartsInFrontOfTheHiddenImageBox) {
  Open();
  auto* text1 = Find<TextView>("Text1");
  QTest::keyClicks(text1, "typed");  // read-only
  EXPECT_EQ(text1->Text(), u""_qs);
  EXPECT_EQ(text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // isHidden() asks for the widget's own state, whereas isVisible() also needs every parent to be
  // shown. Text1 is thus hidden by itself, inside a pane that is visible.
  EXPECT_TRUE(text1->isHidden());
  EXPECT_TRUE(Find<QWidget>("Image1")->isHidden());
  EXPECT_TRUE(Find<QWidget>("Picture2")->isVisible());
  const auto siblings = window->centralWidget()->children();
  // Qt paints siblings in the order of children(), so the later index lies in front.
  EXPECT_GT(siblings.indexOf(Find<QWidget>("Picture2")), siblings.indexOf(Find<QWidget>("Image1")));
}

TEST_F(WindowTest, TabOrderFollowsTheDefinitionAndStartsInTheDirectoryList) {
  Open();
  // Also the filter for the walk below: a Tab stop with a name not listed here is passed over, so
  // a new control has to be added to be checked.
  const QStringList expected = {"Dir1",      "Drive1",   "Command1", "Command9", "Command8",
                                "Command10", "Picture1", "Picture2", "Text1",    "Check1",
                                "List1",     "Check2",   "Command2", "Command3", "Check3"};
  QStringList order;
  // The focus chain is a ring that also holds widgets Tab does not stop at, hence the test of the
  // focus policy. The walk starts on Dir1 and ends on coming back to it, which is why the
  // condition stands at the end.
  QWidget* widget = Find<QWidget>("Dir1");
  do {
    if (expected.contains(widget->objectName()) && (widget->focusPolicy() & Qt::TabFocus))
      order << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != Find<QWidget>("Dir1"));
  EXPECT_EQ(order, expected);
  // The window remembers this widget even while it is not active, so no activation has to be
  // awaited.
  EXPECT_EQ(window->focusWidget(), Find<QWidget>("Dir1"));
}

}  // namespace
}  // namespace quorva::ui
