// The spellings a language accepts beside the words of its tables: letters
// that may be written without their diacritics, and families of other
// spellings of its number words. The reader's word table takes them in
// (Variants.h); the data of each language is a file of its own.
#pragma once

#include <cstdint>
#include <span>

namespace ostrilo::detail::reader {

// A letter with diacritics (one character, in UTF-8, lower case) and the
// letters written in its place: one spelling, or two where Plain[1] is set.
struct TPlainLetter {
  const char* Letter;
  const char* Plain[2];
};

// Other spellings of the names of Value.
struct TSpelling {
  int64_t Value;
  const char* Words[4];
};

// The spellings of one script, in UTF-8; a family applies to tables whose
// word for 100 is its Hundred.
struct TSpellingFamily {
  const char* Hundred;
  const char* And;              // between two words of the integer part, as "and"
  const char* HundredNouns[3];  // the forms of a noun of 100, which a digit before them multiplies
  TSpelling Spellings[6];
};

// The Latin letters of Serbian with diacritics: č, ć, š, ž, and đ (dj or d).
std::span<const TPlainLetter> SerbianPlainLetters();

// The spellings of Serbian that the number words' tables leave out, in Latin
// and in Cyrillic script.
std::span<const TSpellingFamily> SerbianSpellingFamilies();

}  // namespace ostrilo::detail::reader
