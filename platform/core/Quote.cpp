#include "platform/core/Quote.h"

#include "platform/core/Utf8.h"

#include <cstdint>

namespace ostrilo::detail {

namespace {

void AppendEscape(std::string& To, unsigned char Byte) {
  static constexpr char Digits[] = "0123456789abcdef";
  switch (Byte) {
    case '\0':
      To += "\\0";
      return;
    case '\t':
      To += "\\t";
      return;
    case '\n':
      To += "\\n";
      return;
    case '\r':
      To += "\\r";
      return;
    default:
      To += "\\x";
      To += Digits[Byte >> 4];
      To += Digits[Byte & 0xF];
  }
}

}  // namespace

std::string QuoteForMessage(std::string_view Text) {
  std::string Result = "'";
  std::size_t Characters = 0;
  std::size_t I = 0;
  while (I < Text.size() && Characters < MaxQuoted) {
    const auto Byte = static_cast<unsigned char>(Text[I]);
    const std::size_t Length = DecodeUtf8(Text, I).Length;
    // C1 controls are the two-byte sequences C2 80 to C2 9F.
    const bool Control = Byte < 0x20 || Byte == 0x7F ||
                         (Length == 2 && Byte == 0xC2 && static_cast<unsigned char>(Text[I + 1]) < 0xA0);
    if (Length == 0) {
      AppendEscape(Result, Byte);
      I += 1;
    } else if (Control) {
      for (std::size_t K = 0; K < Length; ++K) AppendEscape(Result, static_cast<unsigned char>(Text[I + K]));
      I += Length;
    } else {
      Result.append(Text.substr(I, Length));
      I += Length;
    }
    ++Characters;
  }
  if (I < Text.size()) {
    Result += "...' (";
    Result += std::to_string(Text.size());
    Result += " bytes)";
    return Result;
  }
  Result += '\'';
  return Result;
}

}  // namespace ostrilo::detail
