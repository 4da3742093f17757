/*
 * Gives the container an accessible interface whose children are its own widgets followed by one
 * item that stands for the page and has no widget of its own. InstallShownPageAccessible records
 * the container and title that the factory matches. ShowNewPage drops the item, and the next
 * access makes another, so it has to come before TellShownPage when the page changes. Both do
 * nothing while accessibility is inactive.
 */
#include "help/ui/shown_page.h"

#include <QAccessibleWidget>
#include <QPointer>

#include "help/ui/text_label.h"
#include "platform/widgets/leaf_item.h"

namespace quorva::help {

namespace {

// A dynamic property on the container carries the state to its interface; while it is unset it
// reads as false.
constexpr const char* kComing = "quorvaPageComing";

class PageItem : public platform::LeafItem {
 public:
  PageItem(QWidget* container, const TextLabel* title)
      : LeafItem(container), container_(container), title_(title) {}

  // The title pointer clears itself when the label is destroyed. text() and rect() use it
  // directly, so they rely on the item being valid.
  bool isValid() const override { return LeafItem::isValid() && title_; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? title_->ReadingText().trimmed() : QString();
  }
  QRect rect() const override {
    return {title_->mapToGlobal(QPoint(0, 0)), title_->size()};
  }
  QAccessible::Role role() const override { return QAccessible::Heading; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = container_->hasFocus();
    state.readOnly = true;
    return state;
  }

 private:
  QPointer<QWidget> container_;
  QPointer<const TextLabel> title_;
};

// The container: a pane whose last child is the page shown.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* container, const TextLabel* title)
      : QAccessibleWidget(container, QAccessible::Pane), title_(title) {}
  ~ContainerAccessible() override { Forget(); }

  int childCount() const override { return Own() + 1; }
  // With three widgets Own() is 3: indexes 0 to 2 are the widgets and 3 is the page. While a page
  // is coming Own() is 0, so the page is index 0 and the only child.
  QAccessibleInterface* child(int index) const override {
    return index == Own() ? Page() : index >= 0 && index < Own() ? QAccessibleWidget::child(index)
                                                                 : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == page_) return Own();
    const int index = QAccessibleWidget::indexOfChild(child);
    // Widgets left out while a page is coming get -1, in agreement with child().
    return index < Own() ? index : -1;
  }
  QAccessibleInterface* focusChild() const override {
    return widget()->hasFocus() ? Page() : nullptr;
  }

  void Renew() { Forget(); }
  QAccessibleInterface* Shown() const { return Page(); }

 private:
  int Own() const {
    return widget()->property(kComing).toBool() ? 0 : QAccessibleWidget::childCount();
  }
  PageItem* Page() const {
    if (!page_) {
      page_ = new PageItem(widget(), title_);
      QAccessible::registerAccessibleInterface(page_);
    }
    return page_;
  }
  void Forget() {
    // Registering handed the item to Qt, so it is removed through its id, which deletes it and its
    // registration together.
    if (page_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(page_));
    page_ = nullptr;
  }

  const TextLabel* title_;
  mutable PageItem* page_ = nullptr;
};

QPointer<QWidget> theContainer;
QPointer<const TextLabel> theTitle;

QAccessibleInterface* Factory(const QString&, QObject* object) {
  // Null for other objects lets Qt go on to the next factory.
  if (!theContainer || object != theContainer.data()) return nullptr;
  return new ContainerAccessible(theContainer, theTitle);
}

}  // namespace

void InstallShownPageAccessible(QWidget* container, const TextLabel* title) {
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  (void)installed;
  theContainer = container;
  theTitle = title;
}

void SetPageComing(QWidget* container, bool coming) {
  if (container->property(kComing).toBool() != coming) container->setProperty(kComing, coming);
}

void ShowNewPage(QWidget* container) {
  if (!QAccessible::isActive()) return;
  // The cast is unchecked: the container must be the one given to InstallShownPageAccessible.
  static_cast<ContainerAccessible*>(QAccessible::queryAccessibleInterface(container))->Renew();
}

void TellShownPage(QWidget* container) {
  if (!QAccessible::isActive()) return;
  auto* reader = static_cast<ContainerAccessible*>(QAccessible::queryAccessibleInterface(container));
  QAccessibleEvent focus(reader->Shown(), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace quorva::help
