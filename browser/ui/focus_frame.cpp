#include "browser/ui/focus_frame.h"

#include <QEvent>
#include <QPainter>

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

// White under black dots, so that it shows on the navy of the highlighted
// row as on white.
void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect edge = rect().adjusted(0, 0, -1, -1);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(edge);
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.drawRect(edge);
}

}  // namespace quorva::ui
