// Numbers inside running text: runs of number words read by the words reader,
// and numbers written in digits, each found with its place in bytes. Written
// once over a language's profile; nothing here asks which language it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/WordsReader.h"

namespace ostrilo::detail {
struct TProfile;
struct TOrdinalGrammar;
}  // namespace ostrilo::detail

namespace ostrilo::detail::text {

// A run of number words that reads as one number: Text.substr(Position, Length).
struct TWordsFound {
  std::size_t Position;
  std::size_t Length;
  TReadNumber Number;
};

// Finds the numbers said in words. The longest run of words that reads as one
// number is taken, from the left; two words belong to one run only with
// blanks and at most one hyphen between them, so punctuation and line ends
// end a number. A number of one word stays a word where it is an ordinal
// ("first", "sixth"), where it is one ("one", "jedan") and no cardinal word
// stands right beside it, and where it is below Threshold. A run may not
// begin with the minus word right after another number word ("five minus
// three").
class TWordsScanner {
 public:
  // Reader must outlive the scanner.
  TWordsScanner(const TWordsReader& Reader, int64_t Threshold = 0) : FReader(Reader), FThreshold(Threshold) {}
  // Appends the numbers of Text to Found, left to right.
  void Scan(std::string_view Text, std::vector<TWordsFound>& Found) const;

 private:
  const TWordsReader& FReader;
  int64_t FThreshold;
};

// A number written in digits: Text.substr(Position, Length), a minus sign
// and an ordinal's marker ("21st", "21.") included. Decimal is its value as
// Speller::Words takes it ("-3.5"); Integer its whole part where Ordinal.
struct TDigitsFound {
  std::size_t Position;
  std::size_t Length;
  std::string Decimal;
  bool Ordinal = false;
  int64_t Integer = 0;
};

// Finds the numbers written in digits that stand as numbers: decimal digits
// with an optional fraction after the profile's DecimalMark, an optional
// minus ('-' or U+2212) in front where no letter or digit stands before it,
// and an ordinal's marker of the profile's ordinal grammar after it ("21st";
// a marker of punctuation, "21.", only before a blank and a small letter).
// Left alone: digits within a word or code ("A4", "v2", "4K", "007"), in a
// group joined by punctuation ("2026-12-17", "10:30", "1,000", "1/2"), after
// a plus sign, beside other digits with only blanks between ("+381 11 123"),
// and beyond 19 whole or 12 fraction digits.
class TDigitsScanner {
 public:
  explicit TDigitsScanner(const TProfile& Profile);
  void Scan(std::string_view Text, std::vector<TDigitsFound>& Found) const;

 private:
  char FMark;
  const TOrdinalGrammar* FOrdinals;
};

// The length of the UTF-8 character at Text[At] and its code point; 1 and
// 0xFFFFFFFF for a byte that begins no valid character.
std::size_t CharAt(std::string_view Text, std::size_t At, uint32_t& Code);
// Whether a code point is part of a word: ASCII letters and digits, and the
// letters, marks and other characters of the scripts beyond ASCII, but not
// their spaces, dashes, quotes and other punctuation.
bool IsWordChar(uint32_t Code);

}  // namespace ostrilo::detail::text
