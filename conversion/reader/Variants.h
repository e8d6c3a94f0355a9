// The spellings the reader takes beside the words of the tables: those a
// language brings of its own (Spellings.h), and every word with the Latin
// letters č, ć, š, ž or đ also without their diacritics.
#pragma once

#include "conversion/NumberTables.h"
#include "conversion/reader/Spellings.h"
#include "conversion/reader/WordTable.h"

namespace ostrilo::detail::reader {

// Adds to Words, gathered from the tables Names (with orders of 10^2 where
// HasHundredOrder), in UTF-8 or else in Windows-1250, what Extra brings:
//   - its spelling family: the and-word, the nouns of 100 where the tables
//     have no order of 10^2, other spellings of the values Names has, and
//     other words for the orders already in Words;
//   - every word written with one of its plain letters' diacritics also
//     without them (đ as dj and as d); where the tables write no word with
//     diacritics, the family's spellings come without them only.
void AddSpellingVariants(TWordList& Words, const TNumberNames& Names, bool HasHundredOrder, bool Utf8,
                         const TReaderWords& Extra);

}  // namespace ostrilo::detail::reader
