// The preview area: pictures stretched into the image box, text in the text
// box, the placeholder otherwise, and the old picture kept when a load fails.
#include <QBuffer>
#include <QCheckBox>

#include "browser/ui/picture_box.h"
#include "browser/ui/text_view.h"
#include "tests/support/japanese_corpus.h"
#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

std::string Picture(QColor colour, const char* format) {
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

class PreviewTest : public WindowTest {
 public:
  void SetUp() override {
    Open({{"a.bmp", Picture(Qt::red, "BMP")},
          {"b.txt", "first\r\nsecond"},
          {"c.jpg", Picture(Qt::blue, "JPEG")},
          {"d.doc", "not previewed"},
          {"e.bmp", "damaged"}});
  }
  // Which of the image box, the pane and the text box are shown.
  std::string Shown() {
    std::string shown;
    if (!Find<QWidget>("Image1")->isHidden()) shown += "image ";
    if (!Find<QWidget>("Picture2")->isHidden()) shown += "pane ";
    if (!Find<QWidget>("Text1")->isHidden()) shown += "text ";
    return shown;
  }
  QRgb PictureColour() {
    const QImage& picture = Find<PictureBox>("Image1")->Picture();
    return picture.isNull() ? 0 : picture.pixel(picture.width() / 2, picture.height() / 2);
  }
  void Highlight(int row) {
    Click(Row(row));
    Tick();
  }
};

TEST_F(PreviewTest, EachKindOfFileShowsInItsElement) {
  EXPECT_EQ(Shown(), "pane ");  // off at start: the placeholder
  Click(Find<QWidget>("Check1"));
  Tick();
  EXPECT_EQ(Shown(), "image ");
  EXPECT_EQ(PictureColour(), QColor(Qt::red).rgb());

  Highlight(1);
  EXPECT_EQ(Shown(), "pane text ");
  EXPECT_EQ(Find<TextView>("Text1")->Text(), u"first\nsecond"_qs);

  Highlight(2);  // a JPEG while the extended view is off
  EXPECT_EQ(Shown(), "pane ");
  Click(Find<QWidget>("Check3"));
  Tick();
  EXPECT_EQ(Shown(), "image ");
  EXPECT_EQ(qBlue(PictureColour()) > 200 && qRed(PictureColour()) < 50, true);

  Highlight(3);
  EXPECT_EQ(Shown(), "pane ");

  Click(Find<QWidget>("Check1"));
  Highlight(0);
  EXPECT_EQ(Shown(), "pane ");  // switched off again
}

TEST_F(PreviewTest, DamagedPictureKeepsTheOldOne) {
  Click(Find<QWidget>("Check1"));
  Tick();
  Highlight(4);
  EXPECT_EQ(Shown(), "image ");
  EXPECT_EQ(PictureColour(), QColor(Qt::red).rgb());
}

TEST_F(PreviewTest, PictureIsStretchedOverTheWholeBox) {
  Click(Find<QWidget>("Check1"));
  Tick();
  QWidget* box = Find<QWidget>("Image1");
  const QImage shot = box->grab().toImage();
  // Inside the one-pixel border, corner to corner, whatever the picture's shape.
  for (const QPoint at : {QPoint(1, 1), QPoint(shot.width() - 2, shot.height() - 2),
                          QPoint(shot.width() - 2, 1), QPoint(1, shot.height() - 2)})
    EXPECT_EQ(shot.pixelColor(at), QColor(Qt::red)) << at.x() << "," << at.y();
}

// A letter kept in any Japanese encoding looks on screen exactly as the
// same letter in UTF-8, to the pixel.
TEST_F(WindowTest, EveryJapaneseEncodingPreviewsAsTheSameText) {
  const std::string_view letter = testing::kJapaneseTexts[0].text;
  for (const auto& encoding : testing::CorpusEncodings())
    dir.Write(std::string(encoding.name) + ".txt", *testing::Encode(letter, encoding));
  Open();
  Click(Find<QWidget>("Check1"));
  Tick();
  QWidget* box = Find<QWidget>("Text1");
  auto preview = [&](const char* name) {
    for (int row = 0; row < kRowCount; ++row) {
      if (Row(row)->text() == u" %1.txt"_qs.arg(QString::fromLatin1(name))) {
        Click(Row(row));
        Tick();
        return box->grab().toImage();
      }
    }
    ADD_FAILURE() << name << " is not listed";
    return QImage();
  };
  const QImage utf8 = preview("utf8");
  EXPECT_EQ(Find<TextView>("Text1")->Text().toStdString(), letter);
  for (const auto& encoding : testing::CorpusEncodings())
    EXPECT_EQ(preview(encoding.name), utf8) << encoding.name;
}

}  // namespace
}  // namespace quorva::ui
