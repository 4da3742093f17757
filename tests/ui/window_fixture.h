#pragma once
// A main window over the real core, in a fresh directory of real files, with
// recording fakes for opening, help and drives. Ticks run only when a test
// calls Tick(): Timer1 is never started.

#include <gtest/gtest.h>

#include <QListView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <initializer_list>
#include <memory>

#include "browser/ui/main_window.h"
#include "browser/ui/row_label.h"
#include "tests/core/fakes.h"
#include "tests/support/temp_dir.h"

namespace quorva::ui {

using testing::FakeDrives;
using testing::FakeHelp;
using testing::FakeOpener;

class WindowTest : public ::testing::Test {
 public:
  // Writes the files, then starts the window in their directory and runs its first tick.
  void Open(std::initializer_list<std::pair<std::string, std::string>> files) {
    for (const auto& [name, content] : files) dir.Write(name, content);
    Open();
  }
  void Open() {
    programDir.Write("Quorva.dat",
                     "\"exe\",\"txt\",\"zip\",\"lzh\",\"bmp\",\"jpg\",\"doc\",\"log\"\r\n");
    drives.processDirectory = dir.path();
    window = std::make_unique<MainWindow>(WindowServices{opener, help, drives, directories,
                                                         programDir.path(), "", [this] { ++exits; },
                                                         mounts, prefixes});
    window->StartUp();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Tick();
  }
  // Files named f00 .. f<n-1>, listed in that order.
  void OpenNumbered(int count) {
    for (int i = 0; i < count; ++i) dir.Write(Numbered(i));
    Open();
  }
  static std::string Numbered(int i) { return (i < 10 ? "f0" : "f") + std::to_string(i) + ".dat"; }

  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) window->Tick();
  }
  // Timer1 started as the program starts it, but slow enough that only the
  // test's own ticks run; then ticked until it rests.
  QTimer* RestingTimer1() {
    auto* timer1 = Find<QTimer>("Timer1");
    window->StartTimer();
    timer1->setInterval(std::chrono::hours(1));
    for (int i = 0; i < 5 && timer1->isActive(); ++i) Tick();
    EXPECT_FALSE(timer1->isActive()) << "an untouched window keeps ticking";
    return timer1;
  }
  template <typename Widget>
  Widget* Find(const QString& name) {
    auto* widget = window->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  RowLabel* Row(int i) { return Find<RowLabel>(u"Komoku(%1)"_qs.arg(i)); }
  // The directory list Dir1: its lines, the current one, the text of one.
  QListView* Dir1() { return Find<QListView>("Dir1"); }
  int Dir1Count() { return Dir1()->model()->rowCount(); }
  int Dir1Row() { return Dir1()->currentIndex().row(); }
  void SetDir1Row(int row) { Dir1()->setCurrentIndex(Dir1()->model()->index(row, 0)); }
  QString Dir1Text(int row) { return Dir1()->model()->index(row, 0).data().toString(); }
  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // A real double-click: press, release, double-click, release.
  void DoubleClick(QWidget* widget) {
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       widget->mapTo(window.get(), widget->rect().center()));
  }
  const BrowserState& State() { return window->Core().State(); }
  const MainWindowModel& Model() { return window->Core().Model(); }

  testing::TempDir programDir, dir;
  FakeOpener opener;
  FakeHelp help;
  FakeDrives drives;
  testing::FakeDirectories directories;
  int exits = 0;
  platform::MountWatcher* mounts = nullptr;  // none: the drives stay as the fake lists them
  PrefixReader* prefixes = nullptr;          // none: the previews read the files
  std::unique_ptr<MainWindow> window;
};

}  // namespace quorva::ui
