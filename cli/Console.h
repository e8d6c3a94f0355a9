// The standard streams and the command line as ostrilo-convert expects them
// on every system: text in UTF-8 and lines that end in a line feed alone.
#pragma once

#include <string>
#include <vector>

#if defined(_WIN32)

// Sets up the console and the standard streams of Windows, and returns the
// arguments after the program's name in UTF-8:
//   - the console shows UTF-8 output (its code page is put back at the exit);
//   - the arguments come from the wide command line, so that Cyrillic and
//     any other text arrive whole rather than in the ANSI code page;
//   - standard output and standard error are binary, so a line feed is not
//     turned into CR LF, and so is standard input unless it is a console,
//     which keeps Ctrl+Z as the end of typed input (a CR before a line feed
//     is dropped by the line reader).
std::vector<std::string> SetUpConsole(int argc, char** argv);

#else

// Elsewhere the streams and arguments are taken as they come.
inline std::vector<std::string> SetUpConsole(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#endif
