#include "cli/TextRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#if defined(_WIN32)
#define OSTRILO_OPEN_FLAGS (O_RDONLY | O_BINARY)
#else
#define OSTRILO_OPEN_FLAGS O_RDONLY
#endif

namespace {

constexpr std::size_t BlockSize = std::size_t{1} << 16;
// A text without a line feed is converted in pieces of about this size.
constexpr std::size_t LongestPiece = std::size_t{1} << 20;

// Where a piece of a long line may end, so that no number is cut in two:
// after a blank that follows a sentence's punctuation, else after the last
// blank, else before the last character, whichever is found in the second
// half of Text.
std::size_t SafeEnd(std::string_view Text) {
  const std::size_t Half = Text.size() / 2;
  for (std::size_t I = Text.size() - 1; I > Half; --I)
    if (Text[I] == ' ' && std::string_view(".,;!?)\"").find(Text[I - 1]) != std::string_view::npos)
      return I + 1;
  for (std::size_t I = Text.size() - 1; I > Half; --I)
    if (Text[I] == ' ' || Text[I] == '\t') return I + 1;
  std::size_t End = Text.size() - 1;
  while (End > Half && (static_cast<unsigned char>(Text[End]) & 0xC0u) == 0x80u) --End;
  return End;
}

class TTextWriter {
 public:
  bool Write(std::string_view Text) {
    FBuffer.append(Text);
    return FBuffer.size() < BlockSize || Flush();
  }

  bool Flush() {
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
    return FError == 0;
  }

  int Error() const { return FError; }

 private:
  std::string FBuffer;
  int FError = 0;
};

// Converts what Descriptor gives, line by line; false after a read or write
// error, which is reported.
bool ConvertStream(int Descriptor, const char* Name, const ostrilo::TextConverter& Converter, bool ToDigits,
                   TTextWriter& Output, bool Interactive) {
  const auto Converted = [&](std::string_view Piece) {
    return ToDigits ? Converter.ToDigits(Piece) : Converter.ToWords(Piece);
  };
  std::string Pending;
  std::string Block(BlockSize, '\0');
  for (;;) {
    ssize_t Count;
    do {
      Count = read(Descriptor, Block.data(), Block.size());
    } while (Count < 0 && errno == EINTR);
    if (Count < 0) {
      Output.Flush();
      std::fprintf(stderr, "ostrilo-convert: text: %s: %s\n", Name, std::strerror(errno));
      return false;
    }
    if (Count == 0) break;
    Pending.append(Block.data(), static_cast<std::size_t>(Count));
    std::size_t End = Pending.rfind('\n');
    if (End != std::string::npos) {
      ++End;
    } else if (Pending.size() >= LongestPiece) {
      End = SafeEnd(Pending);
    } else {
      continue;
    }
    if (!Output.Write(Converted(std::string_view(Pending).substr(0, End)))) return false;
    Pending.erase(0, End);
    if (Interactive && !Output.Flush()) return false;
  }
  return Output.Write(Converted(Pending));
}

}  // namespace

int RunText(const TArguments& Arguments) {
  const ostrilo::TextConverter Converter(Arguments.Language, {.Threshold = Arguments.Threshold});
  const bool ToDigits = Arguments.Direction == TTextDirection::ToDigits;
  const bool Interactive = isatty(STDOUT_FILENO) != 0;
  TTextWriter Output;
  bool AllRead = true;
  if (Arguments.Operands.empty()) {
    AllRead = ConvertStream(STDIN_FILENO, "standard input", Converter, ToDigits, Output, Interactive);
  }
  for (const std::string& Name : Arguments.Operands) {
    if (Output.Error() != 0) break;
    if (Name == "-") {
      AllRead &= ConvertStream(STDIN_FILENO, "standard input", Converter, ToDigits, Output, Interactive);
      continue;
    }
    const int Descriptor = open(Name.c_str(), OSTRILO_OPEN_FLAGS);
    if (Descriptor < 0) {
      Output.Flush();
      std::fprintf(stderr, "ostrilo-convert: text: %s: %s\n", Name.c_str(), std::strerror(errno));
      AllRead = false;
      continue;
    }
    AllRead &= ConvertStream(Descriptor, Name.c_str(), Converter, ToDigits, Output, Interactive);
    close(Descriptor);
  }
  Output.Flush();
  if (Output.Error() != 0) {
    std::fprintf(stderr, "ostrilo-convert: write error: %s\n", std::strerror(Output.Error()));
    return 1;
  }
  return AllRead ? 0 : 1;
}
