// The main of every Qt test: GoogleTest with a QApplication (and so the
// application object) on Qt's offscreen platform unless another is asked for,
// and a watchdog for modal windows that nothing in the test expected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/Forms.h"
#include "platform/ui/Services.h"
#include "tests/QtTestKit.h"

namespace {

// Watches, from a timer that every event loop runs (a modal window's own
// included), which window is modal. One that stays modal for longer than the
// grace time, unless the test expects it, fails the test and is closed, so
// that the test goes on instead of hanging until ctest stops it.
class TModalWatchdog : public testing::EmptyTestEventListener {
 public:
  explicit TModalWatchdog(int GraceMilliseconds) : FGrace(GraceMilliseconds) {
    FPoll.setInterval(50);
    QObject::connect(&FPoll, &QTimer::timeout, [this] { Check(); });
    FPoll.start();
  }

  void Expect(std::function<bool(const QWidget*)> Expected) { FExpected.push_back(std::move(Expected)); }

  void OnTestEnd(const testing::TestInfo& /*Test*/) override {
    FExpected.clear();
    FSeen = nullptr;
    SetMessageService(nullptr);
    SetClipboardService(nullptr);
    SetShellService(nullptr);
  }

 private:
  bool Expected(const QWidget* Modal) const {
    for (const auto& E : FExpected) {
      if (E(Modal)) return true;
    }
    return false;
  }

  void Check() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal == nullptr || Expected(Modal)) {
      FSeen = nullptr;
      return;
    }
    if (Modal != FSeen) {
      FSeen = Modal;
      FSince.start();
      return;
    }
    if (FSince.elapsed() < FGrace) return;
    ADD_FAILURE() << "A modal window that nothing in the test expected stayed open for " << FGrace
                  << " ms; the watchdog closed it: " << Modal->metaObject()->className() << " \""
                  << Modal->windowTitle().toStdString() << "\" (" << Modal->objectName().toStdString() << ")";
    FSeen = nullptr;
    QPointer<QWidget> Guard = Modal;
    if (auto* Dialog = qobject_cast<QDialog*>(Modal)) {
      Dialog->reject();
    } else {
      Modal->close();
    }
    if (Guard && Guard->isVisible()) Guard->hide();
  }

  const int FGrace;
  QTimer FPoll;
  QPointer<QWidget> FSeen;
  QElapsedTimer FSince;
  std::vector<std::function<bool(const QWidget*)>> FExpected;
};

TModalWatchdog* Watchdog = nullptr;

}  // namespace

void ExpectModal(std::function<bool(const QWidget*)> Expected) {
  if (Watchdog) Watchdog->Expect(std::move(Expected));
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Test discovery runs this program at build time, with no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  TGuardedApplication App(argc, argv);

  bool GraceSet = false;
  const int Grace = qEnvironmentVariableIntValue("OSTRILO_TEST_MODAL_MS", &GraceSet);
  Watchdog = new TModalWatchdog(GraceSet && Grace > 0 ? Grace : 10000);
  testing::TestEventListeners& Listeners = testing::UnitTest::GetInstance()->listeners();
  Listeners.Append(Watchdog);

  const int Result = RUN_ALL_TESTS();
  // Taken back from GoogleTest, which would delete it after the QApplication.
  Listeners.Release(Watchdog);
  delete Watchdog;
  Watchdog = nullptr;
  return Result;
}
