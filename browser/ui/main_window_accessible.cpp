/*
 * Gives screen readers an interface for the main window's own kinds of widget and for its buttons.
 * A single factory function picks the interface from an object's type, its window and, in one
 * case, its object name, and returns null to leave the object to Qt. The interfaces hold no copied
 * state: each query reads the widgets again, so answers follow the page as its items change.
 * Actions go through the same handlers and clicks a user would trigger, which is how they reach
 * the browser core.
 */
#include "browser/ui/main_window_accessible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCheckBox>

#include "browser/ui/drive_box.h"
#include "browser/ui/file_page.h"
#include "browser/ui/focus_frame.h"
#include "browser/ui/main_window.h"
#include "browser/ui/picture_box.h"
#include "browser/ui/row_label.h"

namespace quorva::ui {

namespace {

// The page as a list whose children are the rows below ItemCount(), so the row labels past the
// last item are not counted as children.
class PageAccessible : public QAccessibleWidget {
 public:
  explicit PageAccessible(FilePage* page) : QAccessibleWidget(page, QAccessible::List) {}

  int childCount() const override { return Page()->ItemCount(); }
  QAccessibleInterface* child(int index) const override {
    // The range is checked here because focusChild() passes the highlight in unchecked; a
    // highlight outside the items gives null.
    if (index < 0 || index >= childCount()) return nullptr;
    return QAccessible::queryAccessibleInterface(Page()->Row(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Compared by object, since the caller hands over an interface while the page knows its row
    // widgets.
    for (int i = 0; i < childCount(); ++i)
      if (child->object() == Page()->Row(i)) return i;
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    return Page()->hasFocus() ? child(Page()->Highlight()) : nullptr;
  }

 private:
  FilePage* Page() const { return static_cast<FilePage*>(widget()); }
};

// A row: an item named by its file, selected while highlighted; a press
// chooses it as a click does.
class RowAccessible : public QAccessibleWidget {
 public:
  RowAccessible(RowLabel* row, FilePage* page)
      : QAccessibleWidget(row, QAccessible::ListItem), page_(page) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    // A row past the last item has index -1 and an empty name, so ItemName() is asked only about
    // rows that hold an item.
    const int row = Index();
    return row >= 0 ? page_->ItemName(row) : QString();
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.focusable = true;
    // Without the first test, a row outside the items, whose index is -1, would count as selected
    // if the highlight were -1 as well.
    state.selected = Index() >= 0 && Index() == page_->Highlight();
    // The keyboard focus sits on the page and not on a row, so the highlighted row reports it on
    // the page's behalf, matching focusChild().
    state.focused = state.selected && page_->hasFocus();
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    auto* row = static_cast<RowLabel*>(widget());
    // BindEvents fills onClick with a handler that runs the core's RowClick and wakes the ticks; a
    // row not yet bound ignores the press.
    if (action == pressAction() && row->onClick) row->onClick();
  }

 private:
  // Searched anew at each call, because the item count changes with the folder shown; -1 means the
  // row holds no item now.
  int Index() const {
    for (int i = 0; i < page_->ItemCount(); ++i)
      if (page_->Row(i) == widget()) return i;
    return -1;
  }
  FilePage* page_;
};

// The preview pane and what it shows, without the focus frame over them.
class PaneAccessible : public QAccessibleWidget {
 public:
  explicit PaneAccessible(QWidget* pane) : QAccessibleWidget(pane, QAccessible::Pane) {}

  int childCount() const override { return int(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = Shown();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                              : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // An object that is no widget casts to null, which is not in the list, so the result is -1.
    return int(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // Child indexes count what remains after the focus frame is taken out: in Picture2, Label1 is 0
  // and Text1 is 1. Hidden children stay in the list, so showing or hiding the text does not shift
  // the indexes.
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown = widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    shown.removeIf([](QWidget* w) { return dynamic_cast<FocusFrame*>(w) != nullptr; });
    return shown;
  }
};

// Qt's own Toggle only flips a box and its Press clicks a tenth of a second
// later: both click at once here, so the bound operation runs as for a click.
class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QAbstractButton* button)
      : QAccessibleWidget(button, qobject_cast<QCheckBox*>(button) ? QAccessible::CheckBox
                                                                   : QAccessible::PushButton) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    // Only a button without an accessible name falls back to its caption, with the mnemonic mark
    // dropped: "&Help" would read as "Help".
    if (kind == QAccessible::Name && text.isEmpty()) text = Button()->text().remove(u'&');
    return text;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = Button()->isCheckable();
    state.checked = Button()->isChecked();
    state.pressed = Button()->isDown();
    return state;
  }
  QStringList actionNames() const override {
    // A disabled button, such as an arrow with nothing to page to, offers no action.
    if (!Button()->isEnabled()) return {};
    return {Button()->isCheckable() ? toggleAction() : pressAction()};
  }
  void doAction(const QString& action) override {
    // The core's operations are bound to clicked, which click() emits and setChecked() does not. A
    // box merely flipped would only wake the tick, and Apply would set it back to the model's
    // value.
    if (action == pressAction() || action == toggleAction()) Button()->click();
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt names a drop-down list by its text on this platform; the drive
// selector is named by what it is, and the drive is its value.
class DriveAccessible : public QAccessibleWidget {
 public:
  explicit DriveAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? Box()->currentText() : QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // The list view is visible only while the drop-down is open, so its visibility serves as the
    // expanded state.
    state.expanded = Box()->view()->isVisible();
    return state;
  }
  // The drop-down list, as Qt's own drop-down lists have it.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child->object() == Box()->view() ? 0 : -1;
  }
  QStringList actionNames() const override { return {showMenuAction()}; }
  void doAction(const QString& action) override {
    if (action == showMenuAction()) Box()->showPopup();
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// A dialog is a window of its own even when it has a parent, so buttons in dialogs fail this test
// and keep Qt's interfaces.
bool InMainWindow(QWidget* widget) {
  return dynamic_cast<MainWindow*>(widget->window()) != nullptr;
}

// Qt passes a class name too, but the choice rests on casts of the object alone. Pages, their rows
// and picture boxes are matched in any window; the kinds after the window test only in the main
// one. Qt takes over the interface returned and keeps it for later queries on the same object.
QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (auto* page = dynamic_cast<FilePage*>(widget)) return new PageAccessible(page);
  if (auto* row = dynamic_cast<RowLabel*>(widget)) {
    // A row label outside a file page has no item index to report, so it falls through to the
    // later tests.
    if (auto* page = dynamic_cast<FilePage*>(row->parentWidget()))
      return new RowAccessible(row, page);
  }
  if (dynamic_cast<PictureBox*>(widget)) return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (!InMainWindow(widget)) return nullptr;
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return new ButtonAccessible(button);
  if (auto* drive = dynamic_cast<DriveBox*>(widget)) return new DriveAccessible(drive);
  // The preview pane is a plain QFrame with no type to cast to, so it is known by the object name
  // given in BuildPreview; renaming it there would lose this interface.
  if (widget->objectName() == u"Picture2") return new PaneAccessible(widget);
  return nullptr;
}

}  // namespace

void InstallMainWindowAccessibility() {
  // A local static is initialised once, so a second main window does not register the factory
  // again. The comma expression supplies a value because installFactory returns none.
  static const bool installed = (QAccessible::installFactory(&AccessibleFor), true);
  Q_UNUSED(installed);
}

}  // namespace quorva::ui
