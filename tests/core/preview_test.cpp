// The preview step: which mode a file gets, what is shown, what is loaded.
#include <gtest/gtest.h>

#include <filesystem>

#include "browser/text/text_file.h"
#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

// What the preview area shows, compared as a whole so that a widget left visible by the previous
// mode fails the test too. Text needs both the pane and the text box, while a picture replaces the
// pane.
struct Shown {
  bool image, pane, text;
  bool operator==(const Shown&) const = default;
};
constexpr Shown kPicture{true, false, false};
constexpr Shown kPlaceholder{false, true, false};
constexpr Shown kText{false, true, true};

Shown Visible(const BrowserFixture& f) {
  return {f.model().image1Visible, f.model().picture2Visible, f.model().text1Visible};
}

// A directory of the given files with the preview switched on.
struct Preview : ::testing::Test {
  // Writes the files before the browser starts, so that its first listing holds them. Files a test
  // wrote earlier are listed as well, which is why some tests pass an empty list. No tick runs
  // here, so each test decides when the first preview step happens.
  void Start(std::initializer_list<const char*> names) {
    for (const char* name : names) f.root.Write(std::string("files/") + name, "text");
    f.Start();
    f.browser->TogglePreview(true);
  }
  // The click chooses the row, and the tick then moves the highlight and previews the file.
  void Highlight(int row) {
    f.browser->RowClick(row);
    f.Ticks(1);
  }
  std::string File(const char* name) const { return f.files + "/" + name; }
  BrowserFixture f;
};

// Every file holds the same four letters, so the name alone decides the mode. Extensions match by
// exact case and spelling: PHOTO.BMP and a.jpeg get no preview, and a.jpg becomes a picture only
// in the extended view. Text does not go through the image loader, so its loads stay at zero.
TEST(PreviewModes, ModeOfEachKindOfFile) {
  struct Case {
    const char* name;
    bool extendedView;
    std::int16_t mode;  // after the first tick that finds it
    Shown shown;
    bool loaded;
  };
  const Case cases[] = {
      {"a.bmp", false, ShowImage, kPicture, true},
      {"PHOTO.BMP", false, NoPreview, kPlaceholder, false},
      {"a.jpg", false, NoPreview, kPlaceholder, false},
      {"a.jpg", true, ShowImage, kPicture, true},
      {"a.gif", true, ShowImage, kPicture, true},
      {"a.jpeg", true, NoPreview, kPlaceholder, false},
      {"a.doc", false, NoPreview, kPlaceholder, false},
      {"a.txt", false, ShowText, kText, false},
      {"a.log", false, ShowText, kText, false},
      {"README.TXT", false, NoPreview, kPlaceholder, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrowserFixture f;
    f.root.Write(std::string("files/") + c.name, "text");
    f.Start();
    f.browser->TogglePreview(true);
    f.browser->ExtendedViewClick(c.extendedView);
    f.Ticks(1);
    EXPECT_EQ(f.state().PreviewMode, c.mode);
    EXPECT_EQ(Visible(f), c.shown);
    EXPECT_EQ(f.images.loads.size(), c.loaded ? 1u : 0u);
    // A file without a preview is not remembered, so LastPreviewed stays empty here.
    EXPECT_EQ(f.state().LastPreviewed, c.mode == NoPreview ? "" : f.files + "/" + c.name);
  }
}

// Switching off changes what is visible but leaves PreviewMode and the loaded picture alone, so
// switching on again needs no second load.
TEST_F(Preview, OffShowsThePlaceholderAndKeepsTheMode) {
  Start({"a.bmp"});
  f.Ticks(1);
  f.browser->TogglePreview(false);
  f.Ticks(2);
  EXPECT_EQ(Visible(f), kPlaceholder);
  EXPECT_EQ(f.state().PreviewMode, ShowImage);
  EXPECT_FALSE(f.state().PreviewOn);
  EXPECT_FALSE(f.model().check1);
  f.browser->TogglePreview(true);
  f.Ticks(1);
  EXPECT_EQ(Visible(f), kPicture);
  EXPECT_EQ(f.images.loads.size(), 1u) << "shown again, not reloaded";
}

// The memory is one file deep. Going from a.bmp to b.bmp and back loads a.bmp again, but the
// detour over c.doc loads nothing and forgets nothing, so the last return to a.bmp is free. That
// makes three loads for five highlighted rows.
TEST_F(Preview, OnlyTheLastFileLoadedIsRemembered) {
  Start({"a.bmp", "b.bmp", "c.doc"});
  f.Ticks(3);
  Highlight(1);
  Highlight(0);
  Highlight(2);  // no preview: the picture stays remembered
  Highlight(0);
  EXPECT_EQ(f.images.loads,
            (std::vector<std::string>{File("a.bmp"), File("b.bmp"), File("a.bmp")}));
  EXPECT_EQ(Visible(f), kPicture);
}

// Leaving the extended view turns a.jpg into a file without a preview, which does not clear the
// memory. Entering it again finds the same path remembered and shows the picture without loading
// it.
TEST_F(Preview, ExtendedViewLoadsAJpegOnceWhileItStaysHighlighted) {
  Start({"a.jpg"});
  f.Ticks(1);
  EXPECT_EQ(Visible(f), kPlaceholder);
  f.browser->ExtendedViewClick(true);
  f.Ticks(1);
  f.browser->ExtendedViewClick(false);
  f.Ticks(1);
  EXPECT_EQ(Visible(f), kPlaceholder);
  f.browser->ExtendedViewClick(true);
  f.Ticks(1);
  EXPECT_EQ(Visible(f), kPicture);
  EXPECT_EQ(f.images.loads, std::vector<std::string>{File("a.jpg")});
}

TEST_F(Preview, TextIsReadOnceAndDecoded) {
  // In Shift-JIS the pairs 82 A0, 82 A2 and 82 A4 are あ, い and う. The CR LF between them becomes a
  // single line feed.
  f.root.Write("files/sjis.txt", "\x82\xa0\x82\xa2\r\n\x82\xa4");
  Start({});
  f.Ticks(3);
  EXPECT_EQ(f.model().text1.str(), "あい\nう");
  // Three ticks on the same row, one revision: later ticks do not read the file again.
  EXPECT_EQ(f.model().text1Revision, 1u);
  EXPECT_EQ(f.state().PreviewMode, ShowText);
  EXPECT_EQ(Visible(f), kText);
}

TEST_F(Preview, EmptyOrVanishedTextFileShowsAnEmptyTextBox) {
  f.root.Write("files/a.txt", "abc");
  f.root.Write("files/empty.txt");
  Start({"gone.txt"});
  f.Ticks(1);
  EXPECT_EQ(f.model().text1.str(), "abc");
  Highlight(1);
  EXPECT_EQ(f.model().text1.str(), "");
  EXPECT_EQ(Visible(f), kText);
  Highlight(0);
  // Removed after the listing and without a report of the change, so row 2 still names the file
  // and the preview has to cope with a failed read.
  std::filesystem::remove(File("gone.txt"));
  Highlight(2);
  EXPECT_EQ(f.model().text1.str(), "");
  EXPECT_EQ(Visible(f), kText);
  // One revision for each read: a.txt, empty.txt, a.txt again and gone.txt.
  EXPECT_EQ(f.model().text1Revision, 4u);
}

TEST_F(Preview, AHugeTextFileIsReadOnlyInPart) {
  // Lines of 100 bytes, added until the content just passes the limit.
  std::string line = std::string(99, 'x') + "\n";
  std::string content;
  while (content.size() <= kTextPreviewLimit) content += line;
  f.root.Write("files/huge.log", content);
  Start({});
  f.Ticks(1);
  const std::string& text = f.model().text1.str();
  EXPECT_LE(text.size(), kTextPreviewLimit);
  // At most the tail of one line is given up to the cut, which falls after a whole line.
  EXPECT_GT(text.size(), kTextPreviewLimit - line.size() - 1);
  EXPECT_TRUE(text.ends_with(line));
}

}  // namespace
}  // namespace quorva
