/*
 * Tests the splash screen by itself, then the start sequence that puts it up and takes it down.
 * The first tests build a TSplashscreen directly and check when it may close, how it looks and
 * what its links open. The others call StartUp with hooks, whose StepBegins callback lets a test
 * record state, click, sleep or throw as a step begins. Those tests leave their windows in global
 * pointers, so a shared fixture frees and clears them.
 */
#include "app/f_spalsh.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <memory>
#include <vector>

#include "app/Startup.h"
#include "app/f_Query.h"
#include "app/f_Roman.h"
#include "app/f_about.h"
#include "conversion/NumberConvert.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Services.h"
#include "platform/ui/Strings.h"
#include "tests/QtTestKit.h"

namespace {

// CanClose starts out true, so a false result can only mean that the handler itself refused.
bool CloseQuery(TSplashscreen& Splash) {
  bool CanClose = true;
  Splash.FormCloseQuery(&Splash, CanClose);
  return CanClose;
}

TEST(TSplashscreen, RefusesEveryCloseUntilItsTimerHasTickedOnce) {
  TSplashscreen Splash;
  Splash.show();
  ASSERT_TRUE(Splash.Timer1->isActive());
  // Read before start(20) below, which replaces the interval.
  EXPECT_EQ(Splash.Timer1->interval(), 3000);

  EXPECT_FALSE(CloseQuery(Splash));
  EXPECT_FALSE(Splash.close());
  EXPECT_TRUE(Splash.isVisible());

  // Let the hold run out sooner than in the program.
  QSignalSpy Ticks(Splash.Timer1, &QTimer::timeout);
  // Starting a running QTimer again restarts it with the new interval.
  Splash.Timer1->start(20);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Splash.Timer1->isActive(); }));
  // Five more intervals of 20 ms: a timer that kept repeating would raise the count above 1.
  QTest::qWait(100);
  EXPECT_EQ(Ticks.count(), 1);

  EXPECT_TRUE(CloseQuery(Splash));
  EXPECT_TRUE(Splash.close());
  EXPECT_FALSE(Splash.isVisible());
}

TEST(TSplashscreen, IsABorderlessWindowWithTheProgramsNameVersionAndDescription) {
  TSplashscreen Splash;
  EXPECT_EQ(Splash.objectName(), "Splashscreen");
  EXPECT_TRUE(Splash.isWindow());
  EXPECT_TRUE(Splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(Splash.size(), QSize(339, 243));
  // The panel fills the window, so lying inside the panel, as checked at the end, means lying
  // inside the window.
  EXPECT_EQ(Splash.ProPanel1->geometry(), Splash.rect());

  EXPECT_EQ(Splash.ProLabel1->text(), "Ostrilo");
  EXPECT_TRUE(Splash.ProLabel1->font().italic());
  EXPECT_EQ(Splash.ProLabel1->FontColor(), clRed);
  EXPECT_EQ(Splash.ProLabel2->text(), "Version 1.00");
  EXPECT_TRUE(Splash.ProLabel2->font().bold());
  EXPECT_EQ(Splash.Memo1->toPlainText().split('\n'),
            QStringList({"A small program to display ", "Roman Numerals and their ", "corrosponding Decimal ",
                         "Counterpart. Provides a function to ", "quickly convert between the two."}));
  EXPECT_FALSE(Splash.Image1->pixmap().isNull());

  // Every control lies inside the window.
  for (const QWidget* Control : Splash.ProPanel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // geometry() is relative to the parent, which is why only direct children of the panel are
    // compared with its rect.
    EXPECT_TRUE(Splash.ProPanel1->rect().contains(Control->geometry()))
        << Control->objectName().toStdString();
  }
}

TEST(TSplashscreen, LinkLabelsOpenTheWebPageAndAMailMessage) {
  TRecordingShell Shell;
  TSplashscreen Splash;
  Splash.show();
  QTest::mouseClick(Splash.ProUrlLabel1, Qt::LeftButton);
  QTest::mouseClick(Splash.ProUrlLabel2, Qt::LeftButton);

  // Fatal on a wrong count, because the next lines index both entries.
  ASSERT_EQ(Shell.Opened.size(), 2u);
  EXPECT_EQ(Shell.Opened[0], QUrl("https://www.example.org/ostrilo"));
  EXPECT_EQ(Shell.Opened[1], QUrl("mailto:ostrilo@example.org"));
  // Following a link does not end the hold.
  EXPECT_FALSE(CloseQuery(Splash));
}

// Runs the start with the given hooks, and destroys what it created.
class StartUpTest : public testing::Test {
 protected:
  // Deleting a null pointer does nothing, so this also works after a start that stopped early.
  // Clearing the pointers makes a second call harmless.
  void TearDown() override {
    delete frm_Main;
    delete frm_Query;
    delete frm_about;
    frm_Main = nullptr;
    frm_Query = nullptr;
    frm_about = nullptr;
    delete Splashscreen;
    Splashscreen = nullptr;
  }
};

// What each step found when it began.
struct Seen {
  int Step;
  bool SplashShown;
  bool MainCreated;
  bool QueryCreated;
  bool AboutCreated;
};

TEST_F(StartUpTest, CreatesTheWindowsBehindTheSplashScreenAndTakesItDownAfterTheHold) {
  std::vector<Seen> Steps;
  QPointer<TSplashscreen> Splash;
  TStartUpHooks Hooks;
  // Long enough that the windows are made well inside the hold even under the
  // sanitizers on a busy machine, so that the wait loop really waits.
  constexpr int Hold = 1500;
  Hooks.SplashMilliseconds = Hold;
  Hooks.StepBegins = [&](int Step) {
    // QPointer turns null when its object is destroyed, so it can show that the splash screen was
    // really deleted and not just that the global was cleared.
    if (Step == 2) Splash = Splashscreen;
    Steps.push_back({Step, Splashscreen != nullptr && Splashscreen->isVisible(), frm_Main != nullptr,
                     frm_Query != nullptr, frm_about != nullptr});
  };
  QElapsedTimer Elapsed;
  Elapsed.start();
  const TStartUpReport Report = StartUp(Hooks);
  const qint64 Took = Elapsed.elapsed();

  // Guards the fixed indexes and the begin() + 8 below.
  ASSERT_GE(Steps.size(), 10u);
  std::vector<int> Order;
  for (const Seen& S : Steps) Order.push_back(S.Step);
  const std::vector<int> First = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(std::vector<int>(Order.begin(), Order.begin() + 8), First);
  EXPECT_EQ(Order.back(), 9);
  for (std::size_t I = 8; I + 1 < Order.size(); ++I) EXPECT_EQ(Order[I], 8);
  // Step 8 is reported once per wait pass. With three passes the order is 1 to 7, then 8, 8, 8,
  // then 9: 11 entries, and 11 - 8 = 3.
  EXPECT_EQ(static_cast<int>(Order.size()) - 8, Report.WaitPasses);
  EXPECT_GT(Report.WaitPasses, 1);

  const Seen& Step3 = Steps[2];
  EXPECT_TRUE(Step3.SplashShown);
  EXPECT_FALSE(Step3.MainCreated);
  // Steps[5] is step 6, as the index is one less than the step. Each window is thus missing when
  // its own step begins and present at the next: the query in step 6, the about window in step 7.
  EXPECT_TRUE(Steps[5].MainCreated && !Steps[5].QueryCreated);
  EXPECT_TRUE(Steps[6].QueryCreated && !Steps[6].AboutCreated);
  EXPECT_TRUE(Steps[7].AboutCreated && Steps[7].SplashShown);
  EXPECT_TRUE(Steps.back().SplashShown);

  EXPECT_TRUE(Splash.isNull());
  EXPECT_EQ(Splashscreen, nullptr);
  // Only a lower bound, since a busy machine may take longer.
  EXPECT_GE(Took, Hold);
  EXPECT_EQ(Application->Title(), "Ostrilo Version 1.00");
  ASSERT_NE(frm_Main, nullptr);
  ASSERT_NE(frm_Query, nullptr);
  ASSERT_NE(frm_about, nullptr);
  EXPECT_FALSE(frm_Main->isVisible());
  EXPECT_FALSE(frm_Query->isVisible());
  EXPECT_FALSE(frm_about->isVisible());

  // The main window is ready before it is first shown.
  const uint32_t N = frm_Main->n2Roman->Number();
  EXPECT_GE(N, 1u);
  EXPECT_LE(N, 1000u);
  EXPECT_EQ(frm_Main->lblRoman->text(), ToQString(NumberToRoman(N)));
  EXPECT_EQ(frm_Main->lblDecimal->text(), QString::number(N));
}

TEST_F(StartUpTest, ACloseRequestOrALinkClickDuringTheHoldLeavesTheStartGoingOn) {
  TRecordingShell Shell;
  bool Refused = false;
  TStartUpHooks Hooks;
  Hooks.SplashMilliseconds = 200;
  Hooks.StepBegins = [&](int Step) {
    if (Step == 5) Refused = !Splashscreen->close() && Splashscreen->isVisible();
    if (Step == 6) QTest::mouseClick(Splashscreen->ProUrlLabel1, Qt::LeftButton);
  };
  StartUp(Hooks);
  EXPECT_TRUE(Refused);
  EXPECT_EQ(Shell.Opened.size(), 1u);
  EXPECT_EQ(Splashscreen, nullptr);
  EXPECT_NE(frm_about, nullptr);
}

TEST_F(StartUpTest, WhenTheWindowsTakeLongerThanTheHoldTheFirstPassEndsTheWait) {
  TStartUpHooks Hooks;
  Hooks.SplashMilliseconds = 30;
  Hooks.StepBegins = [](int Step) {
    // Sleeping 150 ms uses up the 30 ms hold before step 8, so the wait has nothing left to wait
    // for.
    if (Step == 7) QThread::msleep(150);
  };
  const TStartUpReport Report = StartUp(Hooks);
  EXPECT_EQ(Report.WaitPasses, 1);
  EXPECT_EQ(Splashscreen, nullptr);
}

TEST_F(StartUpTest, AnErrorInAnyStepDestroysTheSplashScreenBeforeItLeaves) {
  for (const int Failing : {1, 2, 5, 7, 8, 9}) {
    QPointer<TSplashscreen> Splash;
    TStartUpHooks Hooks;
    Hooks.SplashMilliseconds = 50;
    Hooks.StepBegins = [&](int Step) {
      // Refreshed at each step before the throw, so it holds whatever splash screen existed when
      // the step failed.
      if (Splashscreen) Splash = Splashscreen;
      if (Step == Failing) throw Exception("Step failed");
    };
    try {
      StartUp(Hooks);
      ADD_FAILURE() << "step " << Failing << ": no error";
    } catch (const Exception& E) {
      EXPECT_STREQ(E.what(), "Step failed") << Failing;
    }
    EXPECT_EQ(Splashscreen, nullptr) << Failing;
    EXPECT_TRUE(Splash.isNull()) << Failing;
    // The fixture calls this only after the whole test, so each round must free its own windows
    // before the next StartUp.
    TearDown();
  }
}

}  // namespace
