#include "browser/ui/version_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "platform/pictures/program_icon.h"
#include "platform/widgets/dialog_window.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/twips.h"
#include "platform/x11/bring_to_front.h"

namespace quorva::ui {

namespace {
using platform::TwipsRect;

const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kLightGrey(0xC0, 0xC0, 0xC0);

// The parent owns the label, so a caller needs the returned pointer only to change it further,
// such as its colour.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect place,
                  const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(font);
  return label;
}

}  // namespace

void VersionDialog::Open(Browser& browser, QWidget* owner, QPointer<VersionDialog>& open) {
  browser.OpenVersionDialog();
  if (!open || !open->isVisible()) open = new VersionDialog(browser, owner);
  platform::BringToFront(open);
}

VersionDialog::VersionDialog(Browser& browser, QWidget* owner)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      browser_(browser) {
  const QString description = BuildControls();
  platform::SetUpDialog(this, {u"Form1", u"ﾊﾞｰｼﾞｮﾝの情報", 3645, 1950, 3930, 3375}, owner);
  // A reader opening the dialog speaks its description, not its labels.
  // Set once the dialog is told as one: setting it makes Qt read it.
  setAccessibleDescription(description);
}

// Gives back what the labels say, as one text.
QString VersionDialog::BuildControls() {
  auto* picture1 = new QLabel(this);
  picture1->setObjectName(u"Picture1"_qs);
  picture1->setGeometry(TwipsRect(120, 120, 615, 495));
  picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture1->setPixmap(platform::ProgramIconPixmap());
  picture1->setAutoFillBackground(true);
  picture1->setAccessibleName(u"QuorvaExplorer のアイコン"_qs);
  platform::SetColour(picture1, QPalette::Window, kLightGrey);

  auto* label1 = MakeLabel(this, u"Label1"_qs, u"QuorvaExplorer "_qs,
                           TwipsRect(840, 200, 2655, 375), platform::PopFont(18));
  platform::SetColour(label1, QPalette::WindowText, kBlue);
  auto* label2 = MakeLabel(this, u"Label2"_qs, u"Ver 1.1"_qs, TwipsRect(2520, 600, 975, 255),
                           platform::PopFont(12));
  platform::SetColour(label2, QPalette::WindowText, kBlue);
  auto* label3 = MakeLabel(this, u"Label3"_qs, u"(C) 2026 Quorva Team"_qs,
                           TwipsRect(720, 960, 2175, 255), platform::GothicFont(9.75));

  command1_ = new QPushButton(u"OK !"_qs, this);
  command1_->setObjectName(u"Command1"_qs);
  command1_->setGeometry(TwipsRect(1200, 1320, 1455, 495));
  // Enter presses it while it has the focus, as Space does. In a window
  // that is no QDialog it is never the default button, so Enter elsewhere
  // and Esc press nothing.
  command1_->setAutoDefault(true);
  connect(command1_, &QPushButton::clicked, this, [this] {
    close();
    browser_.CloseVersionDialog();
  });
  return QStringList{label1->text().trimmed(), label2->text(), label3->text()}.join(u' ');
}

}  // namespace quorva::ui
