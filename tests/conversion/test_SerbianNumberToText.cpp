// TNumberToText with the Serbian tables: feminine multipliers, the plural
// forms of the order words, and the two spellings of c and s with caron.
#include <gtest/gtest.h>

#include <algorithm>

#include "conversion/NumberConvert.h"

namespace {

std::string Read(long double Number, bool IgnoreOne = false, TNumberLanguage Language = nlSerbian) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(Language);
  Words.SetIgnoreOne(IgnoreOne);
  Words.SetNumber(Number);
  return Words.Text();
}

TEST(SerbianNumberToText, Readings) {
  const struct {
    long double Number;
    bool IgnoreOne;
    const char* Text;
  } Cases[] = {
      {0, false, "nula"},
      {0, true, "nula"},
      {1, true, "jedan"},
      {15, false, "petanest"},
      {21, false, "dvadeset jedan"},
      {200, false, "dvesto"},
      {1000, false, "jedna hiljada"},
      {1000, true, "hiljadu"},
      {1001, false, "jedna hiljada jedan"},
      {1002, false, "jedna hiljada dva"},
      {2000, false, "dve hiljade"},
      {2002, false, "dve hiljade dva"},
      {5000, false, "pet hiljada"},
      {11000, false, "jedanaest hiljada"},
      {12000, false, "dvanaest hiljada"},
      {20000, false, "dvadeset hiljada"},
      {21000, false, "dvadeset jedna hiljada"},
      {22000, false, "dvadeset dve hiljade"},
      {111000, false, "sto jedanaest hiljada"},
      {200000, false, "dvesta hiljada"},
      {201000, false, "dvesta jedna hiljada"},
      {300000, false, "trista hiljada"},
      {1e6L, false, "jedan milion"},
      {1e6L, true, "milion"},
      {1001000, true, "milion jedna hiljada"},
      {1100000, true, "milion sto hiljada"},
      // The thousand's NameOne and NameMany are the same word; the millions
      // and milliards show every form.
      {2e6L, false, "dva miliona"},
      {5e6L, false, "pet miliona"},
      {12e6L, false, "dvanaest miliona"},
      {21e6L, false, "dvadeset jedan milion"},
      {22e6L, false, "dvadeset dva miliona"},
      {101e6L, false, "sto jedan milion"},
      {111e6L, false, "sto jedanaest miliona"},
      {200e6L, false, "dvesto miliona"},
      {1e9L, false, "jedna milijarda"},
      {1e9L, true, "milijardu"},
      {2e9L, false, "dve milijarde"},
      {3e9L, false, "tri milijarde"},
      {5e9L, false, "pet milijardi"},
      {15e9L, false, "petanest milijardi"},
      {21e9L, false, "dvadeset jedna milijarda"},
      {300e9L, false, "trista milijardi"},
      {1e12L, false, "jedan bilion"},
      {2e12L, false, "dva biliona"},
      {1e15L, false, "jedna bilijarda"},
      {1e15L, true, "bilijardu"},
      {4e15L, false, "cetiri bilijarde"},
      {1e18L, false, "jedan trilion"},
      {1e18L, true, "trilion"},
      {2e18L, false, "dva triliona"},
      {5e18L, false, "pet triliona"},
      {9223372036854775807.0L, false,
       "devet triliona dvesta dvadeset tri bilijarde tristo sedamdeset dva biliona trideset sest milijardi "
       "osamsto pedeset cetiri miliona sedamsto sedamdeset pet hiljada osamsto sedam"},
      {-3, false, "minus tri"},
      {0.5L, false, "nula zarez pet"},
      {1.5L, false, "jedan zarez pet"},
      {-1.5L, false, "minus jedan zarez pet"},
      {-0.05L, false, "minus nula zarez nula pet"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Read(Case.Number, Case.IgnoreOne), Case.Text) << static_cast<double>(Case.Number);
}

TEST(SerbianNumberToText, TheFontVariantHoldsTheWindows1250Bytes) {
  EXPECT_EQ(Read(4, false, nlSerbianFont),
            "\xE8"
            "etiri");
  EXPECT_EQ(Read(60000, false, nlSerbianFont),
            "\x9A"
            "ezdeset hiljada");
  EXPECT_EQ(Read(616, false, nlSerbianFont),
            "\x9A"
            "esto \x9A"
            "esnaest");
  EXPECT_EQ(Read(414e6L, false, nlSerbianFont),
            "\xE8"
            "etirsto \xE8"
            "etrnaest miliona");
  EXPECT_EQ(Read(40, false, nlSerbianFont),
            "\xE8"
            "etrdeset");
  for (const long double Same : {1000.0L, 15.0L, -2.5L})
    EXPECT_EQ(Read(Same, false, nlSerbianFont), Read(Same)) << static_cast<double>(Same);
}

TEST(SerbianNumberToText, SwitchingVariantsChangesOnlyTheFirstLetterOfEightRows) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(nlSerbian);
  const TNumberNames Plain = Words.Names();
  const TNumberOrders Orders = Words.Orders();
  Words.SetLanguage(nlSerbianFont);
  const TNumberNames Font = Words.Names();
  ASSERT_EQ(Plain.size(), 37u);
  ASSERT_EQ(Font.size(), 37u);
  EXPECT_EQ(Words.Orders(), Orders);
  std::vector<int32_t> Changed;
  for (std::size_t I = 0; I < 37; ++I) {
    EXPECT_EQ(Plain[I].Value, Font[I].Value);
    EXPECT_EQ(Plain[I].FeminineName, Font[I].FeminineName);
    if (Plain[I].Name == Font[I].Name) continue;
    Changed.push_back(Plain[I].Value);
    EXPECT_EQ(Plain[I].Name.substr(1), Font[I].Name.substr(1));
    EXPECT_EQ(Font[I].Name[0], Plain[I].Name[0] == 'c' ? '\xE8' : '\x9A') << Plain[I].Name;
  }
  EXPECT_EQ(Changed, (std::vector<int32_t>{4, 6, 14, 16, 40, 60, 400, 600}));
  Words.SetLanguage(nlSerbian);
  EXPECT_EQ(Words.Names(), Plain);
}

TEST(SerbianNumberToText, SwitchingLanguagesLeavesNoWordOfTheOther) {
  TNumberToText Words(nullptr);
  const auto AllWords = [&] {
    std::vector<std::string> Result;
    for (const auto& Row : Words.Names()) Result.insert(Result.end(), {Row.Name, Row.FeminineName});
    for (const auto& Row : Words.Orders())
      Result.insert(Result.end(), {Row.NameAlone, Row.NameOne, Row.NameFew, Row.NameMany});
    std::erase(Result, std::string());
    return Result;
  };
  const std::vector<std::string> English = AllWords();
  Words.SetLanguage(nlSerbianFont);
  EXPECT_EQ(Words.DecimalSeparator(), "zarez");
  EXPECT_EQ(Words.MinusName(), "minus");
  const std::vector<std::string> Serbian = AllWords();
  for (const auto& Word : English) EXPECT_EQ(std::count(Serbian.begin(), Serbian.end(), Word), 0) << Word;
  Words.SetLanguage(nlEnglishBritish);
  EXPECT_EQ(Words.Names().size(), 28u);
  for (const auto& Word : AllWords()) EXPECT_EQ(std::count(Serbian.begin(), Serbian.end(), Word), 0) << Word;
}

TEST(SerbianNumberToText, CustomAfterSerbianKeepsItsTablesAndWords) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(nlSerbian);
  Words.SetNumber(-22000.5L);
  const std::string Before = Words.Text();
  EXPECT_EQ(Before, "minus dvadeset dve hiljade zarez pet");
  Words.SetLanguage(nlCustom);
  EXPECT_EQ(Words.Language(), nlCustom);
  EXPECT_EQ(Words.DecimalSeparator(), "zarez");
  EXPECT_EQ(Words.Names().size(), 37u);
  EXPECT_EQ(Words.Text(), Before);
}

}  // namespace
