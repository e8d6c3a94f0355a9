// The words of a text, one by one, each looked up in the reader's word table
// as it is scanned: what stands between two words and how a word is folded
// are those of Folding.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/reader/WordTable.h"

namespace ostrilo::detail::reader {

struct TToken {
  std::string_view Word;  // as it stands in the text
  std::size_t Position;   // 1 for the first word
  // What the word is here (an ordinal that is also a cardinal word is the
  // cardinal before another word); nullptr for no number word.
  const TEntry* Entry;
  // The multiplier written together with an ordinal order word
  // ("dvehiljaditi"); 0 for none.
  int64_t JoinedMultiplier;
};

class TTokenizer {
 public:
  // Table and Text must outlive the tokenizer and its tokens. A last word
  // that is an ordinal and a cardinal is the ordinal, or with CardinalLast
  // the cardinal where that is a word of the tables (TWordTable::CardinalFirst).
  TTokenizer(const TWordTable& Table, std::string_view Text, bool CardinalLast = false);
  TTokenizer(const TTokenizer&) = delete;
  TTokenizer& operator=(const TTokenizer&) = delete;

  // Sets Token to the next word; false after the last. Between two words
  // any separators; U+2212 before the first word is the minus word. Raises
  // EWordsError for a hyphen before the first word, and at the end for no
  // words at all or a hyphen after the last.
  bool Next(TToken& Token);
  // Whether a last word was given as its cardinal under CardinalLast.
  bool TookCardinalLast() const noexcept { return FTookCardinalLast; }

 private:
  const TWordTable& FTable;
  std::string_view FText;
  std::size_t FAt = 0;     // where the scan stands
  std::size_t FCount = 0;  // words given so far
  bool FHyphenBefore = false;
  bool FCardinalLast = false;
  bool FTookCardinalLast = false;
  char FBuffer[64];
  std::string FLong;  // for tables with longer words
  char* FFolded = FBuffer;

  bool IsSeparatorAt(std::size_t At) const;
  // Moves past the separators; true where it stops at U+2212 before the
  // first word.
  bool SkipSeparators();
  // Whether nothing but separators follows At.
  bool OnlySeparatorsFrom(std::size_t At) const;
  // The entry of the word that starts at FAt, moving FAt to its end.
  const TEntry* ScanWord();
};

}  // namespace ostrilo::detail::reader
