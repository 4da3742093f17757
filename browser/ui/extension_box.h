#pragma once
// One of Text1..Text8: a user extension as the user edits it. What is typed
// or pasted loses its double quotes, CRs and LFs, which would break the one
// line of Quorva.dat, and with a limit it may not make the text longer than
// that; a longer text loaded from the file stays whole. A screen reader
// reads it through an interface of our own (extension_box_accessible.cpp).

#include <QLineEdit>
#include <string>

namespace quorva {

class ExtensionBox final : public QLineEdit {
 public:
  // typedLimit 0: no limit.
  ExtensionBox(int typedLimit, QWidget* parent);

  // Shows the bytes of a field of Quorva.dat.
  void Load(const std::string& bytes);
  // The loaded bytes while the text is as loaded (so bytes that are not
  // UTF-8 go back unchanged), else the text in UTF-8.
  std::string Bytes() const;

  // Where the caret stands in the box, for a screen reader.
  QRect CaretRect() const { return cursorRect(); }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void FilterEdit(const QString& edited);

  int limit_;
  std::string loaded_;
  QString loadedText_;
  QString accepted_;  // the text after the last change that was kept
};

// The text that an edit from before to after keeps: the inserted part loses
// the refused characters and what would pass the limit.
QString KeptEdit(const QString& before, const QString& after, int typedLimit);

// Makes Qt ask us for the boxes' interfaces; once is enough.
void InstallExtensionBoxAccessible();

}  // namespace quorva
