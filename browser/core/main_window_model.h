#pragma once
// The core's own copy of what the tick reads from and writes to the main
// window's controls. The window layer copies it onto real widgets and
// reports user changes back through the Browser's operations.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "browser/core/services.h"
#include "browser/text/shared_text.h"

namespace quorva {

// 0x00BBGGRR, or a system colour 0x800000nn.
using Colour = std::uint32_t;
inline constexpr Colour kWindowBackground = 0x80000005;
inline constexpr Colour kWindowText = 0x80000008;
inline constexpr Colour kButtonText = 0x80000012;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kNavy = 0x00800000;

inline constexpr int kRowCount = 22;
inline constexpr int kLastRow = kRowCount - 1;
inline constexpr int kPageStep = 10;  // rows the arrows move the page by

struct RowView {
  std::string caption;
  Colour back = kWhite;
  Colour fore = kButtonText;
  // The user extension (1 to 8) that gave the row its colour, 0 for none;
  // kept on the highlighted row too, which shows it in no colour.
  int userExt = 0;
  bool operator==(const RowView&) const = default;
};

// One line of the directory list: an ancestor of the path (open folder), the
// path itself, or one of its subdirectories.
struct DirEntryView {
  std::string path;   // full path, raw bytes
  std::string name;   // what the line shows, raw bytes ("/" for the root)
  int depth = 0;      // indentation level
  bool open = false;  // ancestors and the current directory are open folders
  bool operator==(const DirEntryView&) const = default;
};

struct MainWindowModel {
  // Drive1
  std::vector<Drive> drives;
  std::string drive1;  // root of the chosen drive

  // Dir1: its path, and the lines it shows. dir1Revision changes whenever
  // the lines are formed anew, so the window need not compare them.
  std::string dir1Path;
  std::vector<DirEntryView> dir1Entries;
  std::uint64_t dir1Revision = 0;

  // List1: its rows, and list1Revision, which changes whenever they are
  // written anew, so an idle tick compares no texts however long they are.
  std::vector<std::string> list1Rows;
  std::uint64_t list1Revision = 0;
  int list1Selected = -1;

  bool check1 = false;  // preview switch
  bool check2 = false;  // always on top
  bool check3 = false;  // extended view

  bool command2Enabled = false;  // up
  bool command3Enabled = false;  // down

  std::array<RowView, kRowCount> komoku;

  // Preview elements
  bool image1Visible = false;
  bool picture2Visible = true;
  bool text1Visible = false;
  SharedText text1;  // UTF-8, decoded for display
  std::uint64_t text1Revision = 0;

  bool operator==(const MainWindowModel&) const = default;
};

}  // namespace quorva
