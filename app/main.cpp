// Ostrilo's entry: the start-up behind the splash screen, then the event loop
// until the main window closes. A failure during the start ends the program
// after its report; the main window is then never shown.
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <exception>

#include "app/Startup.h"
#include "platform/ui/Forms.h"

int main(int argc, char** argv) {
  TGuardedApplication App(argc, argv);
  try {
    StartUp();
  } catch (const std::exception& E) {
    Application->ShowException(E);
    return 1;
  } catch (...) {
    HandleUnknownException();
    return 1;
  }
  // For scripts/bench, which measures the memory of the start: with
  // OSTRILO_QUIT_WHEN_SHOWN set, quit once the main window is shown and painted.
  if (qEnvironmentVariableIsSet("OSTRILO_QUIT_WHEN_SHOWN")) {
    QTimer::singleShot(0, [] {
      if (QWidget* Main = Application->MainForm()) Main->repaint();
      QCoreApplication::quit();
    });
  }
  return Application->Run();
}
