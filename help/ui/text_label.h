#pragma once
// A label of the help window: its text wrapped by LayOutLabel, opaque or
// transparent, and clickable over its whole rectangle either way.

#include <QColor>
#include <QWidget>
#include <optional>

#include "help/ui/label_layout.h"

namespace quorva::help {

class TextLabel : public QWidget {
  Q_OBJECT
 public:
  TextLabel(QWidget* parent, const QString& name, const QRect& rect, const QFont& font);

  void SetText(const QString& text);
  void SetColour(const QColor& colour);
  void SetBackground(const QColor& colour);  // opaque from then on
  const QString& Text() const { return text_; }
  const QColor& Colour() const { return colour_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString text_;
  QColor colour_;
  std::optional<QColor> background_;
  std::optional<LabelLayout> layout_;  // made again when the text changes
};

}  // namespace quorva::help
