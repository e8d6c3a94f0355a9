// Proves the test main's modal-window watchdog. The first and the last test
// leave a modal window open that nothing in them expects: the watchdog must
// fail exactly those two and close their windows, so that the tests after
// them run. ctest runs this program with a short grace time and checks its
// output (tests/platform/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "tests/QtTestKit.h"

namespace {

// Fails: nothing closes the box but the watchdog.
TEST(Watchdog, FailsATestThatLeavesAModalWindowOpen) {
  QMessageBox Box(QMessageBox::Information, "Forgotten", "Nobody closes this box.", QMessageBox::Ok);
  Box.exec();
  SUCCEED() << "the box was closed";
}

TEST(Watchdog, LeavesAModalWindowTheTestExpects) {
  QDialog Dialog;
  Dialog.setObjectName("Expected");
  ExpectModal([&Dialog](const QWidget* W) { return W == &Dialog; });
  // Closed by the test itself, long after the grace time.
  QTimer::singleShot(5 * qEnvironmentVariableIntValue("OSTRILO_TEST_MODAL_MS"), &Dialog, &QDialog::accept);
  EXPECT_EQ(Dialog.exec(), QDialog::Accepted);
}

// Fails: the dialog may well sit where the last test's did, but the word
// about that one ended with its test.
TEST(Watchdog, ForgetsTheExpectationWhenTheTestEnds) {
  QDialog Dialog;
  Dialog.setObjectName("Unexpected");
  QTimer::singleShot(5 * qEnvironmentVariableIntValue("OSTRILO_TEST_MODAL_MS"), &Dialog, &QDialog::accept);
  EXPECT_EQ(Dialog.exec(), QDialog::Rejected);
}

}  // namespace
