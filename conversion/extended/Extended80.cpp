#include "conversion/extended/Extended80.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "conversion/extended/Format.h"

namespace ostrilo::detail {

namespace extended {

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

}  // namespace extended

using namespace extended;

namespace {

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

}  // namespace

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

}  // namespace ostrilo::detail
