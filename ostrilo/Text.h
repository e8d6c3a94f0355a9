// Ostrilo's library: numbers inside running text, in words and in digits.
// Include ostrilo/ostrilo.h, which gives the whole library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ostrilo/Basics.h"

namespace ostrilo {

// ---------------------------------------------------------------------------
// Numbers in running text

// A number found in a text: Text.substr(Position, Length) in bytes. Words and
// Digits are the number in both ways: for a number found in words, Words as
// it stands in the text and Digits as ToDigits writes it ("21", "21st",
// "21.", "-3.5", "1984"); for one found in digits, Digits as it stands and
// Words as ToWords writes it. Value is its value in decimal digits, an
// ordinal's without the marker ("21").
struct TextNumber {
  std::size_t Position = 0;
  std::size_t Length = 0;
  std::string Words;
  std::string Digits;
  std::string Value;
  bool Ordinal = false;
};

struct TextOptions {
  // ToDigits leaves any number below Threshold written as one word ("seven"
  // stays for 10; "twenty one" is 21 whatever the threshold).
  std::int64_t Threshold = 0;
};

// Numbers inside running UTF-8 text, both ways. Every byte that is not part
// of a number converted comes out as it went in: blanks, line ends,
// punctuation, other scripts, and bytes that are no UTF-8. The text is taken
// as it is: blanks around it are kept, not skipped.
//
// In words: the longest run of words that reads as one number (as Reader
// reads it) becomes its digits, from the left; words are joined into a number
// only by blanks and at most one hyphen, so punctuation and line ends end it
// and stay ("Twenty three." gives "23."; "seven two five" gives "7 2 5").
// Ordinals keep their marker ("twenty first" gives "21st", "dvadeset prvi"
// "21."). A number of one word stays a word where it is an ordinal ("first",
// "the sixth one"), where it is one ("no one", "jedan") and no cardinal word
// stands right beside it, and where it is below Options.Threshold. Any case
// of the words is read.
//
// In digits: decimal digits, with a fraction after the language's decimal
// mark ("3.5" in English, "3,5" in Serbian, Croatian and Bosnian), a minus
// sign ('-' or U+2212) in front where no letter or digit stands before it, and
// an ordinal's marker ("21st"; "21." before a blank and a small letter), in
// the words of a Speller with the default options. Left as they are: digits
// within a word or code ("A4", "v2", "007"), groups joined by punctuation
// ("2026-12-17", "10:30", "1,000"), digits after a plus sign or beside other
// digits with only blanks between ("+381 11 123"), and numbers beyond the
// range of Speller::Words.
class TextConverter {
 public:
  explicit TextConverter(Language Lang, TextOptions Options = {});
  ~TextConverter();
  TextConverter(TextConverter&&) noexcept;
  TextConverter& operator=(TextConverter&&) noexcept;

  // The numbers in words that ToDigits converts, left to right.
  [[nodiscard]] std::vector<TextNumber> NumbersInWords(std::string_view Text) const;
  // The numbers in digits that ToWords converts, left to right.
  [[nodiscard]] std::vector<TextNumber> NumbersInDigits(std::string_view Text) const;
  [[nodiscard]] std::string ToDigits(std::string_view Text) const;
  [[nodiscard]] std::string ToWords(std::string_view Text) const;

 private:
  struct Impl;
  std::unique_ptr<const Impl> FImpl;
};

}  // namespace ostrilo
