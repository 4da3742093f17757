// The window offscreen: what it shows before the first tick, and clicks that
// go through the window to the topmost visible control under the pointer.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "help/core/page_table.h"
#include "help/ui/help_layout.h"
#include "help/ui/help_window.h"
#include "help/ui/label_layout.h"
#include "help/ui/text_label.h"
#include "tests/support/text_walk.h"

namespace quorva::help {
namespace {

struct CountingPlacement : TopmostPlacement {
  int calls = 0;
  void KeepTopmost() override { ++calls; }
};

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<HelpWindow>(&placement_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  QWidget* Control(const char* name) const {
    QWidget* w = window_->findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // A person's click at a point of a control, which the window routes.
  void ClickAt(const char* name, QPoint offset) {
    const QPoint at = Control(name)->mapTo(window_.get(), offset);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
  }
  void Click(const char* name) { ClickAt(name, Control(name)->rect().center()); }

  void GoTo(std::int16_t page) {
    while (window_->State().CurrentPage < page) {
      Click("Tugiya_botan");
      window_->Tick();
    }
  }

  bool Shown(const char* name) const { return Control(name)->isVisible(); }

  // A key as a person presses it: to the control that has the focus.
  static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  static QAccessibleInterface* Told(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
  static QAccessibleInterface* Told(const char* name, QWidget* in) {
    return Told(in->findChild<QWidget*>(name));
  }
  QString FocusName() const { return Told(QApplication::focusWidget())->text(QAccessible::Name); }

  CountingPlacement placement_;
  std::unique_ptr<HelpWindow> window_;
};

TEST_F(HelpWindowTest, ShowsTheFirstPageBeforeTheFirstTick) {
  auto* title = window_->findChild<TextLabel*>("Main_Logo");
  EXPECT_EQ(title->Text(), "  はじめに");
  EXPECT_EQ(title->Colour(), QColor(Qt::red));
  EXPECT_EQ(window_->findChild<TextLabel*>("Label2(0)")->Text(),
            "   QuorvaExplorerをダウンロードして頂きありがとうございます。");
  for (const char* name : {"Label1", "Line3(0)", "Label13", "Line8", "label3", "Line3(1)", "Label4",
                           "Line3(2)", "Label9", "Line5", "Label11", "Line6", "Label16", "Line9",
                           "Label12", "Line7", "Picture6"}) {
    EXPECT_TRUE(Shown(name)) << name;
  }
  for (const char* name :
       {"Label8", "Line4", "Label10", "Picture2(0)", "Picture2(1)", "Picture3", "Picture4"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
  EXPECT_FALSE(Control("Maeya_botan")->isEnabled());
  EXPECT_TRUE(Control("Tugiya_botan")->isEnabled());
  EXPECT_FALSE(Control("VScroll1")->isEnabled());
  EXPECT_TRUE(Control("Container_Pic")->hasFocus());
  EXPECT_EQ(Control("Container_Pic")->size(), QSize(444, 497));
  EXPECT_EQ(placement_.calls, 0);
}

TEST_F(HelpWindowTest, EachTickKeepsTheWindowTopmostAndShowsThePage) {
  Click("Label4");
  EXPECT_EQ(window_->findChild<TextLabel*>("Main_Logo")->Text(), "  はじめに");
  window_->Tick();
  EXPECT_EQ(placement_.calls, 1);
  auto* title = window_->findChild<TextLabel*>("Main_Logo");
  EXPECT_EQ(title->Text(), "   使用条件");
  EXPECT_EQ(title->Colour(), window_->palette().color(QPalette::ButtonText));
  EXPECT_FALSE(Shown("Label1"));
  EXPECT_FALSE(Shown("Picture6"));
  EXPECT_TRUE(Control("Maeya_botan")->isEnabled());
  window_->Tick();
  EXPECT_EQ(placement_.calls, 2);
}

TEST_F(HelpWindowTest, ButtonsMoveTheFocusOffThemselves) {
  for (const char* name : {"Tugiya_botan", "Kiwd_botan", "Insat_botan", "Modol_botan",
                           "Tugiya_botan", "Maeya_botan", "MokujiBotan(0)"}) {
    Click(name);
    EXPECT_TRUE(Control("Container_Pic")->hasFocus()) << name;
  }
  EXPECT_EQ(window_->State().CurrentPage, 1);
  Click("Tugiya_botan");
  Click("Tugiya_botan");
  Click("Kiwd_botan");
  Click("Insat_botan");
  EXPECT_EQ(window_->State().CurrentPage, 3);
}

TEST_F(HelpWindowTest, TheLinkInsideThePageTextTakesItsClick) {
  GoTo(3);
  ASSERT_TRUE(Shown("Label8"));
  Click("Label8");
  window_->Tick();
  EXPECT_EQ(window_->State().CurrentPage, 5);
}

// Each row opens a box on page 1, optionally moves on, clicks a point and
// says whether the box is still open at the next tick.
TEST_F(HelpWindowTest, ClicksReachTheTopmostVisibleControl) {
  const struct {
    const char* name;
    const char* link;  // opens the box
    std::int16_t page;
    const char* target;
    QPoint offset;  // in the target; (-1, -1) for its centre
    bool staysOpen;
  } cases[] = {
      {"the body elsewhere", "label3", 1, "Label2(0)", {300, 20}, false},
      {"the title", "Label16", 1, "Main_Logo", {-1, -1}, false},
      {"ReqBox itself", "label3", 1, "Picture2(0)", {150, 130}, false},
      {"ReqBox's heading", "label3", 1, "Label17", {-1, -1}, false},
      {"the red note", "label3", 1, "nanka", {-1, -1}, false},
      {"the edge of ReqBox's shadow", "label3", 1, "Picture2(1)", {170, 140}, false},
      {"EnvBox's text", "Label16", 1, "Label15", {-1, -1}, false},
      {"the edge of EnvBox's shadow", "Label16", 1, "Picture3", {155, 140}, true},
      {"the logo box", "label3", 1, "Picture6", {300, 40}, true},
      {"the page area below the body", "label3", 1, "Picture1", {200, 420}, true},
      {"the contact label beside the box", "label3", 6, "Label10", {200, 90}, true},
      {"the scroll bar", "label3", 1, "VScroll1", {-1, -1}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Click(c.link);
    window_->Tick();
    GoTo(c.page);
    const QPoint offset = c.offset.x() < 0 ? Control(c.target)->rect().center() : c.offset;
    ClickAt(c.target, offset);
    window_->Tick();
    const bool open = Shown("Picture2(0)") || Shown("Picture4");
    EXPECT_EQ(open, c.staysOpen);
  }
}

// The body and its overlays share one rectangle and one font, so they wrap
// alike; and the drawn coloured word stands where the layout puts its gap.
// The lines of a label that show ink, from its first line to its last.
std::vector<bool> InkedLines(QWidget* label, int linePitch) {
  const QImage image = label->grab().toImage();
  std::vector<bool> inked(std::size_t(image.height() / linePitch), false);
  for (int y = 0; y < int(inked.size()) * linePitch; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 100) inked[std::size_t(y / linePitch)] = true;
    }
  }
  while (!inked.empty() && !inked.back()) inked.pop_back();
  return inked;
}

// Fillers longer than the rest of their line leave no empty line after them:
// the end of page 7, the requirements box's "ただし", the items of the
// development box.
TEST_F(HelpWindowTest, NoFillerLeavesAnEmptyLine) {
  const struct {
    const char* link;  // opens the box, or nothing for a page
    std::int16_t page;
    const char* label;
    int lines;
  } cases[] = {{nullptr, 7, "Label2(0)", 9}, {"label3", 1, "Label7", 5}, {"Label16", 1, "Label15", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    GoTo(c.page);
    if (c.link) {
      Click(c.link);
      window_->Tick();
    }
    auto* label = window_->findChild<TextLabel*>(c.label);
    const std::vector<bool> inked = InkedLines(label, int(label->Layout().linePitch));
    EXPECT_EQ(inked, std::vector<bool>(std::size_t(c.lines), true));
  }
}

TEST_F(HelpWindowTest, ColouredWordsAreDrawnOnTheirGaps) {
  for (const char* overlay : {"Label5", "Label6"}) {
    EXPECT_EQ(Control(overlay)->geometry(), Control("Label2(0)")->geometry());
    EXPECT_EQ(Control(overlay)->font(), Control("Label2(0)")->font());
  }
  const struct {
    std::int16_t page;
    QColor colour;
    const char* after;  // the body's text just after the gap
  } cases[] = {{5, Qt::blue, "まで指定"}, {6, Qt::red, "です。ご感想"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    SetUp();
    GoTo(c.page);
    const TextLabel* bodyLabel = window_->findChild<TextLabel*>("Label2(0)");
    const QString body = bodyLabel->Text();
    const LabelLayout& layout = bodyLabel->Layout();
    int first = int(body.indexOf(QString::fromUtf8(c.after)));
    int last = first - 1;
    while (body[first - 1] == u' ') --first;
    const PlacedChar &start = layout.chars[first], &end = layout.chars[last];
    ASSERT_EQ(start.line, end.line);
    // The overlays lie under the body, so look at the page area they share.
    const QImage image = Control("Picture1")->grab(Control("Label2(0)")->geometry()).toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor px = image.pixelColor(x, y);
        const bool tinted = c.colour == Qt::blue ? px.blue() > 200 && px.red() < 120
                                                 : px.red() > 200 && px.blue() < 120;
        if (tinted && px.green() < 120) ink |= QRect(x, y, 1, 1);
      }
    }
    ASSERT_FALSE(ink.isNull()) << "no coloured word drawn";
    EXPECT_GE(ink.left(), std::floor(start.x));
    EXPECT_LE(ink.right(), std::ceil(end.x + end.advance));
    EXPECT_GE(ink.top(), start.line * layout.linePitch);
    EXPECT_LE(ink.bottom(), (start.line + 1) * layout.linePitch);
  }
}

TEST_F(HelpWindowTest, OnlyTheFileMenuHasAnItem) {
  const QList<QAction*> menus = window_->menuBar()->actions();
  ASSERT_EQ(menus.size(), 5);
  const char* captions[] = {"ﾌｧｲﾙ(&F)", "編集(&E)", "しおり(&M)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(menus[i]->text(), captions[i]);
    EXPECT_EQ(menus[i]->menu() != nullptr, i == 0);
  }
  ASSERT_EQ(menus[0]->menu()->actions().size(), 1);
  EXPECT_EQ(menus[0]->menu()->actions()[0]->text(), "ﾍﾙﾌﾟの終了(&X)");
  menus[2]->trigger();
  window_->Tick();
  EXPECT_EQ(window_->State().CurrentPage, 1);
}

// What a screen reader reads of a page's text: the body with the coloured
// words, and the link inside page 3's text, where they are drawn.
TEST_F(HelpWindowTest, ThePageTextReadsWithItsColouredWordsInPlace) {
  const auto compact = [](QString text) { return text.remove(u' ').remove(u'\n'); };
  const struct {
    std::int16_t page;
    std::vector<std::pair<const char*, const char*>> words;  // (the body's text before, word)
  } cases[] = {
      {2, {}},
      {3,
       {{"種類は、", "表示ﾌｧｲﾙ欄"},
        {"選べますよ", "定義ボタン"},
        {"開きます。", "ﾌﾟﾚﾋﾞｭｰをﾁｪｯｸ"},
        {"また、", "新しいﾗﾝﾀｲﾑがあれば"},
        {"更に、", "拡張ﾋﾞｭｰ"}}},
      {4, {{"損害についても、作者は", "一切の責任を負わないもの"}}},
      {5, {{"種類を", "最大8種"}}},
      {6, {{"確率は", "100%"}}},
      {7, {{"単なる", "ハッタリ"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    SetUp();
    GoTo(c.page);
    QString expected = compact(window_->findChild<TextLabel*>("Label2(0)")->Text());
    qsizetype at = 0;
    for (const auto& [before, word] : c.words) {
      at = expected.indexOf(QString::fromUtf8(before), at);
      ASSERT_GE(at, 0) << before;
      at += QString::fromUtf8(before).size();
      expected.insert(at, QString::fromUtf8(word));
    }
    QAccessibleInterface* body = Told("Label2(0)", window_.get());
    EXPECT_EQ(body->role(), QAccessible::StaticText);
    QAccessibleTextInterface* text = body->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(compact(text->text(0, text->characterCount())).toStdString(), expected.toStdString());
    EXPECT_EQ(compact(body->text(QAccessible::Name)).toStdString(), expected.toStdString());
    // A word that wraps onto the next line still reads as one word.
    const QString reading = text->text(0, text->characterCount());
    for (const char* label : {"Label2(0)", "Label5", "Label6"}) {
      for (const QString& run :
           window_->findChild<TextLabel*>(label)->Text().split(u' ', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(reading.contains(run)) << run.toStdString();
      }
    }
    // Each character read has the place where it is drawn.
    const QRect label = QRect(body->rect());
    for (int offset : {0, int(reading.size()) - 1}) {
      const QRect place = text->characterRect(offset);
      EXPECT_FALSE(place.isEmpty()) << offset;
      EXPECT_TRUE(label.contains(place.center())) << offset;
    }
    // A coloured word that wraps onto the next line ends no paragraph.
    for (const auto& [before, word] : c.words)
      EXPECT_FALSE(reading.contains(QString::fromUtf8(before) + u'\n')) << before;
    // The overlays are read as part of the body, not again on their own.
    EXPECT_TRUE(Told("Label5", window_.get())->state().invisible);
    EXPECT_TRUE(Told("Label6", window_.get())->state().invisible);
    EXPECT_EQ(Told("Main_Logo", window_.get())->role(), QAccessible::Heading);
    EXPECT_EQ(Told("Main_Logo", window_.get())->text(QAccessible::Name),
              window_->findChild<TextLabel*>("Main_Logo")->Text().trimmed());
  }
}

// Tab reaches the buttons, then the links top to bottom; Enter and Space
// on a link and its Press action each do what a click does; the focus then
// lies on the container, named by the page now shown.
TEST_F(HelpWindowTest, LinksAreLinksThatTabReachesAndTheKeysFollow) {
  QStringList order;
  for (int i = 0; i < 15; ++i) {
    Press(Qt::Key_Tab);
    order << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(order.join(u' '),
            u"MokujiBotan(0) Kiwd_botan Modol_botan Insat_botan Tugiya_botan Label1 Label13 "
            u"label3 Label4 Label9 Label11 Label16 Label12 Container_Pic MokujiBotan(0)"_qs);
  const struct {
    const char* how;
    std::function<void(QWidget*)> follow;
  } ways[] = {
      {"click", [](QWidget* link) { QTest::mouseClick(link, Qt::LeftButton); }},
      {"Enter", [](QWidget*) { Press(Qt::Key_Return); }},
      {"Space", [](QWidget*) { Press(Qt::Key_Space); }},
      {"Press action",
       [](QWidget* link) {
         Told(link)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    SetUp();
    QWidget* link = Control("Label4");
    QAccessibleInterface* told = Told(link);
    EXPECT_EQ(told->role(), QAccessible::Link);
    EXPECT_EQ(told->text(QAccessible::Name), u"使用条件"_qs);
    if (std::string_view(way.how) != "click") link->setFocus(Qt::TabFocusReason);
    way.follow(link);
    window_->Tick();
    EXPECT_EQ(window_->State().CurrentPage, 4);
    EXPECT_TRUE(Control("Container_Pic")->hasFocus());
    EXPECT_EQ(FocusName(), u"使用条件"_qs);
  }
}

// A mouse user sees no focus frame: a click on a link leaves the focus
// where it was, and the window looks as before.
TEST_F(HelpWindowTest, ClickingLinksLeavesNoTrace) {
  const QImage before = window_->grab().toImage();
  Click("label3");
  window_->Tick();
  Click("label3");
  window_->Tick();
  EXPECT_TRUE(Control("Container_Pic")->hasFocus());
  EXPECT_EQ(window_->grab().toImage(), before);
}

// After each button the focus lies on something a screen reader names,
// and every control Tab reaches is named.
TEST_F(HelpWindowTest, TheFocusAfterEveryButtonIsNamed) {
  for (const char* name : {"Tugiya_botan", "Kiwd_botan", "Insat_botan", "Modol_botan",
                           "Tugiya_botan", "Maeya_botan", "MokujiBotan(0)"}) {
    Click(name);
    window_->Tick();
    EXPECT_EQ(FocusName(), window_->findChild<TextLabel*>("Main_Logo")->Text().trimmed()) << name;
  }
  QStringList unnamed;
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    if ((w->focusPolicy() & Qt::TabFocus) && Told(w)->text(QAccessible::Name).isEmpty())
      unnamed << w->objectName();
  }
  EXPECT_EQ(unnamed, QStringList());
  Control("Tugiya_botan")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return);  // Enter presses the focused button, as Space does
  window_->Tick();
  EXPECT_EQ(window_->State().CurrentPage, 2);
}

// An open box is a notification named by its heading and reads its text, the red
// note in place; Tab reaches it after its link, Enter closes it, and the
// focus goes to the container when it is hidden.
TEST_F(HelpWindowTest, AnOpenBoxIsReadAndClosedFromTheKeyboard) {
  const struct {
    const char* link;
    const char* box;
    const char* heading;
    const char* text;
  } cases[] = {{"label3", "Picture2(0)", "動作条件", "ただし QRUN.DLL が必要。"},
               {"Label16", "Picture4", "開発環境", "自作ＡＴ互換機 石は166MHz"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    SetUp();
    Control(c.link)->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    window_->Tick();
    ASSERT_TRUE(Shown(c.box));
    QAccessibleInterface* box = Told(c.box, window_.get());
    EXPECT_EQ(box->role(), QAccessible::Notification);
    EXPECT_EQ(box->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(box->text(QAccessible::Name), QString::fromUtf8(c.heading));
    EXPECT_TRUE(box->text(QAccessible::Description).contains(QString::fromUtf8(c.text)))
        << box->text(QAccessible::Description).toStdString();
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control(c.box));
    Press(Qt::Key_Space);
    window_->Tick();
    EXPECT_FALSE(Shown(c.box));
    EXPECT_TRUE(Control("Container_Pic")->hasFocus());
  }
}

// A reader stepping through any text of any page, the boxes open, by
// word, sentence or line, the end included, gets an answer.
TEST_F(HelpWindowTest, EveryStepOfAScreenReaderIsAnsweredOnEveryPage) {
  for (std::int16_t page = 1; page <= 7; ++page) {
    SCOPED_TRACE(page);
    SetUp();
    GoTo(page);
    for (const char* link : {"label3", "Label16"}) {
      if (!Shown(link)) continue;
      Click(link);
      window_->Tick();
    }
    for (TextLabel* label : window_->findChildren<TextLabel*>()) {
      if (!label->isVisible()) continue;
      SCOPED_TRACE(label->objectName().toStdString());
      testing::WalkEveryOffset(Told(label));
    }
  }
}

// A reader finds the page as a sighted reader reads it: the contents'
// links row by row, a box's heading before its text.
TEST_F(HelpWindowTest, ThePageIsToldInTheOrderItIsRead) {
  const auto shown = [](QAccessibleInterface* parent, QAccessible::Role role) {
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
      QAccessibleInterface* child = parent->child(i);
      if (child->role() == role && !child->state().invisible)
        names << child->text(QAccessible::Name);
    }
    return names;
  };
  QAccessibleInterface* area = Told("Picture1", window_.get());
  EXPECT_EQ(area->role(), QAccessible::Pane);
  EXPECT_FALSE(area->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(shown(area, QAccessible::Link),
            (QStringList{u"プログラムについて"_qs, u"使い方"_qs, u"動作条件"_qs, u"使用条件"_qs,
                         u"定義する"_qs, u"作者から"_qs, u"開発環境"_qs, u"その他"_qs}));
  for (const char* link : {"label3", "Label16"}) {
    Click(link);
    window_->Tick();
  }
  for (const char* box : {"Picture2(0)", "Picture4"}) {
    QAccessibleInterface* told = Told(box, window_.get());
    ASSERT_GE(told->childCount(), 2) << box;
    EXPECT_EQ(told->child(0)->role(), QAccessible::Heading) << box;
  }
}

}  // namespace
}  // namespace quorva::help
