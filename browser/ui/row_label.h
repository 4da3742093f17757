#pragma once
// One row of the file page: an opaque label that takes a click over its
// whole rectangle and a double-click. A double-click arrives as a click
// (first press and release) followed by the double-click itself; the release
// that ends it is not a second click.

#include <QLabel>
#include <functional>

namespace quorva::ui {

class RowLabel : public QLabel {
 public:
  explicit RowLabel(QWidget* parent);

  std::function<void()> onClick;
  std::function<void()> onDoubleClick;

  // Back and fore colours, written to the palette only when they change.
  void SetColours(const QColor& back, const QColor& fore);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
  bool endsDoubleClick_ = false;
};

}  // namespace quorva::ui
