// GoogleTest's main inside a QApplication on the offscreen platform, with the
// Japanese fonts the window asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/fonts.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Repaints are then done by the next processEvents(), not after a 5 ms delay.
  ::setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 1);
  QApplication app(argc, argv);
  quorva::platform::InstallJapaneseFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
