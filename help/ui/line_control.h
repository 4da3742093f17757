#pragma once
// A line drawn on its container: solid or dotted, one pixel wide. It takes
// no clicks; they go to whatever lies under it.

#include <QColor>
#include <QLine>
#include <QWidget>

namespace quorva::help {

class LineControl : public QWidget {
 public:
  enum class Style { Solid, Dotted };
  LineControl(QWidget* parent, const QString& name, const QLine& line, const QColor& colour,
              Style style = Style::Solid);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QLine line_;  // in this widget's coordinates
  QColor colour_;
  Style style_;
};

}  // namespace quorva::help
