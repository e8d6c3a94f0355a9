// Numbers inside running text, both ways, over any bytes in every language.
// The first byte picks the language (its low four bits), the direction (bit
// 4) and a threshold for words read as digits (bits 5 to 7, times 5); the
// rest is the text.
// Checks:
//   - no exception escapes;
//   - the numbers found lie within the text, in order, without overlapping,
//     and each is a run of the bytes a number of its kind is made of: words
//     of the text (no line end or punctuation between them) for ToDigits,
//     digits with their sign, mark and ordinal marker for ToWords;
//   - the converted text is the text with each number replaced and every
//     other byte as it was: walked along the found numbers, each stretch
//     between two of them is found in the output unchanged, and nothing else
//     is there but the replacements;
//   - a text with no number found, and for ToWords any text without a digit,
//     comes out byte for byte.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "ostrilo/ostrilo.h"

namespace {

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}
bool IsAsciiLetter(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

// Whether a byte may stand within a number written in words, as the text
// has it: word bytes (ASCII letters and digits, and bytes of characters
// beyond ASCII), blanks and hyphens between them.
bool WordsByte(char C) {
  return IsAsciiLetter(C) || IsDigit(C) || C == ' ' || C == '\t' || C == '-' ||
         static_cast<unsigned char>(C) >= 0x80;
}

// Whether a byte may stand within a number written in digits: digits, the
// signs ('-', U+2212), either decimal mark, an ordinal marker ("st", ".").
bool DigitsByte(char C) {
  const auto Byte = static_cast<unsigned char>(C);
  return IsDigit(C) || IsAsciiLetter(C) || C == '-' || C == '.' || C == ',' || Byte == 0xE2 || Byte == 0x88 ||
         Byte == 0x92;
}

OSTRILO_NO_COVERAGE void CheckConverted(const std::string& Text,
                                        const std::vector<ostrilo::TextNumber>& Numbers,
                                        const std::string& Out, bool ToDigits) {
  std::size_t In = 0;  // where the text not yet compared begins
  std::size_t At = 0;  // the same in the output
  for (const ostrilo::TextNumber& Number : Numbers) {
    FUZZ_REQUIRE(Number.Length > 0 && Number.Position >= In && Number.Position + Number.Length <= Text.size(),
                 "a number outside the text or before the one before it in " + Shown(Text));
    const std::string Found = Text.substr(Number.Position, Number.Length);
    for (const char C : Found)
      FUZZ_REQUIRE(ToDigits ? WordsByte(C) : DigitsByte(C),
                   "a number " + Shown(Found) + " of bytes no number has");
    FUZZ_REQUIRE((ToDigits ? Number.Words : Number.Digits) == Found, "the number found is not the text's");
    const std::string Between = Text.substr(In, Number.Position - In);
    FUZZ_REQUIRE(Out.compare(At, Between.size(), Between) == 0,
                 "bytes outside the numbers changed: " + Shown(Between) + " in " + Shown(Text));
    At += Between.size();
    const std::string& Written = ToDigits ? Number.Digits : Number.Words;
    FUZZ_REQUIRE(!Written.empty() && Out.compare(At, Written.size(), Written) == 0,
                 "the number is not written as found: " + Shown(Written) + " in " + Shown(Out));
    At += Written.size();
    In = Number.Position + Number.Length;
  }
  FUZZ_REQUIRE(Out.size() - At == Text.size() - In && Out.compare(At, std::string::npos, Text, In) == 0,
               "bytes after the last number changed in " + Shown(Text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const auto Languages = ostrilo::Languages();
  const ostrilo::Language Lang = Languages[(Data[0] & 0x0Fu) % Languages.size()];
  const bool ToDigits = (Data[0] & 0x10u) == 0;
  const std::int64_t Threshold = (Data[0] >> 5) * 5;
  static std::unique_ptr<ostrilo::TextConverter> Converters[16][8];
  auto& Converter = Converters[static_cast<std::size_t>(Lang)][Data[0] >> 5];
  if (!Converter) Converter = std::make_unique<ostrilo::TextConverter>(Lang, ostrilo::TextOptions{Threshold});
  const std::string Text(reinterpret_cast<const char*>(Data) + 1, Size - 1);

  const std::vector<ostrilo::TextNumber> Numbers =
      ToDigits ? Converter->NumbersInWords(Text) : Converter->NumbersInDigits(Text);
  const std::string Out = ToDigits ? Converter->ToDigits(Text) : Converter->ToWords(Text);
  CheckConverted(Text, Numbers, Out, ToDigits);
  if (Numbers.empty()) FUZZ_REQUIRE(Out == Text, "a text without numbers changed: " + Shown(Text));
  if (!ToDigits && Text.find_first_of("0123456789") == std::string::npos)
    FUZZ_REQUIRE(Numbers.empty(), "a number in digits found in a text without digits: " + Shown(Text));
  return 0;
}
