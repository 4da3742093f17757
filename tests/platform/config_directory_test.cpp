// The user's own folder for Quorva.dat, from XDG_CONFIG_HOME and HOME.
#include <gtest/gtest.h>

#include "platform/files/config_directory.h"

namespace quorva::platform {
namespace {

TEST(ConfigDirectory, FollowsTheXdgRule) {
  const struct {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/x/conf", "/home/u", "/x/conf/quorva-explorer"},
      {nullptr, "/home/u", "/home/u/.config/quorva-explorer"},
      {"", "/home/u", "/home/u/.config/quorva-explorer"},
      // A relative XDG_CONFIG_HOME is to be ignored; so is a relative HOME.
      {"conf", "/home/u", "/home/u/.config/quorva-explorer"},
      {nullptr, "home", ""},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConfigDirectory(c.xdg, c.home), c.expected)
        << (c.xdg ? c.xdg : "unset") << ", " << (c.home ? c.home : "unset");
}

}  // namespace
}  // namespace quorva::platform
