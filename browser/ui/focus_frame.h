#pragma once
// A dotted frame that shows where the keys go on a control that draws no
// focus of its own. It lies over a rectangle of one widget, takes no mouse
// event, and is shown only while its owner has the keyboard focus: the
// owners take the focus from the keyboard alone, so a mouse user never
// sees it. On an owner a click focuses too (a list), it shows only for the
// focus the keys gave it.

#include <QRect>
#include <QWidget>

namespace quorva::ui {

class FocusFrame : public QWidget {
 public:
  enum class Shown { WithFocus, WithFocusFromKeys };

  // Frames the whole of on until Place says otherwise.
  FocusFrame(QWidget* owner, QWidget* on, Shown shown = Shown::WithFocus);

  void Place(QRect rect);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect Whole() const;

  Shown shown_;
  bool placed_ = false;
  bool fromKeys_ = false;  // the owner's last focus came from the keys
};

}  // namespace quorva::ui
