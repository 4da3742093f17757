#pragma once
// The file page Picture1: a white pane of 22 rows. While it has the keyboard
// focus it shows a frame and takes the keys that move the highlight and open
// the highlighted row. A screen reader finds it as a list of the rows that
// show text, the highlighted one selected and, while the page has the
// focus, focused.

#include <QAccessible>
#include <QWidget>
#include <array>
#include <functional>

#include "browser/core/main_window_model.h"

namespace quorva::ui {

class FocusFrame;
class RowLabel;

class FilePage : public QWidget {
 public:
  explicit FilePage(QWidget* parent);

  RowLabel* Row(int i) const { return rows_[std::size_t(i)]; }

  std::function<void()> onUp, onDown, onPageUp, onPageDown, onHome, onEnd, onOpen;

  void ShowCaption(int row, const QString& caption);
  void ShowHighlight(int row);
  // The user extension (1 to 8, 0 for none) whose colour the row's file takes.
  void ShowUserExtension(int row, int userExt);
  // The folder the row after the last file stands for, as a reader names it.
  void ShowFolder(const QString& folder);
  // While opener has the focus, the highlighted row, which it opens, is framed.
  void FrameHighlightFor(QWidget* opener);

  // What a reader finds: the rows from the first that show text, each named
  // by its file, the one after the last file by the folder.
  int ItemCount() const;
  QString ItemName(int row) const;
  // Which user extension's colour the file takes, as its caption there reads.
  QString ItemDescription(int row) const;
  int Highlight() const { return highlight_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void Tell(int row, QAccessible::Event what);

  std::array<RowLabel*, kRowCount> rows_{};
  FocusFrame* rowFrame_ = nullptr;
  int highlight_ = 0;
  QString folder_;
  std::array<int, kRowCount> userExt_{};
  QString toldName_;  // of the highlighted item a reader was last told
};

}  // namespace quorva::ui
