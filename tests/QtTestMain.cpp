// The main of every Qt test: GoogleTest with a QApplication (and so the
// application object) on Qt's offscreen platform unless another is asked for.
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/ui/Forms.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Test discovery runs this program at build time, with no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  TGuardedApplication App(argc, argv);
  return RUN_ALL_TESTS();
}
