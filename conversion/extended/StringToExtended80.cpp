#include "conversion/extended/StringToExtended80.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "conversion/extended/DecimalValue.h"
#include "conversion/extended/Format.h"

namespace ostrilo::detail {

using namespace extended;

namespace {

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

}  // namespace ostrilo::detail
