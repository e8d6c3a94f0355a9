// Money amounts in words: reading an amount, the forms of every noun, the two
// styles, and the feminine count before a feminine noun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/Amount.h"
#include "conversion/SerbianStandard.h"
#include "tests/ExpectThrow.h"

namespace {

// A words component for one of the amount languages.
struct TLanguage {
  const char* Name;
  TNumberLanguage Language;  // nlCustom: standard Serbian in Script
  TSerbianScript Script;
  TMoneyLanguage Money;
};
const TLanguage EnUS = {"en-US", nlEnglishUS, TSerbianScript::Latin, TMoneyLanguage::English};
const TLanguage EnGB = {"en-GB", nlEnglishBritish, TSerbianScript::Latin, TMoneyLanguage::English};
const TLanguage Sr = {"sr", nlSerbian, TSerbianScript::Latin, TMoneyLanguage::SerbianLatin};
const TLanguage SrLatn = {"sr-Latn", nlCustom, TSerbianScript::Latin, TMoneyLanguage::SerbianLatin};
const TLanguage SrCyrl = {"sr-Cyrl", nlCustom, TSerbianScript::Cyrillic, TMoneyLanguage::SerbianCyrillic};

std::string Say(const TLanguage& Language, TCurrency Currency, const std::string& Amount,
                TAmountStyle Style = TAmountStyle::Words, bool IgnoreOne = false) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(Language.Language);
  if (Language.Language == nlCustom) UseVocabulary(Words, SerbianStandardVocabulary(Language.Script));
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
    TCurrency Currency;
    const char* Amount;
    const char* Text;
  } Cases[] = {
      {EnUS, TCurrency::USD, "1234.56", "one thousand two hundred thirty four dollars and fifty six cents"},
      {EnUS, TCurrency::USD, "1", "one dollar"},
      {EnUS, TCurrency::USD, "0.5", "zero dollars and fifty cents"},
      {EnUS, TCurrency::USD, "0", "zero dollars"},
      {EnUS, TCurrency::USD, "-2.01", "minus two dollars and one cent"},
      {EnUS, TCurrency::EUR, "21.21", "twenty one euros and twenty one cents"},
      {EnGB, TCurrency::GBP, "1.01", "one pound and one penny"},
      {EnGB, TCurrency::GBP, "1000000000.02", "one milliard pounds and two pence"},
      {SrLatn, TCurrency::RSD, "1234.56", "jedna hiljada dvesta trideset četiri dinara i pedeset šest para"},
      {SrLatn, TCurrency::RSD, "21", "dvadeset jedan dinar"},
      {SrLatn, TCurrency::RSD, "0.22", "nula dinara i dvadeset dve pare"},
      {SrLatn, TCurrency::RSD, "-0.01", "minus nula dinara i jedna para"},
      {SrLatn, TCurrency::EUR, "5.05", "pet evra i pet centi"},
      {SrLatn, TCurrency::USD, "2.21", "dva dolara i dvadeset jedan cent"},
      {SrCyrl, TCurrency::RSD, "1234.56", "једна хиљада двеста тридесет четири динара и педесет шест пара"},
      {SrCyrl, TCurrency::EUR, "3.02", "три евра и два цента"},
      {Sr, TCurrency::RSD, "215.42", "dvesto petanest dinara i cetrdeset dve pare"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Say(Case.Language, Case.Currency, Case.Amount), Case.Text)
        << Case.Language.Name << " " << Case.Amount;
}

TEST(Amount, ChequeStyle) {
  EXPECT_EQ(Say(EnUS, TCurrency::USD, "1234.56", TAmountStyle::Cheque),
            "one thousand two hundred thirty four and 56/100 dollars");
  EXPECT_EQ(Say(EnUS, TCurrency::USD, "1", TAmountStyle::Cheque), "one and 00/100 dollars");
  EXPECT_EQ(Say(EnGB, TCurrency::GBP, "0.5", TAmountStyle::Cheque), "zero and 50/100 pounds");
  EXPECT_EQ(Say(SrLatn, TCurrency::RSD, "1234.56", TAmountStyle::Cheque),
            "jedna hiljada dvesta trideset četiri dinara i 56/100");
  EXPECT_EQ(Say(SrLatn, TCurrency::RSD, "1", TAmountStyle::Cheque), "jedan dinar i 00/100");
  EXPECT_EQ(Say(SrCyrl, TCurrency::EUR, "11.07", TAmountStyle::Cheque), "једанаест евра и 07/100");
  EXPECT_EQ(Say(SrLatn, TCurrency::RSD, "-0.00", TAmountStyle::Cheque), "nula dinara i 00/100");
  EXPECT_THROW_MSG(Say(EnUS, TCurrency::USD, "-1", TAmountStyle::Cheque), EConvertError,
                   "a cheque takes no negative amount");
}

TEST(Amount, IgnoreOneAsForWords) {
  EXPECT_EQ(Say(EnUS, TCurrency::USD, "1000.01", TAmountStyle::Words, true), "thousand dollars and one cent");
  EXPECT_EQ(Say(SrLatn, TCurrency::RSD, "1000.01", TAmountStyle::Words, true), "hiljadu dinara i jedna para");
  EXPECT_EQ(Say(SrLatn, TCurrency::RSD, "1", TAmountStyle::Cheque, true), "jedan dinar i 00/100");
}

// Every noun at the counts that show every form: its form at each count, in
// the units and, below 100, in the cents.
TEST(Amount, EveryNounAgreesWithItsCount) {
  const std::vector<int> Counts = {0, 1, 2, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111};
  // The form each count takes: One, Few or Many.
  const std::string English = "MOMMMMMMMMMMM";
  const std::string Serbian = "MOFFMMMMOFMOM";
  const struct {
    TMoneyLanguage Language;
    TCurrency Currency;
    std::vector<std::string> Units;  // One, Few, Many
    std::vector<std::string> Cents;
  } Nouns[] = {
      {TMoneyLanguage::English, TCurrency::USD, {"dollar", "dollars", "dollars"}, {"cent", "cents", "cents"}},
      {TMoneyLanguage::English, TCurrency::EUR, {"euro", "euros", "euros"}, {"cent", "cents", "cents"}},
      {TMoneyLanguage::English, TCurrency::GBP, {"pound", "pounds", "pounds"}, {"penny", "pence", "pence"}},
      {TMoneyLanguage::SerbianLatin, TCurrency::RSD, {"dinar", "dinara", "dinara"}, {"para", "pare", "para"}},
      {TMoneyLanguage::SerbianLatin, TCurrency::EUR, {"evro", "evra", "evra"}, {"cent", "centa", "centi"}},
      {TMoneyLanguage::SerbianLatin,
       TCurrency::USD,
       {"dolar", "dolara", "dolara"},
       {"cent", "centa", "centi"}},
      {TMoneyLanguage::SerbianCyrillic,
       TCurrency::RSD,
       {"динар", "динара", "динара"},
       {"пара", "паре", "пара"}},
      {TMoneyLanguage::SerbianCyrillic, TCurrency::EUR, {"евро", "евра", "евра"}, {"цент", "цента", "центи"}},
      {TMoneyLanguage::SerbianCyrillic,
       TCurrency::USD,
       {"долар", "долара", "долара"},
       {"цент", "цента", "центи"}},
  };
  for (const auto& Noun : Nouns) {
    const TMoneyWords* Money = MoneyWords(Noun.Language, Noun.Currency);
    ASSERT_NE(Money, nullptr);
    const std::string& Forms = Money->Grammar == TMoneyGrammar::English ? English : Serbian;
    EXPECT_EQ(Money->Grammar,
              Noun.Language == TMoneyLanguage::English ? TMoneyGrammar::English : TMoneyGrammar::Serbian);
    for (std::size_t I = 0; I < Counts.size(); ++I) {
      const std::size_t Form = Forms[I] == 'O' ? 0 : Forms[I] == 'F' ? 1 : 2;
      EXPECT_EQ(NounForm(Money->Grammar, Money->Units, Counts[I]), Noun.Units[Form])
          << Noun.Units[0] << " " << Counts[I];
      EXPECT_EQ(NounForm(Money->Grammar, Money->Cents, Counts[I]), Noun.Cents[Form])
          << Noun.Cents[0] << " " << Counts[I];
    }
    // The same forms in the words, for the units and for the cents.
    TNumberToText Words(nullptr);
    if (Noun.Language == TMoneyLanguage::English) {
      Words.SetLanguage(nlEnglishUS);
    } else {
      UseVocabulary(Words, SerbianStandardVocabulary(Noun.Language == TMoneyLanguage::SerbianCyrillic
                                                         ? TSerbianScript::Cyrillic
                                                         : TSerbianScript::Latin));
    }
    for (const int Count : {1, 2, 5, 21, 22, 25}) {
      const std::string Units = AmountToText(Words, *Money, {false, Count, 0}, TAmountStyle::Words);
      EXPECT_TRUE(Units.ends_with(" " + NounForm(Money->Grammar, Money->Units, Count))) << Units;
      const std::string Cents = AmountToText(Words, *Money, {false, 0, Count}, TAmountStyle::Words);
      EXPECT_TRUE(Cents.ends_with(" " + NounForm(Money->Grammar, Money->Cents, Count))) << Cents;
    }
  }
  EXPECT_EQ(MoneyWords(TMoneyLanguage::English, TCurrency::RSD), nullptr);
  EXPECT_EQ(MoneyWords(TMoneyLanguage::SerbianLatin, TCurrency::GBP), nullptr);
  EXPECT_EQ(MoneyWords(TMoneyLanguage::SerbianCyrillic, TCurrency::GBP), nullptr);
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
    if (Case.Language == nlCustom) UseVocabulary(Words, SerbianStandardVocabulary(TSerbianScript::Latin));
    const TMoneyWords& Money = *MoneyWords(TMoneyLanguage::SerbianLatin, TCurrency::RSD);
    EXPECT_EQ(AmountToText(Words, Money, {false, 0, Case.Cents}, TAmountStyle::Words), Case.Text);
  }
  // A feminine units noun over large counts, with the built-in tables, whose
  // 200 and 300 have feminine forms too.
  TNumberToText Words(nullptr);
  Words.SetLanguage(nlSerbian);
  TMoneyWords Money = *MoneyWords(TMoneyLanguage::SerbianLatin, TCurrency::RSD);
  Money.Units = {"kruna", "krune", "kruna", true};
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
  for (const auto& Case : Kruna)
    EXPECT_EQ(AmountToText(Words, Money, {false, Case.Units, 0}, TAmountStyle::Words), Case.Text);
  Money.Units = {"dinar", "dinara", "dinara", false};
  EXPECT_EQ(AmountToText(Words, Money, {false, 2000002, 0}, TAmountStyle::Words), "dva miliona dva dinara");
  EXPECT_EQ(AmountToText(Words, Money, {false, 200, 0}, TAmountStyle::Words), "dvesto dinara");
}

}  // namespace
