#include "conversion/extended/DecimalValue.h"

#include <algorithm>

#include "conversion/extended/BigNumber.h"
#include "conversion/extended/Format.h"

namespace ostrilo::detail::extended {

namespace {

// A value M x 2^Exponent with M's top bit set, as an approximation.
struct TApproximation {
  TWide M;
  int32_t Exponent;
  bool Exact;
};

TApproximation Normalized(TWide M, int32_t Exponent, bool Exact) {
  const int Leading = LeadingZeros(M);
  return {M << Leading, Exponent - Leading, Exact};
}

// The product cut to its top 128 bits.
TApproximation Multiply(const TApproximation& A, const TApproximation& B) {
  const auto A0 = static_cast<uint64_t>(A.M), A1 = static_cast<uint64_t>(A.M >> 64);
  const auto B0 = static_cast<uint64_t>(B.M), B1 = static_cast<uint64_t>(B.M >> 64);
  const TWide P00 = TWide{A0} * B0, P01 = TWide{A0} * B1, P10 = TWide{A1} * B0, P11 = TWide{A1} * B1;
  const TWide Middle = (P00 >> 64) + static_cast<uint64_t>(P01) + static_cast<uint64_t>(P10);
  const TWide High = (Middle >> 64) + (P01 >> 64) + (P10 >> 64) + P11;
  const uint64_t Low1 = static_cast<uint64_t>(Middle);
  const uint64_t Low0 = static_cast<uint64_t>(P00);
  // Both factors have their top bit set: the product has its top bit at 255
  // or 254.
  const int32_t Exponent = A.Exponent + B.Exponent + 128;
  if ((High >> 127) != 0) return {High, Exponent, A.Exact && B.Exact && Low1 == 0 && Low0 == 0};
  return {(High << 1) | (Low1 >> 63), Exponent - 1, A.Exact && B.Exact && (Low1 << 1) == 0 && Low0 == 0};
}

// 10^Power, exact up to 10^38; beyond, each product cut down, the error stays
// below 2^-113 of the value for the powers a reading needs (|Power| < 5100).
TApproximation PowerOfTen(int64_t Power) {
  if (Power >= 0 && Power <= 38) {
    TWide Exact = 1;
    for (int64_t I = 0; I < Power; ++I) Exact *= 10;
    return Normalized(Exact, 0, true);
  }
  TApproximation Base = Normalized(10, 0, true);
  if (Power < 0) {
    // 0.1 cut down to 128 bits.
    Base = {(TWide{0xCCCCCCCCCCCCCCCCu} << 64) | 0xCCCCCCCCCCCCCCCCu, -131, false};
    Power = -Power;
  }
  TApproximation Result = Normalized(1, 0, true);
  for (; Power != 0; Power >>= 1) {
    if ((Power & 1) != 0) Result = Multiply(Result, Base);
    if (Power > 1) Base = Multiply(Base, Base);
  }
  return Result;
}

// The sign of Digits x 10^Exponent - M x 2^BinaryExponent, exactly.
int CompareExactly(const TBigNumber& Digits, int64_t Exponent, TWide M, int32_t BinaryExponent) {
  TBigNumber Left = Digits;
  TBigNumber Right(M);
  if (Exponent >= 0)
    Left.MultiplyByPowerOfFive(Exponent);
  else
    Right.MultiplyByPowerOfFive(-Exponent);
  // Left x 2^Exponent against Right x 2^BinaryExponent.
  if (Exponent > BinaryExponent)
    Left.ShiftLeft(Exponent - BinaryExponent);
  else
    Right.ShiftLeft(BinaryExponent - Exponent);
  return Compare(Left, Right);
}

// A non-negative finite value or the infinity as Significand x 2^Exponent,
// the significand of the infinity taken as 2^64 with the greatest exponent.
struct TSteps {
  TWide Significand;
  int32_t Exponent;
};

TSteps StepsOf(TExtended80 X) {
  const TParts P = Unpack(X);
  if (P.Kind == TKind::Zero) return {0, LowestExponent};
  if (P.Kind == TKind::Infinity) return {TWide{1} << 64, static_cast<int32_t>(MaxField) - 1 - FieldOffset};
  return {P.Significand, P.Exponent};
}

TExtended80 NextUp(TExtended80 X) {
  if (X.Significand() == ~uint64_t{0})
    return X.SignExponent() + 1u == MaxField
               ? Infinity(false)
               : TExtended80::FromBits(IntegerBit, static_cast<uint16_t>(X.SignExponent() + 1));
  if (X.SignExponent() == 0 && X.Significand() == IntegerBit - 1) return TExtended80::FromBits(IntegerBit, 1);
  return TExtended80::FromBits(X.Significand() + 1, X.SignExponent());
}

TExtended80 NextDown(TExtended80 X) {
  if (X.SignExponent() == MaxField) return TExtended80::FromBits(~uint64_t{0}, MaxField - 1);
  if (X.Significand() == IntegerBit && X.SignExponent() > 1)
    return TExtended80::FromBits(~uint64_t{0}, static_cast<uint16_t>(X.SignExponent() - 1));
  if (X.Significand() == IntegerBit) return TExtended80::FromBits(IntegerBit - 1, 0);
  return TExtended80::FromBits(X.Significand() - 1, X.SignExponent());
}

// The nearest value to the decimal, from Candidate, a neighbour of it at
// most a few steps away: each midpoint beside Candidate is compared with the
// decimal exactly.
TExtended80 Settle(const TDecimal& Decimal, TExtended80 Candidate) {
  TBigNumber Digits(0);
  for (std::size_t I = 0; I < Decimal.Digits.size(); I += 19) {
    uint64_t Chunk = 0;
    uint64_t Scale = 1;
    for (std::size_t J = I; J < std::min(I + 19, Decimal.Digits.size()); ++J) {
      Chunk = Chunk * 10 + static_cast<uint64_t>(Decimal.Digits[J] - '0');
      Scale *= 10;
    }
    Digits.MultiplyAdd(Scale, Chunk);
  }
  // The sign of the decimal's value less (2 Significand + Offset) x
  // 2^(Exponent - 1); dropped digits lift the value off a midpoint.
  const auto Against = [&](const TSteps& Steps, int Offset, int32_t Shift) {
    const TWide Twice = (Steps.Significand << Shift) + static_cast<TWide>(static_cast<int64_t>(Offset));
    const int Sign = CompareExactly(Digits, Decimal.Exponent, Twice, Steps.Exponent - Shift);
    return Sign == 0 && Decimal.Sticky ? 1 : Sign;
  };
  for (;;) {
    const TSteps Steps = StepsOf(Candidate);
    const bool Odd = (Steps.Significand & 1) != 0;
    if (Candidate.SignExponent() != MaxField) {
      const int Above = Against(Steps, 1, 1);
      if (Above > 0 || (Above == 0 && Odd)) {
        Candidate = NextUp(Candidate);
        continue;
      }
    }
    if (Steps.Significand == 0) return Candidate;
    // Below a power of two the neighbour lies half as far.
    const bool Closer = Steps.Significand == IntegerBit && Candidate.SignExponent() > 1;
    const int Below = Closer ? Against(Steps, -1, 2) : Against(Steps, -1, 1);
    if (Below < 0 || (Below == 0 && Odd)) {
      Candidate = NextDown(Candidate);
      continue;
    }
    return Candidate;
  }
}

}  // namespace

TExtended80 DecimalValue(const TDecimal& Decimal) {
  const auto Count = static_cast<int64_t>(Decimal.Digits.size());
  if (Count == 0) return Zero(false);
  // The leading digit stands at 10^Leading: the greatest value is some
  // 1.19 x 10^4932, half the least one some 1.82 x 10^-4951.
  const int64_t Leading = Count - 1 + Decimal.Exponent;
  if (Leading > 4932) return Infinity(false);
  if (Leading < -4951) return Zero(false);
  // The first 38 digits (fewer than 2^127) times the power of ten, to within
  // 2^-113: where the bounds of that round alike, so does the value.
  const int64_t Taken = std::min<int64_t>(Count, 38);
  TWide First = 0;
  for (int64_t I = 0; I < Taken; ++I) First = First * 10 + static_cast<TWide>(Decimal.Digits[I] - '0');
  const TApproximation Value = Multiply(Normalized(First, 0, Taken == Count && !Decimal.Sticky),
                                        PowerOfTen(Decimal.Exponent + Count - Taken));
  const TExtended80 Candidate = Round(false, Value.Exponent, Value.M, false);
  if (Value.Exact) return Candidate;
  constexpr TWide Margin = TWide{1} << 20;
  const TExtended80 Lower = Round(false, Value.Exponent, Value.M - Margin, false);
  const TWide Upper = Value.M + Margin;
  const TExtended80 Higher = Upper > Value.M
                                 ? Round(false, Value.Exponent, Upper, false)
                                 : Round(false, Value.Exponent + 1, (Value.M >> 1) + Margin, false);
  if (Lower.Significand() == Higher.Significand() && Lower.SignExponent() == Higher.SignExponent())
    return Candidate;
  return Settle(Decimal, Candidate);
}

}  // namespace ostrilo::detail::extended
