// Ordinals in words and in digits: the cases of each language and gender,
// the options of the words component, the languages without ordinals, and
// the cardinal words kept in front of the last one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/NumberConvert.h"
#include "conversion/Ordinal.h"
#include "conversion/Profile.h"
#include "tests/ExpectThrow.h"

using ostrilo::detail::OrdinalDigits;
using ostrilo::detail::TGender;
using ostrilo::detail::TOrdinalSpeller;
using ostrilo::detail::UseVocabulary;
using ostrilo::detail::VocabularyOf;

namespace {

enum class TLanguage { EnUS, EnGB, Sr, Sr1250, SrLatn, SrCyrl };

std::unique_ptr<TNumberToText> MakeWords(TLanguage Language, bool IgnoreOne = false,
                                         const std::string& Separator = " ") {
  auto Words = std::make_unique<TNumberToText>(nullptr);
  switch (Language) {
    case TLanguage::EnUS:
      Words->SetLanguage(nlEnglishUS);
      break;
    case TLanguage::EnGB:
      Words->SetLanguage(nlEnglishBritish);
      break;
    case TLanguage::Sr:
      Words->SetLanguage(nlSerbian);
      break;
    case TLanguage::Sr1250:
      Words->SetLanguage(nlSerbianFont);
      break;
    case TLanguage::SrLatn:
      UseVocabulary(*Words, VocabularyOf(ostrilo::Language::SerbianLatin));
      break;
    case TLanguage::SrCyrl:
      UseVocabulary(*Words, VocabularyOf(ostrilo::Language::SerbianCyrillic));
      break;
  }
  Words->SetIgnoreOne(IgnoreOne);
  Words->SetSeparator(Separator);
  return Words;
}

ostrilo::Language RulesOf(TLanguage Language) {
  switch (Language) {
    case TLanguage::EnGB:
      return ostrilo::Language::EnglishGB;
    case TLanguage::SrLatn:
      return ostrilo::Language::SerbianLatin;
    case TLanguage::SrCyrl:
      return ostrilo::Language::SerbianCyrillic;
    default:
      return ostrilo::Language::EnglishUS;
  }
}

bool IsSerbian(TLanguage Language) {
  return Language == TLanguage::SrLatn || Language == TLanguage::SrCyrl;
}

std::string Ordinal(TLanguage Language, int64_t N, TGender Gender = TGender::Masculine,
                    bool IgnoreOne = false, const std::string& Separator = " ") {
  const auto Words = MakeWords(Language, IgnoreOne, Separator);
  return TOrdinalSpeller(*Words, RulesOf(Language)).Text(N, Gender);
}

std::string Cardinal(TNumberToText& Words, int64_t N) {
  Words.SetNumber(static_cast<long double>(N));
  return Words.Text();
}

std::vector<std::string> Split(const std::string& Text, const std::string& Separator) {
  std::vector<std::string> Parts;
  std::size_t From = 0;
  for (std::size_t At; (At = Text.find(Separator, From)) != std::string::npos; From = At + Separator.size())
    Parts.push_back(Text.substr(From, At - From));
  Parts.push_back(Text.substr(From));
  return Parts;
}

// Serbian Latin letters to Cyrillic, digraphs first; anything else stays.
std::string ToCyrillic(std::string_view Latin) {
  static constexpr std::pair<std::string_view, std::string_view> Letters[] = {
      {"lj", "љ"}, {"nj", "њ"}, {"dž", "џ"}, {"a", "а"}, {"b", "б"}, {"c", "ц"}, {"č", "ч"}, {"ć", "ћ"},
      {"d", "д"},  {"đ", "ђ"},  {"e", "е"},  {"f", "ф"}, {"g", "г"}, {"h", "х"}, {"i", "и"}, {"j", "ј"},
      {"k", "к"},  {"l", "л"},  {"m", "м"},  {"n", "н"}, {"o", "о"}, {"p", "п"}, {"r", "р"}, {"s", "с"},
      {"š", "ш"},  {"t", "т"},  {"u", "у"},  {"v", "в"}, {"z", "з"}, {"ž", "ж"},
  };
  std::string Cyrillic;
  while (!Latin.empty()) {
    const auto* Letter = std::find_if(std::begin(Letters), std::end(Letters),
                                      [&](const auto& L) { return Latin.starts_with(L.first); });
    if (Letter == std::end(Letters)) {
      Cyrillic += Latin.front();
      Latin.remove_prefix(1);
    } else {
      Cyrillic += Letter->second;
      Latin.remove_prefix(Letter->first.size());
    }
  }
  return Cyrillic;
}

const int64_t Max = INT64_MAX;

TEST(Ordinal, EnglishWords) {
  const struct {
    TLanguage Language;
    int64_t N;
    const char* Text;
  } Cases[] = {
      {TLanguage::EnUS, 0, "zeroth"},
      {TLanguage::EnUS, 1, "first"},
      {TLanguage::EnUS, 2, "second"},
      {TLanguage::EnUS, 3, "third"},
      {TLanguage::EnUS, 4, "fourth"},
      {TLanguage::EnUS, 5, "fifth"},
      {TLanguage::EnUS, 8, "eighth"},
      {TLanguage::EnUS, 9, "ninth"},
      {TLanguage::EnUS, 11, "eleventh"},
      {TLanguage::EnUS, 12, "twelfth"},
      {TLanguage::EnUS, 13, "thirteenth"},
      {TLanguage::EnUS, 20, "twentieth"},
      {TLanguage::EnUS, 21, "twenty first"},
      {TLanguage::EnUS, 40, "fortieth"},
      {TLanguage::EnUS, 99, "ninety ninth"},
      {TLanguage::EnUS, 100, "one hundredth"},
      {TLanguage::EnUS, 101, "one hundred first"},
      {TLanguage::EnUS, 112, "one hundred twelfth"},
      {TLanguage::EnUS, 1000, "one thousandth"},
      {TLanguage::EnUS, 2000, "two thousandth"},
      {TLanguage::EnUS, 2021, "two thousand twenty first"},
      {TLanguage::EnUS, 1000000, "one millionth"},
      {TLanguage::EnUS, 3000000, "three millionth"},
      {TLanguage::EnUS, 1000000000, "one billionth"},
      {TLanguage::EnUS, 1000000000000, "one trillionth"},
      {TLanguage::EnUS, 1000000000000000, "one quadrillionth"},
      {TLanguage::EnUS, 1000000000000000000, "one thousand quadrillionth"},
      {TLanguage::EnUS, Max,
       "nine thousand two hundred twenty three quadrillion three hundred seventy two trillion thirty six "
       "billion eight hundred fifty four million seven hundred seventy five thousand eight hundred seventh"},
      {TLanguage::EnGB, 1000000, "one millionth"},
      {TLanguage::EnGB, 1000000000, "one milliardth"},
      {TLanguage::EnGB, 2000000000, "two milliardth"},
      {TLanguage::EnGB, 2000000005, "two milliard fifth"},
      {TLanguage::EnGB, 1000000000000, "one billionth"},
      {TLanguage::EnGB, 1000000000000000, "one billiardth"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Ordinal(Case.Language, Case.N), Case.Text) << Case.N;
}

TEST(Ordinal, EnglishIgnoresGender) {
  for (int64_t N : {1, 21, 1000})
    for (TGender Gender : {TGender::Feminine, TGender::Neuter})
      EXPECT_EQ(Ordinal(TLanguage::EnUS, N, Gender), Ordinal(TLanguage::EnUS, N)) << N;
}

TEST(Ordinal, SerbianWordsInThreeGenders) {
  const struct {
    int64_t N;
    const char* Masculine;
    const char* Feminine;
    const char* Neuter;
  } Cases[] = {
      {0, "nulti", "nulta", "nulto"},
      {1, "prvi", "prva", "prvo"},
      {2, "drugi", "druga", "drugo"},
      {3, "treći", "treća", "treće"},
      {4, "četvrti", "četvrta", "četvrto"},
      {5, "peti", "peta", "peto"},
      {6, "šesti", "šesta", "šesto"},
      {7, "sedmi", "sedma", "sedmo"},
      {8, "osmi", "osma", "osmo"},
      {9, "deveti", "deveta", "deveto"},
      {10, "deseti", "deseta", "deseto"},
      {11, "jedanaesti", "jedanaesta", "jedanaesto"},
      {14, "četrnaesti", "četrnaesta", "četrnaesto"},
      {15, "petnaesti", "petnaesta", "petnaesto"},
      {20, "dvadeseti", "dvadeseta", "dvadeseto"},
      {21, "dvadeset prvi", "dvadeset prva", "dvadeset prvo"},
      {23, "dvadeset treći", "dvadeset treća", "dvadeset treće"},
      {40, "četrdeseti", "četrdeseta", "četrdeseto"},
      {60, "šezdeseti", "šezdeseta", "šezdeseto"},
      {100, "stoti", "stota", "stoto"},
      {200, "dvestoti", "dvestota", "dvestoto"},
      {300, "tristoti", "tristota", "tristoto"},
      {400, "četiristoti", "četiristota", "četiristoto"},
      {600, "šeststoti", "šeststota", "šeststoto"},
      {900, "devetstoti", "devetstota", "devetstoto"},
      {102, "sto drugi", "sto druga", "sto drugo"},
      {1000, "hiljaditi", "hiljadita", "hiljadito"},
      {2021, "dve hiljade dvadeset prvi", "dve hiljade dvadeset prva", "dve hiljade dvadeset prvo"},
      {1000000, "milioniti", "milionita", "milionito"},
      {2000, "dvehiljaditi", "dvehiljadita", "dvehiljadito"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(Ordinal(TLanguage::SrLatn, Case.N, TGender::Masculine), Case.Masculine) << Case.N;
    EXPECT_EQ(Ordinal(TLanguage::SrLatn, Case.N, TGender::Feminine), Case.Feminine) << Case.N;
    EXPECT_EQ(Ordinal(TLanguage::SrLatn, Case.N, TGender::Neuter), Case.Neuter) << Case.N;
  }
}

// A round order is made ordinal together with its multiplier, as one word; a
// multiplier of one falls away, also under IgnoreOne.
TEST(Ordinal, SerbianRoundOrders) {
  const struct {
    int64_t N;
    bool IgnoreOne;
    const char* Text;
  } Cases[] = {
      {1000, true, "hiljaditi"},
      {1001, false, "jedna hiljada prvi"},
      {1001, true, "hiljadu prvi"},
      {1100, false, "jedna hiljada stoti"},
      {2000, false, "dvehiljaditi"},
      {5000, false, "pethiljaditi"},
      {21000, false, "dvadesetjednahiljaditi"},
      {200000, false, "dvestahiljaditi"},
      {3000000, false, "trimilioniti"},
      {1001000, false, "jedan milion hiljaditi"},
      {1001000, true, "milion hiljaditi"},
      {5002000, false, "pet miliona dvehiljaditi"},
      {1000000000, false, "milijarditi"},
      {2000000000, false, "dvemilijarditi"},
      {2000001000, false, "dve milijarde hiljaditi"},
      {1000000000000, false, "bilioniti"},
      {1000000000000000, false, "bilijarditi"},
      {1000000000000000000, false, "trilioniti"},
      {5000000000000000000, false, "pettrilioniti"},
      {Max, false,
       "devet triliona dvesta dvadeset tri bilijarde trista sedamdeset dva biliona trideset šest milijardi "
       "osamsto pedeset četiri miliona sedamsto sedamdeset pet hiljada osamsto sedmi"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Ordinal(TLanguage::SrLatn, Case.N, TGender::Masculine, Case.IgnoreOne), Case.Text) << Case.N;
}

TEST(Ordinal, CyrillicMirrorsLatin) {
  EXPECT_EQ(Ordinal(TLanguage::SrCyrl, 1), "први");
  EXPECT_EQ(Ordinal(TLanguage::SrCyrl, 2, TGender::Feminine), "друга");
  EXPECT_EQ(Ordinal(TLanguage::SrCyrl, 3, TGender::Neuter), "треће");
  EXPECT_EQ(Ordinal(TLanguage::SrCyrl, 1000), "хиљадити");
  EXPECT_EQ(Ordinal(TLanguage::SrCyrl, 2021), "две хиљаде двадесет први");

  const auto Latin = MakeWords(TLanguage::SrLatn);
  const auto Cyrillic = MakeWords(TLanguage::SrCyrl);
  const TOrdinalSpeller InLatin(*Latin, ostrilo::Language::SerbianLatin);
  const TOrdinalSpeller InCyrillic(*Cyrillic, ostrilo::Language::SerbianCyrillic);
  std::vector<int64_t> Numbers;
  for (int64_t N = 0; N <= 1000; ++N) Numbers.push_back(N);
  for (int Exponent = 3; Exponent <= 18; ++Exponent) {
    int64_t Power = 1;
    for (int I = 0; I < Exponent; ++I) Power *= 10;
    for (int64_t M : {1, 2, 3, 4, 5, 11, 21, 100, 200, 300, 400, 600})
      if (M <= Max / Power) Numbers.push_back(M * Power);
  }
  std::mt19937_64 Random(2021);
  std::uniform_int_distribution<int64_t> Pick(0, Max);
  for (int I = 0; I < 2000; ++I) Numbers.push_back(Pick(Random));
  for (int64_t N : Numbers)
    for (TGender Gender : {TGender::Masculine, TGender::Feminine, TGender::Neuter})
      ASSERT_EQ(InCyrillic.Text(N, Gender), ToCyrillic(InLatin.Text(N, Gender))) << N;
}

// Every word but the last is the cardinal's, with any Separator and
// IgnoreOne; Serbian numbers that end in a round order are left out (their
// multiplier joins the last word).
TEST(Ordinal, KeepsTheCardinalWordsBeforeTheLast) {
  std::mt19937_64 Random(77);
  for (TLanguage Language : {TLanguage::EnUS, TLanguage::EnGB, TLanguage::SrLatn, TLanguage::SrCyrl})
    for (bool IgnoreOne : {false, true})
      for (const std::string Separator : {" ", "-", ", ", "\xC2\xB7"}) {
        const auto Words = MakeWords(Language, IgnoreOne, Separator);
        const TOrdinalSpeller Speller(*Words, RulesOf(Language));
        for (int Digits = 1; Digits <= 19; ++Digits) {
          int64_t Low = 1;
          for (int I = 1; I < Digits; ++I) Low *= 10;
          const int64_t High = Digits == 19 ? Max : Low * 10 - 1;
          std::uniform_int_distribution<int64_t> Pick(Digits == 1 ? 0 : Low, High);
          for (int I = 0; I < 40; ++I) {
            int64_t N = Pick(Random);
            if (I % 4 == 0) N -= N % Low;  // round
            if (IsSerbian(Language) && N >= 1000 && N % 1000 == 0) continue;
            auto Ordinals = Split(Speller.Text(N, TGender::Feminine), Separator);
            auto Cardinals = Split(Cardinal(*Words, N), Separator);
            ASSERT_EQ(Ordinals.size(), Cardinals.size()) << N;
            EXPECT_NE(Ordinals.back(), Cardinals.back()) << N;
            Ordinals.pop_back();
            Cardinals.pop_back();
            ASSERT_EQ(Ordinals, Cardinals) << N << " separator '" << Separator << "'";
          }
        }
      }
}

TEST(Ordinal, CustomSeparatorStaysOutOfACompoundWord) {
  EXPECT_EQ(Ordinal(TLanguage::EnUS, 123, TGender::Masculine, false, "-"), "one-hundred-twenty-third");
  EXPECT_EQ(Ordinal(TLanguage::EnUS, 1000, TGender::Masculine, true, "-"), "thousandth");
  EXPECT_EQ(Ordinal(TLanguage::SrLatn, 2021, TGender::Masculine, false, "_"), "dve_hiljade_dvadeset_prvi");
  EXPECT_EQ(Ordinal(TLanguage::SrLatn, 5200000, TGender::Feminine, false, "_"),
            "pet_miliona_dvestahiljadita");
  EXPECT_EQ(Ordinal(TLanguage::SrLatn, 2000, TGender::Masculine, false, ""), "dvehiljaditi");
  EXPECT_EQ(Ordinal(TLanguage::SrLatn, 21, TGender::Masculine, false, ""), "dvadesetprvi");
}

TEST(Ordinal, EnglishUnderIgnoreOne) {
  EXPECT_EQ(Ordinal(TLanguage::EnUS, 100, TGender::Masculine, true), "hundredth");
  EXPECT_EQ(Ordinal(TLanguage::EnUS, 1, TGender::Masculine, true), "first");
  EXPECT_EQ(Ordinal(TLanguage::EnUS, 1100, TGender::Masculine, true), "thousand one hundredth");
  EXPECT_EQ(Ordinal(TLanguage::EnGB, 1000000000, TGender::Masculine, true), "milliardth");
}

TEST(Ordinal, TakesTheComponentAsItWasWhenMade) {
  const auto Words = MakeWords(TLanguage::EnUS);
  const TOrdinalSpeller Speller(*Words, ostrilo::Language::EnglishUS);
  Words->SetSeparator("-");
  Words->SetIgnoreOne(true);
  Words->SetLanguage(nlSerbian);
  EXPECT_TRUE(Speller.HasOrdinals());
  EXPECT_EQ(Speller.Text(100, TGender::Masculine), "one hundredth");
}

TEST(Ordinal, HistoricSerbianTablesHaveNone) {
  for (const auto& [Language, Expected] :
       {std::pair{TLanguage::Sr,
                  "no ordinals in the tables of sr (ordinals are spoken in en-US, en-GB, sr-Latn, "
                  "sr-Cyrl, hr, bs or bs-Cyrl)"},
        std::pair{TLanguage::Sr1250,
                  "no ordinals in the tables of sr-1250 (ordinals are spoken in en-US, en-GB, "
                  "sr-Latn, sr-Cyrl, hr, bs or bs-Cyrl)"}})
    for (ostrilo::Language Rules : {ostrilo::Language::EnglishUS, ostrilo::Language::SerbianLatin,
                                    ostrilo::Language::SerbianCyrillic}) {
      const auto Words = MakeWords(Language);
      const TOrdinalSpeller Speller(*Words, Rules);
      EXPECT_FALSE(Speller.HasOrdinals());
      EXPECT_THROW_MSG(Speller.Text(1, TGender::Masculine), Exception, Expected);
    }
}

TEST(Ordinal, RulesMustFitTheTables) {
  const struct {
    TLanguage Language;
    ostrilo::Language Rules;
    const char* Message;
  } Cases[] = {
      {TLanguage::SrLatn, ostrilo::Language::EnglishUS,
       "ordinals of en-US are spoken with the en-US tables only"},
      {TLanguage::EnGB, ostrilo::Language::EnglishUS,
       "ordinals of en-US are spoken with the en-US tables only"},
      {TLanguage::EnUS, ostrilo::Language::SerbianLatin,
       "ordinals of sr-Latn are spoken with the sr-Latn tables only"},
      {TLanguage::SrLatn, ostrilo::Language::SerbianCyrillic,
       "ordinals of sr-Cyrl are spoken with the sr-Cyrl tables only"},
  };
  for (const auto& Case : Cases) {
    const auto Words = MakeWords(Case.Language);
    const TOrdinalSpeller Speller(*Words, Case.Rules);
    EXPECT_FALSE(Speller.HasOrdinals());
    EXPECT_THROW_MSG(Speller.Text(1, TGender::Masculine), Exception, Case.Message);
  }
  // A table changed under a built-in language no longer fits.
  const auto Words = MakeWords(TLanguage::EnUS);
  TNumberNames Names = Words->Names();
  Names[1].Name = "won";
  Words->SetNames(Names);
  EXPECT_FALSE(TOrdinalSpeller(*Words, ostrilo::Language::EnglishUS).HasOrdinals());
  EXPECT_TRUE(
      TOrdinalSpeller(*MakeWords(TLanguage::SrCyrl), ostrilo::Language::SerbianCyrillic).HasOrdinals());
}

TEST(Ordinal, NegativeNumbersHaveNone) {
  const auto Words = MakeWords(TLanguage::EnUS);
  const TOrdinalSpeller Speller(*Words, ostrilo::Language::EnglishUS);
  EXPECT_THROW_MSG(Speller.Text(-5, TGender::Masculine), EConvertError,
                   "-5 has no ordinal: ordinals are of whole numbers from 0 to 9223372036854775807");
  EXPECT_THROW_MSG(OrdinalDigits(INT64_MIN, ostrilo::Language::SerbianLatin), EConvertError,
                   "-9223372036854775808 has no ordinal: ordinals are of whole numbers from 0 to "
                   "9223372036854775807");
}

TEST(Ordinal, Digits) {
  const struct {
    int64_t N;
    const char* English;
  } Cases[] = {
      {0, "0th"},
      {1, "1st"},
      {2, "2nd"},
      {3, "3rd"},
      {4, "4th"},
      {10, "10th"},
      {11, "11th"},
      {12, "12th"},
      {13, "13th"},
      {21, "21st"},
      {22, "22nd"},
      {23, "23rd"},
      {101, "101st"},
      {111, "111th"},
      {112, "112th"},
      {113, "113th"},
      {1011, "1011th"},
      {1021, "1021st"},
      {Max, "9223372036854775807th"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(OrdinalDigits(Case.N, ostrilo::Language::EnglishUS), Case.English);
    const std::string Serbian = std::to_string(Case.N) + ".";
    EXPECT_EQ(OrdinalDigits(Case.N, ostrilo::Language::SerbianLatin), Serbian);
    EXPECT_EQ(OrdinalDigits(Case.N, ostrilo::Language::SerbianCyrillic), Serbian);
  }
}

}  // namespace
