// Reading a split number out in words, into one text.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "conversion/NumberTables.h"
#include "conversion/internal/SplitNumber.h"
#include "conversion/internal/TablesIndex.h"

namespace ostrilo::detail {

// The words a reading speaks with, and its settings.
struct TWording {
  const TNumberNames& Names;
  const TNumberOrders& Orders;
  const TNumberTablesIndex& Index;
  const std::string& Separator;
  const std::string& MinusName;
  const std::string& DecimalSeparator;
  bool IgnoreOne;
};

// Number in words: the minus word, the integer part (zero as the word of 0),
// then the decimal separator and the fraction digit by digit. Raises what
// NumberToText raises.
std::string Speak(const TWording& Wording, const TSplitNumber& Number);
// The same words written over Out, whose room is kept: a caller that speaks
// many numbers into one string allocates for almost none of them.
void Speak(const TWording& Wording, const TSplitNumber& Number, std::string& Out);
// The same words as the pieces of the index's GroupText they are made of,
// put in Room, without a byte written: how many, or 0 where the words are
// not made of such pieces alone or need more room.
std::size_t SpeakPieces(const TWording& Wording, const TSplitNumber& Number,
                        std::span<std::string_view> Room);

}  // namespace ostrilo::detail
