#include "platform/core/Quote.h"

#include <cstdint>

namespace {

// Bytes of the valid UTF-8 sequence at Text[I]; 0 when none starts there.
std::size_t SequenceLength(std::string_view Text, std::size_t I) {
  const auto Byte = [&](std::size_t At) { return static_cast<unsigned char>(Text[At]); };
  const unsigned Lead = Byte(I);
  if (Lead < 0x80) return 1;
  std::size_t Length;
  uint32_t Code;
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2;
    Code = Lead & 0x1F;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3;
    Code = Lead & 0x0F;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4;
    Code = Lead & 0x07;
  } else {
    return 0;
  }
  if (I + Length > Text.size()) return 0;
  for (std::size_t K = 1; K < Length; ++K) {
    if ((Byte(I + K) & 0xC0) != 0x80) return 0;
    Code = (Code << 6) | (Byte(I + K) & 0x3F);
  }
  const uint32_t Least = Length == 2 ? 0x80 : Length == 3 ? 0x800 : 0x10000;
  if (Code < Least || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return 0;
  return Length;
}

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
    const std::size_t Length = SequenceLength(Text, I);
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
