#pragma once
// Line breaking of the viewer's labels. Japanese text breaks between any two
// characters, except before a character that joins the one before it (a
// closing mark, the long-vowel mark, a small kana, a half-width sound mark, or
// the next letter of a Latin word): such a run moves to the next line whole
// unless it is longer than a line. Blanks take their width. A run of blanks
// that reaches the end of a line is a line filler and ends that line, unless a
// layer draws on the next line where the run would go on: then it is a gap
// kept for that layer's word, moved down whole if it fits a line and flowing
// on otherwise. In an overlay, whose blanks stand for the characters of the
// body under it, blanks flow onto the next line like any other character.

#include <vector>

namespace quorva::help {

struct WrapItem {
  double advance;
  bool joinsPrevious = false;  // no line break just before it
  bool newline = false;        // ends its line
  bool blank = false;
};

// A character that a layer draws over the text, on one of the text's lines.
struct DrawnOver {
  int line;
  double left, right;
  bool operator==(const DrawnOver&) const = default;
};

enum class BlankRuns {
  EndTheirLine,  // a filler passing the end of a line stops there
  Flow,          // blanks wrap as characters do
};

// Whether the character (a code point) never begins a line: closing marks,
// the long-vowel mark and the small kana, full and half width, and the
// half-width sound marks.
bool NeverBeginsLine(char32_t c);

struct WrapPlace {
  int line;
  double x;
};

std::vector<WrapPlace> WrapText(const std::vector<WrapItem>& items, double width,
                                BlankRuns blanks = BlankRuns::EndTheirLine,
                                const std::vector<DrawnOver>& over = {});

}  // namespace quorva::help
