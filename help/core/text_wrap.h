#pragma once
// Line breaking of the viewer's labels. Japanese text breaks between any two
// characters, except before a character that joins the one before it (a
// closing mark, the long-vowel mark, a small kana, a half-width sound mark, or
// the next letter of a Latin word): such a run moves to the next line whole
// unless it is longer than a line. Blanks take their width and flow onto the
// next line like any other character, so that an overlay made of blanks and
// words wraps exactly as the body under it.

#include <vector>

namespace quorva::help {

struct WrapItem {
  double advance;
  bool joinsPrevious = false;  // no line break just before it
  bool newline = false;        // ends its line
};

// Whether the character (a code point) never begins a line: closing marks,
// the long-vowel mark and the small kana, full and half width, and the
// half-width sound marks.
bool NeverBeginsLine(char32_t c);

struct WrapPlace {
  int line;
  double x;
};

std::vector<WrapPlace> WrapText(const std::vector<WrapItem>& items, double width);

}  // namespace quorva::help
