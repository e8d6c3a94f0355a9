#include "conversion/WordsReader.h"

#include <algorithm>
#include <array>
#include <limits>

#include "conversion/internal/Arithmetic.h"
#include "conversion/internal/WordsFolding.h"
#include "platform/core/Quote.h"

namespace {

using NumberConvertInternal::PowersOfTen;
using WordsReaderInternal::Lower;
using WordsReaderInternal::TSeparator;

constexpr int64_t MaxMagnitude = std::numeric_limits<int64_t>::max();
constexpr int MaxFractionDigits = 18;

[[noreturn]] void Fail(TWordsFault Fault, std::size_t Index, std::string_view Word, const std::string& What) {
  throw EWordsError("word " + std::to_string(Index) + ", " + QuoteForMessage(Word) + ", " + What, Fault,
                    std::string(Word), Index);
}

[[noreturn]] void FailAlone(TWordsFault Fault, const char* Message) {
  throw EWordsError(Message, Fault, std::string(), 0);
}

[[noreturn]] void CannotFollow(std::size_t Index, std::string_view Word, std::string_view Previous) {
  Fail(TWordsFault::CannotFollow, Index, Word, "cannot follow " + QuoteForMessage(Previous));
}

[[noreturn]] void OutOfRange(std::size_t Index, std::string_view Word) {
  Fail(TWordsFault::OutOfRange, Index, Word,
       "puts the number out of range (-9223372036854775807 to 9223372036854775807)");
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
  using namespace WordsReaderInternal;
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
  static constexpr TEntry MinusSign{TKind::Minus, false, TGender::Masculine, 0, 0, 0};
  std::string_view Previous;        // the word before
  std::string_view PreviousNumber;  // the word before, leaving out the and-words
  std::size_t Index = 0;
  bool HyphenBefore = false;

  const std::size_t Size = Text.size();
  const auto ClassAt = [&](std::size_t At) { return FByteClasses[static_cast<unsigned char>(Text[At])]; };
  // Whether Text[At] begins a separator (At within Text).
  const auto IsSeparatorAt = [&](std::size_t At) {
    const uint8_t Class = ClassAt(At);
    std::size_t Length = 0;
    return Class == BlankByte || Class == HyphenByte ||
           (Class == WideLead && WideSeparator(Text, At, Length) != TSeparator::None);
  };
  std::size_t I = 0;
  for (;;) {
    // The separators before the word; U+2212 before the first word is the
    // minus word itself.
    bool IsMinusSign = false;
    std::size_t Start = I;
    for (; I < Size; ++I) {
      const uint8_t Class = ClassAt(I);
      if (Class == WordByte) break;
      if (Class == WideLead) {
        std::size_t Length = 0;
        const TSeparator Kind = WideSeparator(Text, I, Length);
        if (Kind == TSeparator::None) break;
        if (Kind == TSeparator::MinusSign && Index == 0) {
          IsMinusSign = true;
          Start = I;
          I += Length;
          break;
        }
        HyphenBefore |= Kind != TSeparator::Blank;
        I += Length - 1;
        continue;
      }
      HyphenBefore |= Class == HyphenByte;
    }
    if (I == Size && !IsMinusSign) break;

    const TEntry* Found = IsMinusSign ? &MinusSign : nullptr;
    if (!IsMinusSign) {
      // A word of ASCII letters (the bytes from '.' to DEL: no separator is
      // among them) up to the longest of the tables is folded and hashed as
      // it is scanned, as Lower would.
      Start = I;
      const std::size_t Limit = Start + std::min(FLongest, Size - Start);
      uint64_t Hash = HashBasis;
      for (; I < Limit; ++I) {
        auto C = static_cast<unsigned char>(Text[I]);
        if (static_cast<unsigned>(C - '.') > 0x7Fu - '.') break;
        if (static_cast<unsigned>(C - 'A') < 26u) C += 'a' - 'A';
        Folded[I - Start] = static_cast<char>(C);
        Hash = (Hash ^ C) * HashPrime;
      }
      if (I == Size || IsSeparatorAt(I)) {
        Found = Find(std::string_view(Folded, I - Start), HashEnd(Hash));
      } else {
        // Any other word: to its end, then folded whole.
        for (; I < Size && !IsSeparatorAt(I); ++I) {
        }
        const std::string_view Word = Text.substr(Start, I - Start);
        std::size_t Length = 0;
        if (Word.size() <= FLongest) {
          const uint64_t WordHash = Lower(Word, Folded, Length);
          Found = Find(std::string_view(Folded, Length), WordHash);
        } else if (FUtf8 && Word.find_first_of("\xCC\xCD") != std::string_view::npos) {
          // Perhaps a word of the tables with its letters decomposed.
          std::string Decomposed(Word.size(), '\0');
          const uint64_t WordHash = Lower(Word, Decomposed.data(), Length);
          if (Length <= FLongest) Found = Find(std::string_view(Decomposed.data(), Length), WordHash);
        }
      }
    }
    const std::string_view Word = Text.substr(Start, I - Start);
    if (Index == 0 && HyphenBefore) FailAlone(TWordsFault::HyphenFirst, "a hyphen cannot begin the number");
    HyphenBefore = false;
    ++Index;
    if (Result.Ordinal)
      Fail(TWordsFault::OrdinalNotLast, Index - 1, Previous,
           "cannot come before another word: only the last word may be ordinal");

    // A multiplier written together with an ordinal order: "dvehiljaditi".
    int64_t JoinedMultiplier = 0;
    if (!Found) Found = FindJoined(Word, JoinedMultiplier);
    if (!Found) Fail(TWordsFault::NotANumberWord, Index, Word, "is not a number word");
    if (Found->Twin != 0) {
      // Ordinal as the last word, its cardinal twin before another.
      std::size_t After = I;
      while (After < Size && IsSeparatorAt(After)) {
        std::size_t Length = 1;
        if (ClassAt(After) == WideLead) WideSeparator(Text, After, Length);
        After += Length;
      }
      if (After < Size) Found = &FTwins[Found->Twin - 1u];
    }
    const TEntry Entry = *Found;
    if (Entry.Ordinal && Result.Negative)
      Fail(TWordsFault::OrdinalNotWhole, Index, Word,
           "cannot be ordinal after the minus: an ordinal is a whole number from 0 up");
    const auto Refuse = [&]() {
      if (State == TState::Start) Fail(TWordsFault::CannotBegin, Index, Word, "cannot begin the number");
      CannotFollow(Index, Word, Previous);
    };

    if (State == TState::AfterSeparator || State == TState::Fraction) {
      if (Entry.Ordinal)
        Fail(TWordsFault::OrdinalNotWhole, Index, Word,
             "cannot be ordinal in a fraction: an ordinal is a whole number");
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
          Fail(TWordsFault::FractionTooLong, Index, Word,
               "makes the fraction longer than 18 significant digits");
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
          // "point five": a fraction needs no whole part before it.
          if (State == TState::AfterAnd || State == TState::AfterOne) Refuse();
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
        case TKind::Hundred: {
          // "četiri stotine", "stotinu": one digit, or none for one hundred.
          if (State == TState::Zero || State == TState::AfterOne) Refuse();
          if (!GroupEmpty && Group > 9) CannotFollow(Index, Word, PreviousNumber);
          const int64_t Hundreds = (GroupEmpty ? 1 : Group) * 100;
          if (PiecesTotal > MaxMagnitude - Hundreds) OutOfRange(Index, Word);
          Group = Hundreds;
          GroupEmpty = false;
          Slack = 100;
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
          if (JoinedMultiplier != 0) {
            // Its multiplier is in the word itself.
            if (!GroupEmpty || LowerOrders || State == TState::AfterOne) CannotFollow(Index, Word, Previous);
            Multiplier = JoinedMultiplier;
          }
          while (PieceCount > 0 && Pieces[PieceCount - 1].Exponent < Exponent) {
            --PieceCount;
            Multiplier += Pieces[PieceCount].Value;
            PiecesTotal -= Pieces[PieceCount].Value;
          }
          if (Multiplier == 0) Multiplier = 1;  // "thousand", "a thousand"
          if (PieceCount > 0 && Pieces[PieceCount - 1].Exponent == Exponent)
            CannotFollow(Index, Word, PreviousNumber);
          const int32_t Next = NextExponent(Exponent);
          if (Next != 0 && Multiplier >= PowersOfTen[Next - Exponent]) {
            // "twelve hundred", "nineteen hundred": 11 to 99 hundreds, below
            // the order said before them.
            const bool Hundreds =
                Exponent == 2 && Next == 3 && !LowerOrders && Multiplier > 10 && Multiplier < 100 &&
                (PieceCount == 0 || Multiplier * 100 < PowersOfTen[Pieces[PieceCount - 1].Exponent]);
            if (!Hundreds) CannotFollow(Index, Word, PreviousNumber);
          }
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
    if (Entry.Ordinal) {
      Result.Ordinal = true;
      Result.Gender = Entry.Gender;
    }
    Previous = Word;
    if (Entry.Kind != TKind::And) PreviousNumber = Word;
  }

  if (Index == 0) FailAlone(TWordsFault::NoWords, "no words");
  if (HyphenBefore) FailAlone(TWordsFault::HyphenLast, "a hyphen cannot end the number");
  switch (State) {
    case TState::AfterMinus:
    case TState::AfterAnd:
    case TState::AfterOne:
    case TState::AfterSeparator:
      Fail(TWordsFault::CannotEnd, Index, Previous, "cannot end the number");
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
