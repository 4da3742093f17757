// File names that are hard to handle: line ends and tabs, bytes that are not
// UTF-8, Shift-JIS, shell syntax, a leading dash, 255 bytes, emoji and
// combining marks, names that differ only in case. Each is listed, coloured
// by its extension, previewed where it qualifies and opened with its bytes
// intact.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/core/fakes.h"

namespace quorva {
namespace {

using testing::BrowserFixture;

const std::vector<std::string> kHostileNames = {
    "new\nline.txt",
    "tab\there.txt",
    "\xff\xfe not utf8.txt",
    "\x83\x65\x83\x4c\x83\x58\x83\x67.txt",  // "テキスト" in Shift-JIS
    "-leading-dash.txt",
    "$(touch pwned).txt",
    "a;b && c | d.txt",
    "`id`.txt",
    "quote'\"s.txt",
    "#hash %41%.txt",
    std::string(251, 'n') + ".txt",
    "\xF0\x9F\x98\x80 emoji.txt",
    "e\xCC\x81 combining.txt",
    "Case.TXT",
    "case.txt",
    "picture \xff.bmp",
};

UserExtensions TxtFirst() {
  UserExtensions ext = testing::kExtensions;
  ext[0] = "txt";
  return ext;
}

class HostileNames : public ::testing::Test {
 protected:
  HostileNames() : f(TxtFirst()) {
    for (const std::string& name : kHostileNames) f.root.Write("files/" + name, "body of " + name);
    f.Start();
    f.Ticks(1);
  }
  // The page row that shows name; all the names fit on the first page.
  int RowOf(const std::string& name) {
    for (int row = 0; row < kRowCount; ++row)
      if (f.Caption(row) == " " + name) return row;
    ADD_FAILURE() << "not listed: " << name;
    return 0;
  }
  BrowserFixture f;
};

TEST_F(HostileNames, EachIsListedOnceWithItsBytes) {
  ASSERT_EQ(f.state().FileCount, static_cast<int>(kHostileNames.size()));
  for (const std::string& name : kHostileNames) RowOf(name);
}

TEST_F(HostileNames, EachIsColouredByItsExtensionInExactCase) {
  f.browser->RowClick(21);  // keep the highlight off the named rows
  f.Ticks(1);
  for (const std::string& name : kHostileNames) {
    const bool red = name.ends_with(".txt");
    EXPECT_EQ(f.model().komoku[RowOf(name)].fore == 0x000000FFu, red) << name;
  }
}

TEST_F(HostileNames, EachIsOpenedAndPreviewedWithItsPathIntact) {
  f.browser->TogglePreview(true);
  for (const std::string& name : kHostileNames) {
    const std::string path = f.files + "/" + name;
    f.browser->RowClick(RowOf(name));
    f.Ticks(1);
    if (name.ends_with(".txt")) {
      EXPECT_EQ(f.model().text1.str().substr(0, 8), "body of ") << name;
    } else if (name.ends_with(".bmp")) {
      EXPECT_EQ(f.images.loads.back(), path);
    }
    f.browser->OpenSelected();
    EXPECT_EQ(f.opener.opened.back(), path);
  }
}

}  // namespace
}  // namespace quorva
