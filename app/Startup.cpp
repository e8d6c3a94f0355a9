#include "app/Startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QThread>
#include <QWindow>
#include <QtGlobal>
#include <cstdio>

#include "app/Version.h"
#include "app/f_Query.h"
#include "app/f_Roman.h"
#include "app/f_about.h"
#include "app/f_spalsh.h"
#include "platform/ui/Forms.h"

namespace {

void Begin(const TStartUpHooks& Hooks, int Step) {
  if (Hooks.StepBegins) Hooks.StepBegins(Step);
}

void InitialiseApplication() {
  QCoreApplication::setApplicationName("Ostrilo");
  QCoreApplication::setApplicationVersion(OstriloVersion);
  // Ties the windows to the desktop entry that installing puts in place.
  QGuiApplication::setDesktopFileName("ostrilo");
  QGuiApplication::setWindowIcon(QIcon(":/ostrilo.svg"));
}

// Shows W and paints it before returning. A window system maps a new window
// in its own time; the wait for that is short, and bounded in case it never
// comes (W then paints when it does).
void ShowAtOnce(QWidget* W) {
  W->show();
  QElapsedTimer Waited;
  Waited.start();
  while (W->windowHandle() != nullptr && !W->windowHandle()->isExposed() && Waited.elapsed() < 500) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(2);
  }
  W->repaint();
}

// Handles what is waiting, then asks the splash screen whether it may close,
// until it agrees. Between two passes the thread sleeps until the next event
// arrives rather than spinning: while the answer is no, Timer1 is running, so
// its tick ends the sleep at the latest. Events that arrive during the sleep
// are handled as they come, which is what the next pass would do anyway.
int WaitForSplashscreen(const TStartUpHooks& Hooks) {
  int Passes = 0;
  for (;;) {
    if (Passes > 0) Begin(Hooks, 8);
    Application->ProcessMessages();
    ++Passes;
    bool CanClose = false;
    Splashscreen->FormCloseQuery(Splashscreen, CanClose);
    if (CanClose) return Passes;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace

TStartUpReport StartUp(const TStartUpHooks& Hooks) {
  TStartUpReport Report;
  try {
    Begin(Hooks, 1);
    Splashscreen = new TSplashscreen();
    if (Hooks.SplashMilliseconds != Splashscreen->Timer1->interval()) {
      Splashscreen->Timer1->start(Hooks.SplashMilliseconds);
    }

    Begin(Hooks, 2);
    ShowAtOnce(Splashscreen);

    QElapsedTimer Windows;
    Windows.start();
    Begin(Hooks, 3);
    InitialiseApplication();

    Begin(Hooks, 4);
    Application->SetTitle("Ostrilo Version 1.00");

    Begin(Hooks, 5);
    Application->CreateForm(frm_Main);
    Begin(Hooks, 6);
    Application->CreateForm(frm_Query);
    Begin(Hooks, 7);
    Application->CreateForm(frm_about);
    Report.WindowsNanoseconds = Windows.nsecsElapsed();
    if (qEnvironmentVariableIsSet("OSTRILO_STARTUP_TIMING")) {
      std::fprintf(stderr, "Ostrilo start-up: application and windows created in %.1f ms\n",
                   static_cast<double>(Report.WindowsNanoseconds) / 1e6);
    }

    Begin(Hooks, 8);
    Report.WaitPasses = WaitForSplashscreen(Hooks);

    Begin(Hooks, 9);
    Splashscreen->close();
    delete Splashscreen;
    Splashscreen = nullptr;
  } catch (...) {
    delete Splashscreen;
    Splashscreen = nullptr;
    throw;
  }
  return Report;
}
