// The core side of the definition dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const UserExtensions kEdited = {"TXT", "", "LONGER", "d", "e", "f", "g", "h"};

TEST(DefinitionDialog, LoadReadsTheFileAsItIsNow) {
  BrowserFixture f;
  f.Start();
  SaveDefinitions(f.state().DefsPath, kEdited);
  EXPECT_EQ(f.browser->LoadDefinitionDialog(), kEdited);
  EXPECT_EQ(f.state().UserExt, kEdited);
  f.browser->CancelDefinitions();
  EXPECT_EQ(f.state().UserExt, kEdited);
}

TEST(DefinitionDialog, AcceptWritesTheFileThenTakesTheTexts) {
  BrowserFixture f;
  f.Start();
  f.Ticks(1);
  f.browser->SuspendStacking();
  f.browser->AcceptDefinitions(kEdited);
  EXPECT_EQ(ReadAll(f.state().DefsPath),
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
  const std::string before = ReadAll(f.state().DefsPath);
  UserExtensions bad = kEdited;
  bad[3] = "a\"b";
  EXPECT_THROW(f.browser->AcceptDefinitions(bad), DefinitionsError);
  EXPECT_EQ(f.state().UserExt, testing::kExtensions);
  EXPECT_EQ(f.state().StackMode, Suspended);
  EXPECT_FALSE(f.state().NeedsRedraw);
  EXPECT_EQ(ReadAll(f.state().DefsPath), before);
}

TEST(DefinitionDialog, LoadOfAVanishedFileIsAnError) {
  BrowserFixture f;
  f.Start();
  std::filesystem::remove(f.state().DefsPath);
  EXPECT_THROW(f.browser->LoadDefinitionDialog(), DefinitionsError);
}

}  // namespace
}  // namespace quorva
