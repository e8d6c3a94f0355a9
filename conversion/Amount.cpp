#include "conversion/Amount.h"

#include <array>
#include <limits>

#include "conversion/DecimalText.h"

namespace {

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

const TMoneyNoun EnglishCent = {"cent", "cents", "cents", false};
const TMoneyNoun LatinCent = {"cent", "centa", "centi", false};
const TMoneyNoun CyrillicCent = {"цент", "цента", "центи", false};

struct TMoneyTable {
  TMoneyLanguage Language;
  TCurrency Currency;
  TMoneyWords Words;
};

const std::array<TMoneyTable, 9>& MoneyTables() {
  static const std::array<TMoneyTable, 9> Tables = {{
      {TMoneyLanguage::English,
       TCurrency::USD,
       {TMoneyGrammar::English, {"dollar", "dollars", "dollars", false}, EnglishCent, "and"}},
      {TMoneyLanguage::English,
       TCurrency::EUR,
       {TMoneyGrammar::English, {"euro", "euros", "euros", false}, EnglishCent, "and"}},
      {TMoneyLanguage::English,
       TCurrency::GBP,
       {TMoneyGrammar::English,
        {"pound", "pounds", "pounds", false},
        {"penny", "pence", "pence", false},
        "and"}},
      {TMoneyLanguage::SerbianLatin,
       TCurrency::RSD,
       {TMoneyGrammar::Serbian, {"dinar", "dinara", "dinara", false}, {"para", "pare", "para", true}, "i"}},
      {TMoneyLanguage::SerbianLatin,
       TCurrency::EUR,
       {TMoneyGrammar::Serbian, {"evro", "evra", "evra", false}, LatinCent, "i"}},
      {TMoneyLanguage::SerbianLatin,
       TCurrency::USD,
       {TMoneyGrammar::Serbian, {"dolar", "dolara", "dolara", false}, LatinCent, "i"}},
      {TMoneyLanguage::SerbianCyrillic,
       TCurrency::RSD,
       {TMoneyGrammar::Serbian, {"динар", "динара", "динара", false}, {"пара", "паре", "пара", true}, "и"}},
      {TMoneyLanguage::SerbianCyrillic,
       TCurrency::EUR,
       {TMoneyGrammar::Serbian, {"евро", "евра", "евра", false}, CyrillicCent, "и"}},
      {TMoneyLanguage::SerbianCyrillic,
       TCurrency::USD,
       {TMoneyGrammar::Serbian, {"долар", "долара", "долара", false}, CyrillicCent, "и"}},
  }};
  return Tables;
}

// Word after Text and Separator; an empty word adds nothing, and no
// separator stands first.
void Join(std::string& Text, const std::string& Separator, const std::string& Word) {
  if (Word.empty()) return;
  if (!Text.empty()) Text += Separator;
  Text += Word;
}

std::string SpellWhole(const TNumberToText& Words, const TNumberNames& Names, const TNumberOrders& Orders,
                       int64_t N) {
  return NumberToText(Names, Orders, "", N, "", 0, 0, Words.Separator(), Words.IgnoreOne());
}

// N in words; with Feminine, the words below the smallest order take their
// feminine forms, as a feminine order's multiplier does.
std::string Count(const TNumberToText& Words, int64_t N, bool Feminine) {
  if (!Feminine || N == 0) return SpellWhole(Words, Words.Names(), Words.Orders(), N);
  int32_t Smallest = 19;
  for (const TNumberOrder& Order : Words.Orders())
    if (Order.Exponent >= 1 && Order.Exponent < Smallest) Smallest = Order.Exponent;
  int64_t Low = N;
  if (Smallest <= 18) {
    int64_t Power = 1;
    for (int32_t I = 0; I < Smallest; ++I) Power *= 10;
    Low = N % Power;
  }
  std::string Text = N == Low ? "" : SpellWhole(Words, Words.Names(), Words.Orders(), N - Low);
  if (Low != 0) {
    TNumberNames FeminineNames = Words.Names();
    for (TNumberName& Row : FeminineNames) {
      if (!Row.FeminineName.empty()) Row.Name = Row.FeminineName;
    }
    // Below the smallest order the names table alone speaks Low.
    Join(Text, Words.Separator(), SpellWhole(Words, FeminineNames, {}, Low));
  }
  return Text;
}

}  // namespace

const TMoneyWords* MoneyWords(TMoneyLanguage Language, TCurrency Currency) {
  for (const TMoneyTable& Table : MoneyTables()) {
    if (Table.Language == Language && Table.Currency == Currency) return &Table.Words;
  }
  return nullptr;
}

const std::string& NounForm(TMoneyGrammar Grammar, const TMoneyNoun& Noun, int64_t Count) {
  if (Grammar == TMoneyGrammar::English) return Count == 1 ? Noun.One : Noun.Many;
  const int64_t LastTwo = Count % 100;
  const int64_t Last = Count % 10;
  if (LastTwo >= 5 && LastTwo <= 20) return Noun.Many;
  if (Last == 1) return Noun.One;
  if (Last >= 2 && Last <= 4) return Noun.Few;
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
  if (!Valid || I != S.size()) throw EConvertError("'" + S + "' is not a valid amount");
  if (Decimals > 2) throw EConvertError("'" + S + "' has more than two decimals");
  if (Beyond) RaiseWholePartOutOfRange(S);
  if (Decimals == 1) Amount.Cents *= 10;
  Amount.Units = static_cast<int64_t>(Units);
  Amount.Negative = Negative && (Amount.Units != 0 || Amount.Cents != 0);
  return Amount;
}

std::string AmountToText(const TNumberToText& Words, const TMoneyWords& Money, const TAmount& Amount,
                         TAmountStyle Style) {
  const std::string& Separator = Words.Separator();
  std::string Text;
  if (Amount.Negative) {
    if (Style == TAmountStyle::Cheque) throw EConvertError("a cheque takes no negative amount");
    Join(Text, Separator, Words.MinusName());
  }
  Join(Text, Separator, Count(Words, Amount.Units, Money.Units.Feminine));
  if (Style == TAmountStyle::Words) {
    Join(Text, Separator, NounForm(Money.Grammar, Money.Units, Amount.Units));
    if (Amount.Cents != 0) {
      Join(Text, Separator, Money.And);
      Join(Text, Separator, Count(Words, Amount.Cents, Money.Cents.Feminine));
      Join(Text, Separator, NounForm(Money.Grammar, Money.Cents, Amount.Cents));
    }
    return Text;
  }
  const std::string Hundredths =
      std::string{static_cast<char>('0' + Amount.Cents / 10), static_cast<char>('0' + Amount.Cents % 10)} +
      "/100";
  if (Money.Grammar == TMoneyGrammar::English) {
    Join(Text, Separator, Money.And);
    Join(Text, Separator, Hundredths);
    Join(Text, Separator, Money.Units.Many);
  } else {
    Join(Text, Separator, NounForm(Money.Grammar, Money.Units, Amount.Units));
    Join(Text, Separator, Money.And);
    Join(Text, Separator, Hundredths);
  }
  return Text;
}
