#include "conversion/internal/SplitNumber.h"

#include <cmath>
#include <cstring>

#include "conversion/internal/Arithmetic.h"

using namespace NumberConvertInternal;

int64_t StripTrailingZeros(int64_t X) {
  while (X != 0 && X % 10 == 0) X /= 10;
  return X;
}

int64_t CarryIntoIntegerPart(int64_t IntegerPart, bool Negative) {
  int64_t Result;
  if (__builtin_add_overflow(IntegerPart, Negative ? -1 : 1, &Result)) RaiseIntOverflow();
  return Result;
}

namespace {

// Number truncated toward zero as a 64-bit integer, the exact magnitude of
// the rest, and whether Number is below zero. Infinities, NaNs, and the
// encodings the floating-point unit rejects as operands (unnormals,
// pseudo-infinities, pseudo-NaNs) raise EInvalidOp, as does a truncation
// outside -2^63 .. 2^63 - 1; a pseudo-denormal has the value the unit reads
// in it.
struct TWholeAndRest {
  int64_t IntegerPart;
  long double Rest;
  bool Negative;
};

#if defined(__x86_64__) || defined(__i386__)
// Worked out on the bits of the 80-bit format: no rounding-mode switches.
TWholeAndRest SplitWhole(long double Number) {
  uint64_t Significand;
  uint16_t SignExponent;
  std::memcpy(&Significand, &Number, sizeof Significand);
  std::memcpy(&SignExponent, reinterpret_cast<const unsigned char*>(&Number) + sizeof Significand,
              sizeof SignExponent);
  const unsigned Exponent = SignExponent & 0x7FFFu;
  const bool IntegerBit = (Significand >> 63) != 0;
  if (Exponent == 0x7FFFu || (Exponent != 0 && !IntegerBit)) RaiseInvalidOp();
  const bool Signed = (SignExponent & 0x8000u) != 0;
  if (Exponent == 0)  // zero, or below 2^-16381: Significand x 2^-16445
    return {0, std::ldexp(static_cast<long double>(Significand), -16445), Signed && Significand != 0};
  const int Power = static_cast<int>(Exponent) - 16383;  // Number is Significand x 2^(Power - 63)
  if (Power < 0) return {0, std::fabs(Number), Signed};
  if (Power >= 63) {
    if (Power == 63 && Signed && Significand == 0x8000000000000000u) return {INT64_MIN, 0, true};
    RaiseInvalidOp();
  }
  const int Shift = 63 - Power;  // 1 .. 63
  const auto Whole = static_cast<int64_t>(Significand >> Shift);
  const uint64_t RestBits = Significand & ((uint64_t{1} << Shift) - 1);
  long double Rest = 0;
  if (RestBits != 0) {
    // RestBits x 2^-Shift, exact: RestBits is below 2^63.
    long double Scale;
    const uint64_t One = uint64_t{1} << 63;
    const auto ScaleExponent = static_cast<uint16_t>(16383 - Shift);
    std::memcpy(&Scale, &One, sizeof One);
    std::memcpy(reinterpret_cast<unsigned char*>(&Scale) + sizeof One, &ScaleExponent, sizeof ScaleExponent);
    Rest = static_cast<long double>(static_cast<int64_t>(RestBits)) * Scale;
  }
  return {Signed ? -Whole : Whole, Rest, Signed};
}
#else
TWholeAndRest SplitWhole(long double Number) {
  if (!std::isfinite(Number)) RaiseInvalidOp();
  const long double Whole = std::trunc(Number);
  if (!(Whole >= -0x1p63L && Whole < 0x1p63L)) RaiseInvalidOp();
  return {static_cast<int64_t>(Whole), std::fabs(Number - Whole), Number < 0};
}
#endif

}  // namespace

TSplitNumber NumberConvertInternal::SplitNumber(long double Number) {
  auto [IntegerPart, F, Negative] = SplitWhole(Number);
  int32_t FractionZeros = 0;
  int64_t Scaled = 0;
  if (F > 0) {
    constexpr long double Tolerance = 1e-12L;
    while (F > 0 && 10 * F - 1 < -Tolerance) {
      F = 10 * F;
      ++FractionZeros;  // at most some 4950 times: F is at least 2^-16445
    }
    // To the nearest, ties to even, in the default rounding mode.
    Scaled = std::llrint(F * 1e12L);
    if (Scaled == PowersOfTen[12]) {
      // Twelve nines rounded up: the fraction becomes a whole unit, away from zero.
      IntegerPart = CarryIntoIntegerPart(IntegerPart, Negative);
      Scaled = 0;
    }
  }
  return {IntegerPart, StripTrailingZeros(Scaled), FractionZeros, Negative && IntegerPart == 0};
}
