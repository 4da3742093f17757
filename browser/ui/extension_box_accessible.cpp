// What a screen reader finds in an extension's box: an editable line of
// text with its caret and selection, stepped through by character, word,
// sentence and line at every offset. Qt's own interface for a line edit
// never returns from a word query at the end of its text.
#include <QAccessibleWidget>

#include "browser/ui/extension_box.h"
#include "platform/widgets/text_pieces.h"

namespace quorva {

namespace {

class ExtensionBoxAccessible : public QAccessibleWidget,
                               public platform::PiecedText,
                               public QAccessibleEditableTextInterface {
 public:
  explicit ExtensionBoxAccessible(ExtensionBox* box)
      : QAccessibleWidget(box, QAccessible::EditableText), box_(box) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    state.readOnly = box_->isReadOnly();
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? box_->text() : QAccessibleWidget::text(kind);
  }

  // -- the text ------------------------------------------------------------
  QString text(int start, int end) const override { return box_->text().mid(start, end - start); }
  int characterCount() const override { return int(box_->text().size()); }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !box_->hasSelectedText()) return;
    *start = box_->selectionStart();
    *end = box_->selectionEnd();
  }
  int selectionCount() const override { return box_->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) box_->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) box_->setSelection(start, end - start);
  }
  int cursorPosition() const override { return box_->cursorPosition(); }
  void setCursorPosition(int position) override { box_->setCursorPosition(position); }

  // Measured from the caret: the box shows one line in one font.
  QRect characterRect(int offset) const override {
    const QString text = box_->text();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics = box_->fontMetrics();
    const QRect caret = box_->CaretRect();
    const int caretAt = box_->cursorPosition();
    const int fromCaret =
        offset >= caretAt ? metrics.horizontalAdvance(text.mid(caretAt, offset - caretAt))
                          : -metrics.horizontalAdvance(text.mid(offset, caretAt - offset));
    const int x = caret.center().x() + fromCaret;
    const QRect rect(x, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                     caret.height());
    return rect.translated(box_->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inside = box_->mapFromGlobal(point);
    return box_->rect().contains(inside) ? box_->cursorPositionAt(inside) : -1;
  }
  void scrollToSubstring(int start, int) override { box_->setCursorPosition(start); }

  // The whole text is one run in the box's one font and colours.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // -- editing, as typing does it (the box keeps only what may be typed) ---
  void deleteText(int start, int end) override {
    if (box_->isReadOnly() || end <= start) return;
    box_->setSelection(start, end - start);
    box_->del();
  }
  void insertText(int offset, const QString& text) override {
    if (box_->isReadOnly()) return;
    box_->setCursorPosition(offset);
    box_->insert(text);
  }
  void replaceText(int start, int end, const QString& text) override {
    if (box_->isReadOnly()) return;
    box_->setSelection(start, end - start);
    box_->insert(text);
  }

 private:
  ExtensionBox* box_;
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  auto* box = dynamic_cast<ExtensionBox*>(object);
  return box ? new ExtensionBoxAccessible(box) : nullptr;
}

}  // namespace

void InstallExtensionBoxAccessible() {
  static const bool installed = (QAccessible::installFactory(&AccessibleFor), true);
  Q_UNUSED(installed);
}

}  // namespace quorva
