// The environment the browser hands to the programs it starts.
#include "platform/launch/child_environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva::platform {
namespace {

std::vector<std::string> Child(std::vector<const char*> environment) {
  // ChildEnvironment gets only a pointer, as with environ, so the null entry is what marks the end
  // of the array.
  environment.push_back(nullptr);
  return ChildEnvironment(environment.data());
}

TEST(ChildEnvironment, PathKeepsOnlyItsAbsoluteEntries) {
  const struct {
    const char* name;
    const char* path;
    const char* passed;
  } cases[] = {
      {"a clean PATH stays", "PATH=/usr/local/bin:/usr/bin:/bin",
       "PATH=/usr/local/bin:/usr/bin:/bin"},
      {"empty entries go", "PATH=:/usr/bin::/bin:", "PATH=/usr/bin:/bin"},
      {"relative entries go", "PATH=.:bin:/usr/bin:./x:../y", "PATH=/usr/bin"},
      {"an empty PATH is the standard one", "PATH=", "PATH=/bin:/usr/bin"},
      {"so is one of only relative entries", "PATH=.::bin", "PATH=/bin:/usr/bin"},
  };
  // The neighbours on both sides of PATH show that other variables pass unchanged and that the
  // order is kept.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Child({"HOME=/home/u", c.path, "QT_QPA_PLATFORM=xcb"}),
              (std::vector<std::string>{"HOME=/home/u", c.passed, "QT_QPA_PLATFORM=xcb"}));
  }
}

// The name must match as a whole: PATHS and MYPATH merely contain it, so their relative entries
// stay. The standard path replaces a PATH left without entries, but is not put in where PATH was
// never set.
TEST(ChildEnvironment, WithoutAPathNoneIsAdded) {
  EXPECT_EQ(Child({"HOME=/home/u", "PATHS=.:x", "MYPATH=."}),
            (std::vector<std::string>{"HOME=/home/u", "PATHS=.:x", "MYPATH=."}));
  EXPECT_EQ(Child({}), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorva::platform
