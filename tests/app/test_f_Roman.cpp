/*
 * Drives the Roman numeral main window with simulated clicks, keys and menu triggers, and compares
 * what it shows with expected values. The fixture builds a new window for each test, while the
 * query and about dialogs live in global pointers that are filled once before the first test.
 * Number-stepping tests put a value into n2Roman, make one step and then compare all three labels
 * with the number they expect. Dialogs opened modally block the caller, so a timer queued
 * beforehand inspects and closes them from inside their own event loop.
 */
#include "app/f_Roman.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "app/f_Query.h"
#include "app/f_about.h"
#include "app/f_help.h"
#include "conversion/NumberConvert.h"
#include "platform/ui/Strings.h"
#include "tests/QtTestKit.h"

namespace {

// The words of N as the main window must show them.
std::string BritishWords(uint32_t N) {
  struct TBritishWords : TNumberToText {
    TBritishWords() : TNumberToText(nullptr) { SetLanguage(nlEnglishBritish); }
  };
  // Built on the first call and kept, so later calls only set a new number; the language stays as
  // the constructor chose it.
  static TBritishWords Words;
  Words.SetNumber(N);
  return Words.Text();
}

// The tool-tip Control shows when the mouse rests on it, or "" for none. A
// marker tip is up first, so that a tip held back leaves the marker in place.
QString ShownTip(QWidget* Control) {
  const QString Marker = QStringLiteral("(no tip)");
  const QPoint At = Control->mapToGlobal(QPoint(5, 5));
  QToolTip::showText(At, Marker, Control);
  QHelpEvent Help(QEvent::ToolTip, QPoint(5, 5), At);
  // sendEvent delivers the event before it returns, so the tip text can be read at once without
  // running the event loop.
  QApplication::sendEvent(Control, &Help);
  const QString Shown = QToolTip::text();
  return Shown == Marker ? QString() : Shown;
}

// Creates the main window (and, once, the two dialogs it opens).
class MainWindow : public testing::Test {
 protected:
  // Runs once, before the first test of the suite. The window's actions open these dialogs, so
  // both globals must be set before a test triggers one.
  static void SetUpTestSuite() {
    frm_Query = new Tfrm_Query();
    frm_about = new Tfrm_about();
  }
  static void TearDownTestSuite() {
    delete frm_Query;
    delete frm_about;
    frm_Query = nullptr;
    frm_about = nullptr;
  }
  // A new window for each test means that a changed number, a switched-off hint or a closed window
  // cannot carry over into the next one.
  void SetUp() override { Form = std::make_unique<Tfrm_Main>(); }

  // Key shortcuts reach only an active window, so tests that send them call this first. A failed
  // ASSERT leaves just this helper: the failure is recorded, but the calling test goes on.
  void ShowActive() {
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }

  uint32_t Number() const { return Form->n2Roman->Number(); }

  // The three labels show N, each in its own form.
  void ExpectShows(uint32_t N) {
    // The checks are all EXPECTs, so one call reports each label that is wrong; N is added to the
    // message because the callers loop over many numbers.
    EXPECT_EQ(Number(), N);
    EXPECT_EQ(Form->lblRoman->text(), ToQString(NumberToRoman(N))) << N;
    EXPECT_EQ(Form->lblDecimal->text(), QString::number(N)) << N;
    EXPECT_EQ(Form->lblWords->text(), ToQString(BritishWords(N))) << N;
  }

  // Sets the number without making a step, so ExpectShows belongs after the next click or key.
  // Start(1000) followed by Next, for example, must show 1.
  void Start(uint32_t N) {
    Form->n2Roman->SetNumber(N);
    // The next step refreshes all three labels from n2Roman.
  }

  // Runs Open (which shows a dialog modally) and closes that dialog from a
  // timer, as its close box does; returns the object name of the dialog shown.
  QString WithModalDialog(const std::function<void()>& Open) {
    QString Seen;
    // Queued before Open runs, because Open does not return until its dialog is closed. The
    // dialog's own event loop fires the timer after 50 ms. With no modal dialog up at that moment,
    // Seen stays empty and the caller's name comparison fails.
    QTimer::singleShot(50, [&Seen] {
      QPointer<QWidget> Dialog = QApplication::activeModalWidget();
      if (!Dialog) return;
      // The name is read before the close, since a widget set to delete itself on closing could be
      // gone afterwards.
      Seen = Dialog->objectName();
      Dialog->close();  // the close box
    });
    Open();
    return Seen;
  }

  std::unique_ptr<Tfrm_Main> Form;
};

TEST(StartNumber, IsDrawnUniformlyFrom1To1000) {
  // The fixed seed gives the same draws on each run. With 100000 draws over 1000 values, each
  // value is expected about 100 times, so one left out points to a wrong range and not to bad
  // luck.
  std::mt19937 Generator(12345);
  std::set<uint32_t> Drawn;
  for (int I = 0; I < 100000; ++I) Drawn.insert(DrawStartNumber(Generator));
  // Taken together the three checks prove full coverage: 1000 different whole numbers with 1 as
  // the smallest and 1000 as the largest leave no gap.
  EXPECT_EQ(Drawn.size(), 1000u);
  EXPECT_EQ(*Drawn.begin(), 1u);
  EXPECT_EQ(*Drawn.rbegin(), 1000u);
}

TEST_F(MainWindow, StartsOnANumberFrom1To1000ShownAlikeInAllThreeLabels) {
  // The start number is random, so the test reads it and checks its range and the labels against
  // it instead of expecting a fixed value.
  const uint32_t N = Number();
  EXPECT_GE(N, 1u);
  EXPECT_LE(N, 1000u);
  ExpectShows(N);
  EXPECT_EQ(Form->n2Text->Number(), static_cast<long double>(N));
  EXPECT_EQ(Form->n2Text->Language(), nlEnglishBritish);
  EXPECT_EQ(Form->n2Text->DecimalSeparator(), "point");
  EXPECT_EQ(Form->n2Text->MinusName(), "minus");
  EXPECT_EQ(Form->n2Text->Separator(), " ");
  EXPECT_FALSE(Form->n2Text->IgnoreOne());
}

TEST_F(MainWindow, PreviousAndNextStepByOneAndWrapAtBothEnds) {
  // The rows cover both wraps (1000 up to 1, 1 down to 1000), the steps that just reach an end
  // without wrapping, and the change between CDXCIX and D, where the whole numeral is rewritten.
  const struct {
    uint32_t From;
    bool Next;
    uint32_t To;
    const char* Roman;
    const char* Words;
  } Cases[] = {
      {1000, true, 1, "I", "one"},
      {1, false, 1000, "M", "one thousand"},
      {999, true, 1000, "M", "one thousand"},
      {2, false, 1, "I", "one"},
      {499, true, 500, "D", "five hundred"},
      {500, false, 499, "CDXCIX", "four hundred ninety nine"},
  };
  for (const auto& Case : Cases) {
    Start(Case.From);
    QTest::mouseClick(Case.Next ? Form->btnNext : Form->btnPrev, Qt::LeftButton);
    ExpectShows(Case.To);
    // ExpectShows takes its expected texts from the conversion code, so these literals also catch
    // a mistake in that code.
    EXPECT_EQ(Form->lblRoman->text(), Case.Roman);
    EXPECT_EQ(Form->lblWords->text(), Case.Words);
  }
}

TEST_F(MainWindow, AThousandStepsEitherWayVisitEveryNumberAndComeBack) {
  // The numbers form a ring of 1000, so 1000 steps must end where they began, whatever the random
  // start. From 400, 600 clicks on Next reach 1000, one more shows 1, and the last 399 return to
  // 400. The second button then starts from that same number.
  for (TBitBtn* Button : {Form->btnNext, Form->btnPrev}) {
    const uint32_t First = Number();
    std::set<uint32_t> Visited;
    for (int I = 0; I < 1000; ++I) {
      QTest::mouseClick(Button, Qt::LeftButton);
      Visited.insert(Number());
      ASSERT_NO_FATAL_FAILURE(ExpectShows(Number()));
    }
    EXPECT_EQ(Number(), First);
    EXPECT_EQ(Visited.size(), 1000u);
  }
}

TEST_F(MainWindow, CtrlShortcutsActAsTheButtons) {
  ShowActive();
  Start(1);
  QTest::keyClick(Form.get(), Qt::Key_P, Qt::ControlModifier);
  ExpectShows(1000);
  QTest::keyClick(Form.get(), Qt::Key_N, Qt::ControlModifier);
  ExpectShows(1);
  QTest::keyClick(Form.get(), Qt::Key_N, Qt::ControlModifier);
  ExpectShows(2);

  EXPECT_EQ(WithModalDialog([&] { QTest::keyClick(Form.get(), Qt::Key_Q, Qt::ControlModifier); }),
            "frm_Query");
  ExpectShows(2);

  // Closing the modal dialog may not make the main window active at once, and Ctrl+X would be lost
  // without this wait.
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QTest::keyClick(Form.get(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(MainWindow, TheDialogsLeaveTheNumberAndTheLabelsAlone) {
  ShowActive();
  const uint32_t N = Number();
  const QString Roman = Form->lblRoman->text(), Words = Form->lblWords->text(),
                Digits = Form->lblDecimal->text();
  // Both ways into each dialog are tried, button and menu item, and the number and texts saved
  // above must survive all four.
  EXPECT_EQ(WithModalDialog([&] { QTest::mouseClick(Form->btnQuery, Qt::LeftButton); }), "frm_Query");
  EXPECT_EQ(WithModalDialog([&] { QTest::mouseClick(Form->btnAbout, Qt::LeftButton); }), "frm_about");
  EXPECT_EQ(WithModalDialog([&] { Form->About1->trigger(); }), "frm_about");
  EXPECT_EQ(WithModalDialog([&] { Form->QuickQuery1->trigger(); }), "frm_Query");
  EXPECT_EQ(Number(), N);
  EXPECT_EQ(Form->lblRoman->text(), Roman);
  EXPECT_EQ(Form->lblWords->text(), Words);
  EXPECT_EQ(Form->lblDecimal->text(), Digits);
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(MainWindow, ContentsOpensTheHelpWindow) {
  ShowActive();
  QString Text;
  // The text is copied while the help window is up, since the window may no longer exist once
  // trigger() returns. If none appears, Text stays empty and both checks below fail.
  QTimer::singleShot(50, [&Text] {
    QWidget* Dialog = QApplication::activeModalWidget();
    if (!Dialog) return;
    if (auto* Label = Dialog->findChild<QLabel*>("lblContents")) Text = Label->text();
    QTest::keyClick(Dialog, Qt::Key_Escape);
  });
  Form->Contents1->trigger();
  EXPECT_TRUE(Text.contains("Ctrl+P"));
  EXPECT_TRUE(Text.contains("Ctrl+Q"));
}

// The help states which windows Esc closes; each window does as it says.
TEST_F(MainWindow, HelpSaysWhichWindowsEscCloses) {
  // A local with the main window as parent: it is destroyed at the end of the test, before the
  // fixture releases Form, so the parent never deletes it a second time.
  Tfrm_Help Help(Form.get());
  EXPECT_TRUE(Help.lblContents->text().contains(
      "<tr><td><b>Esc</b></td><td>closes the about window and this help window; the quick query "
      "stays open</td></tr>"));
  // The flag says whether Esc must close the window. It has to agree with the help row checked
  // above, so a change in behaviour needs a change in both places.
  const std::pair<QDialog*, bool> Windows[] = {{frm_about, true}, {frm_Query, false}, {&Help, true}};
  for (const auto& [Dialog, Closes] : Windows) {
    SCOPED_TRACE(Dialog->objectName().toStdString());
    Dialog->show();
    Dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog));
    // Sent to the focused child, as real typing is, so a control that swallowed Esc would be
    // noticed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(Dialog->isVisible(), !Closes);
    // The query window is still open at this point; hiding it lets the next window become active.
    Dialog->hide();
  }
}

// Enter and the keypad's Enter press the focused tool-bar button, as Space does.
TEST_F(MainWindow, EnterPressesTheFocusedToolBarButton) {
  ShowActive();
  const struct {
    TBitBtn* Button;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    uint32_t Shows;
  } Presses[] = {
      {Form->btnNext, Qt::Key_Return, Qt::NoModifier, 501},
      {Form->btnNext, Qt::Key_Enter, Qt::KeypadModifier, 501},
      {Form->btnPrev, Qt::Key_Return, Qt::NoModifier, 499},
      {Form->btnPrev, Qt::Key_Space, Qt::NoModifier, 499},
  };
  for (const auto& P : Presses) {
    SCOPED_TRACE(P.Button->objectName().toStdString());
    Start(500);
    P.Button->setFocus();
    QTest::keyClick(P.Button, P.Key, P.Modifiers);
    ExpectShows(P.Shows);
  }
  for (TBitBtn* Button : {Form->btnQuery, Form->btnAbout}) {
    Button->setFocus();
    EXPECT_EQ(WithModalDialog([&] { QTest::keyClick(Button, Qt::Key_Return); }),
              Button == Form->btnQuery ? "frm_Query" : "frm_about");
  }
  // The close button comes last, because pressing it hides the window that the other presses need.
  Form->btnClose->setFocus();
  QTest::keyClick(Form->btnClose, Qt::Key_Return);
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(MainWindow, ExitButtonAndExitItemCloseTheWindow) {
  ShowActive();
  QTest::mouseClick(Form->btnClose, Qt::LeftButton);
  EXPECT_FALSE(Form->isVisible());
  // The same window object is shown again, so closing it must only hide it and not destroy it.
  ShowActive();
  Form->CloseProgram1->trigger();
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(MainWindow, TheHintItemSwitchesTheToolBarsToolTipsOffAndOnAgain) {
  ShowActive();
  const struct {
    TBitBtn* Button;
    const char* Tip;
  } Buttons[] = {
      {Form->btnPrev, "Show Previous Numeral"},
      {Form->btnNext, "Shown Next Numeral"},
      {Form->btnQuery, "Roman To Decimal & Vice Versa"},
      {Form->btnAbout, "About the program"},
      {Form->btnClose, "Exit Program"},
  };
  auto ExpectHints = [&](bool On) {
    EXPECT_EQ(Form->HintOn1->text(), On ? "&Hint On" : "&Hint Off");
    EXPECT_EQ(Form->HintOn1->isChecked(), On);
    EXPECT_EQ(ImageIndex(Form->HintOn1), On ? 8 : 9);
    // Copies of an icon share one cache key, so equal keys prove that the item carries this very
    // entry of the image list.
    EXPECT_EQ(Form->HintOn1->icon().cacheKey(), Form->ImageList1.value(On ? 8 : 9).cacheKey());
    for (const auto& B : Buttons) {
      // The tip text stays set even with hints off; only its display is held back, which the
      // ShownTip check below covers.
      EXPECT_EQ(B.Button->toolTip(), B.Tip);
      EXPECT_EQ(ShowHint(B.Button), On);
      EXPECT_EQ(ShownTip(B.Button), On ? B.Tip : "") << B.Tip;
    }
  };
  ExpectHints(true);
  Form->HintOn1->trigger();
  ExpectHints(false);
  Form->HintOn1->trigger();
  ExpectHints(true);
}

TEST_F(MainWindow, ToolBarButtonsMenuItemsAndTheWindowAreAsDesigned) {
  EXPECT_EQ(Form->objectName(), "frm_Main");
  EXPECT_EQ(Form->windowTitle(), "Ostrilo Ver 1.10");
  EXPECT_FALSE(Form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(Form->windowFlags() & Qt::WindowMinimizeButtonHint);

  const struct {
    TBitBtn* Button;
    const char* Caption;
    int X;
  } Buttons[] = {{Form->btnPrev, "&Previous", 0},
                 {Form->btnNext, "&Next", 83},
                 {Form->btnQuery, "&Query...", 166},
                 {Form->btnAbout, "&About...", 249},
                 {Form->btnClose, "E&xit", 332}};
  ShowActive();
  // Positions are measured from the first button. Each button is 75 wide with a gap of 8, hence
  // steps of 83: 0, 83, 166, 249, 332.
  const int Left = Form->btnPrev->x();
  for (const auto& B : Buttons) {
    EXPECT_EQ(B.Button->text(), B.Caption);
    EXPECT_EQ(B.Button->size(), QSize(75, 25)) << B.Caption;
    EXPECT_EQ(B.Button->x() - Left, B.X) << B.Caption;
    EXPECT_EQ(B.Button->parentWidget(), Form->ToolBar1) << B.Caption;
    EXPECT_EQ(B.Button->y(), 2) << B.Caption;
    EXPECT_FALSE(B.Button->icon().isNull()) << B.Caption;
  }
  EXPECT_EQ(QApplication::focusWidget(), Form->btnPrev);

  const struct {
    QAction* Item;
    const char* Caption;
    const char* Shortcut;
    int Image;
  } Items[] = {{Form->PreviousNumber1, "&Previous Number", "Ctrl+P", 6},
               {Form->NextNumber1, "&Next Number", "Ctrl+N", 1},
               {Form->QuickQuery1, "&Quick Query", "Ctrl+Q", 4},
               {Form->CloseProgram1, "E&xit Program", "Ctrl+X", 0},
               {Form->HintOn1, "&Hint On", "", 8},
               {Form->Contents1, "Contents", "", 2},
               {Form->About1, "&About...", "", 5}};
  for (const auto& I : Items) {
    EXPECT_EQ(I.Item->text(), I.Caption);
    EXPECT_EQ(I.Item->shortcut(), QKeySequence(I.Shortcut)) << I.Caption;
    EXPECT_EQ(ImageIndex(I.Item), I.Image) << I.Caption;
    EXPECT_FALSE(I.Item->icon().isNull()) << I.Caption;
  }
  QStringList Menus;
  for (QAction* Menu : Form->MainMenu1->actions()) Menus << Menu->text();
  EXPECT_EQ(Menus, QStringList({"P&rogram", "&Options", "&Help"}));
  EXPECT_TRUE(Form->N1->isSeparator() && Form->N2->isSeparator() && Form->N3->isSeparator());
}

TEST_F(MainWindow, WideningTheWindowWidensOnlyTheToolBar) {
  ShowActive();
  const QRect Panel1 = Form->ProPanel1->geometry(), Panel2 = Form->ProPanel2->geometry();
  EXPECT_EQ(Form->ToolBar1->width(), Form->centralWidget()->width());
  Form->resize(Form->width() + 100, Form->height() + 40);
  // Runs the event loop until the layout has followed the new size, so the panels are compared
  // after any move it could cause.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form->ToolBar1->width() == Form->centralWidget()->width(); }));
  EXPECT_EQ(Form->ProPanel1->geometry(), Panel1);
  EXPECT_EQ(Form->ProPanel2->geometry(), Panel2);
}

}  // namespace
