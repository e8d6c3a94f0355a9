// Money amounts in words: reading an amount, the forms of every noun, the two
// styles in American, British and Serbian usage, the feminine count before a
// feminine noun, and the speller made once beside AmountToText.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "conversion/Amount.h"
#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "tests/ExpectThrow.h"

using ostrilo::detail::AmountToText;
using ostrilo::detail::MoneyWords;
using ostrilo::detail::NounForm;
using ostrilo::detail::ReadAmount;
using ostrilo::detail::TAmount;
using ostrilo::detail::TAmountSpeller;
using ostrilo::detail::TAmountStyle;
using ostrilo::detail::TMoneyGrammar;
using ostrilo::detail::TMoneyWords;
using ostrilo::detail::UseVocabulary;
using ostrilo::detail::VocabularyOf;

namespace {

// A words component for one of the amount languages.
struct TLanguage {
  const char* Name;
  TNumberLanguage Language;  // nlCustom: standard Serbian in Script
  ostrilo::Language Script;
  ostrilo::Language Money;
};
const TLanguage EnUS = {"en-US", nlEnglishUS, ostrilo::Language::SerbianLatin, ostrilo::Language::EnglishUS};
const TLanguage EnGB = {"en-GB", nlEnglishBritish, ostrilo::Language::SerbianLatin,
                        ostrilo::Language::EnglishGB};
const TLanguage Sr = {"sr", nlSerbian, ostrilo::Language::SerbianLatin, ostrilo::Language::SerbianLatin};
const TLanguage SrLatn = {"sr-Latn", nlCustom, ostrilo::Language::SerbianLatin,
                          ostrilo::Language::SerbianLatin};
const TLanguage SrCyrl = {"sr-Cyrl", nlCustom, ostrilo::Language::SerbianCyrillic,
                          ostrilo::Language::SerbianCyrillic};

void Prepare(TNumberToText& Words, const TLanguage& Language) {
  Words.SetLanguage(Language.Language);
  if (Language.Language == nlCustom) UseVocabulary(Words, VocabularyOf(Language.Script));
}

std::string Say(const TLanguage& Language, ostrilo::Currency Currency, const std::string& Amount,
                TAmountStyle Style = TAmountStyle::Words, bool IgnoreOne = false) {
  TNumberToText Words(nullptr);
  Prepare(Words, Language);
  Words.SetIgnoreOne(IgnoreOne);
  const TMoneyWords* Money = MoneyWords(Language.Money, Currency);
  if (!Money) return "no words";
  return AmountToText(Words, *Money, ReadAmount(Amount), Style);
}

TEST(Amount, ReadsDigitsAndUpToTwoDecimals) {
  const struct {
    const char* Text;
    TAmount Amount;
  } Cases[] = {
      {"12", {false, 12, 0}},
      {"12.5", {false, 12, 50}},
      {"12.05", {false, 12, 5}},
      {"+0.99", {false, 0, 99}},
      {"-1234.56", {true, 1234, 56}},
      {"-0.00", {false, 0, 0}},
      {"-0", {false, 0, 0}},
      {"0007.10", {false, 7, 10}},
      {"9223372036854775807.99", {false, 9223372036854775807, 99}},
      {"-9223372036854775807", {true, 9223372036854775807, 0}},
  };
  for (const auto& Case : Cases) EXPECT_EQ(ReadAmount(Case.Text), Case.Amount) << Case.Text;
}

TEST(Amount, RefusesEveryOtherTextNamingIt) {
  for (const char* Text : {"", "12.", ".5", "12,5", "1e3", "1 000", "1,000", "1'000", "12a", "abc", " 12",
                           "12 ", "--1", "+-1", "1.2.3", "1.-5", "0x10", "12.5e1", "inf"})
    EXPECT_THROW_MSG(ReadAmount(Text), EConvertError, std::string("'") + Text + "' is not a valid amount");
  for (const char* Text : {"12.345", "0.001", "1.000"})
    EXPECT_THROW_MSG(ReadAmount(Text), EConvertError,
                     std::string("'") + Text + "' has more than two decimals");
  for (const char* Text : {"9223372036854775808", "-9223372036854775808", "99999999999999999999999.5",
                           "63333333333333333333", "18446744073709551616"})
    EXPECT_THROW_MSG(ReadAmount(Text), EConvertError,
                     std::string("'") + Text +
                         "' is out of range (whole part -9223372036854775807 to 9223372036854775807)");
}

TEST(Amount, WordsStyle) {
  const struct {
    const TLanguage& Language;
    ostrilo::Currency Currency;
    const char* Amount;
    const char* Text;
  } Cases[] = {
      {EnUS, ostrilo::Currency::USD, "1234.56",
       "one thousand two hundred thirty four dollars and fifty six cents"},
      {EnUS, ostrilo::Currency::USD, "1", "one dollar"},
      {EnUS, ostrilo::Currency::USD, "0.5", "zero dollars and fifty cents"},
      {EnUS, ostrilo::Currency::USD, "0", "zero dollars"},
      {EnUS, ostrilo::Currency::USD, "-2.01", "minus two dollars and one cent"},
      {EnUS, ostrilo::Currency::EUR, "21.21", "twenty one euros and twenty one cents"},
      {EnUS, ostrilo::Currency::USD, "101.01", "one hundred one dollars and one cent"},
      {EnUS, ostrilo::Currency::GBP, "2005", "two thousand five pounds"},
      {EnGB, ostrilo::Currency::GBP, "1.01", "one pound and one penny"},
      {EnGB, ostrilo::Currency::GBP, "1000000000.02", "one milliard pounds and two pence"},
      {SrLatn, ostrilo::Currency::RSD, "1234.56",
       "jedna hiljada dvesta trideset četiri dinara i pedeset šest para"},
      {SrLatn, ostrilo::Currency::RSD, "21", "dvadeset jedan dinar"},
      {SrLatn, ostrilo::Currency::RSD, "0.22", "nula dinara i dvadeset dve pare"},
      {SrLatn, ostrilo::Currency::RSD, "-0.01", "minus nula dinara i jedna para"},
      {SrLatn, ostrilo::Currency::EUR, "5.05", "pet evra i pet centi"},
      {SrLatn, ostrilo::Currency::USD, "2.21", "dva dolara i dvadeset jedan cent"},
      {SrCyrl, ostrilo::Currency::RSD, "1234.56",
       "једна хиљада двеста тридесет четири динара и педесет шест пара"},
      {SrCyrl, ostrilo::Currency::EUR, "3.02", "три евра и два цента"},
      {Sr, ostrilo::Currency::RSD, "215.42", "dvesto petanest dinara i cetrdeset dve pare"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Say(Case.Language, Case.Currency, Case.Amount), Case.Text)
        << Case.Language.Name << " " << Case.Amount;
}

// British usage puts "and" before the last part below one hundred that
// follows a hundred or a higher order, in every count of every currency; the
// cents, below one hundred, never take one inside.
TEST(Amount, BritishCountsTakeAndBeforeTheirLastPartBelowAHundred) {
  const struct {
    ostrilo::Currency Currency;
    const char* Amount;
    const char* Text;
  } Cases[] = {
      {ostrilo::Currency::GBP, "101", "one hundred and one pounds"},
      {ostrilo::Currency::GBP, "120", "one hundred and twenty pounds"},
      {ostrilo::Currency::GBP, "2005", "two thousand and five pounds"},
      {ostrilo::Currency::GBP, "1101", "one thousand one hundred and one pounds"},
      {ostrilo::Currency::GBP, "1.01", "one pound and one penny"},
      {ostrilo::Currency::GBP, "101.01", "one hundred and one pounds and one penny"},
      {ostrilo::Currency::GBP, "100.99", "one hundred pounds and ninety nine pence"},
      {ostrilo::Currency::GBP, "99.5", "ninety nine pounds and fifty pence"},
      {ostrilo::Currency::GBP, "0.01", "zero pounds and one penny"},
      {ostrilo::Currency::GBP, "-300.07", "minus three hundred pounds and seven pence"},
      {ostrilo::Currency::GBP, "1000", "one thousand pounds"},
      {ostrilo::Currency::GBP, "1100", "one thousand one hundred pounds"},
      {ostrilo::Currency::GBP, "100000", "one hundred thousand pounds"},
      {ostrilo::Currency::GBP, "110000", "one hundred and ten thousand pounds"},
      {ostrilo::Currency::GBP, "101001", "one hundred and one thousand and one pounds"},
      {ostrilo::Currency::GBP, "1000050", "one million and fifty pounds"},
      {ostrilo::Currency::GBP, "1001000", "one million one thousand pounds"},
      {ostrilo::Currency::GBP, "1000100", "one million one hundred pounds"},
      {ostrilo::Currency::GBP, "2101005", "two million one hundred and one thousand and five pounds"},
      {ostrilo::Currency::GBP, "1000000005", "one milliard and five pounds"},
      {ostrilo::Currency::GBP, "9223372036854775807.99",
       "nine thousand two hundred and twenty three billiard three hundred and seventy two billion thirty six "
       "milliard eight hundred and fifty four million seven hundred and seventy five thousand eight hundred "
       "and seven pounds and ninety nine pence"},
      {ostrilo::Currency::EUR, "101.21", "one hundred and one euros and twenty one cents"},
      {ostrilo::Currency::EUR, "1", "one euro"},
      {ostrilo::Currency::USD, "3040.01", "three thousand and forty dollars and one cent"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Say(EnGB, Case.Currency, Case.Amount), Case.Text) << Case.Amount;
  // Without the multiplier one, as the words component says it.
  EXPECT_EQ(Say(EnGB, ostrilo::Currency::GBP, "101", TAmountStyle::Words, true), "hundred and one pounds");
  EXPECT_EQ(Say(EnGB, ostrilo::Currency::GBP, "1000.01", TAmountStyle::Words, true),
            "thousand pounds and one penny");
  // The words of a number stay as the historic British table says them.
  TNumberToText Words(nullptr);
  Words.SetLanguage(nlEnglishBritish);
  Words.SetNumber(101);
  EXPECT_EQ(Words.Text(), "one hundred one");
}

// A hundred in the names table, not an order, also takes "and" after it.
TEST(Amount, BritishAndFollowsAHundredFromTheNamesTable) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(nlEnglishBritish);
  TNumberNames Names = Words.Names();
  Names.push_back({100, "one-hundred", ""});
  Words.SetNames(Names);
  TNumberOrders Orders = Words.Orders();
  Orders.erase(Orders.begin());  // no hundred order
  Words.SetOrders(Orders);
  const TMoneyWords& Money = *MoneyWords(ostrilo::Language::EnglishGB, ostrilo::Currency::GBP);
  // The speller says its counts from words joined in advance.
  const TAmountSpeller Speller(Words, Money);
  const struct {
    TAmount Amount;
    const char* Text;
  } Cases[] = {
      {{false, 150, 0}, "one-hundred and fifty pounds"},
      {{false, 150000, 0}, "one-hundred and fifty thousand pounds"},
      {{false, 100, 5}, "one-hundred pounds and five pence"},
      {{false, 100150, 0}, "one-hundred thousand one-hundred and fifty pounds"},
      {{false, 2000100, 0}, "two million one-hundred pounds"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(AmountToText(Words, Money, Case.Amount, TAmountStyle::Words), Case.Text);
    EXPECT_EQ(Speller.Text(Case.Amount, TAmountStyle::Words), Case.Text);
  }
}

TEST(Amount, ChequeStyle) {
  EXPECT_EQ(Say(EnUS, ostrilo::Currency::USD, "1234.56", TAmountStyle::Cheque),
            "one thousand two hundred thirty four and 56/100 dollars");
  EXPECT_EQ(Say(EnUS, ostrilo::Currency::USD, "1", TAmountStyle::Cheque), "one and 00/100 dollars");
  EXPECT_EQ(Say(EnUS, ostrilo::Currency::GBP, "0.5", TAmountStyle::Cheque), "zero and 50/100 pounds");
  EXPECT_EQ(Say(SrLatn, ostrilo::Currency::RSD, "1234.56", TAmountStyle::Cheque),
            "jedna hiljada dvesta trideset četiri dinara i 56/100");
  EXPECT_EQ(Say(SrLatn, ostrilo::Currency::RSD, "1", TAmountStyle::Cheque), "jedan dinar i 00/100");
  EXPECT_EQ(Say(SrCyrl, ostrilo::Currency::EUR, "11.07", TAmountStyle::Cheque), "једанаест евра и 07/100");
  EXPECT_EQ(Say(SrLatn, ostrilo::Currency::RSD, "-0.00", TAmountStyle::Cheque), "nula dinara i 00/100");
  EXPECT_THROW_MSG(Say(EnUS, ostrilo::Currency::USD, "-1", TAmountStyle::Cheque), EConvertError,
                   "a cheque takes no negative amount");
}

// A British cheque: the units in words with their noun, then the pence in
// two figures with their mark, or "only" after whole units.
TEST(Amount, BritishChequeStyle) {
  const struct {
    ostrilo::Currency Currency;
    const char* Amount;
    const char* Text;
  } Cases[] = {
      {ostrilo::Currency::GBP, "12.5", "twelve pounds and 50p"},
      {ostrilo::Currency::GBP, "12.05", "twelve pounds and 05p"},
      {ostrilo::Currency::GBP, "12", "twelve pounds only"},
      {ostrilo::Currency::GBP, "1", "one pound only"},
      {ostrilo::Currency::GBP, "1.01", "one pound and 01p"},
      {ostrilo::Currency::GBP, "0.99", "zero pounds and 99p"},
      {ostrilo::Currency::GBP, "2101.10", "two thousand one hundred and one pounds and 10p"},
      {ostrilo::Currency::GBP, "-0.00", "zero pounds only"},
      {ostrilo::Currency::EUR, "105.30", "one hundred and five euros and 30c"},
      {ostrilo::Currency::EUR, "1", "one euro only"},
      {ostrilo::Currency::USD, "21.07", "twenty one dollars and 07c"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Say(EnGB, Case.Currency, Case.Amount, TAmountStyle::Cheque), Case.Text) << Case.Amount;
  EXPECT_THROW_MSG(Say(EnGB, ostrilo::Currency::GBP, "-0.01", TAmountStyle::Cheque), EConvertError,
                   "a cheque takes no negative amount");
}

TEST(Amount, IgnoreOneAsForWords) {
  EXPECT_EQ(Say(EnUS, ostrilo::Currency::USD, "1000.01", TAmountStyle::Words, true),
            "thousand dollars and one cent");
  EXPECT_EQ(Say(SrLatn, ostrilo::Currency::RSD, "1000.01", TAmountStyle::Words, true),
            "hiljadu dinara i jedna para");
  EXPECT_EQ(Say(SrLatn, ostrilo::Currency::RSD, "1", TAmountStyle::Cheque, true), "jedan dinar i 00/100");
}

// Every noun at the counts that show every form: its form at each count, in
// the units and, below 100, in the cents.
TEST(Amount, EveryNounAgreesWithItsCount) {
  const std::vector<int> Counts = {0, 1, 2, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111, 1001, 1002, 1011};
  // The form each count takes: One, Few or Many.
  const std::string English = "MOMMMMMMMMMMMMMM";
  const std::string Serbian = "MOFFMMMMOFMOMOFM";
  const struct {
    ostrilo::Language Language;
    ostrilo::Currency Currency;
    std::vector<std::string> Units;  // One, Few, Many
    std::vector<std::string> Cents;
  } Nouns[] = {
      {ostrilo::Language::EnglishUS,
       ostrilo::Currency::USD,
       {"dollar", "dollars", "dollars"},
       {"cent", "cents", "cents"}},
      {ostrilo::Language::EnglishUS,
       ostrilo::Currency::EUR,
       {"euro", "euros", "euros"},
       {"cent", "cents", "cents"}},
      {ostrilo::Language::EnglishUS,
       ostrilo::Currency::GBP,
       {"pound", "pounds", "pounds"},
       {"penny", "pence", "pence"}},
      {ostrilo::Language::EnglishGB,
       ostrilo::Currency::USD,
       {"dollar", "dollars", "dollars"},
       {"cent", "cents", "cents"}},
      {ostrilo::Language::EnglishGB,
       ostrilo::Currency::EUR,
       {"euro", "euros", "euros"},
       {"cent", "cents", "cents"}},
      {ostrilo::Language::EnglishGB,
       ostrilo::Currency::GBP,
       {"pound", "pounds", "pounds"},
       {"penny", "pence", "pence"}},
      {ostrilo::Language::SerbianLatin,
       ostrilo::Currency::RSD,
       {"dinar", "dinara", "dinara"},
       {"para", "pare", "para"}},
      {ostrilo::Language::SerbianLatin,
       ostrilo::Currency::EUR,
       {"evro", "evra", "evra"},
       {"cent", "centa", "centi"}},
      {ostrilo::Language::SerbianLatin,
       ostrilo::Currency::USD,
       {"dolar", "dolara", "dolara"},
       {"cent", "centa", "centi"}},
      {ostrilo::Language::SerbianCyrillic,
       ostrilo::Currency::RSD,
       {"динар", "динара", "динара"},
       {"пара", "паре", "пара"}},
      {ostrilo::Language::SerbianCyrillic,
       ostrilo::Currency::EUR,
       {"евро", "евра", "евра"},
       {"цент", "цента", "центи"}},
      {ostrilo::Language::SerbianCyrillic,
       ostrilo::Currency::USD,
       {"долар", "долара", "долара"},
       {"цент", "цента", "центи"}},
  };
  for (const auto& Noun : Nouns) {
    const TMoneyWords* Money = MoneyWords(Noun.Language, Noun.Currency);
    ASSERT_NE(Money, nullptr);
    const std::string& Forms = Money->Grammar == TMoneyGrammar::Serbian ? Serbian : English;
    EXPECT_EQ(Money->Grammar, Noun.Language == ostrilo::Language::EnglishUS   ? TMoneyGrammar::English
                              : Noun.Language == ostrilo::Language::EnglishGB ? TMoneyGrammar::British
                                                                              : TMoneyGrammar::Serbian);
    for (std::size_t I = 0; I < Counts.size(); ++I) {
      const std::size_t Form = Forms[I] == 'O' ? 0 : Forms[I] == 'F' ? 1 : 2;
      EXPECT_EQ(NounForm(Money->Grammar, Money->Units, Counts[I]), Noun.Units[Form])
          << Noun.Units[0] << " " << Counts[I];
      EXPECT_EQ(NounForm(Money->Grammar, Money->Cents, Counts[I]), Noun.Cents[Form])
          << Noun.Cents[0] << " " << Counts[I];
    }
    // The same forms in the words, for the units and for the cents.
    TNumberToText Words(nullptr);
    if (Noun.Language == ostrilo::Language::EnglishUS) {
      Words.SetLanguage(nlEnglishUS);
    } else if (Noun.Language == ostrilo::Language::EnglishGB) {
      Words.SetLanguage(nlEnglishBritish);
    } else {
      UseVocabulary(Words, VocabularyOf(Noun.Language == ostrilo::Language::SerbianCyrillic
                                            ? ostrilo::Language::SerbianCyrillic
                                            : ostrilo::Language::SerbianLatin));
    }
    for (const int Count : {1, 2, 5, 21, 22, 25}) {
      const std::string Units = AmountToText(Words, *Money, {false, Count, 0}, TAmountStyle::Words);
      EXPECT_TRUE(Units.ends_with(" " + NounForm(Money->Grammar, Money->Units, Count))) << Units;
      const std::string Cents = AmountToText(Words, *Money, {false, 0, Count}, TAmountStyle::Words);
      EXPECT_TRUE(Cents.ends_with(" " + NounForm(Money->Grammar, Money->Cents, Count))) << Cents;
    }
  }
  EXPECT_EQ(MoneyWords(ostrilo::Language::EnglishUS, ostrilo::Currency::RSD), nullptr);
  EXPECT_EQ(MoneyWords(ostrilo::Language::EnglishGB, ostrilo::Currency::RSD), nullptr);
  EXPECT_EQ(MoneyWords(ostrilo::Language::SerbianLatin, ostrilo::Currency::GBP), nullptr);
  EXPECT_EQ(MoneyWords(ostrilo::Language::SerbianCyrillic, ostrilo::Currency::GBP), nullptr);
}

// A feminine noun makes the words below the smallest order feminine, and no
// others: the multiplier of a masculine order and the words before a
// masculine noun keep their Name forms.
TEST(Amount, AFeminineNounMakesTheLastWordsOfItsCountFeminine) {
  const struct {
    TNumberLanguage Language;
    int32_t Cents;  // before "para", feminine
    const char* Text;
  } Para[] = {
      {nlCustom, 1, "nula dinara i jedna para"},
      {nlCustom, 2, "nula dinara i dve pare"},
      {nlCustom, 21, "nula dinara i dvadeset jedna para"},
      {nlCustom, 22, "nula dinara i dvadeset dve pare"},
      {nlCustom, 12, "nula dinara i dvanaest para"},
      {nlSerbian, 2, "nula dinara i dve pare"},
      {nlSerbianFont, 21, "nula dinara i dvadeset jedna para"},
  };
  for (const auto& Case : Para) {
    TNumberToText Words(nullptr);
    Words.SetLanguage(Case.Language);
    if (Case.Language == nlCustom) UseVocabulary(Words, VocabularyOf(ostrilo::Language::SerbianLatin));
    const TMoneyWords& Money = *MoneyWords(ostrilo::Language::SerbianLatin, ostrilo::Currency::RSD);
    EXPECT_EQ(AmountToText(Words, Money, {false, 0, Case.Cents}, TAmountStyle::Words), Case.Text);
  }
  // A feminine units noun over large counts, with the built-in tables, whose
  // 200 and 300 have feminine forms too.
  TNumberToText Words(nullptr);
  Words.SetLanguage(nlSerbian);
  TMoneyWords Money = *MoneyWords(ostrilo::Language::SerbianLatin, ostrilo::Currency::RSD);
  Money.Units = {"kruna", "krune", "kruna", true, ""};
  const struct {
    int64_t Units;
    const char* Text;
  } Kruna[] = {
      {1, "jedna kruna"},
      {2, "dve krune"},
      {200, "dvesta kruna"},
      {1001, "jedna hiljada jedna kruna"},
      {1200, "jedna hiljada dvesta kruna"},
      {2000002, "dva miliona dve krune"},
      {2000000, "dva miliona kruna"},
      {302000, "trista dve hiljade kruna"},
      {2000000302, "dve milijarde trista dve krune"},
  };
  // The speller made once takes the small numbers spelled in advance.
  const TAmountSpeller Speller(Words, Money);
  for (const auto& Case : Kruna) {
    EXPECT_EQ(AmountToText(Words, Money, {false, Case.Units, 0}, TAmountStyle::Words), Case.Text);
    EXPECT_EQ(Speller.Text({false, Case.Units, 0}, TAmountStyle::Words), Case.Text);
  }
  Money.Units = {"dinar", "dinara", "dinara", false, ""};
  EXPECT_EQ(AmountToText(Words, Money, {false, 2000002, 0}, TAmountStyle::Words), "dva miliona dva dinara");
  EXPECT_EQ(AmountToText(Words, Money, {false, 200, 0}, TAmountStyle::Words), "dvesto dinara");
}

// Every money language with the words component the converter gives it.
struct TMoneyCase {
  const TLanguage& Language;
  ostrilo::Currency Currency;
};
const TMoneyCase MoneyCases[] = {
    {EnUS, ostrilo::Currency::USD},   {EnUS, ostrilo::Currency::EUR},   {EnUS, ostrilo::Currency::GBP},
    {EnGB, ostrilo::Currency::GBP},   {EnGB, ostrilo::Currency::EUR},   {EnGB, ostrilo::Currency::USD},
    {Sr, ostrilo::Currency::RSD},     {SrLatn, ostrilo::Currency::RSD}, {SrLatn, ostrilo::Currency::EUR},
    {SrLatn, ostrilo::Currency::USD}, {SrCyrl, ostrilo::Currency::RSD}, {SrCyrl, ostrilo::Currency::EUR},
    {SrCyrl, ostrilo::Currency::USD},
};

// Amounts of every length of the whole part, 0 to 19 digits, both signs.
std::vector<TAmount> RandomAmounts(std::size_t Count) {
  std::mt19937_64 Random(20260611);
  std::vector<TAmount> Amounts;
  for (std::size_t I = 0; I < Count; ++I) {
    uint64_t Whole = 0;  // below 10^19 < 2^64
    for (std::size_t Digit = 0; Digit < I % 20; ++Digit) Whole = Whole * 10 + Random() % 10;
    const auto Units = static_cast<int64_t>(Whole % 9223372036854775808ULL);
    const auto Cents = static_cast<int32_t>(Random() % 4 == 0 ? 0 : Random() % 100);
    const bool Negative = Random() % 3 == 0 && (Units != 0 || Cents != 0);
    Amounts.push_back({Negative, Units, Cents});
  }
  return Amounts;
}

// The words of N as the component says them.
std::string WordsOf(TNumberToText& Words, int64_t N) {
  Words.SetNumber(static_cast<long double>(N));
  return Words.Text();
}

// The speller made once says every amount as AmountToText does, in every
// money language, both styles, with and without the multiplier one; where
// the nouns are masculine its counts are the component's own words (in
// British usage once its "and"s are taken out).
TEST(Amount, TheSpellerMadeOnceSaysWhatAmountToTextSays) {
  const std::vector<TAmount> Amounts = RandomAmounts(400);
  for (const TMoneyCase& Case : MoneyCases) {
    for (const bool IgnoreOne : {false, true}) {
      TNumberToText Words(nullptr);
      Prepare(Words, Case.Language);
      Words.SetIgnoreOne(IgnoreOne);
      const TMoneyWords& Money = *MoneyWords(Case.Language.Money, Case.Currency);
      const TAmountSpeller Speller(Words, Money);
      for (const TAmount& Amount : Amounts) {
        const std::string Where = std::string(Case.Language.Name) + " " + std::to_string(Amount.Units) + "." +
                                  std::to_string(Amount.Cents) + (IgnoreOne ? " ignore-one" : "");
        std::string Text = Speller.Text(Amount, TAmountStyle::Words);
        ASSERT_EQ(Text, AmountToText(Words, Money, Amount, TAmountStyle::Words)) << Where;
        if (!Amount.Negative) {
          ASSERT_EQ(Speller.Text(Amount, TAmountStyle::Cheque),
                    AmountToText(Words, Money, Amount, TAmountStyle::Cheque))
              << Where;
        }
        if (Money.Cents.Feminine) continue;
        std::string Expected = Amount.Negative ? Words.MinusName() + " " : "";
        Expected += WordsOf(Words, Amount.Units) + " " + NounForm(Money.Grammar, Money.Units, Amount.Units);
        if (Amount.Cents != 0) {
          if (Money.Grammar != TMoneyGrammar::British) Expected += " " + Money.And;
          Expected +=
              " " + WordsOf(Words, Amount.Cents) + " " + NounForm(Money.Grammar, Money.Cents, Amount.Cents);
        }
        if (Money.Grammar == TMoneyGrammar::British) {
          for (std::size_t At; (At = Text.find(" and ")) != std::string::npos;) Text.erase(At, 4);
        }
        ASSERT_EQ(Text, Expected) << Where;
      }
    }
  }
}

// British counts joined in advance: a speller of British money says every
// amount as one over tables without those pieces, which spells them step by
// step, also where a feminine noun has the last words of its count said
// apart, after a part that may leave "and" pending; with the English tables
// and with the Serbian ones, which name their hundreds and have feminine
// words.
TEST(Amount, BritishCountsJoinedInAdvanceAreThoseSaidStepByStep) {
  std::vector<TAmount> Amounts = RandomAmounts(400);
  for (int64_t Units = 0; Units <= 2200; ++Units)
    Amounts.push_back({false, Units, static_cast<int32_t>(Units % 3)});
  for (const int64_t Units : {int64_t{175000}, int64_t{175066}, int64_t{5175000}, int64_t{5175066},
                              int64_t{100000}, int64_t{100100066}, int64_t{999999999}})
    Amounts.push_back({false, Units, 0});
  for (const bool Feminine : {false, true}) {
    TMoneyWords Money = *MoneyWords(ostrilo::Language::EnglishGB, ostrilo::Currency::GBP);
    Money.Units.Feminine = Feminine;
    Money.Cents.Feminine = Feminine;
    for (const TLanguage* Language : {&EnGB, &SrLatn}) {
      TNumberToText Words(nullptr);
      Prepare(Words, *Language);
      const TAmountSpeller Joined(Words, Money);
      const TAmountSpeller StepByStep(
          std::make_shared<const ostrilo::detail::TTables>(Words.Names(), Words.Orders()), " ", "minus",
          false, Money);
      for (const TAmount& Amount : Amounts)
        ASSERT_EQ(Joined.Text(Amount, TAmountStyle::Words), StepByStep.Text(Amount, TAmountStyle::Words))
            << Language->Name << " " << Amount.Units << "." << Amount.Cents << (Feminine ? " feminine" : "");
    }
  }
}

// What a reading of Text raises for a number, as "kind: message", or its
// words.
template <class TSay>
std::string Outcome(TSay Say) {
  try {
    return Say();
  } catch (const Exception& Error) {
    return std::string(typeid(Error).name()) + ": " + Error.Message();
  }
}

// Tables that cannot say a count raise what the words component raises for
// the same number, from AmountToText and from the speller alike; a count of
// zero names no order and raises nothing.
TEST(Amount, BrokenTablesRaiseWhatTheComponentRaises) {
  const TMoneyWords& Money = *MoneyWords(ostrilo::Language::EnglishUS, ostrilo::Currency::USD);
  const TMoneyWords& British = *MoneyWords(ostrilo::Language::EnglishGB, ostrilo::Currency::GBP);
  const auto WithOrders = [](TNumberOrders Orders) {
    auto Words = std::make_unique<TNumberToText>(nullptr);
    Words->SetOrders(std::move(Orders));
    return Words;
  };
  TNumberOrders Unnamed = {{2, false, "hundred", "", "", ""}, {3, false, "", "", "", ""}};
  std::vector<std::unique_ptr<TNumberToText>> Components;
  Components.push_back(WithOrders(Unnamed));  // order 3 has no words
  Components.push_back(WithOrders({{2, false, "hundred", "", "", ""}, {19, false, "x", "", "", ""}}));
  Components.push_back(WithOrders({{2, false, "hundred", "", "", ""}, {-1, false, "x", "", "", ""}}));
  Components.push_back(WithOrders({{2, false, "hundred", "", "", ""}, {6000, false, "x", "", "", ""}}));
  Components.push_back(std::make_unique<TNumberToText>(nullptr));  // an empty word for 7
  TNumberNames Names = Components.back()->Names();
  Names[7].Name.clear();
  Components.back()->SetNames(Names);
  Components.push_back(std::make_unique<TNumberToText>(nullptr));  // 10^17 as 10^17 words "one"
  Components.back()->SetNames({{0, "zero", ""}, {1, "one", ""}});
  Components.back()->SetOrders({});
  for (const auto& Words : Components) {
    const TAmountSpeller Speller(*Words, Money);
    for (const int64_t Units : {int64_t{0}, int64_t{7}, int64_t{5000}, int64_t{100000000000000000}}) {
      Words->SetNumber(static_cast<long double>(Units));
      const std::string Said = Outcome([&] { return Words->Text(); });
      const std::string Expected = Said.find(": ") == std::string::npos ? Said + " dollars" : Said;
      EXPECT_EQ(Outcome([&] {
                  return AmountToText(*Words, Money, {false, Units, 0}, TAmountStyle::Words);
                }),
                Expected)
          << Units;
      EXPECT_EQ(Outcome([&] {
                  return Speller.Text({false, Units, 0}, TAmountStyle::Words);
                }),
                Expected)
          << Units;
    }
    // With cents, and in British usage, whose counts are joined in advance
    // apart: the speller raises where AmountToText does, and says the rest
    // alike.
    for (const TMoneyWords* Of : {&Money, &British}) {
      const TAmountSpeller Other(*Words, *Of);
      for (const int64_t Units : {int64_t{0}, int64_t{7}, int64_t{170}, int64_t{5000}, int64_t{107000}})
        for (const int32_t Cents : {0, 7, 17, 70}) {
          const TAmount Amount = {false, Units, Cents};
          EXPECT_EQ(Outcome([&] { return Other.Text(Amount, TAmountStyle::Words); }),
                    Outcome([&] { return AmountToText(*Words, *Of, Amount, TAmountStyle::Words); }))
              << Units << "." << Cents;
        }
    }
  }
}

// The speller keeps its own words: the component may change or go, and a
// speller of other money made from it shares them.
TEST(Amount, TheSpellerOutlivesItsComponent) {
  const TMoneyWords& Money = *MoneyWords(ostrilo::Language::EnglishGB, ostrilo::Currency::GBP);
  auto Words = std::make_unique<TNumberToText>(nullptr);
  Words->SetLanguage(nlEnglishBritish);
  const TAmountSpeller Speller(*Words, Money);
  TAmountSpeller Copy = Speller;
  Words->SetLanguage(nlSerbian);
  Words->SetSeparator("-");
  Words.reset();
  EXPECT_EQ(Speller.Text({false, 101, 1}, TAmountStyle::Words), "one hundred and one pounds and one penny");
  EXPECT_EQ(Copy.Text({true, 2005, 0}, TAmountStyle::Words), "minus two thousand and five pounds");
  // Other money with the same words.
  const TAmountSpeller Euros(Speller, *MoneyWords(ostrilo::Language::EnglishGB, ostrilo::Currency::EUR));
  EXPECT_EQ(Euros.Text({false, 101, 1}, TAmountStyle::Words), "one hundred and one euros and one cent");
  EXPECT_EQ(Euros.Text({false, 12, 5}, TAmountStyle::Cheque), "twelve euros and 05c");
  EXPECT_EQ(Speller.Text({false, 12, 5}, TAmountStyle::Cheque), "twelve pounds and 05p");
}

// One speller said from several threads at once says what it says alone.
TEST(Amount, OneSpellerServesManyThreads) {
  TNumberToText Words(nullptr);
  UseVocabulary(Words, VocabularyOf(ostrilo::Language::SerbianLatin));
  const TAmountSpeller Speller(Words, *MoneyWords(ostrilo::Language::SerbianLatin, ostrilo::Currency::RSD));
  const std::vector<TAmount> Amounts = RandomAmounts(2000);
  std::vector<std::string> Alone;
  for (const TAmount& Amount : Amounts) Alone.push_back(Speller.Text(Amount, TAmountStyle::Words));
  std::vector<int> Differing(4, 0);
  std::vector<std::thread> Threads;
  for (std::size_t T = 0; T < Differing.size(); ++T)
    Threads.emplace_back([&, T] {
      for (std::size_t I = 0; I < Amounts.size(); ++I)
        Differing[T] += Speller.Text(Amounts[I], TAmountStyle::Words) != Alone[I];
    });
  for (std::thread& Thread : Threads) Thread.join();
  EXPECT_EQ(Differing, std::vector<int>(4, 0));
}

}  // namespace
