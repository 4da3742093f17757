#pragma once
// A picture box of the help window: a filled container with no border or a
// flat one-pixel border, an optional picture at its top-left corner, and a
// click over its whole rectangle. One that Tab may reach is clicked by Enter
// or Space too.

#include <QFrame>
#include <QPixmap>

namespace quorva::help {

class PictureBox : public QFrame {
  Q_OBJECT
 public:
  enum class Border { None, Flat };
  PictureBox(QWidget* parent, const QString& name, const QRect& rect, const QColor& background,
             Border border = Border::None);

  void SetPicture(const QPixmap& picture);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace quorva::help
