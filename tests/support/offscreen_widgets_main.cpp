// GoogleTest's main for widget tests: offscreen, with the Japanese faces the
// layouts were drawn for.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/widgets/fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  // Repaints are then done by the next processEvents(), not after a 5 ms delay.
  qputenv("QT_QPA_UPDATE_IDLE_TIME", QByteArrayLiteral("0"));
  QApplication app(argc, argv);
  quorva::platform::InstallJapaneseFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
