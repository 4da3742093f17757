/*
 * Settles the Qt platform before QApplication exists and tries the X display over a bare xcb
 * connection, so that one out of reach is reported in a single line. The constructor builds the
 * argument list; MakeApplication hands it to QApplication while a message handler queues what Qt
 * says and ends the process on a fatal message. A Qt message handler is a plain function, so the
 * queue, its mutex and the prepared fatal line are file-level variables.
 */
#include "platform/widgets/application_start.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "platform/widgets/message_language.h"
#include "platform/x11/prefer_x11.h"

namespace quorva::platform {

namespace {

std::string EnvValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

[[noreturn]] void EndAtStart(const std::string& name, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", name.c_str(), message.c_str());
  // _exit does not flush stdio, so the line is pushed out first.
  std::fflush(stderr);
  ::_exit(1);
}

std::string ConnectionFailure(int error) {
  switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR:
      return Said("名前が正しくありません", "the name is not valid");
    case XCB_CONN_CLOSED_INVALID_SCREEN:
      return Said("その画面はありません", "there is no such screen");
    default:
      return Said("X サーバーに届かないか、接続を断られました",
                  "the X server cannot be reached or refused the connection");
  }
}

// Why the X display cannot be used, or nothing when it can.
std::string X11DisplayProblem() {
  const std::string display = EnvValue("DISPLAY");
  if (display.empty())
    return Said("画面がありません (DISPLAY が設定されていません)",
                "no display (DISPLAY is not set)");
  // A null name makes xcb read DISPLAY itself. xcb_connect gives a connection object even on
  // failure, so the error is read from it and it is released in either case, error first because
  // the release frees it.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const int error = xcb_connection_has_error(connection);
  xcb_disconnect(connection);
  if (error == 0) return {};
  return Said("画面「", "cannot connect to the display \"") + display +
         Said("」に接続できません: ", "\": ") + ConnectionFailure(error);
}

// While Qt makes its platform, its messages are held back: a failure then
// leaves one line of ours instead of Qt's several and its abort.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage>* held = nullptr;
std::string fatalLine;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Qt aborts once a handler returns from a fatal message, so the process leaves here; the
  // messages queued so far are dropped with it.
  if (type == QtFatalMsg) {
    std::fputs(fatalLine.c_str(), stderr);
    ::_exit(1);
  }
  const std::lock_guard lock(heldMutex);
  if (held) held->push_back({type, context.category ? context.category : "", text});
}

void ReleaseHeldMessages(std::vector<HeldMessage>& messages) {
  for (const HeldMessage& m : messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
    // This goes to whichever handler is installed now, so the previous one must be back in place
    // or the messages would be queued again.
    qt_message_output(m.type, context, m.text);
  }
}

}  // namespace

ApplicationStart::ApplicationStart(const char* programPath) : arguments_{programPath} {
  const std::string_view path(programPath);
  // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is the name;
  // "/usr/bin/Quorva11" gives "Quorva11".
  name_ = path.substr(path.rfind('/') + 1);
  const bool preferX11 = PreferX11();
  const std::string platform = preferX11 ? "xcb" : EnvValue("QT_QPA_PLATFORM");
  if (preferX11) arguments_.insert(arguments_.end(), {"-platform", "xcb"});
  // Options after a colon are cut off: "xcb:name" gives "xcb".
  plugin_ = platform.substr(0, platform.find(':'));
  // A platform the user named other than xcb is Qt's to try; without one,
  // Qt takes X11 unless only Wayland is offered.
  if (plugin_ == "xcb" || (plugin_.empty() && EnvValue("WAYLAND_DISPLAY").empty())) {
    const std::string problem = X11DisplayProblem();
    if (!problem.empty()) EndAtStart(name_, problem);
  }
  // argv_ points into the strings of arguments_, so that vector must not change from here on.
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argv_.push_back(nullptr);
  argc_ = int(arguments_.size());
}

std::unique_ptr<QApplication> ApplicationStart::MakeApplication() {
  const std::string plugin =
      plugin_.empty()
          ? Said("既定のプラットフォームプラグイン", "default platform plugin")
          : Said("プラットフォームプラグイン「", "platform plugin \"") + plugin_ + Said("」", "\"");
  fatalLine = name_ + Said(": Qt の", ": Qt's ") + plugin +
              Said("を読み込めないか、開始できません\n", " cannot be loaded or started\n");
  std::vector<HeldMessage> messages;
  held = &messages;
  const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
  auto app = std::make_unique<QApplication>(argc_, argv_.data());
  qInstallMessageHandler(previous);
  {
    // A thread still inside HoldMessage either finishes its push before this or finds null and
    // leaves the vector alone.
    const std::lock_guard lock(heldMutex);
    held = nullptr;
  }
  ReleaseHeldMessages(messages);
  return app;
}

}  // namespace quorva::platform
