// RomanToNumber on arbitrary bytes, beside a plain reading of the rule in 64
// bits: the text is invalid exactly when it holds a byte that is not a Roman
// letter or when its value exceeds 2147483647; otherwise both values agree.
// Every path of the reader that this processor has gives the same number and
// flag as RomanToNumber itself.
//
// Texts long enough to pass the 32-bit range do not fit libFuzzer's inputs, so
// an input that starts with the two bytes 0xFF 0xFF is a pattern instead:
//   0xFF 0xFF, three bytes of a repeat count (little endian), one byte L, L
//   bytes of a unit, then a tail: the text is the unit repeated, then the
//   tail, cut at MaxLength bytes. (Two marker bytes keep the slow long texts
//   rare among the mutations of short ones.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "conversion/RomanReader.h"
#include "conversion/RomanReaderPaths.h"
#include "fuzz/FuzzCheck.h"

using ostrilo::detail::RomanReaderPathAvailable;
using ostrilo::detail::RomanToNumberBy;
using ostrilo::detail::TRomanReaderPath;

namespace {

// Enough for 2147484 M, the shortest text above the 32-bit range.
constexpr std::size_t MaxLength = 2'200'000;

// The harness's own loops run over millions of bytes: they are kept out of the
// coverage instrumentation, which would otherwise cost most of the time.
OSTRILO_NO_COVERAGE std::string TextOf(const uint8_t* Data, std::size_t Size) {
  if (Size < 6 || Data[0] != 0xFF || Data[1] != 0xFF)
    return std::string(reinterpret_cast<const char*>(Data), Size);
  Data += 1;
  Size -= 1;
  const std::size_t Repeats = Data[1] | std::size_t{Data[2]} << 8 | std::size_t{Data[3]} << 16;
  const std::size_t UnitLength = std::min<std::size_t>(Data[4], Size - 5);
  const std::string Unit(reinterpret_cast<const char*>(Data + 5), UnitLength);
  const std::string Tail(reinterpret_cast<const char*>(Data + 5 + UnitLength), Size - 5 - UnitLength);
  std::string Text;
  const std::size_t Length = Unit.empty() ? 0 : std::min(Repeats, MaxLength / Unit.size()) * Unit.size();
  if (Length > 0) {
    // By doubling: a handful of appends, whatever the count.
    Text.reserve(Length + Tail.size());
    Text = Unit;
    while (Text.size() * 2 <= Length) Text += Text;
    Text.append(Text, 0, Length - Text.size());
  }
  Text += Tail;
  if (Text.size() > MaxLength) Text.resize(MaxLength);
  return Text;
}

OSTRILO_NO_COVERAGE int64_t LetterValue(char C) {
  switch (C) {
    case 'I':
    case 'i':
      return 1;
    case 'V':
    case 'v':
      return 5;
    case 'X':
    case 'x':
      return 10;
    case 'L':
    case 'l':
      return 50;
    case 'C':
    case 'c':
      return 100;
    case 'D':
    case 'd':
      return 500;
    case 'M':
    case 'm':
      return 1000;
    default:
      return 0;
  }
}

// The rule read straight, in 64 bits: at most 2.2 million letters of at most
// 1000 stay far inside.
OSTRILO_NO_COVERAGE int64_t Reference(const std::string& Text, bool& HasNonLetter) {
  int64_t Sum = 0;
  HasNonLetter = false;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const int64_t Value = LetterValue(Text[I]);
    const int64_t Next = I + 1 < Text.size() ? LetterValue(Text[I + 1]) : 0;
    if (Value == 0) HasNonLetter = true;
    Sum += Value < Next ? -Value : Value;
  }
  return Sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string Text = TextOf(Data, Size);
  bool HasNonLetter = false;
  const int64_t Expected = Reference(Text, HasNonLetter);
  const bool TooLarge = Expected > 2147483647;

  bool Invalid = false;
  const int32_t Got = RomanToNumber(Text, Invalid);
  const auto Which = [&Text] { return Shown(Text) + " (" + std::to_string(Text.size()) + " bytes)"; };
  FUZZ_REQUIRE(Invalid == (HasNonLetter || TooLarge), "RomanToNumber's invalid flag is " +
                                                          std::to_string(Invalid) + " for " + Which() +
                                                          ", value " + std::to_string(Expected));
  if (!Invalid) {
    FUZZ_REQUIRE(Got == Expected, "RomanToNumber read " + Which() + " as " + std::to_string(Got) +
                                      ", the reference as " + std::to_string(Expected));
  } else if (TooLarge && !HasNonLetter) {
    FUZZ_REQUIRE(Got == 0, "RomanToNumber gave " + std::to_string(Got) + " for the too large " + Which());
  }
  for (const auto Path :
       {TRomanReaderPath::rpTable, TRomanReaderPath::rpPortable, TRomanReaderPath::rpAvx2}) {
    if (!RomanReaderPathAvailable(Path)) continue;
    bool PathInvalid = !Invalid;
    const int32_t PathGot = RomanToNumberBy(Path, Text, PathInvalid);
    FUZZ_REQUIRE(PathInvalid == Invalid && PathGot == Got,
                 "path " + std::to_string(static_cast<int>(Path)) + " read " + Which() + " as " +
                     std::to_string(PathGot) + (PathInvalid ? " (invalid)" : "") + ", RomanToNumber as " +
                     std::to_string(Got) + (Invalid ? " (invalid)" : ""));
  }
  return 0;
}
