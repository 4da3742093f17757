#pragma once
// A dotted frame that shows where the keys go on a control that draws no
// focus of its own. It lies over a rectangle of one widget, takes no mouse
// event, and is shown only while its owner has the keyboard focus: the
// owners take the focus from the keyboard alone, so a mouse user never
// sees it.

#include <QRect>
#include <QWidget>

namespace quorva::ui {

class FocusFrame : public QWidget {
 public:
  // Frames the whole of on until Place says otherwise.
  FocusFrame(QWidget* owner, QWidget* on);

  void Place(QRect rect);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool placed_ = false;
};

}  // namespace quorva::ui
