#pragma once
#include <QMouseEvent>
#include <QWidget>

namespace quorva::help {

// A click is a press and a release of the left button over the control;
// the control takes both, so that nothing under it sees them.
inline bool EndsClick(QMouseEvent* release, const QWidget* control) {
  release->accept();
  return release->button() == Qt::LeftButton &&
         control->rect().contains(release->position().toPoint());
}

}  // namespace quorva::help
