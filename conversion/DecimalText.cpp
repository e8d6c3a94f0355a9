#include "conversion/DecimalText.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "conversion/NumberConvert.h"
#include "conversion/internal/SplitNumber.h"
#include "conversion/internal/WordBuffer.h"
#include "platform/core/Quote.h"

namespace ostrilo::detail {

namespace {

constexpr int64_t ExponentLimit = 1'000'000'000'000'000;
constexpr int64_t FractionLimit = 1'000'000'000'000;  // 10^12: twelve digits
constexpr int FractionLength = 12;

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

char LowerCase(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool IsNonFiniteName(std::string_view Text) {
  std::string Name(Text);
  std::transform(Name.begin(), Name.end(), Name.begin(), LowerCase);
  return Name == "inf" || Name == "infinity" || Name == "nan";
}

// Whether the digits from Begin on, rounded away at Begin, round up: above
// one half, or exactly one half after an odd Last digit.
bool RoundsUp(std::string_view Digits, std::size_t Begin, bool LastIsOdd) {
  if (Begin >= Digits.size() || Digits[Begin] < '5') return false;
  if (Digits[Begin] > '5') return true;
  const bool MoreAfterHalf = Digits.find_first_not_of('0', Begin + 1) != std::string_view::npos;
  return MoreAfterHalf || LastIsOdd;
}

}  // namespace

void RaiseWholePartOutOfRange(std::string_view S) {
  throw EConvertError(QuoteForMessage(S) +
                      " is out of range (whole part -9223372036854775807 to 9223372036854775807)");
}

TDecimalTextParts ScanDecimalText(std::string_view S) {
  TDecimalTextParts Parts;
  std::size_t I = 0;
  while (I < S.size() && S[I] == ' ') ++I;
  Parts.Negative = I < S.size() && S[I] == '-';
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
  const std::string_view Text = S;
  const std::size_t WholeStart = I;
  while (I < S.size() && IsDigit(S[I])) ++I;
  Parts.Whole = Text.substr(WholeStart, I - WholeStart);
  if (I < S.size() && S[I] == '.') {
    const std::size_t FractionStart = ++I;
    while (I < S.size() && IsDigit(S[I])) ++I;
    Parts.Fraction = Text.substr(FractionStart, I - FractionStart);
  }
  bool Valid = !Parts.Whole.empty() || !Parts.Fraction.empty();
  if (!Valid && I == WholeStart && IsNonFiniteName(Text.substr(I)))
    throw EConvertError(QuoteForMessage(S) + " is not a finite number");
  if (Valid && I < S.size() && (S[I] == 'e' || S[I] == 'E')) {
    ++I;
    const bool NegativeExponent = I < S.size() && S[I] == '-';
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
    Valid = I < S.size() && IsDigit(S[I]);
    for (; I < S.size() && IsDigit(S[I]); ++I)
      Parts.Exponent = std::min(ExponentLimit, Parts.Exponent * 10 + (S[I] - '0'));
    if (NegativeExponent) Parts.Exponent = -Parts.Exponent;
  }
  // A zero byte inside S is refused here too: the checked text must end
  // where S ends.
  if (!Valid || I != S.size()) throw EConvertError(QuoteForMessage(S) + " is not a valid number");
  return Parts;
}

TDecimalNumber ReadDecimalText(std::string_view S) {
  const TDecimalTextParts Parts = ScanDecimalText(S);
  if (Parts.Exponent == 0 && Parts.Whole.size() <= 18 && Parts.Fraction.size() <= FractionLength) {
    // Up to 18 digits before the point and twelve after it, the most common
    // text, fit as they are, with nothing to round: read in one pass,
    // without the general path's copy of the digits.
    TDecimalNumber Number;
    for (const char C : Parts.Whole) Number.IntegerPart = Number.IntegerPart * 10 + (C - '0');
    std::string_view Fraction = Parts.Fraction;
    Fraction.remove_suffix(Fraction.size() - (Fraction.find_last_not_of('0') + 1));  // npos + 1 is 0
    const std::size_t Zeros = Fraction.find_first_not_of('0');
    if (Zeros != std::string_view::npos) {
      Number.FractionZeros = static_cast<int32_t>(Zeros);
      for (const char C : Fraction.substr(Zeros))
        Number.FractionDigits = Number.FractionDigits * 10 + (C - '0');
    }
    Number.Negative = Parts.Negative && (Number.IntegerPart != 0 || Number.FractionDigits != 0);
    return Number;
  }
  // All the digits, and where the point stands among them once the exponent
  // has moved it; then without the leading and trailing zeros, which change
  // nothing.
  std::string Digits;
  Digits.reserve(Parts.Whole.size() + Parts.Fraction.size());
  Digits.append(Parts.Whole).append(Parts.Fraction);
  int64_t Point = static_cast<int64_t>(Parts.Whole.size()) + Parts.Exponent;
  const std::size_t First = Digits.find_first_not_of('0');
  if (First == std::string::npos) return {};
  const std::size_t Last = Digits.find_last_not_of('0');
  const std::string_view Significant = std::string_view(Digits).substr(First, Last - First + 1);
  Point -= static_cast<int64_t>(First);

  // The first significant digit stands at 10^(Point - 1): the whole part has
  // Point digits, at most 19.
  if (Point > 19) RaiseWholePartOutOfRange(S);
  const auto WholeDigits = static_cast<std::size_t>(std::clamp<int64_t>(Point, 0, 19));
  uint64_t Whole = 0;
  for (std::size_t I = 0; I < WholeDigits; ++I)
    Whole = Whole * 10 + static_cast<uint64_t>(I < Significant.size() ? Significant[I] - '0' : 0);
  constexpr auto Greatest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (Whole > Greatest) RaiseWholePartOutOfRange(S);

  TDecimalNumber Number;
  Number.Negative = Parts.Negative;
  int64_t Zeros = Point < 0 ? -Point : 0;
  std::string_view Fraction = Significant.substr(std::min(WholeDigits, Significant.size()));
  const std::size_t Leading = std::min(Fraction.find_first_not_of('0'), Fraction.size());
  Zeros += static_cast<int64_t>(Leading);
  Fraction.remove_prefix(Leading);
  int64_t Scaled = 0;
  for (int I = 0; I < FractionLength; ++I)
    Scaled = Scaled * 10 + (static_cast<std::size_t>(I) < Fraction.size() ? Fraction[I] - '0' : 0);
  if (RoundsUp(Fraction, FractionLength, Scaled % 2 != 0)) ++Scaled;
  if (Scaled == FractionLimit) {
    // 0.0999...95 rounds to 0.1: one leading zero fewer; without any, the
    // fraction becomes a whole unit.
    Scaled = 1;
    if (Zeros > 0) {
      --Zeros;
    } else {
      Scaled = 0;
      if (++Whole > Greatest) RaiseWholePartOutOfRange(S);
    }
  }
  Number.IntegerPart = static_cast<int64_t>(Whole);
  Number.FractionDigits = StripTrailingZeros(Scaled);
  Number.FractionZeros =
      Number.FractionDigits == 0
          ? 0
          : static_cast<int32_t>(std::min<int64_t>(Zeros, std::numeric_limits<int32_t>::max()));
  Number.Negative = Parts.Negative && (Number.IntegerPart != 0 || Number.FractionDigits != 0);
  return Number;
}

std::string DecimalNumberToText(TNumberToText& Words, const TDecimalNumber& Number) {
  if (Number.FractionDigits == 0) {
    const TExtended Saved = Words.Number();
    const auto Whole = TExtended(Number.IntegerPart);
    Words.SetNumber(Number.Negative ? -Whole : Whole);
    try {
      std::string Text = Words.Text();
      Words.SetNumber(Saved);
      return Text;
    } catch (...) {
      Words.SetNumber(Saved);
      throw;
    }
  }
  const int64_t IntegerPart = Number.Negative ? -Number.IntegerPart : Number.IntegerPart;
  std::string Text =
      NumberToText(Words.Names(), Words.Orders(), Words.MinusName(), IntegerPart, Words.DecimalSeparator(),
                   Number.FractionDigits, Number.FractionZeros, Words.Separator(), Words.IgnoreOne());
  if (!ostrilo::detail::MinusBeforeZero(Number.Negative, Number.IntegerPart)) return Text;
  // The minus word joins the text it was left out of, however long.
  ostrilo::detail::TWordBuffer Joined(Words.Separator(), ostrilo::detail::NoTextLimit);
  Joined.Word(Words.MinusName());
  Joined.Word(Text);
  return std::move(Joined).Take();
}

}  // namespace ostrilo::detail
