#include "platform/widgets/accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quorva::platform {

namespace {

constexpr const char* kRoleProperty = "quorvaAccessibleRole";

QAccessibleInterface* TellByRole(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  // The factory asked last is the one installed last, so it comes before Qt's.
  static const bool installed = (QAccessible::installFactory(&TellByRole), true);
  (void)installed;
  widget->setProperty(kRoleProperty, int(role));
}

}  // namespace quorva::platform
