#include "cli/Run.h"

#include <unistd.h>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include <poll.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Whether a read of standard input would wait: nothing is there to read yet
// and the input has not ended (a pipe or a terminal with no line pending).
#if defined(_WIN32)
// Windows has no poll for pipes: a pipe would block with nothing in it and
// its writer still there, a console always may.
bool InputWouldBlock() {
  const auto Handle = reinterpret_cast<HANDLE>(_get_osfhandle(STDIN_FILENO));
  switch (GetFileType(Handle)) {
    case FILE_TYPE_PIPE: {
      DWORD Available = 0;
      return PeekNamedPipe(Handle, nullptr, 0, nullptr, &Available, nullptr) && Available == 0;
    }
    case FILE_TYPE_CHAR:
      return true;
    default:
      return false;
  }
}
#elif defined(__EMSCRIPTEN__)
// node's file system, which WebAssembly reads through, has no poll for
// standard input: the output is flushed before every read, one for each
// block of input.
bool InputWouldBlock() {
  return true;
}
#else
bool InputWouldBlock() {
  pollfd Input{STDIN_FILENO, POLLIN, 0};
  int Ready;
  do {
    Ready = poll(&Input, 1, 0);
  } while (Ready < 0 && errno == EINTR);
  return Ready == 0;
}
#endif

// The operand within Text: without the blanks around it, as the library
// skips them, and, for the first operand, without a UTF-8 byte-order mark
// before it.
std::string_view Operand(std::string_view Text, bool First) {
  if (First && Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);
  return ostrilo::WithoutBlanks(Text);
}

// Standard output in large blocks, written with write(2): the results of a
// million lines leave in a few hundred calls. The first error stops the
// writing and is kept.
class TOutput {
 public:
  TOutput() { FBuffer.reserve(2 * BlockSize); }

  void WriteLine(const std::string& Line) {
    FBuffer += Line;
    FBuffer += '\n';
    if (FBuffer.size() >= BlockSize) Flush();
  }

  void Flush() {
    std::size_t Done = 0;
    while (FError == 0 && Done < FBuffer.size()) {
      const ssize_t Count = write(STDOUT_FILENO, FBuffer.data() + Done, FBuffer.size() - Done);
      if (Count >= 0) {
        Done += static_cast<std::size_t>(Count);
      } else if (errno != EINTR) {
        FError = errno;
      }
    }
    FBuffer.clear();
  }

  int Error() const { return FError; }

 private:
  static constexpr std::size_t BlockSize = std::size_t{1} << 16;
  std::string FBuffer;
  int FError = 0;
};

// Standard input split into lines at each line feed, read with read(2) in
// large blocks. A line that is complete in the buffer is handed out before
// the next read, so a line typed at a terminal is answered at once.
class TLineReader {
 public:
  // Output is flushed before every read that would wait for more input, so
  // that a program writing a line and waiting for its answer gets it.
  explicit TLineReader(TOutput& Output) : FOutput(Output) {}

  // The next line, without its line feed and a carriage return before it;
  // false at the end of the input or after a read error.
  bool Next(std::string& Line) {
    for (;;) {
      const char* Start = FBuffer.data() + FBegin;
      const auto* Feed = static_cast<const char*>(std::memchr(Start, '\n', FEnd - FBegin));
      if (Feed || (FEndOfInput && FBegin < FEnd)) {
        const std::size_t Length = Feed ? static_cast<std::size_t>(Feed - Start) : FEnd - FBegin;
        FBegin += Feed ? Length + 1 : Length;
        Line.assign(Start, Length > 0 && Start[Length - 1] == '\r' ? Length - 1 : Length);
        return true;
      }
      if (FEndOfInput) return false;
      Fill();
    }
  }

  int Error() const { return FError; }

 private:
  // Moves the incomplete line to the front, grows the buffer when that line
  // fills it, and reads what follows.
  void Fill() {
    std::memmove(FBuffer.data(), FBuffer.data() + FBegin, FEnd - FBegin);
    FEnd -= FBegin;
    FBegin = 0;
    if (FEnd == FBuffer.size()) FBuffer.resize(2 * FBuffer.size());
    if (InputWouldBlock()) FOutput.Flush();
    ssize_t Count;
    do {
      Count = read(STDIN_FILENO, FBuffer.data() + FEnd, FBuffer.size() - FEnd);
    } while (Count < 0 && errno == EINTR);
    if (Count > 0) {
      FEnd += static_cast<std::size_t>(Count);
    } else {
      FEndOfInput = true;
      if (Count < 0) FError = errno;
    }
  }

  TOutput& FOutput;
  std::string FBuffer = std::string(std::size_t{1} << 16, '\0');
  std::size_t FBegin = 0;
  std::size_t FEnd = 0;
  bool FEndOfInput = false;
  int FError = 0;
};

// LineNumber is 0 for an operand of the command line. The message is
// written whole, whatever bytes it holds.
void Report(TOutput& Output, const char* Command, uint64_t LineNumber, std::string_view Message) {
  // Results written so far go first, so that a terminal or a file shared by
  // both streams shows them in order.
  Output.Flush();
  std::string Line = std::string("ostrilo-convert: ") + Command + ": ";
  if (LineNumber != 0) Line += "line " + std::to_string(LineNumber) + ": ";
  Line.append(Message);
  Line += '\n';
  std::fwrite(Line.data(), 1, Line.size(), stderr);
}

bool ConvertOne(TOutput& Output, const char* Command, TConverter& Converter, std::string_view Text,
                bool First, uint64_t LineNumber) {
  try {
    Output.WriteLine(Converter.Convert(std::string(Operand(Text, First))));
    return true;
  } catch (const std::exception& Error) {
    Report(Output, Command, LineNumber, Error.what());
    return false;
  }
}

int Finish(TOutput& Output, bool AllConverted) {
  Output.Flush();
  if (Output.Error() != 0) {
    std::fprintf(stderr, "ostrilo-convert: write error: %s\n", std::strerror(Output.Error()));
    return 1;
  }
  return AllConverted ? 0 : 1;
}

}  // namespace

int RunOnOperands(const char* Command, TConverter& Converter, const std::vector<std::string>& Operands) {
  TOutput Output;
  bool AllConverted = true;
  for (const std::string& Text : Operands) {
    AllConverted &= ConvertOne(Output, Command, Converter, Text, &Text == &Operands.front(), 0);
    if (Output.Error() != 0) break;
  }
  return Finish(Output, AllConverted);
}

int RunOnStandardInput(const char* Command, TConverter& Converter) {
  const bool Interactive = isatty(STDIN_FILENO) || isatty(STDOUT_FILENO);
  TOutput Output;
  TLineReader Input(Output);
  std::string Line;
  bool AllConverted = true;
  for (uint64_t Number = 1; Input.Next(Line); ++Number) {
    AllConverted &= ConvertOne(Output, Command, Converter, Line, Number == 1, Number);
    if (Interactive) Output.Flush();
    if (Output.Error() != 0) break;
  }
  if (Input.Error() != 0) {
    Output.Flush();
    std::fprintf(stderr, "ostrilo-convert: %s: standard input: %s\n", Command, std::strerror(Input.Error()));
    AllConverted = false;
  }
  return Finish(Output, AllConverted);
}
