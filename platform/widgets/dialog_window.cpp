#include "platform/widgets/dialog_window.h"

#include <QWidget>
#include <QWindow>

#include "platform/pictures/program_icon.h"
#include "platform/widgets/accessible_role.h"
#include "platform/widgets/twips.h"
#include "platform/x11/x11_taskbar.h"

namespace quorva::platform {

void SetUpDialog(QWidget* dialog, const DialogFrame& frame, QWidget* owner) {
  // A dialog (_NET_WM_WINDOW_TYPE_DIALOG) transient for the main window: the
  // window managers that ignore the buttons asked for give such a window no
  // maximise, and most no minimise, button.
  dialog->setWindowFlags((dialog->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  dialog->winId();
  if (owner && owner->windowHandle())
    dialog->windowHandle()->setTransientParent(owner->windowHandle());
  dialog->setObjectName(QString::fromUtf16(frame.name));
  // Closed in any way, from its frame too, the dialog is discarded.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QString::fromUtf16(frame.title));
  SetAccessibleRole(dialog, QAccessible::Dialog);  // named by its title
  dialog->setWindowIcon(ProgramIcon());
  dialog->setFixedSize(TwipsToPixels(frame.width), TwipsToPixels(frame.height));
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
