// The conversion unit: numbers to Roman numerals and to words. Plain C++; no
// toolkit header may appear here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "conversion/NumberTables.h"
#include "conversion/extended/Extended80.h"
#include "platform/core/Classes.h"
#include "platform/core/SysUtils.h"

// The type the words component holds its Number in: long double where that
// is the x87 format, elsewhere the portable TExtended80.
using TExtended = ostrilo::detail::TExtended;

#if defined(__x86_64__)
// The windows and every caller on x86-64 hand the component a long double.
static_assert(std::is_same_v<TExtended, long double> && std::numeric_limits<long double>::digits == 64,
              "TNumberToText holds its Number in a long double of the 80-bit extended format on x86-64");
#endif

// The numeral table, ascending by value; index 12 (M) is the largest.
inline constexpr std::array<uint32_t, 13> RomanValues = {1,  4,   5,   9,   10,  40,  50,
                                                         90, 100, 400, 500, 900, 1000};
inline constexpr std::array<const char*, 13> RomanNumerals = {"I",  "IV", "V",  "IX", "X",  "XL", "L",
                                                              "XC", "C",  "CD", "D",  "CM", "M"};

// Index of the greatest table value not above N; raises Exception for N = 0.
int NajvecaManjaIliJednaka(uint32_t N);

// The Roman numeral of N with the subtractive pairs; every full thousand is one
// M, so there is no upper limit. 0 gives the empty string.
std::string NumberToRoman(uint32_t N);

// Holds an unsigned number and reads it out as a Roman numeral.
class TNumberToRoman : public TComponent {
 public:
  using TComponent::TComponent;

  uint32_t Number() const noexcept { return FNumber; }
  void SetNumber(uint32_t Value) noexcept { FNumber = Value; }

  // Converted afresh on every read.
  std::string RomanNumber() const { return NumberToRoman(FNumber); }
  // The numeral is computed, never stored: writing it always fails.
  [[noreturn]] void SetRomanNumber(const std::string& Value);

  std::string ClassName() const override { return "TNumberToRoman"; }
  // Number (always stored), RomanNumber (never stored).
  const TPublishedProperties& PublishedProperties() const override;

 private:
  uint32_t FNumber = 0;
};

// ---------------------------------------------------------------------------
// Numbers to words

// X without its trailing decimal zeros; 0 stays 0.
int64_t StripTrailingZeros(int64_t X);

// Reads out a number split into its integer part and the significant digits of
// its fraction (FractionDigits, preceded by FractionZeros zero digits), with the
// words of the two tables and Separator between every two words. Raises
// Exception for a negative FractionDigits or an order row without words,
// EAssertionFailed for an empty word of the names table, EIntOverflow for an
// IntegerPart of -2^63, EInvalidOp, EOverflow or EZeroDivide for an order
// Exponent outside 0..18 (whenever IntegerPart is not 0), and Exception
// "NumberToText() Text is too long." where the words would pass 16 MiB.
std::string NumberToText(const TNumberNames& Names, const TNumberOrders& Orders, const std::string& MinusName,
                         int64_t IntegerPart, const std::string& DecimalSeparator, int64_t FractionDigits,
                         int32_t FractionZeros, const std::string& Separator, bool IgnoreOne);

namespace ostrilo::detail {
struct TTables;
}

// Speaks an extended-precision number in words. Writing Language installs the
// tables of a built-in language; reading Text converts Number afresh each time.
class TNumberToText : public TComponent {
 public:
  // Runs SetLanguage(nlEnglishUS), then sets Separator " ", IgnoreOne false and
  // Number 0. The setter is called virtually, but as in any C++ constructor a
  // descendant's override does not take part.
  explicit TNumberToText(TComponent* Owner);

  TNumberLanguage Language() const noexcept { return FLanguage; }
  // Stores the language; a built-in one also installs its tables and resets
  // DecimalSeparator and MinusName, even when it is the current one. nlCustom,
  // and any value outside the enumeration, changes nothing else.
  virtual void SetLanguage(TNumberLanguage Value);

  const std::string& Separator() const noexcept { return FSeparator; }
  void SetSeparator(std::string Value) { FSeparator = std::move(Value); }
  bool IgnoreOne() const noexcept { return FIgnoreOne; }
  void SetIgnoreOne(bool Value) noexcept { FIgnoreOne = Value; }
  const std::string& DecimalSeparator() const noexcept { return FDecimalSeparator; }
  void SetDecimalSeparator(std::string Value) { FDecimalSeparator = std::move(Value); }
  const std::string& MinusName() const noexcept { return FMinusName; }
  void SetMinusName(std::string Value) { FMinusName = std::move(Value); }
  TExtended Number() const noexcept { return FNumber; }
  void SetNumber(TExtended Value) noexcept { FNumber = Value; }

  // Number in words, to twelve significant digits of its fraction. Raises
  // EInvalidOp for a Number that is not finite or whose integer part has no
  // 64-bit value, and whatever NumberToText raises; the component never changes.
  std::string Text() const;
  // Text is computed, never stored: writing it always fails.
  [[noreturn]] void SetText(const std::string& Value);

  // The tables, for an owner that brings its own words under nlCustom. Writing
  // one replaces it whole and leaves Language as it is.
  const TNumberNames& Names() const noexcept;
  void SetNames(TNumberNames Value);
  const TNumberOrders& Orders() const noexcept;
  void SetOrders(TNumberOrders Value);
  // Both tables at once, with their lookups, shared with their other users.
  const std::shared_ptr<const ostrilo::detail::TTables>& Tables() const noexcept { return FTables; }
  void SetTables(std::shared_ptr<const ostrilo::detail::TTables> Value) noexcept {
    FTables = std::move(Value);
  }

  std::string ClassName() const override { return "TNumberToText"; }
  // DecimalSeparator, IgnoreOne, Language (as the enumerator's name), MinusName,
  // Number (stored unless it is +0, as on a new component), Separator, and Text
  // (never stored). The tables are not published.
  const TPublishedProperties& PublishedProperties() const override;

 private:
  TNumberLanguage FLanguage = nlEnglishUS;
  std::string FSeparator;
  bool FIgnoreOne = false;
  std::string FDecimalSeparator;
  std::string FMinusName;
  TExtended FNumber = 0;
  // The two tables and their lookups: a built-in language's are shared with
  // everything else that speaks it.
  std::shared_ptr<const ostrilo::detail::TTables> FTables;

  // Makes the two tables these, and indexes them.
  void Install(TNumberNames Names, TNumberOrders Orders);
};
