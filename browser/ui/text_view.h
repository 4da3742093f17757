#pragma once
// The preview's read-only text box. It looks and behaves as a read-only
// plain text editor without wrapping, but keeps the text as it came (UTF-8)
// with the lines found in it and lays out only the lines it draws, so a
// text of 4 MiB shows as soon as a small one, and replacing it costs
// nothing. The user scrolls, selects with the mouse, and copies.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QString>
#include <QTextLayout>
#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "browser/text/text_lines.h"

namespace quorva::ui {

class TextView : public QAbstractScrollArea {
 public:
  explicit TextView(QWidget* parent);
  ~TextView() override;

  // Replaces the text: back to the top, nothing selected. The view keeps
  // the text given, shared rather than copied.
  void SetText(std::shared_ptr<const LinedText> utf8);
  int LineCount() const { return int(Lines().size()); }
  QString Line(int line) const;
  QString Text() const;  // the whole text as a copy gives it
  QString SelectedText() const;
  void SelectAll();
  void Copy() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  friend class TextViewAccessible;
  // Lets a screen reader read the view as the text box it looks like.
  static void InstallAccessibility();

  // A place between two characters: the line and the UTF-16 index in it.
  struct Place {
    int line = 0;
    int column = 0;
    auto operator<=>(const Place&) const = default;
  };
  // What a drag extends: characters, the words of a double click, or the
  // lines of a triple click.
  enum class Unit { Character, Word, Line };
  using Span = LineSpan;

  Place End() const { return {LineCount() - 1, int(Line(LineCount() - 1).size())}; }
  std::shared_ptr<QTextLayout> LayoutOf(int line);
  qreal HeightOf(int line);
  int TopLine() const;
  qreal TopOffset() const;
  Place PlaceAt(QPoint point);
  Place WordStart(Place place);
  Place WordEnd(Place place);
  void Select(Place anchor, Place cursor);
  void Extend(Place to, qreal x);
  bool IsOverText(QPoint point);
  void DragSelection();
  qreal LineY(int line);
  void ShowPlace(Place place);
  int OffsetOf(Place place) const;
  Place PlaceOf(int offset) const;
  const std::vector<std::uint32_t>& Utf16Starts() const;
  void TellSelection() const;
  void AdjustScrollBars();
  void TurnPage(int action);
  void MoveCaret(int lines);
  void CopyToSelectionClipboard() const;
  QString Between(Place from, Place to) const;
  QList<QTextLayout::FormatRange> SelectionIn(int line, int length) const;

  std::string_view Utf8() const { return text_->text; }
  const std::vector<LineSpan>& Lines() const { return text_->lines; }

  std::shared_ptr<const LinedText> text_;  // never null
  // Where each line begins as a screen reader counts (UTF-16 units, a break
  // one), made when one first asks.
  mutable std::vector<std::uint32_t> utf16Starts_;
  // The lines laid out lately. A caller holds a layout it goes on using
  // (its QTextLine points into it) while laying out others may drop these.
  std::unordered_map<int, std::shared_ptr<QTextLayout>> layouts_;
  qreal widest_ = 0;  // of the lines laid out so far, with both margins
  bool adjusting_ = false;
  Place anchor_;
  Place cursor_;
  Unit unit_ = Unit::Character;
  Place unitBegin_;  // the word or line a double or triple click chose
  Place unitEnd_;
  bool selecting_ = false;
  bool mightDrag_ = false;  // pressed on the selection
  QPoint dragFrom_;
  bool hasFocus_ = false;
  QBasicTimer autoScroll_;
  QBasicTimer tripleClick_;
  QPoint tripleClickPoint_;
};

}  // namespace quorva::ui
