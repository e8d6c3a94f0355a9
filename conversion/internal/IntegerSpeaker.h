// The one speaker of integers: the sink of SpellInteger that writes into a
// word buffer, with the small numbers spelled in advance and the fault of the
// orders table checked in one place, and the ways languages differ as
// policies: the British "and" within a count, feminine last words, and marks
// that tell an ordinal speller where its last word stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "conversion/NumberTables.h"
#include "conversion/internal/SpellInteger.h"
#include "conversion/internal/TablesIndex.h"
#include "conversion/internal/WordBuffer.h"

namespace ostrilo::detail {

// What every spelling of an integer other than zero raises for an order row
// whose power has no 64-bit value (nothing for TPowerFault::None).
void RaisePowerFault(TNumberTablesIndex::TPowerFault Fault);

// Raises the error recorded for a small number spelled in advance.
[[noreturn]] void RaiseSpelledError(const TNumberTablesIndex::TError& Error);

// Marks that follow nothing: the words of numbers and amounts. A marks type
// hears of every integer spelled step by step (IntegerStarts, then
// IntegerEnds with the buffer's size when it started, its value and flags)
// and of every order word and run of names words just written; without
// SmallSpellings the small numbers are spelled step by step too.
struct TNoMarks {
  static constexpr bool SmallSpellings = true;
  void IntegerStarts() noexcept {}
  template <class TBuffer>
  void IntegerEnds(const TBuffer&, std::size_t, int64_t, bool, bool) noexcept {}
  template <class TBuffer>
  void OrderWord(const TBuffer&, std::size_t, std::string_view) noexcept {}
  template <class TBuffer>
  void NameWords(const TBuffer&, std::size_t, std::string_view, uint64_t) noexcept {}
};

// Speaks integers with a names table, an orders table and their lookups into
// Buffer. With And (the British usage) a count takes *And before its last
// part below one hundred that follows a hundred or a higher order ("one
// hundred and one", "two thousand and five"). The words go into a
// TWordBuffer, or into another sink that takes the same words (such as a
// TPieceBuffer).
template <class TMarks = TNoMarks, class TBuffer = TWordBuffer>
class TIntegerSpeaker {
 public:
  TIntegerSpeaker(const TNumberNames& Names, const TNumberOrders& Orders, const TNumberTablesIndex& Index,
                  bool IgnoreOne, TBuffer& Buffer, const std::string* And = nullptr)
      : FNames(Names),
        FOrders(Orders),
        FIndex(Index),
        FBuffer(Buffer),
        FAnd(And),
        FIgnoreOne(IgnoreOne),
        FRendered(!Index.Rendered.empty() && Buffer.Separator() == Index.RenderedSeparator),
        FGrouped(FRendered && !Index.Groups.empty()),
        FPieces(FRendered && !Index.SmallPieces.empty()),
        FBritish(std::is_same_v<TMarks, TNoMarks> && And && FPieces && !Index.BritishGroups.empty() &&
                 Index.BritishAnd == *And),
        // Spelled in advance without the British "and": only below 100 does
        // none belong.
        FSmallLimit(And ? 100 : TNumberTablesIndex::SmallLimit) {}

  TIntegerSpeaker(const TIntegerSpeaker&) = delete;
  TIntegerSpeaker& operator=(const TIntegerSpeaker&) = delete;

  const TMarks& Marks() const noexcept { return FMarks; }
  // With And: whether a part below one hundred said next takes it.
  bool HigherSaid() const noexcept { return FHigher; }

  // The Name of the last row whose Value is the digit D (0..9); empty if none.
  std::string_view DigitWord(int D) const noexcept {
    const std::size_t Row = FIndex.LastDigitRow[static_cast<std::size_t>(D)];
    return Row == ostrilo::detail::NoRow ? std::string_view() : std::string_view(FNames[Row].Name);
  }

  // N >= 0 in words, zero as the word of 0. With FeminineLast the words below
  // the smallest order take their feminine forms, as a feminine order's
  // multiplier does; the words from that order up keep theirs. What is
  // spoken from the orders raises the fault of the orders table first.
  void Count(int64_t N, bool FeminineLast = false) {
    FHigher = false;
    if (N == 0) {
      FBuffer.Word(DigitWord(0));
      return;
    }
    int64_t Low = 0;
    if (FeminineLast) {
      // Descending by Exponent: the last step is the smallest order.
      const auto& Steps = FIndex.OrderSteps;
      Low = Steps.empty() ? N : ostrilo::detail::DivideByPowerOfTen(N, Steps.back().Exponent).second;
    }
    if (N != Low) {
      if (FIndex.PowerFault != TNumberTablesIndex::TPowerFault::None) RaisePowerFault(FIndex.PowerFault);
      Integer(false, FIgnoreOne, N - Low);
    }
    // Below the smallest order no order is chosen: the names alone speak Low.
    if (Low != 0) Integer(true, FIgnoreOne, Low);
  }

  // The sink of SpellInteger: N >= 0, nothing for 0.
  void Integer(bool Feminine, bool IgnoreOne, int64_t N) {
    if (FHigher) {  // never without And
      FHigher = false;
      if (N > 0 && N < 100) {
        if (FBritish)
          Say(FIndex.BritishAndPiece);
        else
          FBuffer.Word(*FAnd);
      }
    }
    if constexpr (std::is_same_v<TMarks, TNoMarks>) {
      if (!IgnoreOne && FGrouped && N >= TNumberTablesIndex::SmallLimit) {
        const int64_t Whole = N;
        SayGroups(N);
        // What is left below the groups keeps neither flag, as a remainder
        // below an order does.
        if (N != Whole) {
          if (N > 0 && !SayLeft(N)) Integer(false, false, N);
          return;
        }
      }
    }
    const std::size_t Start = FBuffer.Size();
    FMarks.IntegerStarts();
    if (!(TMarks::SmallSpellings && SaySpelled(Feminine, IgnoreOne, N)))
      ostrilo::detail::SpellInteger(*this, FNames, FOrders, FIndex, Feminine, IgnoreOne, N);
    FMarks.IntegerEnds(FBuffer, Start, N, Feminine, IgnoreOne);
  }

  void OrderWord(std::size_t Row, int, const std::string& W) {
    FBuffer.Word(W);
    if (FAnd && FOrders[Row].Exponent >= 2) FHigher = true;
    FMarks.OrderWord(FBuffer, Row, W);
  }

  void NameWords(std::size_t Row, int, const std::string& W, uint64_t Count) {
    if (FAnd) {
      if (FNames[Row].Value >= 100)
        FHigher = true;
      else if (std::exchange(FHigher, false))
        FBuffer.Word(*FAnd);
    }
    FBuffer.Words(W, Count);
    FMarks.NameWords(FBuffer, Row, W, Count);
  }

 private:
  const TNumberNames& FNames;
  const TNumberOrders& FOrders;
  const TNumberTablesIndex& FIndex;
  TBuffer& FBuffer;
  const std::string* FAnd;
  const bool FIgnoreOne;
  // The separator is the one the spellings in advance were rendered with.
  const bool FRendered;
  // And the groups of a multiplier and its order word were rendered too.
  const bool FGrouped;
  // And the small numbers as pieces of the padded GroupText, as the groups
  // are.
  const bool FPieces;
  // And the pieces of a count with And, for this And (no marks to hear of
  // the words within them).
  const bool FBritish;
  const int64_t FSmallLimit;
  // With And: a hundred or a higher order was just said in the count, and
  // nothing below it since; the next part below one hundred takes And.
  bool FHigher = false;
  TMarks FMarks;

  // The groups of N (no ignore-one flag) from its greatest order down, as
  // SpellInteger would speak them, while they are rendered (with And, those
  // of multipliers from 100 on only where the British pieces are); N keeps
  // what is left.
  void SayGroups(int64_t& N) {
    const auto& Groups = FBritish ? FIndex.BritishGroups : FIndex.Groups;
    while (N >= TNumberTablesIndex::SmallLimit) {
      const std::size_t Chosen = FIndex.OrderByDigits[ostrilo::detail::DigitCount(N)];
      if (Chosen == ostrilo::detail::NoRow) break;
      const auto [M, R] = ostrilo::detail::DivideByPowerOfTen(N, FIndex.OrderSteps[Chosen].Exponent);
      if (M >= (FAnd && !FBritish ? 100 : TNumberTablesIndex::SmallLimit)) break;
      const TNumberTablesIndex::TGroup Group =
          Groups[Chosen * static_cast<std::size_t>(TNumberTablesIndex::SmallLimit) +
                 static_cast<std::size_t>(M)];
      if (Group.Length == TNumberTablesIndex::NoGroup) break;
      Say(Group);
      // As the words said step by step leave it: a multiplier from 100 on is
      // one, and its remainder of 0, spoken after the order word, clears it.
      if (FAnd && FIndex.OrderSteps[Chosen].Exponent >= 2) FHigher = M < 100 || R != 0;
      N = R;
    }
  }

  // N (1..999) left below the groups, as Integer(false, false, N) says it,
  // where a piece holds its words: whether one did.
  bool SayLeft(int64_t N) {
    if (N >= TNumberTablesIndex::SmallLimit) return false;
    const auto At = static_cast<std::size_t>(N);
    TNumberTablesIndex::TGroup Piece;
    bool Higher = false;
    if (N < FSmallLimit) {
      Piece = FIndex.SmallPieces[At];  // NoGroup where the spelling raises
    } else {
      if (!FBritish) return false;
      Piece = FIndex.BritishSmall[At];
      Higher = FIndex.BritishHigher[At] != 0;
    }
    if (Piece.Length == TNumberTablesIndex::NoGroup) return false;
    if (std::exchange(FHigher, Higher) && N < 100) {
      if (FBritish)
        Say(FIndex.BritishAndPiece);
      else
        FBuffer.Word(*FAnd);
    }
    Say(Piece);
    return true;
  }

  // A piece of the padded GroupText.
  void Say(TNumberTablesIndex::TGroup Piece) {
    FBuffer.PaddedPiece(FIndex.GroupText.data() + Piece.Start, Piece.Length);
  }

  // N in words as spelled in advance, where the lookups hold it: whether
  // they did.
  bool SaySpelled(bool Feminine, bool IgnoreOne, int64_t N) {
    if (IgnoreOne || FIndex.Spellings.empty()) return false;
    const auto At = static_cast<std::size_t>(Feminine * TNumberTablesIndex::SmallLimit + N);
    if (N >= FSmallLimit) {
      // With And, from 100 on: the British pieces, where they are.
      if (!FBritish || N >= TNumberTablesIndex::SmallLimit) return false;
      const TNumberTablesIndex::TGroup Piece = FIndex.BritishSmall[At];
      if (Piece.Length == TNumberTablesIndex::NoGroup) return false;
      Say(Piece);
      FHigher = FIndex.BritishHigher[At] != 0;
      return true;
    }
    const TNumberTablesIndex::TSpelling& Spelling = FIndex.Spellings[At];
    if (Spelling.Error >= 0) RaiseSpelledError(FIndex.Errors[static_cast<std::size_t>(Spelling.Error)]);
    if (FPieces && FIndex.SmallPieces[At].Length != TNumberTablesIndex::NoGroup)
      Say(FIndex.SmallPieces[At]);
    else if (FRendered)
      FBuffer.Word(FIndex.Rendered[At]);
    else
      FBuffer.Spelled(FIndex.Catalog, {FIndex.SpelledWords.data() + Spelling.First, Spelling.Count},
                      Spelling.Bytes);
    return true;
  }
};

}  // namespace ostrilo::detail
