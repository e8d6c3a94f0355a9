// The program's start: the splash screen goes up at once, the three windows
// are created behind it, and it comes down no sooner than three seconds after
// it went up. main() runs this, then the event loop.
#pragma once

#include <cstdint>
#include <functional>

struct TStartUpHooks {
  // How long the splash screen holds; the program keeps its 3000 ms, tests
  // shorten it.
  int SplashMilliseconds = 3000;
  // Told the number of each step as it begins (1 to 9, in the order of
  // StartUp below), and 8 again at every further pass of the wait.
  std::function<void(int Step)> StepBegins;
};

struct TStartUpReport {
  int64_t WindowsNanoseconds = 0;  // steps 3 to 7: the application object and the three windows
  int WaitPasses = 0;              // passes of step 8 until the splash screen agreed to close
};

// Steps 1 to 9 of the start:
//  1. create Splashscreen (its Timer1 starts with it);
//  2. show it and have it paint at once;
//  3. initialise the application (name, version, icon);
//  4. title the application "Ostrilo Version 1.00";
//  5. to 7. create frm_Main (the main form), frm_Query and frm_about, all hidden;
//  8. handle the waiting messages and ask the splash screen's close query,
//     until it agrees;
//  9. close the splash screen and destroy it.
// If a step throws, the splash screen is destroyed before the error leaves.
// With OSTRILO_STARTUP_TIMING set, the time of steps 3 to 7 goes to stderr.
TStartUpReport StartUp(const TStartUpHooks& Hooks = {});
