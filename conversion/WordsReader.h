// Reading number words back: the inverse of NumberToText, over the same names
// and orders tables that speak the words. Plain C++; no toolkit header may
// appear here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/NumberConvert.h"

// A number as words say it, split as NumberToText takes it.
struct TReadNumber {
  bool Negative = false;
  int64_t IntegerPart = 0;     // the magnitude, 0 to 2^63 - 1
  int64_t FractionDigits = 0;  // the significant digits of the fraction, never ending in 0; 0 for none
  int32_t FractionZeros = 0;   // zero digits between the decimal separator and FractionDigits

  bool operator==(const TReadNumber&) const = default;
};

// The number in decimal digits: "-0.5", "1000000.000001", "253". A negative
// number without a fraction whose integer part is 0 is "0".
std::string DecimalText(const TReadNumber& Number);

// Reads the words of one language into a number. It takes what NumberToText
// says with these tables, with or without IgnoreOne, and is lenient in
// spelling, never in structure:
//   - letters in any case (ASCII, and in UTF-8 the Latin letters with
//     diacritics and the Cyrillic ones); blanks, tabs and hyphens between
//     words, any number of them; blanks before the first and after the last;
//   - any form of a word: a name with or without its feminine form, an order
//     word in any of its four forms, whatever its multiplier;
//   - an order word without a multiplier stands for one of it ("thousand",
//     "hiljadu", and also "hiljada");
//   - the AndWords ("and") between two words of the integer part, and the
//     OneWords ("a") for one right before an order word.
// The structure must be one that NumberToText could give: the words of the
// names table in its greedy order, each order's multiplier below the next
// order up, orders falling from left to right, "zero" only alone before the
// fraction, digits (0 to 9) after the decimal separator and nowhere else
// after another digit. Trailing zero digits of a fraction are allowed and
// dropped.
class TWordsReader {
 public:
  TWordsReader(TNumberNames Names, TNumberOrders Orders, std::string MinusName, std::string DecimalSeparator,
               const std::vector<std::string>& AndWords = {}, const std::vector<std::string>& OneWords = {});
  // The component's tables, MinusName and DecimalSeparator; for the English
  // languages also "and" and "a".
  explicit TWordsReader(const TNumberToText& Words);

  // Raises Exception naming the first word at fault and its place: "no
  // words", "word 2, 'tow', is not a number word", "word 2, 'two', cannot
  // follow 'seven'", "word 1, 'point', cannot begin the number", "word 3,
  // 'and', cannot end the number", "a hyphen cannot begin the number", "word
  // 4, 'quadrillion', puts the number out of range (-9223372036854775807 to
  // 9223372036854775807)" and "word 25, 'one', is a fraction digit beyond
  // the 18th significant one".
  TReadNumber Read(std::string_view Text) const;

  // The number in words as NumberToText says it with these tables, one blank
  // between two words and IgnoreOne off.
  std::string CanonicalText(const TReadNumber& Number) const;

  const TNumberNames& Names() const noexcept { return FNames; }
  const TNumberOrders& Orders() const noexcept { return FOrders; }

 private:
  enum class TKind : uint8_t { Name, Order, Minus, DecimalSeparator, And, One };
  struct TEntry {
    TKind Kind;
    int64_t Value;  // a name's value; an order's exponent
    // A name's next greater value less its own: what a greedy spelling may
    // still add after it.
    int64_t Slack;
  };
  struct TSlot {
    std::string Key;  // the word in lower case; empty for a free slot
    uint64_t Hash;
    TEntry Entry;
  };

  TNumberNames FNames;
  TNumberOrders FOrders;
  std::string FMinusName;
  std::string FDecimalSeparator;
  std::vector<TSlot> FSlots;        // open addressing by the hash of Key, a power of two of them
  std::size_t FLongest = 0;         // bytes of the longest word
  std::vector<int32_t> FExponents;  // the usable ones, 1 to 18, ascending

  // Word's entry (the first given to it keeps it); Words are gathered first,
  // then laid out into the slots.
  void Add(std::vector<TSlot>& Words, const std::string& Word, TKind Kind, int64_t Value) const;
  const TEntry* Find(std::string_view Lower, uint64_t Hash) const;
  // The smallest exponent above E; 0 for none.
  int32_t NextExponent(int32_t E) const;
};
