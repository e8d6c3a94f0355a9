// The standard Serbian vocabulary in Latin and Cyrillic script, spoken by
// TNumberToText under nlCustom.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"

using ostrilo::detail::TNumberVocabulary;
using ostrilo::detail::UseVocabulary;
using ostrilo::detail::VocabularyOf;

namespace {

std::string Read(ostrilo::Language Script, long double Number, bool IgnoreOne = false) {
  TNumberToText Words(nullptr);
  UseVocabulary(Words, VocabularyOf(Script));
  Words.SetIgnoreOne(IgnoreOne);
  Words.SetNumber(Number);
  return Words.Text();
}

TEST(SerbianStandard, LatinReadings) {
  const struct {
    long double Number;
    bool IgnoreOne;
    const char* Text;
  } Cases[] = {
      {0, false, "nula"},
      {1, false, "jedan"},
      {4, false, "četiri"},
      {6, false, "šest"},
      {14, false, "četrnaest"},
      {15, false, "petnaest"},
      {16, false, "šesnaest"},
      {21, false, "dvadeset jedan"},
      {40, false, "četrdeset"},
      {60, false, "šezdeset"},
      {200, false, "dvesta"},
      {300, false, "trista"},
      {400, false, "četiristo"},
      {600, false, "šeststo"},
      {1000, false, "jedna hiljada"},
      {1000, true, "hiljadu"},
      {1002, false, "jedna hiljada dva"},
      {1234, false, "jedna hiljada dvesta trideset četiri"},
      {2000, false, "dve hiljade"},
      {5000, false, "pet hiljada"},
      {11000, false, "jedanaest hiljada"},
      {21000, false, "dvadeset jedna hiljada"},
      {22000, false, "dvadeset dve hiljade"},
      {111000, false, "sto jedanaest hiljada"},
      {200000, false, "dvesta hiljada"},
      {301000, false, "trista jedna hiljada"},
      {1e6L, true, "milion"},
      {2e6L, false, "dva miliona"},
      {200e6L, false, "dvesta miliona"},
      {1e9L, false, "jedna milijarda"},
      {3e9L, false, "tri milijarde"},
      {5e9L, false, "pet milijardi"},
      {1e12L, false, "jedan bilion"},
      {1e15L, false, "jedna bilijarda"},
      {1e18L, false, "jedan trilion"},
      {9223372036854775807.0L, false,
       "devet triliona dvesta dvadeset tri bilijarde trista sedamdeset dva biliona trideset šest milijardi "
       "osamsto pedeset četiri miliona sedamsto sedamdeset pet hiljada osamsto sedam"},
      {-3, false, "minus tri"},
      {-0.5L, false, "minus nula zarez pet"},
      {1.5L, false, "jedan zarez pet"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Read(ostrilo::Language::SerbianLatin, Case.Number, Case.IgnoreOne), Case.Text)
        << static_cast<double>(Case.Number);
}

TEST(SerbianStandard, CyrillicReadings) {
  EXPECT_EQ(Read(ostrilo::Language::SerbianCyrillic, 1234), "једна хиљада двеста тридесет четири");
  EXPECT_EQ(Read(ostrilo::Language::SerbianCyrillic, 22000), "двадесет две хиљаде");
  EXPECT_EQ(Read(ostrilo::Language::SerbianCyrillic, 615e9L), "шестсто петнаест милијарди");
  EXPECT_EQ(Read(ostrilo::Language::SerbianCyrillic, -0.25L), "минус нула зарез два пет");
  EXPECT_EQ(Read(ostrilo::Language::SerbianCyrillic, 1e6L, true), "милион");
}

// Serbian Latin letters to Cyrillic, one to one but for the digraphs lj, nj
// and dž.
std::string ToCyrillic(const std::string& Latin) {
  static const std::map<std::string, std::string> Letters = {
      {"a", "а"},  {"b", "б"}, {"c", "ц"}, {"č", "ч"},  {"ć", "ћ"}, {"d", "д"}, {"dž", "џ"}, {"đ", "ђ"},
      {"e", "е"},  {"f", "ф"}, {"g", "г"}, {"h", "х"},  {"i", "и"}, {"j", "ј"}, {"k", "к"},  {"l", "л"},
      {"lj", "љ"}, {"m", "м"}, {"n", "н"}, {"nj", "њ"}, {"o", "о"}, {"p", "п"}, {"r", "р"},  {"s", "с"},
      {"š", "ш"},  {"t", "т"}, {"u", "у"}, {"v", "в"},  {"z", "з"}, {"ž", "ж"},
  };
  std::string Result;
  for (std::size_t I = 0; I < Latin.size();) {
    // The longest spelling that matches: a digraph (up to three bytes), a
    // letter with a caron (two), a plain letter (one).
    bool Found = false;
    for (std::size_t Length = 3; Length >= 1 && !Found; --Length) {
      const auto Letter = Letters.find(Latin.substr(I, Length));
      if (Letter == Letters.end()) continue;
      Result += Letter->second;
      I += Length;
      Found = true;
    }
    if (!Found) return "not a Serbian word: " + Latin;
  }
  return Result;
}

TEST(SerbianStandard, TheCyrillicTablesAreTheLatinTablesLetterForLetter) {
  const TNumberVocabulary& Latin = VocabularyOf(ostrilo::Language::SerbianLatin);
  const TNumberVocabulary& Cyrillic = VocabularyOf(ostrilo::Language::SerbianCyrillic);
  ASSERT_EQ(Latin.Names.size(), 37u);
  ASSERT_EQ(Cyrillic.Names.size(), Latin.Names.size());
  for (std::size_t I = 0; I < Latin.Names.size(); ++I) {
    EXPECT_EQ(Cyrillic.Names[I].Value, Latin.Names[I].Value);
    EXPECT_EQ(Cyrillic.Names[I].Name, ToCyrillic(Latin.Names[I].Name));
    if (Latin.Names[I].FeminineName.empty()) {
      EXPECT_EQ(Cyrillic.Names[I].FeminineName, "");
    } else {
      EXPECT_EQ(Cyrillic.Names[I].FeminineName, ToCyrillic(Latin.Names[I].FeminineName));
    }
  }
  ASSERT_EQ(Latin.Orders.size(), 6u);
  ASSERT_EQ(Cyrillic.Orders.size(), Latin.Orders.size());
  for (std::size_t I = 0; I < Latin.Orders.size(); ++I) {
    const TNumberOrder& L = Latin.Orders[I];
    const TNumberOrder& C = Cyrillic.Orders[I];
    EXPECT_EQ(C.Exponent, L.Exponent);
    EXPECT_EQ(C.Feminine, L.Feminine);
    EXPECT_EQ(C.NameAlone, ToCyrillic(L.NameAlone));
    EXPECT_EQ(C.NameOne, ToCyrillic(L.NameOne));
    EXPECT_EQ(C.NameFew, ToCyrillic(L.NameFew));
    EXPECT_EQ(C.NameMany, ToCyrillic(L.NameMany));
  }
  EXPECT_EQ(Latin.DecimalSeparator, "zarez");
  EXPECT_EQ(Latin.MinusName, "minus");
  EXPECT_EQ(Cyrillic.DecimalSeparator, ToCyrillic(Latin.DecimalSeparator));
  EXPECT_EQ(Cyrillic.MinusName, ToCyrillic(Latin.MinusName));
}

TEST(SerbianStandard, KeepsTheOrdersOfTheBuiltInTablesAndTheInvariantsOfTheComponent) {
  TNumberToText BuiltIn(nullptr);
  BuiltIn.SetLanguage(nlSerbian);
  for (const ostrilo::Language Script :
       {ostrilo::Language::SerbianLatin, ostrilo::Language::SerbianCyrillic}) {
    const TNumberVocabulary& Vocabulary = VocabularyOf(Script);
    std::set<int32_t> Values;
    for (const TNumberName& Row : Vocabulary.Names) {
      EXPECT_FALSE(Row.Name.empty()) << Row.Value;
      EXPECT_TRUE(Values.insert(Row.Value).second) << Row.Value;
    }
    for (int32_t Digit = 0; Digit <= 9; ++Digit) EXPECT_TRUE(Values.contains(Digit)) << Digit;
    for (std::size_t I = 0; I < Vocabulary.Names.size(); ++I)
      EXPECT_EQ(Vocabulary.Names[I].Value, BuiltIn.Names()[I].Value);
    for (std::size_t I = 0; I < Vocabulary.Orders.size(); ++I) {
      const TNumberOrder& Row = Vocabulary.Orders[I];
      EXPECT_EQ(Row.Exponent, BuiltIn.Orders()[I].Exponent);
      EXPECT_EQ(Row.Feminine, BuiltIn.Orders()[I].Feminine);
      EXPECT_FALSE(Row.NameAlone.empty() || Row.NameOne.empty() || Row.NameFew.empty() ||
                   Row.NameMany.empty());
    }
  }
}

TEST(SerbianStandard, UseVocabularyWritesNlCustomAndLeavesTheBuiltInLanguagesAsTheyWere) {
  TNumberToText Words(nullptr);
  Words.SetSeparator("-");
  Words.SetIgnoreOne(true);
  Words.SetNumber(15000);
  UseVocabulary(Words, VocabularyOf(ostrilo::Language::SerbianLatin));
  EXPECT_EQ(Words.Language(), nlCustom);
  EXPECT_EQ(Words.Separator(), "-");
  EXPECT_TRUE(Words.IgnoreOne());
  EXPECT_EQ(Words.DecimalSeparator(), "zarez");
  EXPECT_EQ(Words.Text(), "petnaest-hiljada");
  // A built-in language installs its own tables again, with its own spellings.
  Words.SetLanguage(nlSerbian);
  EXPECT_EQ(Words.Text(), "petanest-hiljada");
  Words.SetNumber(200);
  EXPECT_EQ(Words.Text(), "dvesto");
  Words.SetLanguage(nlEnglishBritish);
  EXPECT_EQ(Words.Text(), "two-hundred");
}

}  // namespace
