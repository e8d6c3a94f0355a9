// The structure of a number in words: takes the words of a text one by one
// (Tokenizer.h) and makes the number they say, or names the first word that
// a number as NumberToText says it could not have there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "conversion/WordsReader.h"
#include "conversion/reader/Tokenizer.h"
#include "conversion/reader/WordTable.h"

namespace ostrilo::detail::reader {

class TGrammar {
 public:
  explicit TGrammar(const TWordTable& Table) : FTable(Table) {}

  // Takes the next word. Raises EWordsError where it cannot stand here.
  void Take(const TToken& Token);
  // The number of the words taken, at least one. Raises EWordsError where
  // the last word cannot end a number.
  TReadNumber Finish();

 private:
  enum class TState { Start, AfterMinus, Zero, Integer, AfterAnd, AfterOne, AfterSeparator, Fraction };
  // An order closed: M x 10^Exponent.
  struct TPiece {
    int32_t Exponent;
    int64_t Value;
  };

  const TWordTable& FTable;
  TState FState = TState::Start;
  TReadNumber FResult;

  // The integer part read so far: the orders already closed, with Exponent
  // falling from left to right, and the words of the names table after the
  // last of them (the group).
  std::array<TPiece, 19> FPieces;  // written before read
  std::size_t FPieceCount = 0;
  int64_t FPiecesTotal = 0;
  int64_t FGroup = 0;
  bool FGroupEmpty = true;
  // How much more the group may take and still be spelled greedily: for every
  // word w of it, the next name value above w minus the sum from w to the end
  // must stay above what is added.
  int64_t FSlack = std::numeric_limits<int64_t>::max();

  // The fraction: significant digits, with zero digits after the last
  // significant one held back until another one follows.
  int FSignificant = 0;
  int64_t FHeldZeros = 0;

  std::string_view FPrevious;        // the word before
  std::string_view FPreviousNumber;  // the word before, leaving out the and-words
  std::size_t FPosition = 0;         // the word before's

  void TakeFractionDigit(const TToken& Token, const TEntry& Entry);
  void TakeName(const TToken& Token, const TEntry& Entry);
  void TakeHundred(const TToken& Token);
  void TakeOrder(const TToken& Token, const TEntry& Entry);
  // Token cannot begin the number, or cannot follow the word before.
  [[noreturn]] void Refuse(const TToken& Token) const;
};

}  // namespace ostrilo::detail::reader
