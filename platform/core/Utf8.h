// Decoding UTF-8 one sequence at a time, strictly: an overlong form, a
// surrogate, a code point beyond U+10FFFF or a sequence cut short is no
// sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ostrilo::detail {

struct TUtf8Sequence {
  char32_t Code = 0;
  std::size_t Length = 0;  // bytes; 0 where no valid sequence starts
};

// The sequence that starts at Text[I], I < Text.size().
inline TUtf8Sequence DecodeUtf8(std::string_view Text, std::size_t I) {
  const auto Byte = [&](std::size_t At) { return static_cast<unsigned char>(Text[At]); };
  const unsigned Lead = Byte(I);
  if (Lead < 0x80) return {Lead, 1};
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
    return {};
  }
  if (I + Length > Text.size()) return {};
  for (std::size_t K = 1; K < Length; ++K) {
    if ((Byte(I + K) & 0xC0) != 0x80) return {};
    Code = (Code << 6) | (Byte(I + K) & 0x3F);
  }
  const uint32_t Least = Length == 2 ? 0x80 : Length == 3 ? 0x800 : 0x10000;
  if (Code < Least || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return {};
  return {static_cast<char32_t>(Code), Length};
}

// Every byte of Text is part of a valid sequence.
inline bool IsUtf8(std::string_view Text) {
  for (std::size_t I = 0; I < Text.size();) {
    const std::size_t Length = DecodeUtf8(Text, I).Length;
    if (Length == 0) return false;
    I += Length;
  }
  return true;
}

}  // namespace ostrilo::detail
