#pragma once
// A label of the help window: its text wrapped by LayOutLabel, opaque or
// transparent, and clickable over its whole rectangle either way. A screen
// reader reads it as text, a heading or a link, with the labels laid over
// its gaps read in place; a link takes the focus from Tab and follows on
// Enter or Space, as a click does.

#include <QColor>
#include <QWidget>
#include <optional>
#include <vector>

#include "help/ui/label_layout.h"
#include "help/ui/label_reading.h"

namespace quorva::help {

class TextLabel : public QWidget {
  Q_OBJECT
 public:
  enum class Kind {
    Text,
    Heading,
    Link,
    Layer,  // drawn over another label's gaps and read as part of it
  };

  TextLabel(QWidget* parent, const QString& name, const QRect& rect, const QFont& font);

  void SetText(const QString& text);
  void SetColour(const QColor& colour);
  void SetBackground(const QColor& colour);  // opaque from then on
  void SetKind(Kind kind);
  // The labels drawn over this one's gaps, read in place.
  void SetLayers(std::vector<const TextLabel*> layers) { layers_ = std::move(layers); }

  const QString& Text() const { return text_; }
  const QColor& Colour() const { return colour_; }
  Kind GetKind() const { return kind_; }
  const LabelLayout& Layout() const;
  QString ReadingText() const;  // what a screen reader reads
  Reading ReadingWithPlaces() const;  // and where each of its characters is
  void Click() { emit clicked(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString text_;
  QColor colour_;
  std::optional<QColor> background_;
  Kind kind_ = Kind::Text;
  std::vector<const TextLabel*> layers_;
  mutable std::optional<LabelLayout> layout_;  // made again when the text changes
  mutable std::vector<DrawnOver> layoutOver_;  // or what its layers draw
};

}  // namespace quorva::help
