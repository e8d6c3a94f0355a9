#include "conversion/Extended.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "conversion/DecimalText.h"

namespace {

__extension__ typedef unsigned __int128 TWide;

constexpr uint64_t IntegerBit = uint64_t{1} << 63;
constexpr uint64_t QuietBit = uint64_t{1} << 62;
constexpr uint16_t SignBit = 0x8000u;
constexpr unsigned MaxField = 0x7FFFu;
// The weight of the lowest significand bit: 2^(Field - FieldOffset) for a
// normal number, 2^LowestExponent for a denormal (and a pseudo-denormal).
constexpr int32_t FieldOffset = 16383 + 63;
constexpr int32_t LowestExponent = 1 - FieldOffset;  // -16445

// The x87 unit's default NaN, the result of an invalid operation.
constexpr TExtended80 Indefinite = TExtended80::FromBits(0xC000000000000000u, 0xFFFFu);

enum class TKind : uint8_t { Zero, Finite, Infinity, NaN, Invalid };

// A finite value is Significand x 2^Exponent, Significand not 0 (its top bit
// is clear only in a denormal).
struct TParts {
  TKind Kind;
  bool Negative;
  int32_t Exponent;
  uint64_t Significand;
};

TParts Unpack(TExtended80 X) {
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

int LeadingZeros(TWide X) {
  const auto High = static_cast<uint64_t>(X >> 64);
  return High != 0 ? __builtin_clzll(High) : 64 + __builtin_clzll(static_cast<uint64_t>(X));
}

// The format's nearest value to (Significand + e) x 2^Exponent, where e is 0
// without Sticky and lies strictly between 0 and 1 with it; Sticky is set
// only with a Significand of more than 64 bits. Ties go to the even
// significand; beyond the greatest value lies the infinity.
TExtended80 Round(bool Negative, int32_t Exponent, TWide Significand, bool Sticky) {
  if (Significand == 0) return Zero(Negative);
  const int32_t Top = 127 - LeadingZeros(Significand) + Exponent;  // weight of the leading bit
  int32_t Low = std::max(Top - 63, LowestExponent);                // weight of the last bit kept
  const int32_t Shift = Low - Exponent;
  uint64_t Kept;
  if (Shift <= 0) {
    Kept = static_cast<uint64_t>(Significand << -Shift);
  } else {
    bool Half;
    bool Below;
    if (Shift > 128) {
      Kept = 0;
      Half = false;
      Below = true;
    } else if (Shift == 128) {
      Kept = 0;
      Half = (Significand >> 127) != 0;
      Below = Sticky || (Significand << 1) != 0;
    } else {
      Kept = static_cast<uint64_t>(Significand >> Shift);
      const TWide Dropped = Significand & ((TWide{1} << Shift) - 1);
      const TWide HalfBit = TWide{1} << (Shift - 1);
      Half = (Dropped & HalfBit) != 0;
      Below = Sticky || (Dropped & (HalfBit - 1)) != 0;
    }
    if (Half && (Below || (Kept & 1) != 0)) {
      if (++Kept == 0) {
        Kept = IntegerBit;
        ++Low;
      }
    }
  }
  if (Kept == 0) return Zero(Negative);
  const uint16_t Sign = Negative ? SignBit : 0;
  if ((Kept & IntegerBit) == 0) return TExtended80::FromBits(Kept, Sign);  // a denormal
  const int32_t Field = Low + FieldOffset;
  if (Field >= static_cast<int32_t>(MaxField)) return Infinity(Negative);
  return TExtended80::FromBits(Kept, static_cast<uint16_t>(Sign | Field));
}

// The result of an operation with a NaN or a refused encoding among its
// operands, as the x87 unit gives it: a refused encoding makes the default
// NaN; one NaN comes back quiet; of two, a quiet one goes before a signaling
// one, then the greater significand, then the positive one.
TExtended80 NaNResult(TExtended80 A, const TParts& PA, TExtended80 B, const TParts& PB) {
  if (PA.Kind == TKind::Invalid || PB.Kind == TKind::Invalid) return Indefinite;
  const auto Quiet = [](TExtended80 X) {
    return TExtended80::FromBits(X.Significand() | QuietBit, X.SignExponent());
  };
  if (PB.Kind != TKind::NaN) return Quiet(A);
  if (PA.Kind != TKind::NaN) return Quiet(B);
  const bool QuietA = (PA.Significand & QuietBit) != 0;
  const bool QuietB = (PB.Significand & QuietBit) != 0;
  if (QuietA != QuietB) return QuietA ? A : B;
  if (PA.Significand != PB.Significand) return Quiet(PA.Significand > PB.Significand ? A : B);
  return Quiet(PA.Negative ? B : A);
}

bool IsNaNOrInvalid(const TParts& P) {
  return P.Kind == TKind::NaN || P.Kind == TKind::Invalid;
}

TExtended80 Add(TExtended80 A, TParts PA, TExtended80 B, TParts PB) {
  if (IsNaNOrInvalid(PA) || IsNaNOrInvalid(PB)) return NaNResult(A, PA, B, PB);
  if (PA.Kind == TKind::Infinity || PB.Kind == TKind::Infinity) {
    if (PA.Kind == TKind::Infinity && PB.Kind == TKind::Infinity && PA.Negative != PB.Negative)
      return Indefinite;
    return Infinity(PA.Kind == TKind::Infinity ? PA.Negative : PB.Negative);
  }
  if (PA.Kind == TKind::Zero && PB.Kind == TKind::Zero) return Zero(PA.Negative && PB.Negative);
  if (PA.Kind == TKind::Zero) return Round(PB.Negative, PB.Exponent, PB.Significand, false);
  if (PB.Kind == TKind::Zero) return Round(PA.Negative, PA.Exponent, PA.Significand, false);
  for (TParts* P : {&PA, &PB}) {
    const int Leading = __builtin_clzll(P->Significand);
    P->Significand <<= Leading;
    P->Exponent -= Leading;
  }
  if (PA.Exponent < PB.Exponent || (PA.Exponent == PB.Exponent && PA.Significand < PB.Significand))
    std::swap(PA, PB);
  // |A| >= |B|; both significands in bits 63 .. 126, B's moved down beside
  // A's. What drops off the bottom only counts as Sticky: A alone leaves 63
  // bits below its own.
  const int32_t Distance = PA.Exponent - PB.Exponent;
  const TWide Larger = TWide{PA.Significand} << 63;
  const TWide Smaller = TWide{PB.Significand} << 63;
  TWide Aligned = 0;
  bool Sticky = true;
  if (Distance < 127) {
    Aligned = Smaller >> Distance;
    Sticky = (Aligned << Distance) != Smaller;
  }
  if (PA.Negative == PB.Negative) return Round(PA.Negative, PA.Exponent - 63, Larger + Aligned, Sticky);
  // Larger - (Aligned + e) = (Larger - Aligned - 1) + (1 - e).
  const TWide Difference = Larger - Aligned - (Sticky ? 1 : 0);
  if (Difference == 0 && !Sticky) return Zero(false);
  return Round(PA.Negative, PA.Exponent - 63, Difference, Sticky);
}

// -1, 0 or 1 as A is below, equal to or above B; 2 where they are unordered.
int Compare(TExtended80 A, TExtended80 B) {
  TParts PA = Unpack(A);
  TParts PB = Unpack(B);
  if (IsNaNOrInvalid(PA) || IsNaNOrInvalid(PB)) return 2;
  if (PA.Kind == TKind::Zero && PB.Kind == TKind::Zero) return 0;
  const auto Signed = [](const TParts& P, int Order) { return P.Negative ? -Order : Order; };
  if (PA.Kind == TKind::Zero) return Signed(PB, -1);
  if (PB.Kind == TKind::Zero) return Signed(PA, 1);
  if (PA.Negative != PB.Negative) return PA.Negative ? -1 : 1;
  // Same sign, both finite or infinite: compare the magnitudes.
  int Order;
  if (PA.Kind == TKind::Infinity || PB.Kind == TKind::Infinity) {
    Order = PA.Kind == PB.Kind ? 0 : PA.Kind == TKind::Infinity ? 1 : -1;
  } else {
    for (TParts* P : {&PA, &PB}) {
      const int Leading = __builtin_clzll(P->Significand);
      P->Significand <<= Leading;
      P->Exponent -= Leading;
    }
    if (PA.Exponent != PB.Exponent)
      Order = PA.Exponent < PB.Exponent ? -1 : 1;
    else
      Order = PA.Significand == PB.Significand ? 0 : PA.Significand < PB.Significand ? -1 : 1;
  }
  return Signed(PA, Order);
}

// X as a 64-bit integer, toward zero or to the nearest (ties to even); -2^63
// where there is none, as the x87 unit's integer stores give.
int64_t ToInt64(TExtended80 X, bool Nearest) {
  const TParts P = Unpack(X);
  if (P.Kind == TKind::Zero) return 0;
  // A finite exponent of 0 or more means a magnitude of 2^63 or more.
  if (P.Kind != TKind::Finite || P.Exponent >= 0) return INT64_MIN;
  const int32_t Shift = -P.Exponent;
  uint64_t Whole = 0;
  bool Up = false;
  if (Shift < 64) {
    Whole = P.Significand >> Shift;
    const uint64_t Rest = P.Significand & ((uint64_t{1} << Shift) - 1);
    const uint64_t Half = uint64_t{1} << (Shift - 1);
    Up = Rest > Half || (Rest == Half && (Whole & 1) != 0);
  } else if (Shift == 64) {
    Up = P.Significand > IntegerBit;
  }
  if (Nearest && Up) ++Whole;
  if (Whole > static_cast<uint64_t>(INT64_MAX)) return INT64_MIN;
  return P.Negative ? -static_cast<int64_t>(Whole) : static_cast<int64_t>(Whole);
}

// ---------------------------------------------------------------------------
// Reading text

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

int HexValue(char C) {
  if (IsDigit(C)) return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

char LowerCase(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool StartsWithWord(std::string_view S, std::size_t At, std::string_view Word) {
  if (S.size() - At < Word.size()) return false;
  for (std::size_t I = 0; I < Word.size(); ++I)
    if (LowerCase(S[At + I]) != Word[I]) return false;
  return true;
}

// Exponent digits from S[I] on, held within +-Limit (far beyond any that
// leaves a finite value other than zero); I moves past them.
int64_t ReadExponentDigits(std::string_view S, std::size_t& I) {
  constexpr int64_t Limit = 1'000'000'000'000;
  int64_t Value = 0;
  for (; I < S.size() && IsDigit(S[I]); ++I) Value = std::min(Limit, Value * 10 + (S[I] - '0'));
  return Value;
}

// An optional exponent: the marker, an optional sign and at least one digit;
// without a digit nothing is read.
int64_t ReadExponent(std::string_view S, std::size_t& I, char Marker) {
  if (I >= S.size() || LowerCase(S[I]) != Marker) return 0;
  std::size_t J = I + 1;
  const bool Negative = J < S.size() && S[J] == '-';
  if (J < S.size() && (S[J] == '+' || S[J] == '-')) ++J;
  if (J >= S.size() || !IsDigit(S[J])) return 0;
  const int64_t Value = ReadExponentDigits(S, J);
  I = J;
  return Negative ? -Value : Value;
}

// A non-negative integer of any size, in 64-bit limbs, lowest first.
class TBigNumber {
 public:
  explicit TBigNumber(TWide Value) {
    while (Value != 0) {
      FLimbs.push_back(static_cast<uint64_t>(Value));
      Value >>= 64;
    }
  }

  void MultiplyAdd(uint64_t Factor, uint64_t Addend) {
    TWide Carry = Addend;
    for (uint64_t& Limb : FLimbs) {
      Carry += TWide{Limb} * Factor;
      Limb = static_cast<uint64_t>(Carry);
      Carry >>= 64;
    }
    if (Carry != 0) FLimbs.push_back(static_cast<uint64_t>(Carry));
  }

  void MultiplyByPowerOfFive(int64_t Power) {
    constexpr uint64_t FiveTo27 = 7450580596923828125u;
    for (; Power >= 27; Power -= 27) MultiplyAdd(FiveTo27, 0);
    uint64_t Rest = 1;
    for (; Power > 0; --Power) Rest *= 5;
    MultiplyAdd(Rest, 0);
  }

  void ShiftLeft(int64_t Bits) {
    if (FLimbs.empty() || Bits == 0) return;
    const auto Limbs = static_cast<std::size_t>(Bits / 64);
    const int Within = static_cast<int>(Bits % 64);
    if (Within != 0) {
      uint64_t Carry = 0;
      for (uint64_t& Limb : FLimbs) {
        const uint64_t Next = Limb >> (64 - Within);
        Limb = (Limb << Within) | Carry;
        Carry = Next;
      }
      if (Carry != 0) FLimbs.push_back(Carry);
    }
    FLimbs.insert(FLimbs.begin(), Limbs, 0);
  }

  friend int Compare(const TBigNumber& A, const TBigNumber& B) {
    if (A.FLimbs.size() != B.FLimbs.size()) return A.FLimbs.size() < B.FLimbs.size() ? -1 : 1;
    for (std::size_t I = A.FLimbs.size(); I-- > 0;)
      if (A.FLimbs[I] != B.FLimbs[I]) return A.FLimbs[I] < B.FLimbs[I] ? -1 : 1;
    return 0;
  }

 private:
  std::vector<uint64_t> FLimbs;
};

// Significant decimal digits (the first not 0, none of 0 at the end), the
// value Digits x 10^Exponent, and whether digits other than 0 were dropped
// after the ones kept.
struct TDecimal {
  std::string Digits;
  int64_t Exponent = 0;
  bool Sticky = false;
};

// Digits a value needs at most to lie strictly between two neighbours of the
// format and their midpoints: a midpoint m x 2^-16446 (m odd, below 2^65) has
// some 11516 significant digits, and no value of the format has more. Digits
// beyond these only tell whether the text lies above what the kept ones say.
constexpr std::size_t KeptDigits = 11600;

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

// The digits after "0x": value and the length read, or nothing where no
// hexadecimal digit follows.
bool ReadHexadecimal(std::string_view S, std::size_t& I, TExtended80& Value) {
  std::size_t J = I + 2;
  TWide Significand = 0;
  int64_t Exponent = 0;
  bool Any = false;
  bool Sticky = false;
  const auto Take = [&](int Digit, bool Fraction) {
    Any = true;
    if (Significand >> 124 == 0) {
      Significand = (Significand << 4) | static_cast<unsigned>(Digit);
      if (Fraction) Exponent -= 4;
    } else {
      Sticky = Sticky || Digit != 0;
      if (!Fraction) Exponent += 4;
    }
  };
  for (; J < S.size() && HexValue(S[J]) >= 0; ++J) Take(HexValue(S[J]), false);
  if (J < S.size() && S[J] == '.') {
    ++J;
    for (; J < S.size() && HexValue(S[J]) >= 0; ++J) Take(HexValue(S[J]), true);
  }
  if (!Any) return false;
  Exponent += ReadExponent(S, J, 'p');
  I = J;
  const int64_t Clamped = std::clamp<int64_t>(Exponent, -20000, 20000);
  Value = Round(false, static_cast<int32_t>(Clamped), Significand, Sticky);
  return true;
}

// "nan" and what may follow it: "(chars)" of letters, digits and "_", which
// fill the bits below the quiet bit where they read whole as an unsigned
// integer (decimal, octal after "0", hexadecimal after "0x").
TExtended80 ReadNaN(std::string_view S, std::size_t& I) {
  uint64_t Payload = 0;
  std::size_t J = I + 3;
  if (J < S.size() && S[J] == '(') {
    std::size_t End = J + 1;
    while (End < S.size() &&
           (IsDigit(S[End]) || (LowerCase(S[End]) >= 'a' && LowerCase(S[End]) <= 'z') || S[End] == '_'))
      ++End;
    if (End < S.size() && S[End] == ')') {
      const std::string_view Chars = S.substr(J + 1, End - J - 1);
      unsigned Base = 10;
      std::size_t K = 0;
      if (Chars.size() > 2 && Chars[0] == '0' && LowerCase(Chars[1]) == 'x' && HexValue(Chars[2]) >= 0) {
        Base = 16;
        K = 2;
      } else if (!Chars.empty() && Chars[0] == '0') {
        Base = 8;
      }
      uint64_t Number = 0;
      bool Whole = !Chars.empty();
      for (; K < Chars.size(); ++K) {
        const int Digit = HexValue(Chars[K]);
        if (Digit < 0 || static_cast<unsigned>(Digit) >= Base) {
          Whole = false;
          break;
        }
        if (__builtin_mul_overflow(Number, Base, &Number) ||
            __builtin_add_overflow(Number, static_cast<uint64_t>(Digit), &Number))
          Number = ~uint64_t{0};
      }
      // An unsigned reading holds at its greatest value once past it.
      if (Whole) Payload = Number;
      J = End + 1;
    }
  }
  I = J;
  return TExtended80::FromBits(0xC000000000000000u | (Payload & (QuietBit - 1)), MaxField);
}

// Decimal digits with an optional point (at least one digit) and an
// optional exponent, from S[I] on: false where none start there. The kept
// digits lose their leading and trailing zeros.
bool ReadDecimal(std::string_view S, std::size_t& I, TDecimal& Decimal) {
  const std::size_t WholeBegin = I;
  std::size_t J = I;
  while (J < S.size() && IsDigit(S[J])) ++J;
  const std::string_view Whole = S.substr(WholeBegin, J - WholeBegin);
  std::string_view Fraction;
  if (J < S.size() && S[J] == '.') {
    const std::size_t FractionBegin = J + 1;
    std::size_t K = FractionBegin;
    while (K < S.size() && IsDigit(S[K])) ++K;
    Fraction = S.substr(FractionBegin, K - FractionBegin);
    if (!Whole.empty() || !Fraction.empty()) J = K;
  }
  if (Whole.empty() && Fraction.empty()) return false;
  I = J;
  // The value is the integer of all the digits x 10^(Exponent - the
  // fraction's length).
  Decimal.Exponent = ReadExponent(S, I, 'e') - static_cast<int64_t>(Fraction.size());
  std::string_view Parts[2] = {Whole, Fraction};
  std::size_t Part = 0;
  for (; Part < 2; ++Part) {
    const std::size_t First = Parts[Part].find_first_not_of('0');
    if (First != std::string_view::npos) {
      Parts[Part].remove_prefix(First);
      break;
    }
    Parts[Part] = {};
  }
  int64_t Dropped = 0;
  for (; Part < 2; ++Part) {
    const std::size_t Room = KeptDigits - Decimal.Digits.size();
    Decimal.Digits.append(Parts[Part].substr(0, Room));
    if (Parts[Part].size() > Room) {
      const std::string_view Rest = Parts[Part].substr(Room);
      Decimal.Sticky = Decimal.Sticky || Rest.find_first_not_of('0') != std::string_view::npos;
      Dropped += static_cast<int64_t>(Rest.size());
    }
  }
  const std::size_t Last = Decimal.Digits.find_last_not_of('0');
  Dropped += static_cast<int64_t>(Decimal.Digits.size() - (Last == std::string::npos ? 0 : Last + 1));
  Decimal.Digits.resize(Last == std::string::npos ? 0 : Last + 1);
  Decimal.Exponent += Dropped;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------

TExtended80::TExtended80(long double Value) noexcept {
  const bool Negative = std::signbit(Value);
  if (std::isnan(Value)) {
    *this = FromBits(0xC000000000000000u, static_cast<uint16_t>((Negative ? SignBit : 0) | MaxField));
  } else if (std::isinf(Value)) {
    *this = Infinity(Negative);
  } else if (Value == 0) {
    *this = Zero(Negative);
  } else {
    // The significand in two pieces of 64 bits, each exact: a long double has
    // at most 128 significant bits.
    int Exponent = 0;
    const long double Fraction = std::frexp(std::fabs(Value), &Exponent);
    const long double High = std::ldexp(Fraction, 64);
    const auto HighBits = static_cast<uint64_t>(High);
    const auto LowBits = static_cast<uint64_t>(std::ldexp(High - static_cast<long double>(HighBits), 64));
    *this = Round(Negative, Exponent - 128, (TWide{HighBits} << 64) | LowBits, false);
  }
}

TExtended80::operator long double() const noexcept {
  const TParts P = Unpack(*this);
  long double Magnitude;
  switch (P.Kind) {
    case TKind::Zero:
      Magnitude = 0;
      break;
    case TKind::Finite:
      // Two exact terms, so that a narrower long double rounds once.
      Magnitude = std::ldexp(static_cast<long double>(P.Significand >> 32), P.Exponent + 32) +
                  std::ldexp(static_cast<long double>(P.Significand & 0xFFFFFFFFu), P.Exponent);
      break;
    case TKind::Infinity:
      Magnitude = std::numeric_limits<long double>::infinity();
      break;
    default:
      Magnitude = std::numeric_limits<long double>::quiet_NaN();
      break;
  }
  return P.Negative ? -Magnitude : Magnitude;
}

TExtended80::operator int64_t() const noexcept {
  return ToInt64(*this, false);
}

TExtended80 operator+(TExtended80 A, TExtended80 B) noexcept {
  return Add(A, Unpack(A), B, Unpack(B));
}

TExtended80 operator-(TExtended80 A, TExtended80 B) noexcept {
  TParts PB = Unpack(B);
  // A NaN operand keeps its own sign in the result.
  if (!IsNaNOrInvalid(PB)) PB.Negative = !PB.Negative;
  return Add(A, Unpack(A), B, PB);
}

TExtended80 operator*(TExtended80 A, TExtended80 B) noexcept {
  const TParts PA = Unpack(A);
  const TParts PB = Unpack(B);
  if (IsNaNOrInvalid(PA) || IsNaNOrInvalid(PB)) return NaNResult(A, PA, B, PB);
  const bool Negative = PA.Negative != PB.Negative;
  if (PA.Kind == TKind::Infinity || PB.Kind == TKind::Infinity) {
    if (PA.Kind == TKind::Zero || PB.Kind == TKind::Zero) return Indefinite;
    return Infinity(Negative);
  }
  if (PA.Kind == TKind::Zero || PB.Kind == TKind::Zero) return Zero(Negative);
  return Round(Negative, PA.Exponent + PB.Exponent, TWide{PA.Significand} * PB.Significand, false);
}

bool operator==(TExtended80 A, TExtended80 B) noexcept {
  return Compare(A, B) == 0;
}

bool operator<(TExtended80 A, TExtended80 B) noexcept {
  return Compare(A, B) == -1;
}

bool isfinite(TExtended80 X) noexcept {
  const TKind Kind = Unpack(X).Kind;
  return Kind == TKind::Zero || Kind == TKind::Finite;
}

bool isnan(TExtended80 X) noexcept {
  return IsNaNOrInvalid(Unpack(X));
}

int64_t llrint(TExtended80 X) noexcept {
  return ToInt64(X, true);
}

TExtended80 StringToExtended80(std::string_view S, std::size_t* End) noexcept {
  std::size_t I = 0;
  while (I < S.size() && (S[I] == ' ' || (S[I] >= '\t' && S[I] <= '\r'))) ++I;
  const bool Negative = I < S.size() && S[I] == '-';
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
  TExtended80 Value;
  bool Read = true;
  if (StartsWithWord(S, I, "inf")) {
    I += StartsWithWord(S, I, "infinity") ? 8 : 3;
    Value = Infinity(false);
  } else if (StartsWithWord(S, I, "nan")) {
    Value = ReadNaN(S, I);
  } else if (I + 2 < S.size() && S[I] == '0' && LowerCase(S[I + 1]) == 'x' && ReadHexadecimal(S, I, Value)) {
  } else {
    TDecimal Decimal;
    Read = ReadDecimal(S, I, Decimal);
    if (Read) Value = DecimalValue(Decimal);
  }
  if (End != nullptr) *End = Read ? I : 0;
  return Negative && Read ? -Value : Value;
}

TExtended ReadExtended(std::string_view S) {
  std::size_t I = 0;
  while (I < S.size() && S[I] == ' ') ++I;
  const std::size_t Start = I;
  const bool Negative = I < S.size() && S[I] == '-';
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
  // Whole numbers of up to 18 digits are exact in the extended format: they
  // are taken in this one pass, which costs far less than the general reading.
  std::size_t Digits = 0;
  int64_t Whole = 0;
  for (; I < S.size() && IsDigit(S[I]); ++I, ++Digits) {
    if (Digits < 18) Whole = Whole * 10 + (S[I] - '0');
  }
  if (I == S.size() && Digits > 0 && Digits <= 18) {
    const auto Value = static_cast<TExtended>(Whole);
    return Negative ? -Value : Value;
  }
  // Anything else is checked as decimal text, which also gives the messages.
  const std::string Text(S);
  ScanDecimalText(Text);
  // The program never sets a locale, so strtold reads the point as "C" does.
  if constexpr (NativeExtended) return static_cast<TExtended>(std::strtold(Text.c_str() + Start, nullptr));
  return static_cast<TExtended>(StringToExtended80(S.substr(Start)));
}
