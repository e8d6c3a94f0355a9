#include "cli/Run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t OutputBufferSize = std::size_t{1} << 16;

// Standard output fully buffered in one large block.
void BufferStandardOutput() {
  static char Buffer[OutputBufferSize];
  std::setvbuf(stdout, Buffer, _IOFBF, sizeof Buffer);
}

void WriteLine(const std::string& Line) {
  std::fwrite(Line.data(), 1, Line.size(), stdout);
  std::putc('\n', stdout);
}

// LineNumber is 0 for an operand of the command line.
void Report(const char* Command, uint64_t LineNumber, const char* Message) {
  // Results written so far go first, so that a terminal or a file shared by
  // both streams shows them in order.
  std::fflush(stdout);
  if (LineNumber == 0) {
    std::fprintf(stderr, "ostrilo-convert: %s: %s\n", Command, Message);
  } else {
    std::fprintf(stderr, "ostrilo-convert: %s: line %llu: %s\n", Command,
                 static_cast<unsigned long long>(LineNumber), Message);
  }
}

bool ConvertOne(const char* Command, TConverter& Converter, const std::string& Operand, uint64_t LineNumber) {
  try {
    WriteLine(Converter.Convert(Operand));
    return true;
  } catch (const std::exception& Error) {
    Report(Command, LineNumber, Error.what());
    return false;
  }
}

// Set by the first write that fails; the conversion stops there.
int WriteError = 0;

bool OutputFailed() {
  if (WriteError == 0 && std::ferror(stdout)) WriteError = errno;
  return WriteError != 0;
}

int Finish(bool AllConverted) {
  if (std::fflush(stdout) != 0 || OutputFailed()) {
    if (WriteError == 0) WriteError = errno;
    std::fprintf(stderr, "ostrilo-convert: write error: %s\n", std::strerror(WriteError));
    return 1;
  }
  return AllConverted ? 0 : 1;
}

}  // namespace

int RunOnOperands(const char* Command, TConverter& Converter, const std::vector<std::string>& Operands) {
  BufferStandardOutput();
  bool AllConverted = true;
  for (const std::string& Operand : Operands) {
    AllConverted &= ConvertOne(Command, Converter, Operand, 0);
    if (OutputFailed()) break;
  }
  return Finish(AllConverted);
}

int RunOnStandardInput(const char* Command, TConverter& Converter) {
  BufferStandardOutput();
  const bool Interactive = isatty(STDIN_FILENO) || isatty(STDOUT_FILENO);
  char* Data = nullptr;
  std::size_t Capacity = 0;
  std::string Line;
  bool AllConverted = true;
  int ReadError = 0;
  for (uint64_t Number = 1;; ++Number) {
    const ssize_t Length = getline(&Data, &Capacity, stdin);
    if (Length < 0) {
      ReadError = std::ferror(stdin) ? errno : 0;
      break;
    }
    std::size_t End = static_cast<std::size_t>(Length);
    if (End > 0 && Data[End - 1] == '\n') --End;
    if (End > 0 && Data[End - 1] == '\r') --End;
    Line.assign(Data, End);
    AllConverted &= ConvertOne(Command, Converter, Line, Number);
    if (Interactive) std::fflush(stdout);
    if (OutputFailed()) break;
  }
  std::free(Data);
  if (ReadError != 0) {
    std::fflush(stdout);
    std::fprintf(stderr, "ostrilo-convert: %s: standard input: %s\n", Command, std::strerror(ReadError));
    AllConverted = false;
  }
  return Finish(AllConverted);
}
