// The lookups a read of Text takes from the tables beyond their words, made
// whenever a table is written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/NumberTables.h"

namespace ostrilo::detail {

// No row of a table.
inline constexpr std::size_t NoRow = static_cast<std::size_t>(-1);

// What a read needs to know of the tables beyond their words, derived from the
// tables alone whenever one is written (never during a read).
struct TNumberTablesIndex {
  // A positive Value of the names table and the first row that holds it.
  struct TNameStep {
    int64_t Value;
    std::size_t Row;
  };
  // An order taking part (Exponent 1..18) and the first row with that Exponent.
  struct TOrderStep {
    int32_t Exponent;
    std::size_t Row;
  };
  // Count times the word of Row: one step of the greedy spelling.
  struct TNameRun {
    std::size_t Row;
    uint64_t Count;
  };
  // What every spelling of an integer raises because of an order row whose
  // power has no 64-bit value (the first such row decides).
  enum class TPowerFault : uint8_t { None, InvalidOp, Overflow, ZeroDivide };

  // Integers below SmallLimit, worked out in advance.
  static constexpr int64_t SmallLimit = 1000;

  // Ascending by Value.
  std::vector<TNameStep> NameSteps;
  // The last row naming each digit, or NoRow.
  std::array<std::size_t, 10> LastDigitRow{};
  // Descending by Exponent.
  std::vector<TOrderStep> OrderSteps;
  // The order step a number of D digits (1..19) is spoken with, or NoRow.
  std::array<std::size_t, 20> OrderByDigits{};
  TPowerFault PowerFault = TPowerFault::None;

  // The greedy spelling of every N below SmallLimit from the names table: the
  // runs of N are SmallRuns[SmallStart[N]] up to SmallRuns[SmallStart[N + 1]].
  std::vector<uint32_t> SmallStart;
  std::vector<TNameRun> SmallRuns;

  // Every N below SmallLimit spelled in full, with the ignore-one flag clear,
  // without and with the feminine flag: its words, as numbers of the Catalog,
  // or the error the spelling raises. Empty when the tables would make it too
  // large; a read then spells those numbers step by step, as it does under the
  // ignore-one flag.
  struct TSpelling {
    uint32_t First;  // in SpelledWords
    uint16_t Count;
    int16_t Error;   // index into Errors, or -1
    uint32_t Bytes;  // the words' lengths added up
  };
  struct TError {
    bool Assertion;  // else the general exception
    std::string Message;
  };
  std::vector<TSpelling> Spellings;  // [feminine * SmallLimit + N]
  // The same spellings as whole texts, their words joined by
  // RenderedSeparator (empty for one that raises); empty until
  // RenderSpellings, which an owner whose separator never changes calls, so
  // that a read copies a group of words at once.
  std::vector<std::string> Rendered;
  std::string RenderedSeparator;
  // Every multiplier M (1..999) of each order step with its order word in the
  // form M asks for, joined by RenderedSeparator, as a piece of GroupText:
  // the separator, then the words. Groups[Step * SmallLimit + M] is where it
  // stands, with the Length NoGroup where the spelling raises (and for M =
  // 0). SmallPieces[I] is Rendered[I] as such a piece (the Length 0 for no
  // words, NoGroup where the spelling raises). GroupText ends in
  // PiecePadding spare bytes, so that TWordBuffer::PaddedPiece copies a
  // piece in blocks. Empty until RenderGroups; a read of a whole number then
  // writes each group at once.
  struct TGroup {
    uint32_t Start;
    uint32_t Length;
  };
  static constexpr uint32_t NoGroup = UINT32_MAX;
  static constexpr std::size_t PiecePadding = 64;
  std::string GroupText;
  std::vector<TGroup> Groups;
  std::vector<TGroup> SmallPieces;
  // What a count with the British "and" BritishAnd says where the pieces
  // above do not serve, as pieces of GroupText too; empty until
  // RenderBritish. BritishSmall[Feminine * SmallLimit + N]: N from 100 to
  // 999 as a count (or a multiplier) spells it afresh, the Length NoGroup
  // where that raises and below 100; BritishHigher there: whether a hundred
  // or a higher order ends it, so that a part below one hundred after it
  // takes "and". BritishGroups: as Groups, with those multipliers from 100
  // on (for the orders from the hundreds up). BritishAndPiece: the word
  // "and" itself.
  std::string BritishAnd;
  std::vector<TGroup> BritishSmall;
  std::vector<uint8_t> BritishHigher;
  std::vector<TGroup> BritishGroups;
  TGroup BritishAndPiece{0, 0};
  std::vector<uint16_t> SpelledWords;
  std::vector<TError> Errors;
  // Every word of the tables the index was made from: Name and FeminineName of
  // each names row, then NameAlone, NameOne, NameFew and NameMany of each
  // order row.
  std::vector<std::string_view> Catalog;

  TNumberTablesIndex(const TNumberNames& Names, const TNumberOrders& Orders, bool SpellInAdvance);

  // Fills Rendered for Separator from Spellings (nothing without them, nor
  // for a separator longer than 16 bytes).
  void RenderSpellings(const std::string& Separator);
  // Fills GroupText, Groups and SmallPieces from Rendered and Orders, the
  // table the index was made from (nothing without Rendered).
  void RenderGroups(const TNumberOrders& Orders);
  // Fills BritishAnd and the British pieces for And, with Names and Orders,
  // the tables the index was made from (nothing without SmallPieces).
  void RenderBritish(const TNumberNames& Names, const TNumberOrders& Orders, const std::string& And);

 private:
  void IndexNames(const TNumberNames& Names);
  void IndexOrders(const TNumberOrders& Orders);
  void SpellSmallNumbers(const TNumberNames& Names, const TNumberOrders& Orders);
  void SpellNumbersInFull(const TNumberNames& Names, const TNumberOrders& Orders);
  // Appends the separator and Words to GroupText, as a piece (nothing for no
  // words): where it stands, or NoGroup where GroupText would grow too long.
  TGroup AddPiece(std::string_view Words);
  // The word of Order that a multiplier M (no ignore-one flag) takes, as
  // SpellInteger chooses it; empty for none.
  static const std::string& GroupWord(const TNumberOrder& Order, int64_t M);
};

}  // namespace ostrilo::detail
