#include "platform/widgets/fonts.h"

#include <QApplication>
#include <QString>
#include <QStringList>

namespace quorva::platform {

namespace {
const QString kGothic = QString::fromUtf16(kGothicFamily);
const QString kPop = QString::fromUtf16(kPopFamily);
}  // namespace

void InstallJapaneseFonts() {
  // IPA P Gothic has the metrics of the proportional Gothic face the layout
  // was drawn for; the rounded Motoya face is the nearest pop-style face
  // that Debian ships.
  QFont::insertSubstitutions(kGothic, {u"IPAPGothic"_qs, u"IPA Pゴシック"_qs, u"IPAGothic"_qs});
  QFont::insertSubstitutions(kPop, {u"MotoyaLMaru"_qs, u"IPAPGothic"_qs});
  QApplication::setFont(GothicFont(9));
}

QFont GothicFont(double points, bool bold) {
  QFont font(kGothic);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont PopFont(double points) {
  QFont font(kPop);
  font.setPointSizeF(points);
  font.setWeight(QFont::Black);
  return font;
}

}  // namespace quorva::platform
