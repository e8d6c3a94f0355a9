// The word table of the words reader: every form of every word of the tables,
// the language's own spellings beside them, folded (Folding.h) and laid out
// for lookup by the hash taken while folding.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/NumberTables.h"
#include "conversion/Ordinal.h"
#include "conversion/reader/Folding.h"
#include "conversion/reader/Spellings.h"

namespace ostrilo::detail::reader {

// What a word is. Hundred: a noun of 100 that a digit before it multiplies
// ("stotine").
enum class TKind : uint8_t { Name, Order, Minus, DecimalSeparator, And, One, Hundred };

struct TEntry {
  TKind Kind;
  bool Ordinal = false;
  TGender Gender = TGender::Masculine;
  // For an ordinal word that is also a cardinal one ("šesto"): 1 + the index
  // of that cardinal among the table's twins, which it means before another
  // word.
  uint8_t Twin = 0;
  int64_t Value;  // a name's value; an order's exponent
  // A name's next greater value less its own: what a greedy spelling may
  // still add after it.
  int64_t Slack;
  // The case of an ordinal word ("šeste" is the feminine genitive).
  TCase Case = TCase::Nominative;
};

struct TWord {
  std::string Key;  // the word folded; empty for a free slot
  uint64_t Hash;
  TEntry Entry;
};

// The words gathered before they are laid out. The first entry given to a
// word keeps it, but an ordinal and a cardinal word of the same spelling
// share it: the ordinal keeps it and the cardinal becomes its twin.
struct TWordList {
  explicit TWordList(const TByteClasses& Classes) : Classes(Classes) {}

  // Word in the tables' bytes; a word with a separator in it, which could
  // never be read as one word, is left out.
  void Add(std::string_view Word, TEntry Entry);
  void Add(std::string_view Word, TKind Kind, int64_t Value) {
    Add(Word, TEntry{Kind, false, TGender::Masculine, 0, Value, 0, TCase::Nominative});
  }

  const TByteClasses& Classes;
  std::vector<TWord> Words;
  std::vector<TEntry> Twins;
  // For each twin, whether its cardinal was a word before the ordinal came:
  // a word of the tables, not another spelling.
  std::vector<bool> CardinalsFirst;
};

class TWordTable {
 public:
  // The words of the tables (orders of 10^1 to 10^18 only), MinusName,
  // DecimalSeparator, the and-words and one-words of Extra, the ordinals of Ordinals where
  // given, and the language's own spellings (Variants.h).
  TWordTable(const TNumberNames& Names, const TNumberOrders& Orders, const std::string& MinusName,
             const std::string& DecimalSeparator, const TReaderWords& Extra, const TOrdinalSpeller* Ordinals);

  // Whether the tables are UTF-8 (else a single-byte code page), and the
  // classes of the bytes of a text in them.
  bool Utf8() const noexcept { return FUtf8; }
  const TByteClasses& ByteClasses() const noexcept { return FByteClasses; }
  // Bytes of the longest folded word.
  std::size_t Longest() const noexcept { return FLongest; }

  // The entry of a folded word and its hash (Fold); nullptr for none.
  const TEntry* Find(std::string_view Folded, uint64_t Hash) const;
  // Word (as written) read as a multiplier written together with an ordinal
  // order word ("dvadesetjednahiljaditi"): the order's entry, and the
  // multiplier as greedy names give it; nullptr where it is no such word.
  const TEntry* FindJoined(std::string_view Word, int64_t& Multiplier) const;
  // The cardinal twin of an entry whose Twin is set.
  const TEntry& Twin(const TEntry& Entry) const { return FTwins[Entry.Twin - 1u]; }
  // Whether the cardinal twin of Entry is a word of the tables ("šesto",
  // 600, beside the neuter of sixth), and whether any twin's is.
  bool CardinalFirst(const TEntry& Entry) const {
    return Entry.Twin != 0 && FCardinalsFirst[Entry.Twin - 1u];
  }
  bool AnyCardinalFirst() const noexcept {
    return std::find(FCardinalsFirst.begin(), FCardinalsFirst.end(), true) != FCardinalsFirst.end();
  }

  // 10 to the smallest exponent of the orders, which a group of names stays
  // below; 0 where the tables have no orders.
  int64_t GroupLimit() const noexcept { return FGroupLimit; }
  // The smallest exponent above E; 0 for none.
  int32_t NextExponent(int32_t E) const;

 private:
  std::vector<TWord> FSlots;  // open addressing by the hash of Key, a power of two of them
  std::size_t FLongest = 0;
  std::vector<int32_t> FExponents;  // the usable ones, 1 to 18, ascending
  int64_t FGroupLimit = 0;
  std::vector<TEntry> FTwins;
  std::vector<bool> FCardinalsFirst;
  // The ordinal order words a multiplier may be written together with;
  // empty where the language writes none so.
  std::vector<TWord> FJoinedOrders;
  bool FUtf8 = true;
  TByteClasses FByteClasses{};

  // Whether Folded splits into names, after a group of Group whose Slack is
  // given, that a greedy spelling below GroupLimit could give; Value is the
  // sum.
  bool SplitNames(std::string_view Folded, int64_t Group, int64_t Slack, int64_t& Value) const;
  void LayOut(TWordList& List, const TNumberNames& Names);
};

}  // namespace ostrilo::detail::reader
