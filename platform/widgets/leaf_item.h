#pragma once
// An item a screen reader finds inside a widget without being a widget of
// its own (a row of a list drawn by labels, the page a pane shows): it has
// no children and lives as long as the widget does.

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace quorva::platform {

class LeafItem : public QAccessibleInterface {
 public:
  explicit LeafItem(QWidget* parent) : parent_(parent) {}

  bool isValid() const override { return parent_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent_->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(parent_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 private:
  QPointer<QWidget> parent_;
};

}  // namespace quorva::platform
