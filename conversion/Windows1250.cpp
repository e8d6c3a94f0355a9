#include "conversion/Windows1250.h"

#include <array>
#include <cstdint>

#include "platform/core/Quote.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Utf8.h"

namespace ostrilo::detail {

namespace {

// The code points of bytes 0x80 to 0xFF; 0 where the code page defines none.
// The lower half is ASCII.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  //
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  //
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  //
};

[[noreturn]] void RaiseCannotWrite(std::string_view Text, const char* Target) {
  throw Exception(QuoteForMessage(Text) + " cannot be written in " + Target);
}

void AppendUtf8(std::string& To, char32_t Code) {
  if (Code < 0x80) {
    To += static_cast<char>(Code);
  } else if (Code < 0x800) {
    To += static_cast<char>(0xC0 | (Code >> 6));
    To += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    To += static_cast<char>(0xE0 | (Code >> 12));
    To += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    To += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

}  // namespace

std::string Windows1250ToUtf8(std::string_view Text) {
  std::string Result;
  Result.reserve(Text.size() + Text.size() / 2);
  for (const char C : Text) {
    const auto Byte = static_cast<unsigned char>(C);
    if (Byte < 0x80) {
      Result += C;
      continue;
    }
    const char16_t Code = UpperHalf[Byte - 0x80];
    if (Code == 0) RaiseCannotWrite(Text, "UTF-8");
    AppendUtf8(Result, Code);
  }
  return Result;
}

std::string Utf8ToWindows1250(std::string_view Text) {
  std::string Result;
  Result.reserve(Text.size());
  for (std::size_t I = 0; I < Text.size();) {
    const TUtf8Sequence Sequence = DecodeUtf8(Text, I);
    if (Sequence.Length == 0) RaiseCannotWrite(Text, "WINDOWS-1250");
    I += Sequence.Length;
    const std::optional<char> Byte = Windows1250Byte(Sequence.Code);
    if (!Byte) RaiseCannotWrite(Text, "WINDOWS-1250");
    Result += *Byte;
  }
  return Result;
}

std::optional<char> Windows1250Byte(char32_t Code) {
  if (Code < 0x80) return static_cast<char>(Code);
  std::size_t Found = 0;
  while (Found < UpperHalf.size() && UpperHalf[Found] != Code) ++Found;
  if (Found == UpperHalf.size()) return std::nullopt;
  return static_cast<char>(0x80 + Found);
}

}  // namespace ostrilo::detail
