// Ostrilo's library: number words read back. Include ostrilo/ostrilo.h,
// which gives the whole library.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ostrilo/Basics.h"

namespace ostrilo {

// ---------------------------------------------------------------------------
// Number words read back

// A number read from words: in decimal digits ("-0.5", "1000000.000001",
// "253"; up to 18 significant fraction digits), and in the words a Speller of
// the language with the default options writes for those digits. An ordinal
// ("twenty first", "dvadeset prva") is given as Speller::OrdinalDigits
// writes it ("21st", "21."), so that it never passes for a cardinal, and in
// the words of Speller::Ordinal in the gender and case read ("twenty first",
// "dvadeset prva", "dvadeset šeste"). A year said in pairs of digits
// ("nineteen eighty four") is its number, in the words of Speller::Year.
class ReadResult {
 public:
  ReadResult(std::string DecimalText, std::string Canonical, bool Ordinal = false)
      : FDecimalText(std::move(DecimalText)), FCanonical(std::move(Canonical)), FOrdinal(Ordinal) {}
  [[nodiscard]] const std::string& DecimalText() const noexcept { return FDecimalText; }
  [[nodiscard]] const std::string& Canonical() const noexcept { return FCanonical; }
  [[nodiscard]] bool IsOrdinal() const noexcept { return FOrdinal; }

 private:
  std::string FDecimalText;
  std::string FCanonical;
  bool FOrdinal;
};

// Reads what a Speller of the language writes, with or without IgnoreOne,
// and is lenient in spelling, never in structure: any letter case, blanks
// and hyphens between words, in English "and" between words and "a" for one
// before an order, in Serbian any gender and plural form. Also the Unicode
// blanks and dashes between words (U+2212 before the first word is the
// minus), letters written with combining marks, Serbian spellings without
// diacritics ("cetiri", "dj" or "d" for "đ") and with "i" between words, a
// fraction without a whole part ("point five") and 11 to 99 hundreds
// ("nineteen hundred and five").
// Ordinals, in the languages where HasOrdinals is true, as Speller::Ordinal
// writes them in any gender and with the same leniency: only the last word
// may be ordinal ("word 1, 'first', cannot come before another word: ..."),
// and never after the minus or in a fraction. Serbian also takes a round
// order written together with its multiplier ("dvehiljaditi") or apart
// ("dve hiljaditi"), and reads the Serbian "šesto" as the last word as the
// neuter sixth, before another word as 600; the Croatian and Bosnian
// "šesto", which words writes for 600, is 600 as the last word too where the
// words before it allow ("tisuću šesto"), else the neuter sixth ("dvadeset
// šesto"). Croatian and Bosnian are read as Serbian is, with the ekavian
// "dve" and "dvesta" too, and "hiljada" and "milion" beside Croatian
// "tisuća" and "milijun", and the other way round in Bosnian. The feminine
// genitive ("dvadeset šeste") is read too ("treće" stays the neuter). Where
// the words are no cardinal, an English year as Speller::Year says it in
// pairs ("nineteen oh five", "fifty fifty"; "twenty one" stays 21).
class Reader {
 public:
  explicit Reader(Language Lang);
  ~Reader();
  Reader(Reader&&) noexcept;
  Reader& operator=(Reader&&) noexcept;

  // Raises ReadError naming the first word at fault, and Error where the
  // number is out of range.
  [[nodiscard]] ReadResult Read(std::string_view Text) const;
  // Read(Text).DecimalText() alone, without the time of writing the
  // canonical words. Raises as Read does.
  [[nodiscard]] std::string ReadDecimalText(std::string_view Text) const;

 private:
  struct Impl;
  std::unique_ptr<const Impl> FImpl;
};

// Reads Text with a Reader of Lang made once for the whole program.
[[nodiscard]] ReadResult ReadWords(std::string_view Text, Language Lang);

}  // namespace ostrilo
