#pragma once
// The definition dialog Teigi_Gamen: the eight user extensions, read from
// Quorva.dat each time the dialog is made and saved by its OK. It stays
// above other windows and has no task-bar entry.

#include <QPointer>
#include <QWidget>
#include <array>

#include "browser/core/browser.h"

class QLabel;
class QPushButton;

namespace quorva {

class ExtensionBox;

class DefinitionDialog final : public QWidget {
 public:
  // OpenDefinitionDialog: suspends the main window's stacking, then shows
  // the open dialog again, keeping what was typed, or makes one from
  // Quorva.dat. A file that cannot be read ends the browser.
  static void Open(Browser& browser, QWidget* owner, QPointer<DefinitionDialog>& open);

  ExtensionBox* TextBox(int k) const { return text_[k - 1]; }  // Text1..Text8
  QPushButton* OkButton() const { return command1_; }
  QPushButton* CancelButton() const { return command2_; }

 private:
  DefinitionDialog(Browser& browser, QWidget* owner);
  std::array<QLabel*, 8> BuildLabels();  // the captions of Text1..Text8
  void BuildTextBoxes(const std::array<QLabel*, 8>& captions);
  void BuildButtons();
  void Load(const UserExtensions& texts);

  UserExtensions Texts() const;
  void Accept();
  void Overwrite();
  void ShowSaveError(const DefinitionsError& error);
  void AskAboutChange(const DefinitionsChange& change);
  void Cancel();

  Browser& browser_;
  std::array<ExtensionBox*, 8> text_{};
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

}  // namespace quorva
