#include "conversion/internal/SplitNumber.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "conversion/internal/Arithmetic.h"

using namespace ostrilo::detail;

int64_t StripTrailingZeros(int64_t X) {
  while (X != 0 && X % 10 == 0) X /= 10;
  return X;
}

int64_t ostrilo::detail::CarryIntoIntegerPart(int64_t IntegerPart, bool Negative) {
  int64_t Result;
  if (__builtin_add_overflow(IntegerPart, Negative ? -1 : 1, &Result)) RaiseIntOverflow();
  return Result;
}

namespace {

// The two parts of the 80-bit format: the significand with its explicit
// integer bit, and the sign with the biased exponent.
struct TExtendedBits {
  uint64_t Significand;
  uint16_t SignExponent;
};

TExtendedBits BitsOf(TExtended80 X) {
  return {X.Significand(), X.SignExponent()};
}

template <class TFloat>
TFloat FromBits(uint64_t Significand, uint16_t SignExponent);

template <>
TExtended80 FromBits<TExtended80>(uint64_t Significand, uint16_t SignExponent) {
  return TExtended80::FromBits(Significand, SignExponent);
}

#if OSTRILO_NATIVE_EXTENDED
// A long double holds the 80-bit format in its first ten bytes.
TExtendedBits BitsOf(long double X) {
  TExtendedBits Bits;
  std::memcpy(&Bits.Significand, &X, sizeof Bits.Significand);
  std::memcpy(&Bits.SignExponent, reinterpret_cast<const unsigned char*>(&X) + sizeof Bits.Significand,
              sizeof Bits.SignExponent);
  return Bits;
}

template <>
long double FromBits<long double>(uint64_t Significand, uint16_t SignExponent) {
  long double X = 0;
  std::memcpy(&X, &Significand, sizeof Significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&X) + sizeof Significand, &SignExponent, sizeof SignExponent);
  return X;
}
#endif

// Number truncated toward zero as a 64-bit integer, the exact magnitude of
// the rest, and whether Number is below zero. Infinities, NaNs, and the
// encodings the floating-point unit rejects as operands (unnormals,
// pseudo-infinities, pseudo-NaNs) raise EInvalidOp, as does a truncation
// outside -2^63 .. 2^63 - 1; a pseudo-denormal has the value the unit reads
// in it. Worked out on the bits: no rounding-mode switches, and the same in
// either type.
template <class TFloat>
struct TWholeAndRest {
  int64_t IntegerPart;
  TFloat Rest;
  bool Negative;
};

template <class TFloat>
TWholeAndRest<TFloat> SplitWhole(TFloat Number) {
  const auto [Significand, SignExponent] = BitsOf(Number);
  const uint16_t Exponent = SignExponent & 0x7FFFu;
  const bool IntegerBit = (Significand >> 63) != 0;
  if (Exponent == 0x7FFFu || (Exponent != 0 && !IntegerBit)) RaiseInvalidOp();
  const bool Signed = (SignExponent & 0x8000u) != 0;
  if (Exponent == 0) {
    // Zero, or below 2^-16381: Significand x 2^-16445, which with the integer
    // bit set (a pseudo-denormal) is the normal number of exponent field 1.
    return {0, FromBits<TFloat>(Significand, IntegerBit ? 1 : 0), Signed && Significand != 0};
  }
  const int Power = Exponent - 16383;  // Number is Significand x 2^(Power - 63)
  if (Power < 0) return {0, FromBits<TFloat>(Significand, Exponent), Signed};
  if (Power >= 63) {
    if (Power == 63 && Signed && Significand == 0x8000000000000000u)
      return {INT64_MIN, FromBits<TFloat>(0, 0), true};
    RaiseInvalidOp();
  }
  const int Shift = 63 - Power;  // 1 .. 63
  const auto Whole = static_cast<int64_t>(Significand >> Shift);
  const uint64_t RestBits = Significand & ((uint64_t{1} << Shift) - 1);
  TFloat Rest = FromBits<TFloat>(0, 0);
  if (RestBits != 0) {
    // RestBits x 2^-Shift, exact: the bits moved up to the integer bit.
    const int Leading = __builtin_clzll(RestBits);
    Rest = FromBits<TFloat>(RestBits << Leading, static_cast<uint16_t>(16383 + 63 - Shift - Leading));
  }
  return {Signed ? -Whole : Whole, Rest, Signed};
}

template <class TFloat>
TSplitNumber SplitNumberIn(TFloat Number) {
  auto [IntegerPart, F, Negative] = SplitWhole(Number);
  int32_t FractionZeros = 0;
  int64_t Scaled = 0;
  const TFloat Zero = FromBits<TFloat>(0, 0);
  if (F > Zero) {
    const TFloat Ten = 10;
    const TFloat One = 1;
    const TFloat Trillion = 1'000'000'000'000;
    const TFloat Tolerance = FromBits<TFloat>(0x8CBCCC096F5088CCu, 0x3FD7u);  // 1e-12, rounded to nearest
    while (F > Zero && Ten * F - One < -Tolerance) {
      F = Ten * F;
      ++FractionZeros;  // at most some 4950 times: F is at least 2^-16445
    }
    // To the nearest, ties to even, in the default rounding mode.
    using std::llrint;
    Scaled = llrint(F * Trillion);
    if (Scaled == PowersOfTen[12]) {
      // Twelve nines rounded up: the fraction becomes a whole unit, away from zero.
      IntegerPart = CarryIntoIntegerPart(IntegerPart, Negative);
      Scaled = 0;
    }
  }
  return {IntegerPart, StripTrailingZeros(Scaled), FractionZeros,
          ostrilo::detail::MinusBeforeZero(Negative, IntegerPart)};
}

}  // namespace

TSplitNumber ostrilo::detail::SplitNumber(TExtended80 Number) {
  return SplitNumberIn(Number);
}

#if OSTRILO_NATIVE_EXTENDED
TSplitNumber ostrilo::detail::SplitNumber(long double Number) {
  return SplitNumberIn(Number);
}
#endif
