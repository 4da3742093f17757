/*
 * Applies the shared dialog settings to a widget its caller has built, converting the frame's
 * twips to pixels, and offers a helper to recolour one palette role.
 */
#include "platform/widgets/dialog_window.h"

#include <QWidget>

#include "platform/pictures/program_icon.h"
#include "platform/widgets/accessible_role.h"
#include "platform/widgets/twips.h"
#include "platform/x11/x11_taskbar.h"

namespace quorva::platform {

void SetUpDialog(QWidget* dialog, const DialogFrame& frame) {
  dialog->setObjectName(QString::fromUtf16(frame.name));
  // Closed in any way, from its frame too, the dialog is discarded.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QString::fromUtf16(frame.title));
  SetAccessibleRole(dialog, QAccessible::Dialog);  // named by its title
  dialog->setWindowIcon(ProgramIcon());
  dialog->setFixedSize(TwipsToPixels(frame.width), TwipsToPixels(frame.height));
  // move places the window with its frame, while the fixed size leaves the frame out.
  dialog->move(TwipsPoint(frame.left, frame.top));
  SkipTaskbar(dialog);
}

// Changes a copy of the palette and sets it back, so the other roles keep their colours.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace quorva::platform
