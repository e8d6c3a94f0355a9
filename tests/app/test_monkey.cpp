// A monkey on the real windows: a seeded, reproducible stream of random user
// actions over the main window, the quick query dialog, the about dialog and
// the help window (clicks on the real buttons, keys, shortcuts, menus, typed
// and pasted text of any length and any characters, mode switches, opening and
// closing the dialogs). The dialogs are shown modally, as the program shows
// them: every action is started from a zero-time timer, so the actions after
// one that opened a dialog run inside that dialog's own event loop.
//
// After every action: nothing escaped a handler (every message box is one the
// windows show on purpose, with its exact text), no window other than the
// program's dialogs is left modal, a dialog closed only when asked to, the
// current number lies in 1..1000 and the three labels of the main window show
// that same number, and the dialogs hold a consistent state.
//
// OSTRILO_MONKEY_SEED and OSTRILO_MONKEY_ACTIONS choose the seed and the
// number of actions (long runs); a failure names its seed and the actions
// that led to it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/f_Query.h"
#include "app/f_Roman.h"
#include "app/f_about.h"
#include "app/f_help.h"
#include "conversion/NumberConvert.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Services.h"
#include "platform/ui/Strings.h"
#include "tests/QtTestKit.h"

namespace {

uint64_t EnvironmentNumber(const char* Name, uint64_t Default) {
  const char* Value = std::getenv(Name);
  return Value && *Value ? std::strtoull(Value, nullptr, 0) : Default;
}

std::string Printable(const QString& S, int Limit = 60) {
  QString Shown;
  for (const QChar C : S.left(Limit))
    Shown += C.isPrint() ? QString(C) : QString("\\u%1").arg(C.unicode(), 4, 16, QChar('0'));
  if (S.size() > Limit) Shown += QString("... (%1 characters)").arg(S.size());
  return Shown.toStdString();
}

// ---------------------------------------------------------------------------
// The monkey

class TMonkey {
 public:
  TMonkey(uint64_t Seed, int Actions) : FRandom(Seed), FActions(Actions) {}

  // Runs every action; returns the first failure, or "" when there was none.
  std::string Run(Tfrm_Main& Main) {
    FMain = &Main;
    FMessages.Shown = [this](const TShownBox& Box) { CheckBox(Box); };
    QObject::connect(frm_Query->btnClose, &QPushButton::clicked, [this] { ++FDialogCloseClicks; });
    QObject::connect(frm_about->btnExit, &QPushButton::clicked, [this] { ++FDialogCloseClicks; });
    QObject::connect(frm_about->BitBtn2, &QPushButton::clicked, [this] { ++FDialogCloseClicks; });
    QObject::connect(Main.btnClose, &QPushButton::clicked, [this] { ++FExitRequests; });
    QObject::connect(Main.CloseProgram1, &QAction::triggered, [this] { ++FExitRequests; });
    ShowMain();
    QTimer::singleShot(0, [this] { Tick(); });
    FLoop.exec();
    return FFailure;
  }

  int Done() const { return FDone; }
  const std::map<std::string, int>& Counts() const { return FCounts; }
  const std::map<std::string, int>& Windows() const { return FWindows; }

  TRecordingMessages FMessages;
  TNumberToText FWords{nullptr};  // British English, as the main window speaks

 private:
  // ---- driving

  QWidget* Target() const {
    if (QWidget* Popup = QApplication::activePopupWidget()) return Popup;
    if (QWidget* Modal = QApplication::activeModalWidget()) return Modal;
    return FMain;
  }

  void Tick() {
    QWidget* Top = Target();
    // An action still running on this window handles events (a click does):
    // the next action waits for it to return.
    if (std::find(FBusy.begin(), FBusy.end(), Top) != FBusy.end()) {
      QTimer::singleShot(1, [this] { Tick(); });
      return;
    }
    if (!FFailure.empty() || FDone >= FActions) {
      // Close what is open, from the top, so that every exec() returns.
      if (Top != FMain) {
        if (QApplication::activePopupWidget() == Top)
          Top->close();
        else if (auto* Dialog = qobject_cast<QDialog*>(Top))
          Dialog->reject();
        else
          Top->close();
        QTimer::singleShot(0, [this] { Tick(); });
      } else {
        FLoop.quit();
      }
      return;
    }
    // The next action is due first, so that it runs inside a dialog's loop
    // should this one open a dialog.
    QTimer::singleShot(0, [this] { Tick(); });
    const int Number = ++FDone;
    // Each showing of the about dialog starts on its first page.
    if (Top == frm_about && !FAboutVisibleAtLastCheck && frm_about->tabNote->currentIndex() != 0)
      Fail("the about dialog opened on page " + std::to_string(frm_about->tabNote->currentIndex()));
    FBusy.push_back(Top);
    QPointer<QWidget> Guard(Top);
    const bool WasVisible = Top->isVisible();
    const int CloseClicksBefore = FDialogCloseClicks;
    const int ExitRequestsBefore = FExitRequests;
    const std::string Action = Act(Top);
    SettleClickAnimations();
    FBusy.erase(std::find(FBusy.begin(), FBusy.end(), Top));
    Remember(Number, Action);
    ++FCounts[Action.substr(0, Action.find(':'))];
    ++FWindows[Top == FMain ? "main window" : Guard ? Guard->metaObject()->className() : "gone"];
    if (FFailure.empty()) Check(Guard, Action, WasVisible, CloseClicksBefore, ExitRequestsBefore);
  }

  // A button pressed by Space or Enter shows itself pressed for 100 ms and
  // only then runs its handler; no person acts within
  // that time, so the next action waits for the handler to have run.
  static void SettleClickAnimations() {
    for (int Waited = 0; Waited < 1000; Waited += 10) {
      bool Pressed = false;
      for (QWidget* Window : QApplication::topLevelWidgets()) {
        for (const QAbstractButton* Button : Window->findChildren<QAbstractButton*>())
          Pressed |= Button->isDown();
      }
      if (!Pressed) return;
      QTest::qWait(10);
    }
  }

  void ShowMain() {
    FMain->show();
    FMain->activateWindow();
    (void)QTest::qWaitForWindowActive(FMain, 2000);  // offscreen activation is prompt; a slow one only delays
  }

  void Remember(int Number, const std::string& Action) {
    FRecent.push_back("#" + std::to_string(Number) + " " + Action);
    if (FRecent.size() > 25) FRecent.pop_front();
  }

  void Fail(const std::string& What) {
    if (!FFailure.empty()) return;
    FFailure = "after action #" + std::to_string(FDone) + ": " + What + "\nlast actions:";
    for (const auto& Line : FRecent) FFailure += "\n  " + Line;
  }

  // ---- random choices

  int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(FRandom); }
  bool Chance(int Percent) { return Pick(100) < Percent; }
  template <class T>
  T PickOf(std::initializer_list<T> Items) {
    return *(Items.begin() + Pick(static_cast<int>(Items.size())));
  }

  QChar RandomBmpChar() {
    for (;;) {
      const auto Code = static_cast<char16_t>(0x100 + Pick(0xFFFF - 0x100));
      if (!QChar::isSurrogate(Code)) return QChar(Code);
    }
  }

  // Text of the given greatest length: mostly Roman letters and what integers
  // are made of, but any character may come, control characters, bytes above
  // 0x7F, other scripts and characters outside the basic plane included.
  QString RandomText(int MaxLength) {
    const int Length = Chance(50) ? Pick(std::min(MaxLength, 12) + 1) : Pick(MaxLength + 1);
    QString Text;
    while (Text.size() < Length) {
      const int Kind = Pick(100);
      if (Kind < 40)
        Text += QChar(QStringLiteral("IVXLCDMivxlcdm").at(Pick(14)));
      else if (Kind < 60)
        Text += QChar('0' + Pick(10));
      else if (Kind < 72)
        Text += QChar(QStringLiteral("+-$xX0 aAfF").at(Pick(11)));
      else if (Kind < 78)
        Text += QChar(static_cast<char16_t>(0x80 + Pick(0x80)));
      else if (Kind < 84)
        Text += QChar(static_cast<char16_t>(PickOf({0, 1, 9, 10, 13, 27, 127})));
      else if (Kind < 94)
        Text += RandomBmpChar();
      else
        Text +=
            QString::fromUcs4(std::u32string(1, static_cast<char32_t>(0x10000 + Pick(0xFFFFF))).c_str(), 1);
    }
    return Text;
  }

  // Long text for pasting: a long run of one Roman letter, or of any text.
  QString RandomLongText() {
    const int Length = 1000 + Pick(40000);
    if (Chance(60)) return QString(Length, QChar(QStringLiteral("MDCLXVIm").at(Pick(8))));
    QString Text;
    while (Text.size() < Length) Text += RandomText(64);
    return Text;
  }

  Qt::KeyboardModifiers RandomModifiers() {
    Qt::KeyboardModifiers M;
    if (Chance(15)) M |= Qt::ShiftModifier;
    if (Chance(12)) M |= Qt::ControlModifier;
    if (Chance(12)) M |= Qt::AltModifier;
    return M;
  }

  Qt::Key RandomKey() {
    if (Chance(40)) return static_cast<Qt::Key>(Qt::Key_A + Pick(26));
    if (Chance(20)) return static_cast<Qt::Key>(Qt::Key_0 + Pick(10));
    return PickOf({Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space,     Qt::Key_Return, Qt::Key_Enter,
                   Qt::Key_Escape, Qt::Key_Left,    Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down,
                   Qt::Key_Home,   Qt::Key_End,     Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F1,
                   Qt::Key_F4,     Qt::Key_F10,     Qt::Key_Menu,      Qt::Key_PageUp, Qt::Key_Insert});
  }

  static QString KeyText(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    if (Modifiers & (Qt::ControlModifier | Qt::AltModifier)) return QString();
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z) {
      const QChar C('a' + (Key - Qt::Key_A));
      return Modifiers & Qt::ShiftModifier ? QString(C.toUpper()) : QString(C);
    }
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9) return QString(QChar('0' + (Key - Qt::Key_0)));
    if (Key == Qt::Key_Space) return QStringLiteral(" ");
    return QString();
  }

  static std::string KeyName(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    return QKeySequence(static_cast<int>(Key) | static_cast<int>(Modifiers)).toString().toStdString();
  }

  // ---- input

  void Key(QWidget* Receiver, Qt::Key Code, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Click, Receiver, Code, KeyText(Code, Modifiers), Modifiers);
  }

  // A key as a user presses it: to the widget with the focus in Window.
  std::string RandomKeyTo(QWidget* Window) {
    const Qt::Key Code = RandomKey();
    const Qt::KeyboardModifiers Modifiers = RandomModifiers();
    QWidget* Focus = Window->focusWidget() ? Window->focusWidget() : Window;
    Key(Focus, Code, Modifiers);
    return "key: " + KeyName(Code, Modifiers);
  }

  // Typing: every character as the text of one key press, into the widget
  // with the focus.
  std::string Type(QWidget* Window, const QString& Text) {
    QWidget* Focus = Window->focusWidget() ? Window->focusWidget() : Window;
    QPointer<QWidget> Guard(Focus);
    for (int I = 0; I < Text.size() && Guard; ++I) {
      const int Width = Text.at(I).isHighSurrogate() && I + 1 < Text.size() ? 2 : 1;
      QTest::sendKeyEvent(QTest::Click, Focus, Qt::Key_unknown, Text.mid(I, Width), Qt::NoModifier);
      I += Width - 1;
    }
    return "type: \"" + Printable(Text) + "\" into " + Focus->objectName().toStdString();
  }

  std::string Paste(QLineEdit* Field, const QString& Text) {
    QGuiApplication::clipboard()->setText(Text);
    Key(Field, Qt::Key_V, Qt::ControlModifier);
    return "paste: \"" + Printable(Text) + "\" into " + Field->objectName().toStdString();
  }

  // A click on a control, as a user makes it: only on one that is shown.
  std::string Click(QWidget* Control) {
    if (!Control->isVisible()) return ClickAnywhere(Control->window());
    QTest::mouseClick(Control, Qt::LeftButton, Qt::NoModifier, Control->rect().center());
    return "click: " + Control->objectName().toStdString();
  }

  // A click anywhere in Window, on whatever lies there.
  std::string ClickAnywhere(QWidget* Window) {
    const QPoint At(Pick(std::max(1, Window->width())), Pick(std::max(1, Window->height())));
    QWidget* Child = Window->childAt(At);
    QWidget* Receiver = Child ? Child : Window;
    QTest::mouseClick(Receiver, Chance(85) ? Qt::LeftButton : Qt::RightButton, Qt::NoModifier,
                      Receiver->mapFrom(Window, At));
    return "click: at " + std::to_string(At.x()) + "," + std::to_string(At.y()) + " on " +
           Receiver->metaObject()->className() + " " + Receiver->objectName().toStdString();
  }

  std::string Hover(QWidget* Control) {
    QEnterEvent Enter(QPointF(2, 2), Control->mapToGlobal(QPointF(2, 2)),
                      Control->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(Control, &Enter);
    if (Chance(70)) {
      QEvent Leave(QEvent::Leave);
      QApplication::sendEvent(Control, &Leave);
      return "hover: over and off " + Control->objectName().toStdString();
    }
    return "hover: onto " + Control->objectName().toStdString();
  }

  // ---- actions per window

  // The user brings a window to the front before using it (nothing else
  // activates a window again after a dialog closes here).
  void Activate(QWidget* Window) {
    if (Window->isActiveWindow()) return;
    Window->activateWindow();
    if (!QTest::qWaitForWindowActive(Window, 1000)) Fail("the window could not be activated");
  }

  std::string Act(QWidget* Top) {
    if (QApplication::activePopupWidget() == Top) return ActOnMenu(Top);
    if (Top->isVisible()) Activate(Top);  // a main window the user left is shown again below
    if (Top == frm_Query) return ActOnQuery();
    if (Top == frm_about) return ActOnAbout();
    if (auto* Help = qobject_cast<Tfrm_Help*>(Top)) return ActOnHelp(Help);
    if (Top == FMain) return ActOnMain();
    return "none: unknown window " + std::string(Top->metaObject()->className());
  }

  std::string ActOnMain() {
    Tfrm_Main& W = *FMain;
    if (!W.isVisible()) {
      // The user left the program (a key or a click reached Exit): it starts
      // anew.
      ShowMain();
      return "start: main window shown again";
    }
    switch (Pick(22)) {
      case 0:
      case 1:
      case 2:
        return Click(W.btnNext);
      case 3:
      case 4:
        return Click(W.btnPrev);
      case 5:
        Key(&W, Qt::Key_N, Qt::ControlModifier);
        return "key: Ctrl+N";
      case 6:
        Key(&W, Qt::Key_P, Qt::ControlModifier);
        return "key: Ctrl+P";
      case 7:
        Key(&W, PickOf({Qt::Key_N, Qt::Key_P}), Qt::AltModifier);
        return "key: Alt+N or Alt+P";
      case 8: {
        QAction* Item = PickOf({W.NextNumber1, W.PreviousNumber1, W.HintOn1, W.Contents1});
        Item->trigger();
        return "menu: " + Item->objectName().toStdString();
      }
      case 9:
        return Chance(50) ? Click(W.btnQuery) : (Key(&W, Qt::Key_Q, Qt::ControlModifier), "key: Ctrl+Q");
      case 10:
        return Chance(50) ? Click(W.btnAbout) : (W.About1->trigger(), "menu: About1");
      case 11:
        W.QuickQuery1->trigger();
        return "menu: QuickQuery1";
      case 12:
      case 13:
        return RandomKeyTo(&W);
      case 14:
      case 15:
        return ClickAnywhere(&W);
      case 16: {
        // A menu of the menu bar, opened by its accelerator.
        Key(&W, PickOf({Qt::Key_R, Qt::Key_O, Qt::Key_H}), Qt::AltModifier);
        return "key: Alt+R, Alt+O or Alt+H";
      }
      case 17:
        W.resize(300 + Pick(900), 200 + Pick(700));
        return "resize: main window";
      case 18: {
        if (!Chance(20)) return Click(W.btnNext);
        // Exit: the window closes; as the program would start anew, it is
        // shown again.
        int How = Pick(3);
        // A narrow window's tool bar folds the button away: the user takes the
        // shortcut then.
        if (How == 0 && !W.btnClose->isVisible()) How = 1;
        const bool Active = W.isActiveWindow();
        std::string Done;
        if (How == 0)
          Done = Click(W.btnClose);
        else if (How == 1)
          Key(&W, Qt::Key_X, Qt::ControlModifier), Done = "key: Ctrl+X";
        else
          W.CloseProgram1->trigger(), Done = "menu: CloseProgram1";
        if (W.isVisible())
          Fail("Exit (" + Done + ") left the main window open; the window was " + (Active ? "" : "not ") +
               "active, the focus on " +
               (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "nothing"));
        ShowMain();
        return "exit: " + Done + ", and shown again";
      }
      case 19:
        return Click(W.HintOn1->isChecked() ? W.btnPrev : W.btnNext);
      case 20:
        W.HintOn1->trigger();
        return "menu: HintOn1";
      default:
        Key(W.focusWidget() ? W.focusWidget() : &W, Qt::Key_Space);
        return "key: Space";
    }
  }

  std::string ActOnQuery() {
    Tfrm_Query& Q = *frm_Query;
    QLineEdit* Entry = Q.rbDecimal->isChecked() ? Q.qeDecimal : Q.qeRoman;
    switch (Pick(24)) {
      case 0:
      case 1:
        return Click(Q.rbDecimal);
      case 2:
      case 3:
        return Click(Q.rbRoman);
      case 4:
      case 5:
        return Click(Entry);
      case 6:
        return Click(Entry == Q.qeDecimal ? Q.qeRoman : Q.qeDecimal);  // the disabled one
      case 7:
      case 8:
      case 9:
        Entry->setFocus();
        return Type(&Q, RandomText(24));
      case 10:
        return Type(&Q, RandomText(8));
      case 11:
        return Paste(Entry, Chance(80) ? RandomText(64) : RandomLongText());
      case 12:
      case 13:
        return Click(Q.btnCalculate);
      case 14:
        Key(&Q, Qt::Key_A, Qt::AltModifier);
        return "key: Alt+A";
      case 15:
        Key(Q.focusWidget() ? Q.focusWidget() : &Q, Qt::Key_Return);
        return "key: Return";
      case 16:
        return Click(Q.btnCopy);
      case 17:
        Key(&Q, Qt::Key_C, Qt::AltModifier);
        return "key: Alt+C";
      case 18: {
        const int How = Pick(3);
        if (How == 0) return Click(Q.btnClose);
        if (How == 1) {
          Key(&Q, Qt::Key_X, Qt::AltModifier);
          return "key: Alt+X";
        }
        Q.close();
        return "close: the query dialog's close box";
      }
      case 19:
        Key(Q.focusWidget() ? Q.focusWidget() : &Q, Qt::Key_Escape);
        return "key: Escape";
      case 20: {
        Key(Q.focusWidget() ? Q.focusWidget() : &Q,
            PickOf({Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down}));
        return "key: Tab, Backtab, Up or Down";
      }
      case 21:
        return ClickAnywhere(&Q);
      default:
        return RandomKeyTo(&Q);
    }
  }

  std::string ActOnAbout() {
    Tfrm_about& A = *frm_about;
    QTabBar* Tabs = A.tabNote->tabBar();
    switch (Pick(14)) {
      case 0:
      case 1:
        return Click(A.tabNote->currentIndex() == 0 ? A.btnNext : A.btnNext0);
      case 2: {
        const int Tab = Pick(2);
        QTest::mouseClick(Tabs, Qt::LeftButton, Qt::NoModifier, Tabs->tabRect(Tab).center());
        return "click: tab " + std::to_string(Tab);
      }
      case 3:
      case 4:
        return Hover(PickOf<QWidget*>({A.ProLabel1, A.ProLabel3, A.ProLabel12, A.ProLabel14}));
      case 5:
        return Click(PickOf<QWidget*>({A.ProUrlLabel1, A.ProUrlLabel2, A.ProUrlLabel4, A.ProUrlLabel7}));
      case 6:
        Key(&A, PickOf({Qt::Key_N, Qt::Key_A, Qt::Key_D}), Qt::AltModifier);
        return "key: Alt+N, Alt+A or Alt+D";
      case 7:
        return ClickAnywhere(&A);
      case 8:
        return RandomKeyTo(&A);
      case 9: {
        if (Chance(60)) return Click(A.tabNote->currentIndex() == 0 ? A.btnNext : A.btnNext0);
        return Click(A.tabNote->currentIndex() == 0 ? A.btnExit : A.BitBtn2);
      }
      case 10:
        Key(&A, Qt::Key_C, Qt::AltModifier);
        return "key: Alt+C";
      case 11:
        A.close();
        return "close: the about dialog's close box";
      case 12:
        Key(A.focusWidget() ? A.focusWidget() : &A, Qt::Key_Escape);
        return "key: Escape";
      default:
        return Hover(PickOf<QWidget*>({A.ProLabel1, A.ProLabel3, A.ProLabel12, A.ProLabel14}));
    }
  }

  std::string ActOnHelp(Tfrm_Help* Help) {
    switch (Pick(4)) {
      case 0:
        return Click(Help->btnOK);
      case 1:
        Key(Help->focusWidget() ? Help->focusWidget() : Help, Qt::Key_Escape);
        return "key: Escape";
      case 2:
        return ClickAnywhere(Help);
      default:
        return RandomKeyTo(Help);
    }
  }

  std::string ActOnMenu(QWidget* Menu) {
    const Qt::Key Code = PickOf({Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right,
                                 Qt::Key_Return, Qt::Key_Escape, Qt::Key_Escape});
    Key(Menu, Code);
    return "menu key: " + KeyName(Code, Qt::NoModifier);
  }

  // ---- checks

  void Check(const QPointer<QWidget>& Top, const std::string& Action, bool WasVisible, int CloseClicksBefore,
             int ExitRequestsBefore) {
    CheckModal();
    CheckMainWindow();
    CheckQuery();
    CheckAbout();
    if (!FFailure.empty() || !Top) return;
    // The main window closes only on Exit (its button, however pressed, or
    // its menu item and shortcut).
    if (Top == FMain && WasVisible && !FMain->isVisible() && FExitRequests == ExitRequestsBefore)
      Fail("the main window closed on " + Action);
    // A dialog closes only when asked to: its Exit or Close buttons (however
    // pressed), its close box, its accelerator, and Esc for the about dialog.
    const bool Closed = WasVisible && !Top->isVisible();
    const bool Asked = FDialogCloseClicks != CloseClicksBefore || Action.rfind("close:", 0) == 0;
    if (Closed && Top == frm_Query && !Asked && Action.find("Alt+X") == std::string::npos)
      Fail("the query dialog closed on " + Action);
    if (Closed && Top == frm_about && !Asked && Action.find("Esc") == std::string::npos &&
        Action.find("Alt+C") == std::string::npos)
      Fail("the about dialog closed on " + Action);
  }

  // Every message box must be one that the windows show on purpose: the
  // query dialog's two warnings, and its conversion error for the text it
  // reads at that moment. Anything else is an error that escaped a handler.
  void CheckBox(const TShownBox& Box) {
    const std::string Shown = "\"" + Printable(Box.Caption) + "\": \"" + Printable(Box.Text) + "\"";
    const Tfrm_Query& Q = *frm_Query;
    if (QApplication::activeModalWidget() != frm_Query) {
      Fail("a message box while the query dialog is not in front: " + Shown);
      return;
    }
    if (Box.Caption == Tfrm_Query::DecimalRangeCaption || Box.Caption == Tfrm_Query::RomanLettersCaption) {
      const bool Decimal = Box.Caption == Tfrm_Query::DecimalRangeCaption;
      if (Box.Icon != QMessageBox::Warning || Decimal != Q.rbDecimal->isChecked() ||
          Box.Text != (Decimal ? Tfrm_Query::DecimalRangeText : Tfrm_Query::RomanLettersText))
        Fail("a warning with the wrong text or icon, or in the other mode: " + Shown);
      return;
    }
    if (Box.Caption != Application->Title() || Box.Icon != QMessageBox::Critical) {
      Fail("a message box that no window shows on purpose: " + Shown);
      return;
    }
    // Calculate reads the decimal entry in decimal mode, Copy the result in
    // Roman mode; the error box shows the text whole, NUL characters included.
    const QString Read = Q.rbDecimal->isChecked() ? Q.qeDecimal->text() : Q.ProLabel1->text();
    const QString Whole = "'" + Read + "' is not a valid integer value.";
    if (Box.Text != Whole)
      Fail("a message box that no window shows on purpose (the dialog reads \"" + Printable(Read) +
           "\"): " + Shown);
  }

  void CheckModal() {
    if (QWidget* Modal = QApplication::activeModalWidget()) {
      if (Modal != frm_Query && Modal != frm_about && !qobject_cast<Tfrm_Help*>(Modal))
        Fail("an unexpected modal window is open: " + std::string(Modal->metaObject()->className()) + " \"" +
             Printable(Modal->windowTitle()) + "\"");
    }
    for (QWidget* W : QApplication::topLevelWidgets()) {
      if (W->isVisible() && qobject_cast<QMessageBox*>(W)) Fail("a real message box is open");
    }
  }

  void CheckMainWindow() {
    const uint32_t N = FMain->n2Roman->Number();
    if (N < 1 || N > 1000) {
      Fail("the current number is " + std::to_string(N));
      return;
    }
    FWords.SetNumber(N);
    const QString Roman = ToQString(NumberToRoman(N));
    const QString Words = ToQString(FWords.Text());
    if (FMain->lblRoman->text() != Roman || FMain->lblWords->text() != Words ||
        FMain->lblDecimal->text() != QString::number(N))
      Fail("the labels show \"" + Printable(FMain->lblRoman->text()) + "\", \"" +
           Printable(FMain->lblWords->text()) + "\", \"" + Printable(FMain->lblDecimal->text()) +
           "\" for the number " + std::to_string(N));
  }

  void CheckQuery() {
    const Tfrm_Query& Q = *frm_Query;
    if (Q.rbDecimal->isChecked() == Q.rbRoman->isChecked()) {
      Fail("the query dialog's radio buttons are both checked or both unchecked");
      return;
    }
    const bool Decimal = Q.rbDecimal->isChecked();
    if (Q.qeDecimal->isEnabled() != Decimal || Q.qeRoman->isEnabled() == Decimal)
      Fail("in " + std::string(Decimal ? "decimal" : "Roman") + " mode the wrong entry field is enabled");
    if (!Decimal && !Q.qeDecimal->text().isEmpty()) Fail("in Roman mode the decimal entry holds text");
    if (Decimal && !Q.qeRoman->text().isEmpty()) Fail("in decimal mode the Roman entry holds text");
  }

  void CheckAbout() {
    const int Page = frm_about->tabNote->currentIndex();
    if (Page != 0 && Page != 1) Fail("the about dialog shows page " + std::to_string(Page));
    FAboutVisibleAtLastCheck = frm_about->isVisible();
  }

  std::mt19937_64 FRandom;
  const int FActions;
  int FDone = 0;
  Tfrm_Main* FMain = nullptr;
  QEventLoop FLoop;
  std::vector<QWidget*> FBusy;
  std::deque<std::string> FRecent;
  std::map<std::string, int> FCounts;   // actions by kind
  std::map<std::string, int> FWindows;  // actions by the window they went to
  std::string FFailure;
  int FDialogCloseClicks = 0;
  int FExitRequests = 0;
  bool FAboutVisibleAtLastCheck = false;
};

TEST(Monkey, RandomUserActionsLeaveEveryWindowConsistent) {
  const uint64_t Seed = EnvironmentNumber("OSTRILO_MONKEY_SEED", 20260101);
  const int Actions = static_cast<int>(EnvironmentNumber("OSTRILO_MONKEY_ACTIONS", 3000));

  Application->SetTitle("Ostrilo Version 1.00");
  QApplication::setQuitOnLastWindowClosed(false);
  TRecordingClipboard Clipboard;
  TRecordingShell Shell;
  TMonkey Monkey(Seed, Actions);
  Monkey.FWords.SetLanguage(nlEnglishBritish);
  // The dialogs stay open for many actions, modally, as the program shows them.
  ExpectModal([](const QWidget* W) {
    return W == frm_Query || W == frm_about || qobject_cast<const Tfrm_Help*>(W) != nullptr;
  });
  frm_Query = new Tfrm_Query();
  frm_about = new Tfrm_about();
  auto* Main = new Tfrm_Main();
  frm_Main = Main;

  const std::string Failure = Monkey.Run(*Main);

  delete Main;
  delete frm_about;
  delete frm_Query;
  frm_Main = nullptr;
  frm_about = nullptr;
  frm_Query = nullptr;

  EXPECT_EQ(Failure, "") << "seed " << Seed << " (OSTRILO_MONKEY_SEED=" << Seed << ")";
  EXPECT_EQ(Monkey.Done(), Actions) << "seed " << Seed;
  std::string Counts;
  for (const auto& [Kind, Count] : Monkey.Counts()) Counts += " " + Kind + " " + std::to_string(Count) + ";";
  Counts += " on:";
  for (const auto& [Window, Count] : Monkey.Windows())
    Counts += " " + Window + " " + std::to_string(Count) + ";";
  std::printf("monkey: seed %llu, %d actions,%s %zu message boxes, %zu shell opens\n",
              static_cast<unsigned long long>(Seed), Monkey.Done(), Counts.c_str(),
              Monkey.FMessages.Boxes.size(), Shell.Opened.size());
}

}  // namespace
