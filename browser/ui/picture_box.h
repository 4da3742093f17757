#pragma once
// The image box: draws its picture stretched over its whole inside, without
// keeping proportions, inside a single-line border. A load that fails keeps
// the picture it had.

#include <QFrame>
#include <QImage>

#include "browser/core/services.h"

namespace quorva::ui {

class PictureBox : public QFrame, public ImageBox {
 public:
  explicit PictureBox(QWidget* parent);

  void LoadPicture(const std::string& path) override;
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace quorva::ui
