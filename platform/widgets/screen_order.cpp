/*
 * Widgets are marked with a dynamic property, and an accessibility factory gives the marked ones
 * an interface that sorts their children by position. The count, the lookup by index and the
 * reverse lookup all go through the same sorted list, so their indexes agree; it is rebuilt at
 * each call and follows widgets that move.
 */
#include "platform/widgets/screen_order.h"

#include <QWidget>
#include <algorithm>

namespace quorva::platform {

namespace {

constexpr const char* kScreenOrderRole = "quorvaScreenOrderRole";

QAccessibleInterface* TellByScreenOrder(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kScreenOrderRole);
  // Null leaves an unmarked widget to the other factories.
  if (!role.isValid()) return nullptr;
  return new ScreenOrderAccessible(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

}  // namespace

int ScreenOrderAccessible::childCount() const {
  return int(Children().size());
}

QAccessibleInterface* ScreenOrderAccessible::child(int index) const {
  const QList<QWidget*> children = Children();
  return index >= 0 && index < children.size()
             ? QAccessible::queryAccessibleInterface(children[index])
             : nullptr;
}

int ScreenOrderAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // An interface without a widget casts to null, which is never in the list, so the answer is -1.
  return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
}

// The children Qt tells, sorted by where they are shown; those at the same
// place keep their order.
QList<QWidget*> ScreenOrderAccessible::Children() const {
  QList<QWidget*> children;
  // The base class is named explicitly, since the overrides here call Children themselves and
  // would recurse without end.
  for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
    if (auto* w = qobject_cast<QWidget*>(QAccessibleWidget::child(i)->object()))
      children.append(w);
  }
  std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
    const QPoint p = a->pos(), q = b->pos();
    // A row means exactly the same y: a child at (50, 10) comes before one at (0, 11).
    return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
  });
  return children;
}

void TellInScreenOrder(QWidget* widget, QAccessible::Role role, const QString& name) {
  static const bool installed = (QAccessible::installFactory(&TellByScreenOrder), true);
  (void)installed;
  widget->setProperty(kScreenOrderRole, int(role));
  if (!name.isEmpty()) widget->setAccessibleName(name);
}

}  // namespace quorva::platform
