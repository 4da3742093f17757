#include "browser/ui/extension_box.h"

#include <QAccessible>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace quorva {

namespace {
bool Refused(QChar c) {
  return c == u'"' || c == u'\r' || c == u'\n';
}

// The longest start of text that fits in room code units and ends between
// two whole characters: half a character would be saved as "?".
QString WholeCharacters(const QString& text, qsizetype room) {
  if (text.size() <= room) return text;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(room);
  const qsizetype cut = finder.isAtBoundary() ? room : finder.toPreviousBoundary();
  return text.left(std::max<qsizetype>(0, cut));
}
// While it lives, a change of a box's selection is not told: Tab selects
// the whole text of the box it enters and clears that of the box it leaves
// before the reader is told of the move, so the reader said "unselected"
// of the box left and the text entered before naming the box. It says the
// selected text of the box entered with its name anyway.
class QuietSelection {
 public:
  QuietSelection() : previous_(QAccessible::installUpdateHandler(&Forward)) { outer_ = previous_; }
  ~QuietSelection() { QAccessible::installUpdateHandler(previous_); }

 private:
  static void Forward(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextSelectionChanged) return;
    QAccessible::installUpdateHandler(outer_);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Forward);
  }

  static inline QAccessible::UpdateHandler outer_ = nullptr;
  QAccessible::UpdateHandler previous_;
};
}  // namespace

QString KeptEdit(const QString& before, const QString& after, int typedLimit) {
  // The edit replaced before[prefix, before.size() - suffix) by the middle of after.
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (prefix + suffix < shorter &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  // The edit's bounds fall between whole code points.
  if (prefix > 0 && before[prefix - 1].isHighSurrogate()) --prefix;
  if (suffix > 0 && before[before.size() - suffix].isLowSurrogate()) --suffix;
  QString inserted = after.mid(prefix, after.size() - prefix - suffix);
  inserted.removeIf(Refused);
  if (typedLimit > 0) {
    const qsizetype untouched = prefix + suffix;
    inserted = WholeCharacters(inserted, std::max<qsizetype>(0, typedLimit - untouched));
  }
  return before.left(prefix) + inserted + before.right(suffix);
}

ExtensionBox::ExtensionBox(int typedLimit, QWidget* parent)
    : QLineEdit(parent), limit_(typedLimit) {
  InstallExtensionBoxAccessible();
  connect(this, &QLineEdit::textEdited, this, &ExtensionBox::FilterEdit);
}

void ExtensionBox::Load(const std::string& bytes) {
  loaded_ = bytes;
  loadedText_ = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
  accepted_ = loadedText_;
  setText(loadedText_);
}

std::string ExtensionBox::Bytes() const {
  if (text() == loadedText_) return loaded_;
  return text().toStdString();
}

void ExtensionBox::focusInEvent(QFocusEvent* event) {
  QuietSelection quiet;
  QLineEdit::focusInEvent(event);
}

void ExtensionBox::focusOutEvent(QFocusEvent* event) {
  QuietSelection quiet;
  QLineEdit::focusOutEvent(event);
}

void ExtensionBox::FilterEdit(const QString& edited) {
  const QString kept = KeptEdit(accepted_, edited, limit_);
  if (kept != edited) {
    // Where the refused part would have begun.
    const qsizetype cursor = cursorPosition() - (edited.size() - kept.size());
    setText(kept);
    setCursorPosition(int(std::max<qsizetype>(0, cursor)));
  }
  accepted_ = kept;
}

}  // namespace quorva
