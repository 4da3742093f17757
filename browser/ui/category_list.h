#pragma once
// The category list: single selection, as a list box. The row the left
// button is released on is reported, wherever it was pressed, and while the
// button is held the highlight follows the mouse and the window does not
// move it. A row moved to by the keyboard is reported, and so is gaining the
// focus (not coming back from a menu or another program). Rows written by
// the window report nothing. Long texts are cut at the list's edge rather
// than scrolled. A row is always chosen: taking the choice away (Ctrl with a
// click or the space bar, a screen reader) chooses the row again, and a row
// a screen reader chooses is reported as a click.

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace quorva::ui {

class CategoryList : public QListWidget {
 public:
  explicit CategoryList(QWidget* parent);

  std::function<void(int row)> onChoose;
  std::function<void()> onFocus;

  // Rewrites the rows whose text differs; a row past the end is appended.
  void ShowRows(const std::vector<std::string>& rows);
  void ShowSelected(int row);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SelectionChanged(const QItemSelection& selected);
  void KeepChosen();

  std::vector<std::string> shown_;
  bool held_ = false;       // the left button went down on the list
  bool ownChange_ = false;  // the window, a key or this list moves the selection
};

}  // namespace quorva::ui
