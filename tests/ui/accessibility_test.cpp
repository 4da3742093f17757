// The main window as a screen reader finds it: every control named, with its
// role and value, and the file page as a list of its files whose selected
// item follows the highlight. What the reader's actions run is in the
// binding table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

QAccessibleInterface* Reader(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(WindowTest, EveryControlIsNamedWithItsRoleAndValue) {
  OpenNumbered(3);
  const struct {
    const char* control;
    QAccessible::Role role;
    QString name;
    QString value;
  } controls[] = {
      {"Drive1", QAccessible::ComboBox, u"ﾄﾞﾗｲﾌﾞ"_qs, u"/"_qs},
      {"Dir1", QAccessible::List, u"ﾌｫﾙﾀﾞ一覧"_qs, {}},
      {"Check2", QAccessible::CheckBox, u"常に手前に表示"_qs, {}},
      {"Picture1", QAccessible::List, u"ﾌｧｲﾙ一覧"_qs, {}},
      {"Command2", QAccessible::PushButton, u"↑"_qs, {}},
      {"Command3", QAccessible::PushButton, u"↓"_qs, {}},
      {"Check1", QAccessible::CheckBox, u"プレビューする"_qs, {}},
      {"Check3", QAccessible::CheckBox, u"拡張ビュー"_qs, {}},
      {"Picture2", QAccessible::Pane, u"ﾌﾟﾚﾋﾞｭｰ画面"_qs, {}},
      {"Text1", QAccessible::EditableText, u"ﾌﾟﾚﾋﾞｭｰ文書"_qs, {}},
      {"Image1", QAccessible::Graphic, u"ﾌﾟﾚﾋﾞｭｰ画像"_qs, {}},
      {"List1", QAccessible::List, u"表示ﾌｧｲﾙ欄"_qs, {}},
      {"Command9", QAccessible::PushButton, u"定義する"_qs, {}},
      {"Command10", QAccessible::PushButton, u"Help"_qs, {}},
      {"Command8", QAccessible::PushButton, u"終了"_qs, {}},
      {"Command1", QAccessible::PushButton, u"Command1"_qs, {}},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.control);
    QAccessibleInterface* reader = Reader(Find<QWidget>(c.control));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), c.role);
    EXPECT_EQ(reader->text(QAccessible::Name), c.name);
    if (!c.value.isNull()) {
      EXPECT_EQ(reader->text(QAccessible::Value), c.value);
    }
  }
  // The preview pane holds its label and text box, not the focus frame over them.
  QAccessibleInterface* pane = Reader(Find<QWidget>("Picture2"));
  ASSERT_EQ(pane->childCount(), 2);
  for (int i = 0; i < pane->childCount(); ++i) {
    EXPECT_FALSE(pane->child(i)->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(pane->indexOfChild(pane->child(i)), i);
  }
  // The unseen button says what it does.
  EXPECT_FALSE(Reader(Find<QWidget>("Command1"))->text(QAccessible::Description).isEmpty());
  // Whatever takes the focus, now or later, has a name.
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()) continue;
    EXPECT_FALSE(Reader(widget)->text(QAccessible::Name).isEmpty())
        << widget->objectName().toStdString();
  }
}

TEST_F(WindowTest, BoxesTellTheirStateAsTheCoreHoldsIt) {
  OpenNumbered(3);
  QAccessibleInterface* check1 = Reader(Find<QWidget>("Check1"));
  EXPECT_TRUE(check1->state().checkable);
  EXPECT_FALSE(check1->state().checked);
  check1->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  Tick();
  EXPECT_TRUE(check1->state().checked);
  EXPECT_TRUE(Model().check1);
  EXPECT_FALSE(Reader(Find<QWidget>("Command9"))->state().checkable);
}

// The items of the page: the names of the rows from the first, and which is selected.
std::vector<std::pair<QString, bool>> Items(QAccessibleInterface* page) {
  std::vector<std::pair<QString, bool>> items;
  for (int i = 0; i < page->childCount(); ++i) {
    QAccessibleInterface* item = page->child(i);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(page->indexOfChild(item), i);
    items.emplace_back(item->text(QAccessible::Name), item->state().selected);
  }
  return items;
}

TEST_F(WindowTest, ThePageReadsAsAListOfItsFilesWithTheHighlightedOneSelected) {
  OpenNumbered(23);
  QAccessibleInterface* page = Reader(Find<QWidget>("Picture1"));
  auto items = Items(page);
  ASSERT_EQ(items.size(), 22u);
  EXPECT_EQ(items[0], std::pair(u"f00.dat"_qs, true));
  EXPECT_EQ(items[21], std::pair(u"f21.dat"_qs, false));

  Click(Row(2));
  Tick();
  items = Items(page);
  EXPECT_FALSE(items[0].second);
  EXPECT_TRUE(items[2].second);

  // The next page: files 10 to 22, then the row that stands for the folder.
  Click(Find<QWidget>("Command3"));
  Tick();
  items = Items(page);
  ASSERT_EQ(items.size(), 14u);
  EXPECT_EQ(items[0], std::pair(u"f10.dat"_qs, true));
  EXPECT_EQ(items[13].first, QString::fromStdString(dir.path()));
  EXPECT_EQ(page->child(14), nullptr);
}

}  // namespace
}  // namespace quorva::ui
