// The words a language's reader takes beside the words of its tables: its
// "and" and "one" words, letters that may be written without their
// diacritics, and other spellings of its number words. The reader's word table
// takes them in (Variants.h); each language's profile gives them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ostrilo::detail::reader {

// A letter with diacritics (one character, in UTF-8, lower case) and the
// letters written in its place: one spelling, or two where Plain[1] is set.
struct TPlainLetter {
  const char* Letter;
  const char* Plain[2];
};

// Other spellings of the names of Value, or of the order words of the
// exponent Value.
struct TSpelling {
  int64_t Value;
  const char* Words[4];
};

// Other spellings of the number words, in UTF-8.
struct TSpellingFamily {
  const char* And;              // between two words of the integer part, as "and"
  const char* HundredNouns[3];  // the forms of a noun of 100, which a digit before them multiplies
  TSpelling Spellings[6];
  std::span<const TSpelling> Orders;  // other words for the orders of the tables
};

// Everything a language's reader takes beyond its tables, in UTF-8.
struct TReaderWords {
  std::vector<std::string> AndWords;  // between two words of the integer part ("and")
  std::vector<std::string> OneWords;  // one right before an order word ("a")
  std::span<const TPlainLetter> PlainLetters;
  const TSpellingFamily* Spellings = nullptr;
};

}  // namespace ostrilo::detail::reader
