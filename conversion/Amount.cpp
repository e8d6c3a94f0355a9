#include "conversion/Amount.h"

#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "conversion/DecimalText.h"
#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "conversion/internal/Arithmetic.h"
#include "conversion/internal/CountForm.h"
#include "conversion/internal/IntegerSpeaker.h"
#include "conversion/internal/TablesIndex.h"
#include "conversion/internal/WordBuffer.h"
#include "platform/core/Quote.h"

namespace ostrilo::detail {

namespace {

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

// The words an amount is said with: the tables of a words component, their
// lookups, its settings, and the money.
struct TVoice {
  const TNumberNames& Names;
  const TNumberOrders& Orders;
  const TNumberTablesIndex& Index;
  const std::string& Separator;
  const std::string& MinusName;
  bool IgnoreOne;
  const TMoneyWords& Money;
};

// Words of an amount as a piece of a padded text (TWordBuffer::PaddedPiece);
// the Length NoPiece for none.
struct TMoneyPiece {
  uint32_t Start;
  uint32_t Length;
};
constexpr uint32_t NoPiece = UINT32_MAX;

// The form of a noun after Count under Grammar, as NounForm chooses it.
TCountForm NounFormOf(TMoneyGrammar Grammar, int64_t Count) {
  if (Grammar != TMoneyGrammar::Serbian) return Count == 1 ? TCountForm::One : TCountForm::Many;
  return CountForm(Count);
}

// The speaker of the counts of an amount in Voice, into Text.
TIntegerSpeaker<> SpeakerOf(const TVoice& Voice, TWordBuffer& Text) {
  return {Voice.Names, Voice.Orders,
          Voice.Index, Voice.IgnoreOne,
          Text,        Voice.Money.Grammar == TMoneyGrammar::British ? &Voice.Money.And : nullptr};
}

// What follows the noun of the units in the words style, for Cents (1..99):
// And, the cents in words, their noun.
void SayCents(const TVoice& Voice, TIntegerSpeaker<>& Speaker, TWordBuffer& Text, int32_t Cents) {
  const TMoneyWords& Money = Voice.Money;
  Text.Word(Money.And);
  Speaker.Count(Cents, Money.Cents.Feminine);
  Text.Word(NounForm(Money.Grammar, Money.Cents, Cents));
}

// The words of a speller's amounts beyond the count of its units, said once
// with its separator, each piece led by it: the noun of the units in each
// form (by TCountForm), and what follows it for each number of cents (1..99;
// NoPiece where saying it raises, which the amount then does).
struct TMoneyPieces {
  std::string Text;
  TMoneyPiece Units[3];
  TMoneyPiece Cents[100];

  explicit TMoneyPieces(const TVoice& Voice) {
    const std::string& Separator = Voice.Separator;
    const auto Add = [&](std::string_view Words) {
      if (Words.empty()) return TMoneyPiece{0, 0};
      const std::size_t Start = Text.size();
      Text += Separator;
      Text += Words;
      return TMoneyPiece{static_cast<uint32_t>(Start), static_cast<uint32_t>(Text.size() - Start)};
    };
    const TMoneyWords& Money = Voice.Money;
    // As NounForm: English keeps its plural for Few.
    Units[static_cast<int>(TCountForm::One)] = Add(Money.Units.One);
    Units[static_cast<int>(TCountForm::Few)] =
        Add(Money.Grammar == TMoneyGrammar::Serbian ? Money.Units.Few : Money.Units.Many);
    Units[static_cast<int>(TCountForm::Many)] = Add(Money.Units.Many);
    Cents[0] = {0, 0};
    for (int32_t Count = 1; Count < 100; ++Count) {
      TWordBuffer Words(Separator, ostrilo::detail::NoTextLimit);
      TIntegerSpeaker<> Speaker = SpeakerOf(Voice, Words);
      try {
        SayCents(Voice, Speaker, Words, Count);
      } catch (const std::exception&) {
        Cents[Count] = {0, NoPiece};
        continue;
      }
      Cents[Count] = Add(Words.View());
    }
    Text.append(TNumberTablesIndex::PiecePadding, '\0');
  }
};

// Amount in Voice, as AmountToText says it; with Pieces (made for Voice),
// what follows the count of the units in the words style is copied.
std::string Say(const TVoice& Voice, const TAmount& Amount, TAmountStyle Style,
                const TMoneyPieces* Pieces = nullptr) {
  const TMoneyWords& Money = Voice.Money;
  TWordBuffer Text(Voice.Separator);
  TIntegerSpeaker<> Speaker = SpeakerOf(Voice, Text);
  if (Amount.Negative) {
    if (Style == TAmountStyle::Cheque) throw EConvertError("a cheque takes no negative amount");
    Text.Word(Voice.MinusName);
  }
  Speaker.Count(Amount.Units, Money.Units.Feminine);
  if (Style == TAmountStyle::Words && Pieces) {
    const auto Say = [&](TMoneyPiece Piece) {
      Text.PaddedPiece(Pieces->Text.data() + Piece.Start, Piece.Length);
    };
    Say(Pieces->Units[static_cast<int>(NounFormOf(Money.Grammar, Amount.Units))]);
    if (Amount.Cents != 0) {
      const TMoneyPiece Cents = Pieces->Cents[Amount.Cents];
      if (Cents.Length != NoPiece)
        Say(Cents);
      else
        SayCents(Voice, Speaker, Text, Amount.Cents);
    }
    return std::move(Text).Take();
  }
  const std::string& UnitsNoun = NounForm(Money.Grammar, Money.Units, Amount.Units);
  if (Style == TAmountStyle::Words) {
    Text.Word(UnitsNoun);
    if (Amount.Cents != 0) SayCents(Voice, Speaker, Text, Amount.Cents);
    return std::move(Text).Take();
  }
  const char Digits[] = {static_cast<char>('0' + Amount.Cents / 10),
                         static_cast<char>('0' + Amount.Cents % 10), '\0'};
  switch (Money.Grammar) {
    case TMoneyGrammar::English:
      Text.Word(Money.And);
      Text.Word(std::string(Digits) + "/100");
      Text.Word(Money.Units.Many);
      break;
    case TMoneyGrammar::Serbian:
      Text.Word(UnitsNoun);
      Text.Word(Money.And);
      Text.Word(std::string(Digits) + "/100");
      break;
    case TMoneyGrammar::British:
      Text.Word(UnitsNoun);
      if (Amount.Cents == 0) {
        Text.Word("only");
      } else {
        Text.Word(Money.And);
        Text.Word(std::string(Digits) + Money.Cents.Short);
      }
      break;
  }
  return std::move(Text).Take();
}

}  // namespace

const TMoneyWords* MoneyWords(ostrilo::Language Language, ostrilo::Currency Currency) {
  return ostrilo::detail::ProfileOf(Language).Money(Currency);
}

const std::string& NounForm(TMoneyGrammar Grammar, const TMoneyNoun& Noun, int64_t Count) {
  if (Grammar != TMoneyGrammar::Serbian) return Count == 1 ? Noun.One : Noun.Many;
  switch (CountForm(Count)) {
    case TCountForm::One:
      return Noun.One;
    case TCountForm::Few:
      return Noun.Few;
    case TCountForm::Many:
      break;
  }
  return Noun.Many;
}

TAmount ReadAmount(const std::string& S) {
  std::size_t I = 0;
  TAmount Amount;
  const bool Negative = I < S.size() && S[I] == '-';
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
  const std::size_t WholeStart = I;
  uint64_t Units = 0;
  bool Beyond = false;
  constexpr auto Greatest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // Eighteen digits never pass the greatest value: no test before them.
  for (; I < S.size() && I - WholeStart < 18 && IsDigit(S[I]); ++I)
    Units = Units * 10 + static_cast<uint64_t>(S[I] - '0');
  for (; I < S.size() && IsDigit(S[I]); ++I) {
    const auto Digit = static_cast<uint64_t>(S[I] - '0');
    // Checked before the step, which could otherwise wrap past 2^64.
    Beyond |= Units > (Greatest - Digit) / 10;
    if (!Beyond) Units = Units * 10 + Digit;
  }
  bool Valid = I > WholeStart;
  std::size_t Decimals = 0;
  if (Valid && I < S.size() && S[I] == '.') {
    for (++I; I < S.size() && IsDigit(S[I]); ++I) {
      if (Decimals < 2) Amount.Cents = Amount.Cents * 10 + (S[I] - '0');
      ++Decimals;
    }
    Valid = Decimals > 0;
  }
  if (!Valid || I != S.size()) throw EConvertError(QuoteForMessage(S) + " is not a valid amount");
  if (Decimals > 2) throw EConvertError(QuoteForMessage(S) + " has more than two decimals");
  if (Beyond) RaiseWholePartOutOfRange(S);
  if (Decimals == 1) Amount.Cents *= 10;
  Amount.Units = static_cast<int64_t>(Units);
  Amount.Negative = Negative && (Amount.Units != 0 || Amount.Cents != 0);
  return Amount;
}

std::string AmountToText(const TNumberToText& Words, const TMoneyWords& Money, const TAmount& Amount,
                         TAmountStyle Style) {
  const TTables& Tables = *Words.Tables();
  return Say({Tables.Names, Tables.Orders, Tables.Index, Words.Separator(), Words.MinusName(),
              Words.IgnoreOne(), Money},
             Amount, Style);
}

// The speller's tables, shared, and its settings.
struct TAmountSpeller::TWords {
  std::shared_ptr<const ostrilo::detail::TTables> Tables;
  std::string Separator;
  std::string MinusName;
  bool IgnoreOne;
  const TNumberNames& Names = Tables->Names;
  const TNumberOrders& Orders = Tables->Orders;
  const TNumberTablesIndex& Index = Tables->Index;
};

namespace {

// Tables of Words for a speller of Money: with its British "and" said in
// advance too.
std::shared_ptr<const ostrilo::detail::TTables> TablesFor(const TNumberToText& Words,
                                                          const TMoneyWords& Money) {
  auto Tables =
      std::make_shared<ostrilo::detail::TTables>(Words.Names(), Words.Orders(), Words.Separator().c_str());
  if (Money.Grammar == TMoneyGrammar::British)
    Tables->Index.RenderBritish(Tables->Names, Tables->Orders, Money.And);
  return Tables;
}

}  // namespace

struct TAmountSpeller::TPieces : TMoneyPieces {
  using TMoneyPieces::TMoneyPieces;
};

TAmountSpeller::TAmountSpeller(const TNumberToText& Words, const TMoneyWords& Money)
    : TAmountSpeller(TablesFor(Words, Money), Words.Separator(), Words.MinusName(), Words.IgnoreOne(),
                     Money) {}

TAmountSpeller::TAmountSpeller(std::shared_ptr<const ostrilo::detail::TTables> Tables, std::string Separator,
                               std::string MinusName, bool IgnoreOne, const TMoneyWords& Money)
    : FWords(std::make_shared<const TWords>(
          TWords{std::move(Tables), std::move(Separator), std::move(MinusName), IgnoreOne})),
      FMoney(Money) {
  const TWords& W = *FWords;
  FPieces = std::make_shared<const TPieces>(
      TVoice{W.Names, W.Orders, W.Index, W.Separator, W.MinusName, W.IgnoreOne, FMoney});
}

TAmountSpeller::TAmountSpeller(const TAmountSpeller& Other, const TMoneyWords& Money)
    : FWords(Other.FWords), FMoney(Money) {
  const TWords& W = *FWords;
  FPieces = std::make_shared<const TPieces>(
      TVoice{W.Names, W.Orders, W.Index, W.Separator, W.MinusName, W.IgnoreOne, FMoney});
}

std::string TAmountSpeller::Text(const TAmount& Amount, TAmountStyle Style) const {
  const TWords& W = *FWords;
  return Say({W.Names, W.Orders, W.Index, W.Separator, W.MinusName, W.IgnoreOne, FMoney}, Amount, Style,
             FPieces.get());
}

}  // namespace ostrilo::detail
