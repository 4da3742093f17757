#include "browser/ui/main_window_accessible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPointer>
#include <algorithm>
#include <array>

#include "browser/ui/drive_box.h"
#include "browser/ui/file_page.h"
#include "browser/ui/focus_frame.h"
#include "browser/ui/main_window.h"
#include "browser/ui/picture_box.h"
#include "browser/ui/row_label.h"
#include "platform/widgets/leaf_item.h"
#include "platform/widgets/text_pieces.h"

namespace quorva::ui {

namespace {

// A row as a reader finds it: an item named by its file, selected while
// highlighted; a press chooses it as a click does. Each file a row shows is
// an item of its own, so that a page step that leaves the highlight on the
// same row is told as a move to another item: a reader says nothing when
// the focused item only changes its name.
class RowItem : public platform::LeafItem, public QAccessibleActionInterface {
 public:
  RowItem(FilePage* page, int row)
      : LeafItem(page), page_(page), row_(row), name_(page->ItemName(row)) {}

  const QString& MadeFor() const { return name_; }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return page_->ItemName(row_);
    return kind == QAccessible::Description ? page_->ItemDescription(row_) : QString();
  }
  QRect rect() const override {
    const RowLabel* row = page_->Row(row_);
    return {row->mapToGlobal(QPoint(0, 0)), row->size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !page_->Row(row_)->isVisible();
    state.selectable = true;
    state.focusable = true;
    state.selected = row_ == page_->Highlight();
    state.focused = state.selected && page_->hasFocus();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    RowLabel* row = page_->Row(row_);
    if (action == pressAction() && row->onClick) row->onClick();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<FilePage> page_;
  int row_;
  QString name_;
};

class PageAccessible : public QAccessibleWidget {
 public:
  explicit PageAccessible(FilePage* page) : QAccessibleWidget(page, QAccessible::List) {}
  ~PageAccessible() override {
    for (RowItem* item : items_)
      if (item) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
  }

  int childCount() const override { return Page()->ItemCount(); }
  // The item for the file the row shows now, made anew when the row shows
  // another.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    RowItem*& item = items_[std::size_t(index)];
    if (item && item->MadeFor() == Page()->ItemName(index)) return item;
    if (item) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    item = new RowItem(Page(), index);
    QAccessible::registerAccessibleInterface(item);
    return item;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto at = std::find(items_.begin(), items_.end(), child);
    return at != items_.end() && int(at - items_.begin()) < childCount()
               ? int(at - items_.begin())
               : -1;
  }
  QAccessibleInterface* focusChild() const override {
    return Page()->hasFocus() ? child(Page()->Highlight()) : nullptr;
  }

 private:
  FilePage* Page() const { return static_cast<FilePage*>(widget()); }

  mutable std::array<RowItem*, kRowCount> items_{};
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
// selector is named by what it is, and the drive is its value and its text,
// which a reader speaks after the name.
class DriveAccessible : public QAccessibleWidget, public platform::ReadOnlyText {
 public:
  explicit DriveAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  // The drive shown, read only.
  QString text(int start, int end) const override {
    return Box()->currentText().mid(start, end - start);
  }
  int characterCount() const override { return int(Box()->currentText().size()); }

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

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (auto* page = dynamic_cast<FilePage*>(widget)) return new PageAccessible(page);
  if (dynamic_cast<PictureBox*>(widget)) return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (!InMainWindow(widget)) return nullptr;
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return new ButtonAccessible(button);
  if (auto* drive = dynamic_cast<DriveBox*>(widget)) return new DriveAccessible(drive);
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
