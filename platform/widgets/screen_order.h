#pragma once
// Tells a screen reader a widget's children in the order a sighted reader
// reads them, row by row from the top and each row from the left; Qt tells
// them in the order they were made, which is how they are stacked.

#include <QAccessibleWidget>
#include <QList>
#include <QString>

namespace quorva::platform {

class ScreenOrderAccessible : public QAccessibleWidget {
 public:
  ScreenOrderAccessible(QWidget* widget, QAccessible::Role role)
      : QAccessibleWidget(widget, role) {}

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QList<QWidget*> Children() const;
};

// From then on the widget is told by this role and name, its children in
// screen order. For plain widgets only, as SetAccessibleRole.
void TellInScreenOrder(QWidget* widget, QAccessible::Role role, const QString& name = {});

}  // namespace quorva::platform
