#include "conversion/WordsReader.h"

#include <algorithm>
#include <array>
#include <limits>

#include "conversion/internal/Arithmetic.h"
#include "conversion/internal/WordsFolding.h"

namespace {

using NumberConvertInternal::PowersOfTen;
using WordsReaderInternal::IsBlank;
using WordsReaderInternal::Lower;

constexpr int64_t MaxMagnitude = std::numeric_limits<int64_t>::max();
constexpr int MaxFractionDigits = 18;

std::string Quoted(std::string_view Word) {
  return "'" + std::string(Word) + "'";
}

[[noreturn]] void Fail(std::size_t Index, std::string_view Word, const std::string& What) {
  throw Exception("word " + std::to_string(Index) + ", " + Quoted(Word) + ", " + What);
}

[[noreturn]] void CannotFollow(std::size_t Index, std::string_view Word, std::string_view Previous) {
  Fail(Index, Word, "cannot follow " + Quoted(Previous));
}

[[noreturn]] void OutOfRange(std::size_t Index, std::string_view Word) {
  Fail(Index, Word, "puts the number out of range (-9223372036854775807 to 9223372036854775807)");
}

}  // namespace

std::string DecimalText(const TReadNumber& Number) {
  std::string Text;
  if (Number.Negative && (Number.IntegerPart != 0 || Number.FractionDigits != 0)) Text += '-';
  Text += std::to_string(Number.IntegerPart);
  if (Number.FractionDigits > 0) {
    Text += '.';
    Text.append(static_cast<std::size_t>(std::max(Number.FractionZeros, 0)), '0');
    Text += std::to_string(Number.FractionDigits);
  }
  return Text;
}

TReadNumber TWordsReader::Read(std::string_view Text) const {
  enum class TState { Start, AfterMinus, Zero, Integer, AfterAnd, AfterOne, AfterSeparator, Fraction };
  TState State = TState::Start;
  TReadNumber Result;

  // The integer part read so far: the orders already closed, each M x 10^E
  // with E falling from left to right, and the words of the names table
  // after the last of them (the group).
  struct TPiece {
    int32_t Exponent;
    int64_t Value;
  };
  std::array<TPiece, 19> Pieces;  // written before read
  std::size_t PieceCount = 0;
  int64_t PiecesTotal = 0;
  int64_t Group = 0;
  bool GroupEmpty = true;
  // How much more the group may take and still be spelled greedily: for every
  // word w of it, the next name value above w minus the sum from w to the end
  // must stay above what is added.
  int64_t Slack = MaxMagnitude;
  const int64_t GroupLimit = FExponents.empty() ? 0 : PowersOfTen[FExponents.front()];

  // The fraction: significant digits, with zero digits after the last
  // significant one held back until another one follows.
  int Significant = 0;
  int64_t HeldZeros = 0;

  char Buffer[64];
  std::string Long;  // for tables with longer words
  char* Folded = Buffer;
  if (FLongest > sizeof Buffer) {
    Long.resize(FLongest);
    Folded = Long.data();
  }
  std::string_view Previous;        // the word before
  std::string_view PreviousNumber;  // the word before, leaving out the and-words
  std::size_t Index = 0;
  bool HyphenBefore = false;

  std::size_t I = 0;
  for (;;) {
    for (; I < Text.size() && IsBlank(Text[I]); ++I) HyphenBefore |= Text[I] == '-';
    if (I == Text.size()) break;
    const std::size_t Start = I;
    while (I < Text.size() && !IsBlank(Text[I])) ++I;
    const std::string_view Word = Text.substr(Start, I - Start);
    if (Index == 0 && HyphenBefore) throw Exception("a hyphen cannot begin the number");
    HyphenBefore = false;
    ++Index;

    const TEntry* Found = nullptr;
    if (Word.size() <= FLongest) {
      const uint64_t Hash = Lower(Word, Folded);
      Found = Find(std::string_view(Folded, Word.size()), Hash);
    }
    if (!Found) Fail(Index, Word, "is not a number word");
    const TEntry Entry = *Found;
    const auto Refuse = [&]() {
      if (State == TState::Start) Fail(Index, Word, "cannot begin the number");
      CannotFollow(Index, Word, Previous);
    };

    if (State == TState::AfterSeparator || State == TState::Fraction) {
      if (Entry.Kind != TKind::Name || Entry.Value > 9) Refuse();
      State = TState::Fraction;
      if (Entry.Value == 0) {
        if (Significant == 0) {
          if (Result.FractionZeros == std::numeric_limits<int32_t>::max()) OutOfRange(Index, Word);
          ++Result.FractionZeros;
        } else {
          ++HeldZeros;
        }
      } else {
        if (Significant + HeldZeros + 1 > MaxFractionDigits)
          Fail(Index, Word, "makes the fraction longer than 18 significant digits");
        for (; HeldZeros > 0; --HeldZeros, ++Significant) Result.FractionDigits *= 10;
        Result.FractionDigits = Result.FractionDigits * 10 + Entry.Value;
        ++Significant;
      }
    } else {
      switch (Entry.Kind) {
        case TKind::Minus:
          if (State != TState::Start) Refuse();
          Result.Negative = true;
          State = TState::AfterMinus;
          break;
        case TKind::DecimalSeparator:
          if (State != TState::Integer && State != TState::Zero) Refuse();
          State = TState::AfterSeparator;
          break;
        case TKind::And:
          if (State != TState::Integer) Refuse();
          State = TState::AfterAnd;
          break;
        case TKind::One:
          if (State == TState::Zero || State == TState::AfterOne || !GroupEmpty) Refuse();
          State = TState::AfterOne;
          break;
        case TKind::Name: {
          const int64_t Value = Entry.Value;
          if (Value == 0) {
            if (State != TState::Start && State != TState::AfterMinus) Refuse();
            State = TState::Zero;
            break;
          }
          if (State == TState::Zero || State == TState::AfterOne) Refuse();
          if (!GroupEmpty && Value >= Slack) CannotFollow(Index, Word, PreviousNumber);
          if (PiecesTotal + Group > MaxMagnitude - Value) OutOfRange(Index, Word);
          if (!FExponents.empty() && Group + Value >= GroupLimit) CannotFollow(Index, Word, PreviousNumber);
          Slack = GroupEmpty ? Entry.Slack : std::min(Slack - Value, Entry.Slack);
          Group += Value;
          GroupEmpty = false;
          State = TState::Integer;
          break;
        }
        case TKind::Order: {
          if (State == TState::Zero) Refuse();
          const auto Exponent = static_cast<int32_t>(Entry.Value);
          // The multiplier: every closed order below this one, and the group.
          int64_t Multiplier = Group;
          const bool LowerOrders = PieceCount > 0 && Pieces[PieceCount - 1].Exponent < Exponent;
          if (State == TState::AfterOne && LowerOrders) CannotFollow(Index, Word, Previous);
          while (PieceCount > 0 && Pieces[PieceCount - 1].Exponent < Exponent) {
            --PieceCount;
            Multiplier += Pieces[PieceCount].Value;
            PiecesTotal -= Pieces[PieceCount].Value;
          }
          if (Multiplier == 0) Multiplier = 1;  // "thousand", "a thousand"
          if (PieceCount > 0 && Pieces[PieceCount - 1].Exponent == Exponent)
            CannotFollow(Index, Word, PreviousNumber);
          const int32_t Next = NextExponent(Exponent);
          if (Next != 0 && Multiplier >= PowersOfTen[Next - Exponent])
            CannotFollow(Index, Word, PreviousNumber);
          int64_t Value = 0;
          if (__builtin_mul_overflow(Multiplier, PowersOfTen[Exponent], &Value) ||
              __builtin_add_overflow(PiecesTotal, Value, &PiecesTotal))
            OutOfRange(Index, Word);
          Pieces[PieceCount++] = TPiece{Exponent, Value};
          Group = 0;
          GroupEmpty = true;
          Slack = MaxMagnitude;
          State = TState::Integer;
          break;
        }
      }
    }
    Previous = Word;
    if (Entry.Kind != TKind::And) PreviousNumber = Word;
  }

  if (Index == 0) throw Exception("no words");
  if (HyphenBefore) throw Exception("a hyphen cannot end the number");
  switch (State) {
    case TState::AfterMinus:
    case TState::AfterAnd:
    case TState::AfterOne:
    case TState::AfterSeparator:
      Fail(Index, Previous, "cannot end the number");
    default:
      break;
  }
  Result.IntegerPart = PiecesTotal + Group;
  if (Result.FractionDigits == 0) Result.FractionZeros = 0;
  if (Result.IntegerPart == 0 && Result.FractionDigits == 0) Result.Negative = false;
  return Result;
}

std::string TWordsReader::CanonicalText(const TReadNumber& Number) const {
  const int64_t IntegerPart = Number.Negative ? -Number.IntegerPart : Number.IntegerPart;
  std::string Text = NumberToText(FNames, FOrders, FMinusName, IntegerPart, FDecimalSeparator,
                                  Number.FractionDigits, Number.FractionZeros, " ", false);
  // As Text reads it: the minus of a number between -1 and 0 comes in front
  // of the zero.
  if (Number.Negative && Number.IntegerPart == 0 && Number.FractionDigits != 0 && !FMinusName.empty())
    Text = FMinusName + " " + Text;
  return Text;
}
