// Reading number words back: the inverse of NumberToText, over the same names
// and orders tables that speak the words. Plain C++; no toolkit header may
// appear here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/NumberTables.h"
#include "conversion/Ordinal.h"
#include "conversion/reader/WordTable.h"
#include "platform/core/SysUtils.h"

class TNumberToText;

namespace ostrilo::detail {

struct TProfile;
struct TTables;
struct TYearGrammar;

// A number as words say it, split as NumberToText takes it. An ordinal
// ("twenty first", "dvadeset prva", "dvadeset šeste") is a whole number from 0
// up: Ordinal is set, with the gender and case of its last word (Masculine
// and Nominative in English). Year is set for a year said in pairs of digits
// ("nineteen eighty four"), which no cardinal reading gives.
struct TReadNumber {
  bool Negative = false;
  int64_t IntegerPart = 0;     // the magnitude, 0 to 2^63 - 1
  int64_t FractionDigits = 0;  // the significant digits of the fraction, never ending in 0; 0 for none
  int32_t FractionZeros = 0;   // zero digits between the decimal separator and FractionDigits
  bool Ordinal = false;
  TGender Gender = TGender::Masculine;
  TCase Case = TCase::Nominative;
  bool Year = false;

  bool operator==(const TReadNumber&) const = default;
};

// The number in decimal digits: "-0.5", "1000000.000001", "253". A negative
// number without a fraction whose integer part is 0 is "0". An ordinal is
// given as its cardinal ("21"); OrdinalDigits writes it as an ordinal.
std::string DecimalText(const TReadNumber& Number);

// Why words read as no number.
enum class TWordsFault : uint8_t {
  NoWords,          // "no words"
  HyphenFirst,      // "a hyphen cannot begin the number"
  HyphenLast,       // "a hyphen cannot end the number"
  NotANumberWord,   // "word 2, 'tow', is not a number word"
  CannotBegin,      // "word 1, 'and', cannot begin the number"
  CannotFollow,     // "word 2, 'two', cannot follow 'seven'"
  CannotEnd,        // "word 3, 'and', cannot end the number"
  OutOfRange,       // "word 4, 'quadrillion', puts the number out of range (...)"
  FractionTooLong,  // "word 21, 'one', makes the fraction longer than 18 significant digits"
  OrdinalNotLast,   // "word 1, 'first', cannot come before another word: only the last word may be ordinal"
  OrdinalNotWhole,  // "word 3, 'fifth', cannot be ordinal in a fraction: an ordinal is a whole number"
};

// Words that read as no number: the message, and the same in parts. Word is
// the word at fault as it stands in the text (in the text's bytes: UTF-8, or
// Windows-1250 for the sr-1250 tables as the component keeps them) and
// Position its number among the words, 1 for the first, as the message
// gives them; Word is empty and Position 0 where the message names no word
// (NoWords, HyphenFirst, HyphenLast). The message quotes the words it names
// as QuoteForMessage does (platform/core/Quote.h): control characters and
// bytes that are not UTF-8 escaped, a long word cut.
class EWordsError : public Exception {
 public:
  EWordsError(std::string Message, TWordsFault Fault, std::string Word, std::size_t Position)
      : Exception(std::move(Message)), FFault(Fault), FWord(std::move(Word)), FPosition(Position) {}
  TWordsFault Fault() const noexcept { return FFault; }
  const std::string& Word() const noexcept { return FWord; }
  std::size_t Position() const noexcept { return FPosition; }

 private:
  TWordsFault FFault;
  std::string FWord;
  std::size_t FPosition;
};

// Reads the words of one language into a number. It takes what NumberToText
// says with these tables, with or without IgnoreOne, and is lenient in
// spelling, never in structure:
//   - letters in any case (ASCII, and in UTF-8 the Latin letters with
//     diacritics and the Cyrillic ones), precomposed or as a letter and its
//     combining mark ("c" and U+030C for "č");
//   - between words any number of blanks, tabs and hyphens, and in UTF-8 the
//     Unicode spaces, the dashes U+2010 to U+2015 and the minus sign U+2212
//     (in a single-byte code page also the no-break space 0xA0 and the en and
//     em dashes 0x96 and 0x97); blanks before the first word and after the
//     last; U+2212 before the first word is the minus word;
//   - any form of a word: a name with or without its feminine form, an order
//     word in any of its four forms, whatever its multiplier;
//   - a word with the letters of Extra's PlainLetters also without their
//     diacritics (Serbian: č, ć, š, ž or đ as c, c, s, z, and dj or d);
//   - an order word without a multiplier stands for one of it ("thousand",
//     "hiljadu", and also "hiljada");
//   - Extra's AndWords ("and") between two words of the integer part, and
//     its OneWords ("a") for one right before an order word;
//   - 11 to 99 hundreds ("twelve hundred", "nineteen hundred and five") where
//     the tables have orders of 10^2 and 10^3, below the order said before
//     them ("one million twelve hundred"; "one thousand twelve hundred" is
//     refused);
//   - the decimal separator without a whole part before it ("point five");
//   - with the ordinals of a TOrdinalSpeller, the last word in any of its
//     ordinal forms ("twenty first", "one hundredth", "dvadeset prva",
//     "treće"), and in Serbian a round order written together with its
//     multiplier as one word ("dvehiljaditi", "tristahiljaditi") or apart
//     ("dve hiljaditi"). Serbian "šesto" is the neuter sixth as the last word
//     and 600 before another.
// Extra's Spellings bring the language's other spellings (Serbian: "i" as an
// and-word, the common variants of the hundreds, a digit with a form of
// "stotina" for its hundreds; see its profile). Tables written without any
// letter of PlainLetters (the plain ASCII ones) take these spellings without
// the diacritics only.
// Beyond these, the structure must be one that NumberToText could give: the
// words of the names table in its greedy order, each order's multiplier
// below the next order up, orders falling from left to right, "zero" only
// alone before the fraction, digits (0 to 9) after the decimal separator and
// nowhere else after another digit, an ordinal word only last, never after
// the minus or the decimal separator. Trailing zero digits of a fraction are
// allowed and dropped.
class TWordsReader {
 public:
  // Ordinals, when given, must be made with the same tables; it is read only
  // while the reader is made.
  TWordsReader(TNumberNames Names, TNumberOrders Orders, std::string MinusName, std::string DecimalSeparator,
               const reader::TReaderWords& Extra = {}, const TOrdinalSpeller* Ordinals = nullptr);
  // The component's tables, MinusName and DecimalSeparator, with what the
  // profile of its language brings (for nlCustom, of the language whose
  // tables it holds, if any): the reader's words and, where the tables are
  // the profile's own, its ordinals.
  explicit TWordsReader(const TNumberToText& Words);
  // The tables and words of a language's profile, with its ordinals, and its
  // years said in pairs of digits where the words are no cardinal ("nineteen
  // eighty four", "fifty fifty"; "twenty one" stays 21).
  explicit TWordsReader(const TProfile& Profile);

  // A last word that is both a cardinal of the tables and an ordinal (the
  // Croatian "šesto": 600, or the neuter of sixth) is read as the cardinal
  // where the words before it allow, else as the ordinal.
  // Raises EWordsError naming the first word at fault and its place: "no
  // words", "word 2, 'tow', is not a number word", "word 2, 'two', cannot
  // follow 'seven'", "word 1, 'and', cannot begin the number", "word 3,
  // 'and', cannot end the number", "a hyphen cannot begin the number", "a
  // hyphen cannot end the number", "word 4, 'quadrillion', puts the number
  // out of range (-9223372036854775807 to 9223372036854775807)" and "word 21,
  // 'one', makes the fraction longer than 18 significant digits", "word 1,
  // 'first', cannot come before another word: only the last word may be
  // ordinal", "word 3, 'fifth', cannot be ordinal in a fraction: an ordinal
  // is a whole number" (and "... after the minus: ...").
  TReadNumber Read(std::string_view Text) const;

  // The number in words as NumberToText says it with these tables, one blank
  // between two words and IgnoreOne off: for an ordinal, its cardinal.
  std::string CanonicalText(const TReadNumber& Number) const;

  const TNumberNames& Names() const noexcept;
  const TNumberOrders& Orders() const noexcept;
  // Every word the reader takes, to look a single word up.
  const reader::TWordTable& Table() const noexcept { return *FTable; }

 private:
  TWordsReader(std::shared_ptr<const TTables> Tables, std::string MinusName, std::string DecimalSeparator,
               const reader::TReaderWords& Extra, const TOrdinalSpeller* Ordinals);

  // The names and orders with their index; a profile's are shared with
  // everything else that speaks its language.
  std::shared_ptr<const TTables> FTables;
  std::string FMinusName;
  std::string FDecimalSeparator;
  // Every word the reader takes; Read splits a text into them
  // (reader/Tokenizer.h) and makes a number of them (reader/Grammar.h). A
  // profile makes its own once for all its readers.
  std::shared_ptr<const reader::TWordTable> FTable;
  // The profile's years, where it says them in pairs; nullptr for none.
  const TYearGrammar* FYearPairs = nullptr;
};

}  // namespace ostrilo::detail
