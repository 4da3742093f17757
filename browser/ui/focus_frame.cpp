#include "browser/ui/focus_frame.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QPainter>

#include "platform/widgets/focus_drawing.h"

namespace quorva::ui {

FocusFrame::FocusFrame(QWidget* owner, QWidget* on, Shown shown) : QWidget(on), shown_(shown) {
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
    // Coming back from another window or a menu keeps what the focus was.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason)
      fromKeys_ = true;
    else if (reason == Qt::MouseFocusReason)
      fromKeys_ = false;
    if (shown_ == Shown::WithFocusFromKeys && !fromKeys_) return false;
    if (!placed_) setGeometry(Whole());
    raise();
    show();
  } else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
    hide();
  }
  return false;
}

// A list framed for the keys' focus is framed inside its border.
QRect FocusFrame::Whole() const {
  const auto* frame = qobject_cast<const QFrame*>(parentWidget());
  return shown_ == Shown::WithFocusFromKeys && frame ? frame->contentsRect()
                                                     : parentWidget()->rect();
}

// It shows on the navy of the highlighted row as on white.
void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  platform::DrawFocusFrame(painter, rect());
}

}  // namespace quorva::ui
