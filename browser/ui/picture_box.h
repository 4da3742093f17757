#pragma once
// The image box: draws its picture stretched over its whole inside, without
// keeping proportions, inside a single-line border. A load that fails keeps
// the picture it had. A picture is decoded on a worker (see LateCall): one
// that comes within the bound is shown at once, a later one when it comes,
// unless another load was asked for meanwhile; until then the box keeps what
// it showed.

#include <QFrame>
#include <QImage>

#include "browser/core/services.h"
#include "platform/files/late_call.h"

namespace quorva::ui {

class PictureBox : public QFrame, public ImageBox {
 public:
  explicit PictureBox(QWidget* parent);
  ~PictureBox() override;

  void LoadPicture(const std::string& path) override;
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void TakeLoad();

  QImage picture_;
  platform::LateCall<QImage> loading_;
  platform::Wakeup wake_;
};

}  // namespace quorva::ui
