// The spellings the reader takes beside the words of the tables: those a
// language brings of its own (Spellings.h), and every word with the Latin
// letters č, ć, š, ž or đ also without their diacritics.
#pragma once

#include "conversion/NumberConvert.h"
#include "conversion/reader/WordTable.h"

namespace ostrilo::detail::reader {

// Adds to Words, gathered from the tables Names (with orders of 10^2 where
// HasHundredOrder), in UTF-8 or else in Windows-1250:
//   - the spelling families whose word for 100 is among Names: their and-word,
//     their nouns of 100 where the tables have no order of 10^2, and their
//     other spellings of the values Names has;
//   - every word written with diacritics also without them (đ as dj and as
//     d); where the tables write no word with diacritics, a family's
//     spellings come without them only.
void AddSpellingVariants(TWordList& Words, const TNumberNames& Names, bool HasHundredOrder, bool Utf8);

}  // namespace ostrilo::detail::reader
