// The core side of the definition dialog.
#include <gtest/gtest.h>

#include <functional>

#include "tests/core/fakes.h"
#include "tests/defs/loaded.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

// Each of the eight texts differs from kExtensions, so a comparison can't pass on a value left
// over. The empty text and the one longer than three letters must survive saving and loading too.
const UserExtensions kEdited = {"TXT", "", "LONGER", "d", "e", "f", "g", "h"};

TEST(DefinitionDialog, LoadReadsTheFileAsItIsNow) {
  BrowserFixture f;
  f.Start();
  SaveDefinitions(f.state().DefsPath, kEdited);
  // Start() had already taken kExtensions, so kEdited can only come from a fresh read of the file.
  EXPECT_EQ(f.browser->LoadDefinitionDialog(), kEdited);
  EXPECT_EQ(f.state().UserExt, kEdited);
  // Cancel does not go back to the texts held before the dialog opened: what the load read stays
  // in UserExt.
  f.browser->CancelDefinitions();
  EXPECT_EQ(f.state().UserExt, kEdited);
}

TEST(DefinitionDialog, AcceptWritesTheFileThenTakesTheTexts) {
  BrowserFixture f;
  f.Start();
  // Uses up any redraw request left from the start, so the NeedsRedraw seen below comes from the
  // accept.
  f.Ticks(1);
  f.browser->SuspendStacking();
  f.browser->AcceptDefinitions(kEdited);
  EXPECT_EQ(testing::FileBytes(f.state().DefsPath),
            "\"TXT\",\"\",\"LONGER\",\"d\",\"e\",\"f\",\"g\",\"h\"\r\n");
  EXPECT_EQ(f.state().UserExt, kEdited);
  EXPECT_TRUE(f.state().NeedsRedraw);
  EXPECT_EQ(f.state().StackMode, Normal);
  f.Ticks(1);
  EXPECT_EQ(f.model().list1Rows[5], "TXT ﾌｧｲﾙのみ");
}

// A failed save leaves everything as it was, so the dialog can stay open
// with the message.
TEST(DefinitionDialog, AFailedSaveChangesNothing) {
  BrowserFixture f;
  f.Start();
  f.Ticks(1);
  f.browser->SuspendStacking();
  const std::string before = testing::FileBytes(f.state().DefsPath);
  UserExtensions bad = kEdited;
  // Texts are written between double quotes, so one that contains a quote is refused and the save
  // throws.
  bad[3] = "a\"b";
  EXPECT_THROW(f.browser->AcceptDefinitions(bad), DefinitionsError);
  EXPECT_EQ(f.state().UserExt, testing::kExtensions);
  // Stacking returns to Normal only after a successful save; here the dialog is still open.
  EXPECT_EQ(f.state().StackMode, Suspended);
  EXPECT_FALSE(f.state().NeedsRedraw);
  EXPECT_EQ(testing::FileBytes(f.state().DefsPath), before);
}

// Two browsers on one Quorva.dat: A's dialog is open while B saves.
class TwoBrowsers : public ::testing::Test {
 protected:
  // Starting b on a's program directory makes both use one Quorva.dat. Loading a's dialog fixes
  // kExtensions as the texts its next OK compares with the file.
  void SetUp() override {
    a.Start();
    b.Start(a.root.path());
    a.browser->LoadDefinitionDialog();
  }
  std::string File() const { return testing::FileBytes(a.state().DefsPath); }

  BrowserFixture a, b;
  const UserExtensions kTheirs = {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"};
};

TEST_F(TwoBrowsers, AnUnchangedFileIsSavedAtOnce) {
  const struct {
    const char* name;
    std::function<void(BrowserFixture& a, Browser& b)> meanwhile;
  } cases[] = {
      {"nobody else saved", [](BrowserFixture&, Browser&) {}},
      {"the other saved the same texts",
       [](BrowserFixture&, Browser& other) { other.AcceptDefinitions(testing::kExtensions); }},
      // Nothing of another browser's would be undone; the save says what fails.
      {"the file vanished",
       [](BrowserFixture& self, Browser&) { std::filesystem::remove(self.state().DefsPath); }},
  };
  for (const auto& c : cases) {
    // Builds both browsers anew, since the previous case left a holding kEdited.
    SetUp();
    c.meanwhile(a, *b.browser);
    EXPECT_EQ(a.browser->AcceptDefinitions(kEdited), std::nullopt) << c.name;
    EXPECT_EQ(testing::Loaded(a.state().DefsPath), kEdited) << c.name;
    // The next SetUp() must load kExtensions again. With kEdited left in the file, the case where
    // the other saves kExtensions would be a real change and the OK would be refused.
    SaveDefinitions(a.state().DefsPath, testing::kExtensions);
  }
}

TEST_F(TwoBrowsers, OkAfterTheOtherSavedWritesNothingAndTellsWhatTheFileHolds) {
  b.browser->AcceptDefinitions(kTheirs);
  const std::string theirs = File();
  a.browser->SuspendStacking();
  // a last read kExtensions but the file now holds kTheirs, so the accept returns the file's path
  // and texts instead of writing.
  const auto change = a.browser->AcceptDefinitions(kEdited);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->path, a.state().DefsPath);
  EXPECT_EQ(change->texts, kTheirs);
  EXPECT_EQ(File(), theirs);
  EXPECT_EQ(a.state().UserExt, testing::kExtensions);
  EXPECT_EQ(a.state().StackMode, Suspended);

  // Overwriting skips that comparison, then ends as a successful accept does: texts taken,
  // stacking Normal.
  a.browser->OverwriteDefinitions(kEdited);
  EXPECT_EQ(testing::Loaded(a.state().DefsPath), kEdited);
  EXPECT_EQ(a.state().UserExt, kEdited);
  EXPECT_EQ(a.state().StackMode, Normal);
}

TEST_F(TwoBrowsers, TakingTheFilesTextsMakesThemTheOnesAnOkCompares) {
  b.browser->AcceptDefinitions(kTheirs);
  const auto change = a.browser->AcceptDefinitions(kEdited);
  ASSERT_TRUE(change);
  // Taking the texts moves a's basis of comparison from kExtensions to kTheirs. The file still
  // holds kTheirs, so the second OK saves; without this step it would report the change again.
  EXPECT_EQ(a.browser->TakeFileDefinitions(*change), kTheirs);
  EXPECT_EQ(a.state().UserExt, kTheirs);
  EXPECT_EQ(a.browser->AcceptDefinitions(kEdited), std::nullopt);
  EXPECT_EQ(testing::Loaded(a.state().DefsPath), kEdited);
}

TEST(DefinitionDialog, LoadOfAVanishedFileIsAnError) {
  BrowserFixture f;
  f.Start();
  std::filesystem::remove(f.state().DefsPath);
  // An accept writes a vanished file anew, but a load has no texts to give and throws.
  EXPECT_THROW(f.browser->LoadDefinitionDialog(), DefinitionsError);
}

}  // namespace
}  // namespace quorva
