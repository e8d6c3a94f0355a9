// Ostrilo's entry: the start-up behind the splash screen, then the event loop
// until the main window closes. A failure during the start ends the program
// after its report; the main window is then never shown.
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
  return Application->Run();
}
