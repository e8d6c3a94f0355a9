#include "conversion/reader/Grammar.h"

#include <string>

#include "conversion/internal/Arithmetic.h"
#include "platform/core/Quote.h"

namespace ostrilo::detail::reader {

namespace {

using ostrilo::detail::PowersOfTen;

constexpr int64_t MaxMagnitude = std::numeric_limits<int64_t>::max();
constexpr int MaxFractionDigits = 18;

[[noreturn]] void Fail(TWordsFault Fault, std::size_t Position, std::string_view Word,
                       const std::string& What) {
  throw EWordsError("word " + std::to_string(Position) + ", " + QuoteForMessage(Word) + ", " + What, Fault,
                    std::string(Word), Position);
}

[[noreturn]] void CannotFollow(const TToken& Token, std::string_view Previous) {
  Fail(TWordsFault::CannotFollow, Token.Position, Token.Word, "cannot follow " + QuoteForMessage(Previous));
}

[[noreturn]] void OutOfRange(const TToken& Token) {
  Fail(TWordsFault::OutOfRange, Token.Position, Token.Word,
       "puts the number out of range (-9223372036854775807 to 9223372036854775807)");
}

}  // namespace

void TGrammar::Take(const TToken& Token) {
  if (FResult.Ordinal)
    Fail(TWordsFault::OrdinalNotLast, FPosition, FPrevious,
         "cannot come before another word: only the last word may be ordinal");
  if (!Token.Entry) Fail(TWordsFault::NotANumberWord, Token.Position, Token.Word, "is not a number word");
  const TEntry Entry = *Token.Entry;
  if (Entry.Ordinal && FResult.Negative)
    Fail(TWordsFault::OrdinalNotWhole, Token.Position, Token.Word,
         "cannot be ordinal after the minus: an ordinal is a whole number from 0 up");

  if (FState == TState::AfterSeparator || FState == TState::Fraction) {
    TakeFractionDigit(Token, Entry);
  } else {
    switch (Entry.Kind) {
      case TKind::Minus:
        if (FState != TState::Start) Refuse(Token);
        FResult.Negative = true;
        FState = TState::AfterMinus;
        break;
      case TKind::DecimalSeparator:
        // "point five": a fraction needs no whole part before it.
        if (FState == TState::AfterAnd || FState == TState::AfterOne) Refuse(Token);
        FState = TState::AfterSeparator;
        break;
      case TKind::And:
        if (FState != TState::Integer) Refuse(Token);
        FState = TState::AfterAnd;
        break;
      case TKind::One:
        if (FState == TState::Zero || FState == TState::AfterOne || !FGroupEmpty) Refuse(Token);
        FState = TState::AfterOne;
        break;
      case TKind::Name:
        TakeName(Token, Entry);
        break;
      case TKind::Hundred:
        TakeHundred(Token);
        break;
      case TKind::Order:
        TakeOrder(Token, Entry);
        break;
    }
  }
  if (Entry.Ordinal) {
    FResult.Ordinal = true;
    FResult.Gender = Entry.Gender;
    FResult.Case = Entry.Case;
  }
  FPrevious = Token.Word;
  if (Entry.Kind != TKind::And) FPreviousNumber = Token.Word;
  FPosition = Token.Position;
}

TReadNumber TGrammar::Finish() {
  switch (FState) {
    case TState::AfterMinus:
    case TState::AfterAnd:
    case TState::AfterOne:
    case TState::AfterSeparator:
      Fail(TWordsFault::CannotEnd, FPosition, FPrevious, "cannot end the number");
    default:
      break;
  }
  FResult.IntegerPart = FPiecesTotal + FGroup;
  if (FResult.FractionDigits == 0) FResult.FractionZeros = 0;
  if (FResult.IntegerPart == 0 && FResult.FractionDigits == 0) FResult.Negative = false;
  return FResult;
}

void TGrammar::Refuse(const TToken& Token) const {
  if (FState == TState::Start)
    Fail(TWordsFault::CannotBegin, Token.Position, Token.Word, "cannot begin the number");
  CannotFollow(Token, FPrevious);
}

// Digits (0 to 9) alone after the decimal separator.
void TGrammar::TakeFractionDigit(const TToken& Token, const TEntry& Entry) {
  if (Entry.Ordinal)
    Fail(TWordsFault::OrdinalNotWhole, Token.Position, Token.Word,
         "cannot be ordinal in a fraction: an ordinal is a whole number");
  if (Entry.Kind != TKind::Name || Entry.Value > 9) Refuse(Token);
  FState = TState::Fraction;
  if (Entry.Value == 0) {
    if (FSignificant == 0) {
      if (FResult.FractionZeros == std::numeric_limits<int32_t>::max()) OutOfRange(Token);
      ++FResult.FractionZeros;
    } else {
      ++FHeldZeros;
    }
    return;
  }
  if (FSignificant + FHeldZeros + 1 > MaxFractionDigits)
    Fail(TWordsFault::FractionTooLong, Token.Position, Token.Word,
         "makes the fraction longer than 18 significant digits");
  for (; FHeldZeros > 0; --FHeldZeros, ++FSignificant) FResult.FractionDigits *= 10;
  FResult.FractionDigits = FResult.FractionDigits * 10 + Entry.Value;
  ++FSignificant;
}

// A word of the names table: "zero" alone, any other as a greedy spelling
// adds it to the group.
void TGrammar::TakeName(const TToken& Token, const TEntry& Entry) {
  const int64_t Value = Entry.Value;
  if (Value == 0) {
    if (FState != TState::Start && FState != TState::AfterMinus) Refuse(Token);
    FState = TState::Zero;
    return;
  }
  if (FState == TState::Zero || FState == TState::AfterOne) Refuse(Token);
  if (!FGroupEmpty && Value >= FSlack) CannotFollow(Token, FPreviousNumber);
  if (FPiecesTotal + FGroup > MaxMagnitude - Value) OutOfRange(Token);
  if (FTable.GroupLimit() != 0 && FGroup + Value >= FTable.GroupLimit()) CannotFollow(Token, FPreviousNumber);
  FSlack = FGroupEmpty ? Entry.Slack : std::min(FSlack - Value, Entry.Slack);
  FGroup += Value;
  FGroupEmpty = false;
  FState = TState::Integer;
}

// "četiri stotine", "stotinu": one digit, or none for one hundred.
void TGrammar::TakeHundred(const TToken& Token) {
  if (FState == TState::Zero || FState == TState::AfterOne) Refuse(Token);
  if (!FGroupEmpty && FGroup > 9) CannotFollow(Token, FPreviousNumber);
  const int64_t Hundreds = (FGroupEmpty ? 1 : FGroup) * 100;
  if (FPiecesTotal > MaxMagnitude - Hundreds) OutOfRange(Token);
  FGroup = Hundreds;
  FGroupEmpty = false;
  FSlack = 100;
  FState = TState::Integer;
}

// An order word closes an order: its multiplier is every closed order below
// it and the group, or one where there is none.
void TGrammar::TakeOrder(const TToken& Token, const TEntry& Entry) {
  if (FState == TState::Zero) Refuse(Token);
  const auto Exponent = static_cast<int32_t>(Entry.Value);
  int64_t Multiplier = FGroup;
  const bool LowerOrders = FPieceCount > 0 && FPieces[FPieceCount - 1].Exponent < Exponent;
  if (FState == TState::AfterOne && LowerOrders) CannotFollow(Token, FPrevious);
  if (Token.JoinedMultiplier != 0) {
    // Its multiplier is in the word itself.
    if (!FGroupEmpty || LowerOrders || FState == TState::AfterOne) CannotFollow(Token, FPrevious);
    Multiplier = Token.JoinedMultiplier;
  }
  while (FPieceCount > 0 && FPieces[FPieceCount - 1].Exponent < Exponent) {
    --FPieceCount;
    Multiplier += FPieces[FPieceCount].Value;
    FPiecesTotal -= FPieces[FPieceCount].Value;
  }
  if (Multiplier == 0) Multiplier = 1;  // "thousand", "a thousand"
  if (FPieceCount > 0 && FPieces[FPieceCount - 1].Exponent == Exponent) CannotFollow(Token, FPreviousNumber);
  const int32_t Next = FTable.NextExponent(Exponent);
  if (Next != 0 && Multiplier >= PowersOfTen[Next - Exponent]) {
    // "twelve hundred", "nineteen hundred": 11 to 99 hundreds, below the
    // order said before them.
    const bool Hundreds =
        Exponent == 2 && Next == 3 && !LowerOrders && Multiplier > 10 && Multiplier < 100 &&
        (FPieceCount == 0 || Multiplier * 100 < PowersOfTen[FPieces[FPieceCount - 1].Exponent]);
    if (!Hundreds) CannotFollow(Token, FPreviousNumber);
  }
  int64_t Value = 0;
  if (__builtin_mul_overflow(Multiplier, PowersOfTen[Exponent], &Value) ||
      __builtin_add_overflow(FPiecesTotal, Value, &FPiecesTotal))
    OutOfRange(Token);
  FPieces[FPieceCount++] = TPiece{Exponent, Value};
  FGroup = 0;
  FGroupEmpty = true;
  FSlack = MaxMagnitude;
  FState = TState::Integer;
}

}  // namespace ostrilo::detail::reader
