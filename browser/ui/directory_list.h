#pragma once
// The classic directory list: the path's ancestors and its subdirectories,
// indented, with folder icons. A double-click or Enter on a line asks to
// enter it; the browser may refuse. The lines stay as the core formed them
// and are turned into text and icons only as they come into view, so a
// directory of a hundred thousand subdirectories is shown at once.

#include <QAbstractListModel>
#include <QIcon>
#include <QListView>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/core/main_window_model.h"

namespace quorva::ui {

// The lines, as a model that the view asks for the rows it draws. Their
// paths and names are kept in one block of text, so taking a hundred
// thousand lines is two copies of bytes per line and no allocation.
class DirectoryLines : public QAbstractListModel {
 public:
  DirectoryLines(QIcon open, QIcon closed, QObject* parent);

  void Show(const std::vector<DirEntryView>& lines);
  std::string_view PathAt(int row) const;

  QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  struct Line {
    std::size_t at;  // the path starts here in text_, the name right after it
    std::uint32_t pathSize, nameSize;
    int depth;
    bool open;
  };

  std::string text_;
  std::vector<Line> lines_;
  QIcon open_, closed_;
};

class DirectoryList : public QListView {
 public:
  explicit DirectoryList(QWidget* parent);

  std::function<void(const std::string& path)> onEnter;

  // Shows these lines, the line of currentPath selected.
  void ShowEntries(const std::vector<DirEntryView>& entries, const std::string& currentPath);
  std::string PathAt(int row) const;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  DirectoryLines* lines_;
};

}  // namespace quorva::ui
