#include "browser/ui/focus_frame.h"

#include <QEvent>
#include <QPainter>

#include "platform/widgets/focus_drawing.h"

namespace quorva::ui {

FocusFrame::FocusFrame(QWidget* owner, QWidget* on) : QWidget(on) {
  setObjectName("FocusFrame");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  owner->installEventFilter(this);
}

void FocusFrame::Place(QRect rect) {
  placed_ = true;
  if (geometry() != rect) setGeometry(rect);
}

bool FocusFrame::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (!placed_) setGeometry(parentWidget()->rect());
    raise();
    show();
  } else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
    hide();
  }
  return false;
}

// It shows on the navy of the highlighted row as on white.
void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  platform::DrawFocusFrame(painter, rect());
}

}  // namespace quorva::ui
