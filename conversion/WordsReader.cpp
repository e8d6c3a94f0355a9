#include "conversion/WordsReader.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int64_t MaxMagnitude = std::numeric_limits<int64_t>::max();
constexpr int MaxFractionDigits = 18;

constexpr std::array<int64_t, 19> Powers = [] {
  std::array<int64_t, 19> Result{};
  int64_t Power = 1;
  for (int64_t& P : Result) {
    P = Power;
    if (Power <= MaxMagnitude / 10) Power *= 10;
  }
  return Result;
}();

// The lower-case letter of a code point of two UTF-8 bytes: Latin-1 letters,
// Latin Extended-A (č, ć, š, ž, đ, ...) and Cyrillic (including ђ, ј, љ, њ,
// ћ, џ); any other code point is its own.
uint32_t LowerCodePoint(uint32_t C) {
  if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return C + 0x20;
  if ((C >= 0x100 && C <= 0x137) || (C >= 0x14A && C <= 0x177)) return C | 1;
  if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E)) return C + (C & 1);
  if (C >= 0x400 && C <= 0x40F) return C + 0x50;
  if (C >= 0x410 && C <= 0x42F) return C + 0x20;
  return C;
}

// Word in lower case, written to Out, which has room for as many bytes: a
// lower-case letter takes as many bytes as its capital. Bytes that are not
// ASCII letters or well-formed two-byte UTF-8 sequences are kept as they are,
// so words in a single-byte code page compare byte for byte. Returns the hash
// of the lower-case word (FNV-1a).
uint64_t Lower(std::string_view Word, char* Out) {
  uint64_t Hash = 14695981039346656037u;
  for (std::size_t I = 0; I < Word.size(); ++I) {
    auto C = static_cast<unsigned char>(Word[I]);
    if (C >= 'A' && C <= 'Z') C += 'a' - 'A';
    if (C >= 0xC2 && C <= 0xDF && I + 1 < Word.size()) {
      const auto Next = static_cast<unsigned char>(Word[I + 1]);
      if ((Next & 0xC0) == 0x80) {
        const uint32_t Small = LowerCodePoint(((C & 0x1Fu) << 6) | (Next & 0x3Fu));
        C = static_cast<unsigned char>(0xC0 | (Small >> 6));
        Out[I] = static_cast<char>(C);
        Hash = (Hash ^ C) * 1099511628211u;
        C = static_cast<unsigned char>(0x80 | (Small & 0x3F));
        ++I;
      }
    }
    Out[I] = static_cast<char>(C);
    Hash = (Hash ^ C) * 1099511628211u;
  }
  return Hash ^ (Hash >> 32);
}

bool IsBlank(char C) {
  return C == ' ' || C == '\t' || C == '-';
}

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

TWordsReader::TWordsReader(TNumberNames Names, TNumberOrders Orders, std::string MinusName,
                           std::string DecimalSeparator, const std::vector<std::string>& AndWords,
                           const std::vector<std::string>& OneWords)
    : FNames(std::move(Names)),
      FOrders(std::move(Orders)),
      FMinusName(std::move(MinusName)),
      FDecimalSeparator(std::move(DecimalSeparator)) {
  std::vector<TSlot> Words;
  Add(Words, FMinusName, TKind::Minus, 0);
  Add(Words, FDecimalSeparator, TKind::DecimalSeparator, 0);
  for (const TNumberOrder& Order : FOrders) {
    // Only these powers of ten have 64-bit values; NumberToText fails on others.
    if (Order.Exponent < 1 || Order.Exponent > 18) continue;
    for (const std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
      Add(Words, *Form, TKind::Order, Order.Exponent);
    FExponents.push_back(Order.Exponent);
  }
  std::vector<int64_t> Values;
  for (const TNumberName& Name : FNames) {
    if (Name.Value < 0) continue;
    Add(Words, Name.Name, TKind::Name, Name.Value);
    Add(Words, Name.FeminineName, TKind::Name, Name.Value);
    if (Name.Value > 0) Values.push_back(Name.Value);
  }
  for (const std::string& Word : AndWords) Add(Words, Word, TKind::And, 0);
  for (const std::string& Word : OneWords) Add(Words, Word, TKind::One, 1);
  std::sort(Values.begin(), Values.end());
  std::sort(FExponents.begin(), FExponents.end());
  FExponents.erase(std::unique(FExponents.begin(), FExponents.end()), FExponents.end());

  std::size_t Size = 16;
  while (Size < 2 * Words.size()) Size *= 2;
  FSlots.resize(Size);
  for (TSlot& Word : Words) {
    if (Word.Entry.Kind == TKind::Name) {
      const auto Next = std::upper_bound(Values.begin(), Values.end(), Word.Entry.Value);
      Word.Entry.Slack = Next == Values.end() ? MaxMagnitude : *Next - Word.Entry.Value;
    }
    FLongest = std::max(FLongest, Word.Key.size());
    std::size_t I = Word.Hash & (Size - 1);
    while (!FSlots[I].Key.empty()) I = (I + 1) & (Size - 1);
    FSlots[I] = std::move(Word);
  }
}

TWordsReader::TWordsReader(const TNumberToText& Words)
    : TWordsReader(Words.Names(), Words.Orders(), Words.MinusName(), Words.DecimalSeparator(),
                   Words.Language() == nlEnglishUS || Words.Language() == nlEnglishBritish
                       ? std::vector<std::string>{"and"}
                       : std::vector<std::string>{},
                   Words.Language() == nlEnglishUS || Words.Language() == nlEnglishBritish
                       ? std::vector<std::string>{"a"}
                       : std::vector<std::string>{}) {}

void TWordsReader::Add(std::vector<TSlot>& Words, const std::string& Word, TKind Kind, int64_t Value) const {
  // A word with a blank or a hyphen in it could never be read as one word.
  if (Word.empty() || std::any_of(Word.begin(), Word.end(), IsBlank)) return;
  std::string Key(Word.size(), '\0');
  const uint64_t Hash = Lower(Word, Key.data());
  if (std::none_of(Words.begin(), Words.end(), [&Key](const TSlot& S) { return S.Key == Key; }))
    Words.push_back(TSlot{std::move(Key), Hash, TEntry{Kind, Value, 0}});
}

const TWordsReader::TEntry* TWordsReader::Find(std::string_view Lower, uint64_t Hash) const {
  const std::size_t Mask = FSlots.size() - 1;
  for (std::size_t I = Hash & Mask;; I = (I + 1) & Mask) {
    const TSlot& Slot = FSlots[I];
    if (Slot.Key.empty()) return nullptr;
    if (Slot.Hash == Hash && Slot.Key == Lower) return &Slot.Entry;
  }
}

int32_t TWordsReader::NextExponent(int32_t E) const {
  const auto Above = std::upper_bound(FExponents.begin(), FExponents.end(), E);
  return Above == FExponents.end() ? 0 : *Above;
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
  const int64_t GroupLimit = FExponents.empty() ? 0 : Powers[FExponents.front()];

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
          if (Next != 0 && Multiplier >= Powers[Next - Exponent]) CannotFollow(Index, Word, PreviousNumber);
          int64_t Value = 0;
          if (__builtin_mul_overflow(Multiplier, Powers[Exponent], &Value) ||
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
