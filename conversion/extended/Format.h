// The 80-bit format taken apart and put together again, for the arithmetic
// (Extended80.cpp) and the text reader of this folder alone.
#pragma once

#include <cstdint>

#include "conversion/extended/Extended80.h"

namespace ostrilo::detail::extended {

__extension__ typedef unsigned __int128 TWide;

inline constexpr uint64_t IntegerBit = uint64_t{1} << 63;
inline constexpr uint64_t QuietBit = uint64_t{1} << 62;
inline constexpr uint16_t SignBit = 0x8000u;
inline constexpr unsigned MaxField = 0x7FFFu;
// The weight of the lowest significand bit: 2^(Field - FieldOffset) for a
// normal number, 2^LowestExponent for a denormal (and a pseudo-denormal).
inline constexpr int32_t FieldOffset = 16383 + 63;
inline constexpr int32_t LowestExponent = 1 - FieldOffset;  // -16445

// The x87 unit's default NaN, the result of an invalid operation.
inline constexpr TExtended80 Indefinite = TExtended80::FromBits(0xC000000000000000u, 0xFFFFu);

enum class TKind : uint8_t { Zero, Finite, Infinity, NaN, Invalid };

// A finite value is Significand x 2^Exponent, Significand not 0 (its top bit
// is clear only in a denormal).
struct TParts {
  TKind Kind;
  bool Negative;
  int32_t Exponent;
  uint64_t Significand;
};

inline TParts Unpack(TExtended80 X) {
  const uint64_t Significand = X.Significand();
  const unsigned Field = X.SignExponent() & MaxField;
  const bool Negative = signbit(X);
  if (Field == MaxField) {
    if ((Significand & IntegerBit) == 0) return {TKind::Invalid, Negative, 0, Significand};
    return {Significand == IntegerBit ? TKind::Infinity : TKind::NaN, Negative, 0, Significand};
  }
  if (Field == 0) {
    if (Significand == 0) return {TKind::Zero, Negative, 0, 0};
    return {TKind::Finite, Negative, LowestExponent, Significand};
  }
  if ((Significand & IntegerBit) == 0) return {TKind::Invalid, Negative, 0, Significand};
  return {TKind::Finite, Negative, static_cast<int32_t>(Field) - FieldOffset, Significand};
}

constexpr TExtended80 Zero(bool Negative) {
  return TExtended80::FromBits(0, Negative ? SignBit : 0);
}

constexpr TExtended80 Infinity(bool Negative) {
  return TExtended80::FromBits(IntegerBit, static_cast<uint16_t>((Negative ? SignBit : 0) | MaxField));
}

inline int LeadingZeros(TWide X) {
  const auto High = static_cast<uint64_t>(X >> 64);
  return High != 0 ? __builtin_clzll(High) : 64 + __builtin_clzll(static_cast<uint64_t>(X));
}

// The format's nearest value to (Significand + e) x 2^Exponent, where e is 0
// without Sticky and lies strictly between 0 and 1 with it; Sticky is set
// only with a Significand of more than 64 bits. Ties go to the even
// significand; beyond the greatest value lies the infinity.
TExtended80 Round(bool Negative, int32_t Exponent, TWide Significand, bool Sticky);

}  // namespace ostrilo::detail::extended
