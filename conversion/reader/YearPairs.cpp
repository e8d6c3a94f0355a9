#include "conversion/reader/YearPairs.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conversion/Profile.h"
#include "conversion/Year.h"
#include "conversion/reader/Folding.h"
#include "conversion/reader/Grammar.h"
#include "conversion/reader/Tokenizer.h"

namespace ostrilo::detail::reader {

namespace {

// The whole number that the words from Begin to End say as a cardinal with
// neither a minus nor a fraction; nullopt for none.
std::optional<int64_t> CardinalOf(const TWordTable& Table, const std::vector<TToken>& Words,
                                  std::size_t Begin, std::size_t End) {
  TGrammar Grammar(Table);
  try {
    for (std::size_t I = Begin; I < End; ++I) {
      const TEntry* Entry = Words[I].Entry;
      if (!Entry || Entry->Kind == TKind::Minus || Entry->Kind == TKind::DecimalSeparator)
        return std::nullopt;
      Grammar.Take(Words[I]);
    }
    const TReadNumber Number = Grammar.Finish();
    if (Number.Ordinal) return std::nullopt;
    return Number.IntegerPart;
  } catch (const EWordsError&) {
    return std::nullopt;
  }
}

bool Within(const std::optional<int64_t>& Value, int64_t Low, int64_t High) {
  return Value && *Value >= Low && *Value <= High;
}

}  // namespace

bool ReadYearPairs(const TWordTable& Table, const TYearGrammar& Years, std::string_view Text,
                   TReadNumber& Result) {
  std::vector<TToken> Words;
  try {
    TTokenizer Tokenizer(Table, Text);
    TToken Word;
    while (Tokenizer.Next(Word)) Words.push_back(Word);
  } catch (const EWordsError&) {
    return false;
  }
  const std::size_t First = !Words.empty() && Words[0].Entry && Words[0].Entry->Kind == TKind::Minus ? 1 : 0;
  const std::string Hundred = Folded(Years.Hundred);
  const std::string Oh = Folded(Years.Oh);
  // The hundreds end where the rest begins: try each place.
  for (std::size_t Split = First + 1; Split < Words.size(); ++Split) {
    const std::optional<int64_t> High = CardinalOf(Table, Words, First, Split);
    if (!Within(High, 10, 99)) continue;
    const std::size_t Left = Words.size() - Split;
    const std::string Next = Folded(Words[Split].Word);
    std::optional<int64_t> Low;
    if (Left == 1 && Next == Hundred) {
      Low = 0;
    } else if (Left == 2 && Next == Oh) {
      Low = CardinalOf(Table, Words, Split + 1, Words.size());
      if (!Within(Low, 1, 9)) continue;
    } else {
      Low = CardinalOf(Table, Words, Split, Words.size());
      if (!Within(Low, 10, 99)) continue;
    }
    const int64_t Year = *High * 100 + *Low;
    if (!SaidInPairs(Year)) continue;
    Result = TReadNumber{};
    Result.Negative = First == 1;
    Result.IntegerPart = Year;
    Result.Year = true;
    return true;
  }
  return false;
}

}  // namespace ostrilo::detail::reader
