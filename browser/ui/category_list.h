#pragma once
// The category list: single selection. A row chosen by a click or moved to
// by the keyboard is reported, and so is gaining the focus. Rows written by
// the window report nothing.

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
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<std::string> shown_;
};

}  // namespace quorva::ui
