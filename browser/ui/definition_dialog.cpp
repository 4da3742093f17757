#include "browser/ui/definition_dialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "browser/defs/ext_colours.h"
#include "browser/ui/byte_text.h"
#include "browser/ui/extension_box.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/dialog_window.h"
#include "platform/widgets/fatal_error.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/twips.h"
#include "platform/x11/bring_to_front.h"

namespace quorva {

namespace {
using platform::TwipsRect;

// Field k at index k-1: its label's name and place, and its text box's place.
struct FieldPlace {
  const char* label;
  int left, top;        // label
  int boxLeft, boxTop;  // text box
};
constexpr std::array<FieldPlace, 8> kFields = {{
    {"Label1", 240, 720, 1920, 600},
    {"Label2", 3000, 720, 4680, 600},
    {"Label3", 240, 1320, 1920, 1200},
    {"Label5", 3000, 1320, 4680, 1200},
    {"Label7(0)", 240, 1920, 1920, 1800},
    {"Label7(2)", 3000, 1920, 4680, 1800},
    {"Label7(1)", 240, 2520, 1920, 2400},
    {"Label7(3)", 3000, 2520, 4680, 2400},
}};
constexpr int kTypedLimit = 4;
constexpr int kUnlimited = 7;  // Text7 takes an extension of any length

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  // Enter presses the button that has the focus, as Space does. In a window
  // that is no QDialog neither is ever the default button, so Enter and Esc
  // in a text box press nothing.
  button->setAutoDefault(true);
  return button;
}
}  // namespace

void DefinitionDialog::Open(Browser& browser, QWidget* owner, QPointer<DefinitionDialog>& open) {
  browser.SuspendStacking();
  if (!open || !open->isVisible()) {
    UserExtensions texts;
    try {
      texts = browser.LoadDefinitionDialog();
    } catch (const DefinitionsError& error) {
      platform::EndWithError(error.what());
      return;
    }
    open = new DefinitionDialog(browser, owner);
    open->Load(texts);
  }
  platform::BringToFront(open);
}

DefinitionDialog::DefinitionDialog(Browser& browser, QWidget* owner)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint),
      browser_(browser) {
  BuildTextBoxes(BuildLabels());
  BuildButtons();
  setTabOrder(text_[0], command1_);
  setTabOrder(command1_, text_[1]);
  for (int k = 1; k < 7; ++k) setTabOrder(text_[k], text_[k + 1]);
  setTabOrder(text_[7], command2_);
  platform::SetUpDialog(this, {u"Teigi_Gamen", u"定義画面", 6390, 4170, 2610, 3000}, owner);
}

std::array<QLabel*, 8> DefinitionDialog::BuildLabels() {
  auto* label4 = MakeLabel(this, "Label4", u"   特別扱いするﾌｧｲﾙ類の拡張子を入力して下さい。"_qs,
                           TwipsRect(480, 120, 5295, 255));
  label4->setFont(platform::GothicFont(12));
  platform::SetColour(label4, QPalette::WindowText, Qt::black);
  std::array<QLabel*, 8> captions{};
  for (int k = 1; k <= 8; ++k) {
    const FieldPlace& field = kFields[k - 1];
    auto* label = MakeLabel(this, field.label, u"ﾕｰｻﾞｰ定義%1"_qs.arg(k),
                            TwipsRect(field.left, field.top, 1335, 375));
    label->setFont(platform::GothicFont(12));
    platform::SetColour(label, QPalette::WindowText, platform::ToQColor(kExtColor[k - 1]));
    captions[k - 1] = label;
  }
  MakeLabel(this, "Label6", u"上で指定した拡張子のﾌｧｲﾙに各ラベルの色が反映されます。"_qs,
            TwipsRect(720, 3120, 5295, 255));
  return captions;
}

void DefinitionDialog::BuildTextBoxes(const std::array<QLabel*, 8>& captions) {
  for (int k = 1; k <= 8; ++k) {
    const FieldPlace& field = kFields[k - 1];
    auto* box = new ExtensionBox(k == kUnlimited ? 0 : kTypedLimit, this);
    box->setObjectName(u"Text%1"_qs.arg(k));
    box->setGeometry(TwipsRect(field.boxLeft, field.boxTop, 975, 495));
    box->setFont(platform::GothicFont(18));
    // A screen reader names the box by its caption ("ﾕｰｻﾞｰ定義k"); the
    // caption has no mnemonic, so the buddy adds no shortcut.
    captions[k - 1]->setBuddy(box);
    text_[k - 1] = box;
  }
  text_[0]->setAlignment(Qt::AlignCenter);
}

void DefinitionDialog::BuildButtons() {
  command1_ = MakeButton(this, "Command1", u"OK"_qs, TwipsRect(1800, 3600, 1455, 495));
  command2_ = MakeButton(this, "Command2", u"ｷｬﾝｾﾙ"_qs, TwipsRect(3360, 3600, 1335, 495));
  connect(command1_, &QPushButton::clicked, this, &DefinitionDialog::Accept);
  connect(command2_, &QPushButton::clicked, this, &DefinitionDialog::Cancel);
}

void DefinitionDialog::Load(const UserExtensions& texts) {
  for (int k = 0; k < 8; ++k) text_[k]->Load(texts[k]);
  text_[0]->setFocus();
}

UserExtensions DefinitionDialog::Texts() const {
  UserExtensions texts;
  for (int k = 0; k < 8; ++k) texts[k] = text_[k]->Bytes();
  return texts;
}

// A save that fails leaves Quorva.dat and UserExt as they were; the dialog
// stays open with what the user typed, so nothing is lost.
void DefinitionDialog::Accept() {
  try {
    if (const auto change = browser_.AcceptDefinitions(Texts())) {
      AskAboutChange(*change);
      return;
    }
  } catch (const DefinitionsError& error) {
    ShowSaveError(error);
    return;
  }
  close();
}

void DefinitionDialog::Overwrite() {
  try {
    browser_.OverwriteDefinitions(Texts());
  } catch (const DefinitionsError& error) {
    ShowSaveError(error);
    return;
  }
  close();
}

void DefinitionDialog::ShowSaveError(const DefinitionsError& error) {
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), QString::fromUtf8(error.what()),
                              QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// Another browser saved the file after this dialog read it: nothing is
// written until the user chooses. Cancel goes back to the dialog as it was.
void DefinitionDialog::AskAboutChange(const DefinitionsChange& change) {
  const QString text =
      u"定義ﾌｧｲﾙ「%1」は、この画面を開いた後でほかから書き換えられました。\n"
      u"入力した拡張子で上書きするか、ﾌｧｲﾙの内容を読み込むかを選んで下さい。"_qs.arg(
          ui::DisplayText(change.path));
  auto* box =
      new QMessageBox(QMessageBox::Question, windowTitle(), text, QMessageBox::NoButton, this);
  box->setObjectName(u"FileChanged"_qs);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* overwrite = box->addButton(u"上書きする"_qs, QMessageBox::AcceptRole);
  QPushButton* take = box->addButton(u"ﾌｧｲﾙから読み込む"_qs, QMessageBox::ActionRole);
  QPushButton* cancel = box->addButton(u"ｷｬﾝｾﾙ"_qs, QMessageBox::RejectRole);
  box->setDefaultButton(cancel);
  box->setEscapeButton(cancel);
  connect(overwrite, &QPushButton::clicked, this, &DefinitionDialog::Overwrite);
  connect(take, &QPushButton::clicked, this,
          [this, change] { Load(browser_.TakeFileDefinitions(change)); });
  box->open();
}

void DefinitionDialog::Cancel() {
  close();
  browser_.CancelDefinitions();
}

}  // namespace quorva
