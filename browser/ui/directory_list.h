#pragma once
// The classic directory list: the path's ancestors and its subdirectories,
// indented, with folder icons. A double-click or Enter on a line asks to
// enter it; the browser may refuse.

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

#include "browser/core/main_window_model.h"

namespace quorva::ui {

class DirectoryList : public QListWidget {
 public:
  explicit DirectoryList(QWidget* parent);

  std::function<void(const std::string& path)> onEnter;

  // Shows these lines, the line of currentPath selected.
  void ShowEntries(const std::vector<DirEntryView>& entries, const std::string& currentPath);
  std::string PathAt(int row) const;
};

}  // namespace quorva::ui
