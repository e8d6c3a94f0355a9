// Years said in pairs of digits read back ("nineteen eighty four", "twenty
// one oh five", "nineteen hundred"): the reading the words reader tries
// where the words are no cardinal.
#pragma once

#include <string_view>

#include "conversion/WordsReader.h"
#include "conversion/reader/WordTable.h"

namespace ostrilo::detail {
struct TYearGrammar;
}

namespace ostrilo::detail::reader {

// Text read with Table as a year that TYearSpeller says in pairs with Years:
// an optional minus word, the hundreds as a cardinal from 10 to 99, then
// Years.Hundred, Years.Oh and a digit from 1 to 9, or a cardinal from 10 to
// 99, with the cardinal's leniency in each part. Sets Result (Year set) and
// gives true for such a year, gives false for anything else.
bool ReadYearPairs(const TWordTable& Table, const TYearGrammar& Years, std::string_view Text,
                   TReadNumber& Result);

}  // namespace ostrilo::detail::reader
