#pragma once
// The image box: draws its picture stretched over its whole inside, without
// keeping proportions, inside a single-line border. A load that fails keeps
// the picture it had. A picture is decoded on a worker (see LateCall): one
// that comes within the bound of the user's action is shown at once, a
// later one when it comes, unless another load was asked for meanwhile;
// until then the box keeps what it showed.

#include <QFrame>
#include <QImage>
#include <functional>
#include <string>

#include "browser/core/services.h"
#include "platform/workers/late_call.h"

namespace quorva::ui {

// Decodes the picture at a path at a size, on a worker.
using PictureDecoder = std::function<QImage(const std::string&, QSize)>;

class PictureBox : public QFrame, public ImageBox {
 public:
  // decoder: the picture loader of platform/pictures when none.
  explicit PictureBox(QWidget* parent, PictureDecoder decoder = {});
  ~PictureBox() override;

  void LoadPicture(const std::string& path) override;
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void TakeLoad();

  PictureDecoder decoder_;
  QImage picture_;
  platform::LateCall<QImage> loading_;
  platform::Wakeup wake_;
};

}  // namespace quorva::ui
