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

// Amount in Voice, as AmountToText says it.
std::string Say(const TVoice& Voice, const TAmount& Amount, TAmountStyle Style) {
  const TMoneyWords& Money = Voice.Money;
  TWordBuffer Text(Voice.Separator);
  TIntegerSpeaker<> Speaker(Voice.Names, Voice.Orders, Voice.Index, Voice.IgnoreOne, Text,
                            Money.Grammar == TMoneyGrammar::British ? &Money.And : nullptr);
  if (Amount.Negative) {
    if (Style == TAmountStyle::Cheque) throw EConvertError("a cheque takes no negative amount");
    Text.Word(Voice.MinusName);
  }
  Speaker.Count(Amount.Units, Money.Units.Feminine);
  const std::string& UnitsNoun = NounForm(Money.Grammar, Money.Units, Amount.Units);
  if (Style == TAmountStyle::Words) {
    Text.Word(UnitsNoun);
    if (Amount.Cents != 0) {
      Text.Word(Money.And);
      Speaker.Count(Amount.Cents, Money.Cents.Feminine);
      Text.Word(NounForm(Money.Grammar, Money.Cents, Amount.Cents));
    }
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
  const TNumberTablesIndex Index(Words.Names(), Words.Orders(), false);
  return Say(
      {Words.Names(), Words.Orders(), Index, Words.Separator(), Words.MinusName(), Words.IgnoreOne(), Money},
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

TAmountSpeller::TAmountSpeller(const TNumberToText& Words, const TMoneyWords& Money)
    : TAmountSpeller(std::make_shared<const ostrilo::detail::TTables>(Words.Names(), Words.Orders(),
                                                                      Words.Separator().c_str()),
                     Words.Separator(), Words.MinusName(), Words.IgnoreOne(), Money) {}

TAmountSpeller::TAmountSpeller(std::shared_ptr<const ostrilo::detail::TTables> Tables, std::string Separator,
                               std::string MinusName, bool IgnoreOne, const TMoneyWords& Money)
    : FWords(std::make_shared<const TWords>(
          TWords{std::move(Tables), std::move(Separator), std::move(MinusName), IgnoreOne})),
      FMoney(Money) {}

TAmountSpeller::TAmountSpeller(const TAmountSpeller& Other, const TMoneyWords& Money)
    : FWords(Other.FWords), FMoney(Money) {}

std::string TAmountSpeller::Text(const TAmount& Amount, TAmountStyle Style) const {
  const TWords& W = *FWords;
  return Say({W.Names, W.Orders, W.Index, W.Separator, W.MinusName, W.IgnoreOne, FMoney}, Amount, Style);
}

}  // namespace ostrilo::detail
