// The 80-bit extended format (64-bit significand) worked out in integers,
// and the type that holds an extended number on this platform. This folder
// is standard C++ alone and uses nothing else of the engine.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <type_traits>

// Whether long double is the x87 format here (see TExtended below).
#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
#define OSTRILO_NATIVE_EXTENDED 1
#else
#define OSTRILO_NATIVE_EXTENDED 0
#endif

namespace ostrilo::detail {

// A number in the 80-bit extended format, worked out in integers: every
// operation gives the value, bit for bit, that the x87 unit gives in its
// default set-up (64-bit significand, rounding to nearest, exceptions
// masked), on any platform. The bits are those the format keeps in memory:
// a 64-bit significand with its explicit integer bit, and 16 bits of sign and
// biased exponent. Any such pair is a value, as on the x87: a pseudo-denormal
// counts for what it holds, and the encodings the unit refuses as operands
// (unnormals, pseudo-infinities, pseudo-NaNs) make an invalid operation.
class TExtended80 {
 public:
  // Whether a long double holds every value of the format, so that the
  // conversion to it is exact (IEEE binary128; the x87 format itself).
  static constexpr bool LongDoubleHoldsIt =
      std::numeric_limits<long double>::digits >= 64 &&
      std::numeric_limits<long double>::max_exponent >= 16384 &&
      std::numeric_limits<long double>::min_exponent - std::numeric_limits<long double>::digits <= -16445;

  constexpr TExtended80() noexcept = default;  // +0
  // Exact: every 64-bit integer has a value in the format.
  template <class TInteger>
  requires(std::is_integral_v<TInteger> &&
           !std::is_same_v<TInteger, bool>) constexpr TExtended80(TInteger Value) noexcept {
    bool Negative = false;
    if constexpr (std::is_signed_v<TInteger>) Negative = Value < 0;
    const uint64_t Magnitude = Negative ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    if (Magnitude != 0) {
      const int Leading = __builtin_clzll(Magnitude);
      FSignificand = Magnitude << Leading;
      FSignExponent = static_cast<uint16_t>((Negative ? 0x8000u : 0u) | (16383u + 63u - Leading));
    } else {
      FSignExponent = Negative ? 0x8000u : 0u;
    }
  }
  // The nearest value to Value; NaNs stay NaNs with their sign.
  TExtended80(long double Value) noexcept;  // NOLINT: a long double converts as a double does
  // Exact where a long double holds the format, and only there without a cast.
  explicit(!LongDoubleHoldsIt) operator long double() const noexcept;
  // Toward zero, as a conversion of the x87 unit: a NaN, an infinity or a
  // value outside -2^63 .. 2^63 - 1 gives -2^63.
  explicit operator int64_t() const noexcept;

  static constexpr TExtended80 FromBits(uint64_t Significand, uint16_t SignExponent) noexcept {
    TExtended80 Result;
    Result.FSignificand = Significand;
    Result.FSignExponent = SignExponent;
    return Result;
  }
  constexpr uint64_t Significand() const noexcept { return FSignificand; }
  constexpr uint16_t SignExponent() const noexcept { return FSignExponent; }

  // Each to the nearest, ties to even.
  friend TExtended80 operator+(TExtended80 A, TExtended80 B) noexcept;
  friend TExtended80 operator-(TExtended80 A, TExtended80 B) noexcept;
  friend TExtended80 operator*(TExtended80 A, TExtended80 B) noexcept;
  // Flips the sign bit of anything, NaNs too.
  friend constexpr TExtended80 operator-(TExtended80 A) noexcept {
    return FromBits(A.FSignificand, static_cast<uint16_t>(A.FSignExponent ^ 0x8000u));
  }
  TExtended80& operator+=(TExtended80 B) noexcept { return *this = *this + B; }
  TExtended80& operator-=(TExtended80 B) noexcept { return *this = *this - B; }
  TExtended80& operator*=(TExtended80 B) noexcept { return *this = *this * B; }

  // By value: -0 equals +0; a NaN, and an encoding the unit refuses, is
  // unordered (every comparison false but !=).
  friend bool operator==(TExtended80 A, TExtended80 B) noexcept;
  friend bool operator<(TExtended80 A, TExtended80 B) noexcept;
  friend bool operator!=(TExtended80 A, TExtended80 B) noexcept { return !(A == B); }
  friend bool operator>(TExtended80 A, TExtended80 B) noexcept { return B < A; }
  friend bool operator<=(TExtended80 A, TExtended80 B) noexcept { return A < B || A == B; }
  friend bool operator>=(TExtended80 A, TExtended80 B) noexcept { return B < A || A == B; }
  // Beside a number of another type, by value, either way round.
  template <class TNumber>
  requires(std::is_arithmetic_v<TNumber> && !std::is_same_v<TNumber, bool>) friend std::partial_ordering
  operator<=>(TExtended80 A, TNumber B) noexcept {
    if constexpr (std::is_floating_point_v<TNumber> && LongDoubleHoldsIt) {
      return static_cast<long double>(A) <=> static_cast<long double>(B);
    } else {
      // Exact: a 64-bit integer, a float and a double have their values in the format.
      TExtended80 C;
      if constexpr (std::is_floating_point_v<TNumber>)
        C = TExtended80(static_cast<long double>(B));
      else
        C = TExtended80(B);
      if (A < C) return std::partial_ordering::less;
      if (C < A) return std::partial_ordering::greater;
      if (A == C) return std::partial_ordering::equivalent;
      return std::partial_ordering::unordered;
    }
  }
  template <class TNumber>
  requires(std::is_arithmetic_v<TNumber> && !std::is_same_v<TNumber, bool>) friend bool operator==(
      TExtended80 A, TNumber B) noexcept {
    return (A <=> B) == 0;
  }

 private:
  uint64_t FSignificand = 0;
  uint16_t FSignExponent = 0;
};

// Neither infinite nor NaN nor an encoding the unit refuses.
bool isfinite(TExtended80 X) noexcept;
bool isnan(TExtended80 X) noexcept;  // NaNs and the encodings the unit refuses
constexpr bool signbit(TExtended80 X) noexcept {
  return (X.SignExponent() & 0x8000u) != 0;
}
// To the nearest 64-bit integer, ties to even; where there is none, -2^63.
int64_t llrint(TExtended80 X) noexcept;

// The extended type of this platform: long double where that is the x87
// format, which is as fast or faster (bench/bench_extended.cpp), elsewhere
// TExtended80.
inline constexpr bool NativeExtended = OSTRILO_NATIVE_EXTENDED;
using TExtended = std::conditional_t<NativeExtended, long double, TExtended80>;

}  // namespace ostrilo::detail
