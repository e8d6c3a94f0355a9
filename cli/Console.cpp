#include "cli/Console.h"

#if defined(_WIN32)

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

namespace {

UINT SavedOutputCodePage = 0;

void RestoreOutputCodePage() {
  if (SavedOutputCodePage != 0) SetConsoleOutputCP(SavedOutputCodePage);
}

// Text of the wide command line in UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(const wchar_t* Text) {
  const int Size = WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
  if (Size <= 1) return {};
  std::string Result(static_cast<std::size_t>(Size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text, -1, Result.data(), Size, nullptr, nullptr);
  Result.pop_back();  // the terminating null
  return Result;
}

}  // namespace

std::vector<std::string> SetUpConsole(int argc, char** argv) {
  // GetConsoleOutputCP is 0 without a console: nothing to set or put back.
  SavedOutputCodePage = GetConsoleOutputCP();
  if (SavedOutputCodePage != 0 && SavedOutputCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
    std::atexit(RestoreOutputCodePage);
  else
    SavedOutputCodePage = 0;

  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if (!_isatty(_fileno(stdin))) _setmode(_fileno(stdin), _O_BINARY);

  int Count = 0;
  wchar_t** Wide = CommandLineToArgvW(GetCommandLineW(), &Count);
  if (!Wide) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> Args;
  for (int I = 1; I < Count; ++I) Args.push_back(ToUtf8(Wide[I]));
  LocalFree(Wide);
  return Args;
}

#endif
