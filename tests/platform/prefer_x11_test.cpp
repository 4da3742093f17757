// Whether the programs ask Qt for xcb, from the environment they start in.
#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>
#include <string>

#include "platform/x11/prefer_x11.h"

namespace quorva::platform {
namespace {

using Value = std::optional<const char*>;  // nullopt: unset

struct EnvCase {
  const char* name;
  Value platform, display, wayland;
  bool xcb;
};

// An empty string sets the variable to nothing, while {} removes it; the fourth case depends on
// that difference.
const EnvCase kCases[] = {
    {"a Wayland desktop with XWayland takes xcb", {}, ":0", "wayland-0", true},
    {"a plain X11 desktop is left to Qt", {}, ":0", {}, false},
    {"Wayland without an X server is left to Qt", {}, {}, "wayland-0", false},
    {"an empty DISPLAY is no X server", {}, "", "wayland-0", false},
    {"the user's choice stays", "wayland", ":0", "wayland-0", false},
};

// Sets or unsets a variable for the test's time, then puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, Value value) : name_(name), old_(qgetenv(name)) {
    // qgetenv gives an empty array both for an unset and for an empty variable, so presence is
    // kept apart. Both are read before the variable changes.
    had_ = qEnvironmentVariableIsSet(name);
    if (value) {
      qputenv(name, QByteArray(*value));
    } else {
      qunsetenv(name);
    }
  }
  // Unsets what was unset before, as putting back an empty value would leave the variable present.
  ~ScopedEnv() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

std::optional<std::string> Env(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qgetenv(name).toStdString();
}

// The three guards last for one pass of the loop, so each case starts from the environment the
// test was given.
TEST(PreferX11, ChoosesXcbOnlyBesideWaylandAndLeavesTheEnvironment) {
  for (const EnvCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ScopedEnv platform("QT_QPA_PLATFORM", c.platform);
    ScopedEnv display("DISPLAY", c.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
    EXPECT_EQ(PreferX11(), c.xcb);
    // PreferX11 only answers: the platform variable must read as the case set it, still unset
    // where it was unset, even when the answer is true.
    const auto before = c.platform ? std::optional<std::string>(*c.platform) : std::nullopt;
    EXPECT_EQ(Env("QT_QPA_PLATFORM"), before);
  }
}

}  // namespace
}  // namespace quorva::platform
