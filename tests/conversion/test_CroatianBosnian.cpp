// Standard Croatian (hr) and Bosnian in Latin (bs) and Cyrillic (bs-Cyrl)
// script: words, amounts, ordinals and reading back, as the orthographies
// write them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>

#include "conversion/Amount.h"
#include "conversion/Profile.h"
#include "ostrilo/ostrilo.h"

using ostrilo::detail::MoneyWords;

using ostrilo::detail::NounForm;
using ostrilo::detail::TMoneyWords;

namespace {

using ostrilo::Gender;
using ostrilo::Language;

std::string Spoken(Language Lang, int64_t Number, bool IgnoreOne = false) {
  return ostrilo::Speller(Lang, {.IgnoreOne = IgnoreOne}).Words(Number);
}

TEST(CroatianBosnian, Words) {
  const struct {
    Language Lang;
    int64_t Number;
    bool IgnoreOne;
    const char* Text;
  } Cases[] = {
      {Language::Croatian, 11, false, "jedanaest"},
      {Language::Croatian, 16, false, "šesnaest"},
      {Language::Croatian, 21, false, "dvadeset jedan"},
      {Language::Croatian, 27, false, "dvadeset sedam"},
      {Language::Croatian, 200, false, "dvjesto"},
      {Language::Croatian, 300, false, "tristo"},
      {Language::Croatian, 400, false, "četiristo"},
      {Language::Croatian, 600, false, "šesto"},
      {Language::Croatian, 243, false, "dvjesto četrdeset tri"},
      {Language::Croatian, 1000, false, "jedna tisuća"},
      {Language::Croatian, 1000, true, "tisuću"},
      {Language::Croatian, 1001, true, "tisuću jedan"},
      {Language::Croatian, 1311, true, "tisuću tristo jedanaest"},
      {Language::Croatian, 2000, false, "dvije tisuće"},
      {Language::Croatian, 3733, false, "tri tisuće sedamsto trideset tri"},
      {Language::Croatian, 5000, false, "pet tisuća"},
      {Language::Croatian, 9999, false, "devet tisuća devetsto devedeset devet"},
      {Language::Croatian, 21000, false, "dvadeset jedna tisuća"},
      {Language::Croatian, 125042, false, "sto dvadeset pet tisuća četrdeset dva"},
      {Language::Croatian, 1000000, true, "milijun"},
      {Language::Croatian, 1530744, true, "milijun petsto trideset tisuća sedamsto četrdeset četiri"},
      {Language::Croatian, 2000000, false, "dva milijuna"},
      {Language::Croatian, 5000000, false, "pet milijuna"},
      {Language::Croatian, 1000000000, false, "jedna milijarda"},
      {Language::Croatian, 2000000000, false, "dvije milijarde"},
      {Language::Croatian, 5000000000, false, "pet milijardi"},
      {Language::Croatian, 2033426023, false,
       "dvije milijarde trideset tri milijuna četiristo dvadeset šest tisuća dvadeset tri"},
      {Language::Croatian, 1000000000000, false, "jedan bilijun"},
      {Language::Croatian, 3000000000000000, false, "tri bilijarde"},
      {Language::Croatian, 1000000000000000000, false, "jedan trilijun"},
      {Language::Croatian, -7, false, "minus sedam"},
      {Language::Bosnian, 11, false, "jedanaest"},
      {Language::Bosnian, 16, false, "šesnaest"},
      {Language::Bosnian, 200, false, "dvjesto"},
      {Language::Bosnian, 1000, false, "jedna hiljada"},
      {Language::Bosnian, 1000, true, "hiljadu"},
      {Language::Bosnian, 2000, false, "dvije hiljade"},
      {Language::Bosnian, 5000, false, "pet hiljada"},
      {Language::Bosnian, 21000, false, "dvadeset jedna hiljada"},
      {Language::Bosnian, 1000000, true, "milion"},
      {Language::Bosnian, 2000000, false, "dva miliona"},
      {Language::Bosnian, 2000000000, false, "dvije milijarde"},
      {Language::Bosnian, 5000000000, false, "pet milijardi"},
      {Language::Bosnian, 1000000000000, false, "jedan bilion"},
      {Language::BosnianCyrillic, 2000, false, "двије хиљаде"},
      {Language::BosnianCyrillic, 1234, false, "једна хиљада двјесто тридесет четири"},
      {Language::BosnianCyrillic, 2000000000, false, "двије милијарде"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Spoken(Case.Lang, Case.Number, Case.IgnoreOne), Case.Text)
        << ostrilo::LanguageTag(Case.Lang) << " " << Case.Number;
  EXPECT_EQ(ostrilo::Speller(Language::Croatian).Words("-0.25"), "minus nula zarez dva pet");
  EXPECT_EQ(ostrilo::Speller(Language::BosnianCyrillic).Words("1.5"), "један зарез пет");
}

TEST(CroatianBosnian, Amounts) {
  const struct {
    Language Lang;
    const char* Amount;
    const char* Code;
    ostrilo::AmountStyle Style;
    const char* Text;
  } Cases[] = {
      {Language::Croatian, "1", "", ostrilo::AmountStyle::Words, "jedan euro"},
      {Language::Croatian, "2", "", ostrilo::AmountStyle::Words, "dva eura"},
      {Language::Croatian, "5", "", ostrilo::AmountStyle::Words, "pet eura"},
      {Language::Croatian, "121", "", ostrilo::AmountStyle::Words, "sto dvadeset jedan euro"},
      {Language::Croatian, "0.01", "", ostrilo::AmountStyle::Words, "nula eura i jedan cent"},
      {Language::Croatian, "0.04", "", ostrilo::AmountStyle::Words, "nula eura i četiri centa"},
      {Language::Croatian, "0.08", "", ostrilo::AmountStyle::Words, "nula eura i osam centi"},
      {Language::Croatian, "0.12", "", ostrilo::AmountStyle::Words, "nula eura i dvanaest centi"},
      {Language::Croatian, "0.71", "", ostrilo::AmountStyle::Words, "nula eura i sedamdeset jedan cent"},
      {Language::Croatian, "0.24", "", ostrilo::AmountStyle::Words, "nula eura i dvadeset četiri centa"},
      {Language::Croatian, "0.75", "", ostrilo::AmountStyle::Words, "nula eura i sedamdeset pet centi"},
      {Language::Croatian, "2000.5", "EUR", ostrilo::AmountStyle::Words, "dvije tisuće eura i pedeset centi"},
      {Language::Croatian, "1234.56", "", ostrilo::AmountStyle::Cheque,
       "jedna tisuća dvjesto trideset četiri eura i 56/100"},
      {Language::Croatian, "2.05", "USD", ostrilo::AmountStyle::Words, "dva dolara i pet centi"},
      {Language::Bosnian, "1", "", ostrilo::AmountStyle::Words, "jedna konvertibilna marka"},
      {Language::Bosnian, "2", "", ostrilo::AmountStyle::Words, "dvije konvertibilne marke"},
      {Language::Bosnian, "5", "", ostrilo::AmountStyle::Words, "pet konvertibilnih maraka"},
      {Language::Bosnian, "21", "", ostrilo::AmountStyle::Words, "dvadeset jedna konvertibilna marka"},
      {Language::Bosnian, "2000", "BAM", ostrilo::AmountStyle::Words, "dvije hiljade konvertibilnih maraka"},
      {Language::Bosnian, "0.01", "", ostrilo::AmountStyle::Words,
       "nula konvertibilnih maraka i jedan fening"},
      {Language::Bosnian, "0.02", "", ostrilo::AmountStyle::Words,
       "nula konvertibilnih maraka i dva feninga"},
      {Language::Bosnian, "0.5", "", ostrilo::AmountStyle::Words,
       "nula konvertibilnih maraka i pedeset feninga"},
      {Language::Bosnian, "2.05", "", ostrilo::AmountStyle::Cheque, "dvije konvertibilne marke i 05/100"},
      {Language::Bosnian, "2.05", "EUR", ostrilo::AmountStyle::Words, "dva eura i pet centi"},
      {Language::BosnianCyrillic, "22.22", "", ostrilo::AmountStyle::Words,
       "двадесет двије конвертибилне марке и двадесет два фенинга"},
      {Language::BosnianCyrillic, "5", "USD", ostrilo::AmountStyle::Cheque, "пет долара и 00/100"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(ostrilo::Speller(Case.Lang).Amount(Case.Amount, Case.Code, Case.Style), Case.Text)
        << ostrilo::LanguageTag(Case.Lang) << " " << Case.Amount;
  EXPECT_EQ(ostrilo::DefaultCurrency(Language::Croatian), ostrilo::Currency::EUR);
  EXPECT_EQ(ostrilo::DefaultCurrency(Language::BosnianCyrillic), ostrilo::Currency::BAM);
  EXPECT_EQ(ostrilo::ParseCurrency("BAM"), ostrilo::Currency::BAM);
  for (const auto& [Lang, Code, Message] :
       {std::tuple{Language::Croatian, "BAM", "no words for the currency BAM in hr (EUR or USD)"},
        std::tuple{Language::Bosnian, "RSD", "no words for the currency RSD in bs (BAM, EUR or USD)"},
        std::tuple{Language::SerbianLatin, "BAM",
                   "no words for the currency BAM in sr-Latn (RSD, EUR or USD)"}}) {
    try {
      (void)ostrilo::AmountCurrency(Lang, Code);
      ADD_FAILURE() << Code;
    } catch (const ostrilo::OptionError& Error) {
      EXPECT_STREQ(Error.what(), Message);
    }
  }
}

TEST(CroatianBosnian, OrdinalsInThreeGendersWithTheLastWordOrdinal) {
  const struct {
    Language Lang;
    int64_t Number;
    bool IgnoreOne;
    const char* Masculine;
    const char* Feminine;
    const char* Neuter;
  } Cases[] = {
      {Language::Croatian, 1, false, "prvi", "prva", "prvo"},
      {Language::Croatian, 3, false, "treći", "treća", "treće"},
      {Language::Croatian, 21, false, "dvadeset prvi", "dvadeset prva", "dvadeset prvo"},
      {Language::Croatian, 117, false, "sto sedamnaesti", "sto sedamnaesta", "sto sedamnaesto"},
      {Language::Croatian, 243, false, "dvjesto četrdeset treći", "dvjesto četrdeset treća",
       "dvjesto četrdeset treće"},
      {Language::Croatian, 1001, true, "tisuću prvi", "tisuću prva", "tisuću prvo"},
      {Language::Croatian, 3733, false, "tri tisuće sedamsto trideset treći",
       "tri tisuće sedamsto trideset treća", "tri tisuće sedamsto trideset treće"},
      {Language::Croatian, 100, false, "stoti", "stota", "stoto"},
      {Language::Croatian, 200, false, "dvjestoti", "dvjestota", "dvjestoto"},
      {Language::Croatian, 1000, false, "tisućiti", "tisućita", "tisućito"},
      {Language::Croatian, 2000, false, "dvijetisućiti", "dvijetisućita", "dvijetisućito"},
      {Language::Croatian, 1000000, false, "milijunti", "milijunta", "milijunto"},
      {Language::Bosnian, 21, false, "dvadeset prvi", "dvadeset prva", "dvadeset prvo"},
      {Language::Bosnian, 1000, false, "hiljaditi", "hiljadita", "hiljadito"},
      {Language::Bosnian, 2000, false, "dvijehiljaditi", "dvijehiljadita", "dvijehiljadito"},
      {Language::Bosnian, 1000000, false, "milioniti", "milionita", "milionito"},
      {Language::BosnianCyrillic, 23, false, "двадесет трећи", "двадесет трећа", "двадесет треће"},
      {Language::BosnianCyrillic, 200, false, "двјестоти", "двјестота", "двјестото"},
  };
  for (const auto& Case : Cases) {
    const ostrilo::Speller Speller(Case.Lang, {.IgnoreOne = Case.IgnoreOne});
    SCOPED_TRACE(std::string(ostrilo::LanguageTag(Case.Lang)) + " " + std::to_string(Case.Number));
    EXPECT_EQ(Speller.Ordinal(Case.Number, Gender::Masculine), Case.Masculine);
    EXPECT_EQ(Speller.Ordinal(Case.Number, Gender::Feminine), Case.Feminine);
    EXPECT_EQ(Speller.Ordinal(Case.Number, Gender::Neuter), Case.Neuter);
    EXPECT_EQ(Speller.OrdinalDigits(Case.Number), std::to_string(Case.Number) + ".");
  }
}

TEST(CroatianBosnian, TheReaderIsLenientInSpelling) {
  const struct {
    Language Lang;
    const char* Text;
    const char* Digits;
  } Cases[] = {
      {Language::Croatian, "dvadeset i jedan", "21"},
      {Language::Croatian, "petsto četrdeset i osam", "548"},
      {Language::Croatian, "tisuću devetsto sedamdeset i četiri", "1974"},
      {Language::Croatian, "dvadeset i prvi", "21."},
      {Language::Croatian, "DVIJE TISUĆE", "2000"},
      {Language::Croatian, "dvije tisuce", "2000"},
      {Language::Croatian, "dva tisuća", "2000"},
      {Language::Croatian, "dve tisuće", "2000"},
      {Language::Croatian, "dvesta", "200"},
      {Language::Croatian, "dvesto", "200"},
      {Language::Croatian, "dvjesta", "200"},
      {Language::Croatian, "trista", "300"},
      {Language::Croatian, "četristo", "400"},
      {Language::Croatian, "šeststo", "600"},
      // šesto is 600 and the neuter of sixth: the cardinal where the words
      // before it allow one, else the ordinal.
      {Language::Croatian, "sesto", "600"},
      {Language::Croatian, "jedna tisuća šesto", "1600"},
      {Language::Croatian, "šesto dva", "602"},
      {Language::Croatian, "dvadeset šesto", "26."},
      {Language::Croatian, "sto šesto", "106."},
      {Language::BosnianCyrillic, "хиљаду шесто", "1600"},
      {Language::BosnianCyrillic, "двадесет шесто", "26."},
      {Language::Croatian, "cetiri stotine", "400"},
      {Language::Croatian, "hiljadu", "1000"},
      {Language::Croatian, "pet miliona", "5000000"},
      {Language::Croatian, "dvijetisucita", "2000."},
      {Language::Croatian, "dvadeset prvo", "21."},
      {Language::Croatian, "jedanaest zarez pet", "11.5"},
      {Language::Bosnian, "tisuću", "1000"},
      {Language::Bosnian, "dvije tisuće", "2000"},
      {Language::Bosnian, "milijun", "1000000"},
      {Language::Bosnian, "dve hiljade dvesta", "2200"},
      {Language::Bosnian, "dvadeset i jedna hiljada", "21000"},
      {Language::Bosnian, "cetrnaest", "14"},
      {Language::Bosnian, "dvijehiljaditi", "2000."},
      {Language::BosnianCyrillic, "тисућу", "1000"},
      {Language::BosnianCyrillic, "двеста", "200"},
      {Language::BosnianCyrillic, "две хиљаде", "2000"},
      {Language::BosnianCyrillic, "двадесет и прва", "21."},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    EXPECT_EQ(ostrilo::ReadWords(Case.Text, Case.Lang).DecimalText(), Case.Digits);
  }
  EXPECT_EQ(ostrilo::ReadWords("dve tisuće", Language::Croatian).Canonical(), "dvije tisuće");
  EXPECT_EQ(ostrilo::ReadWords("tisuću", Language::Bosnian).Canonical(), "jedna hiljada");
  // The other words for an order belong to their language alone.
  for (const auto& [Text, Lang] : {std::pair{"tisuću", Language::SerbianLatin},
                                   {"milijun", Language::SerbianLatin},
                                   {"тисућу", Language::SerbianCyrillic},
                                   {"tisuću", Language::EnglishUS}})
    EXPECT_THROW((void)ostrilo::ReadWords(Text, Lang), ostrilo::ReadError) << Text;
}

// č, ć, š, ž written plain and đ as dj.
std::string WithoutDiacritics(const std::string& Text) {
  static const std::map<std::string, std::string> Plain = {
      {"č", "c"}, {"ć", "c"}, {"š", "s"}, {"ž", "z"}, {"đ", "dj"}};
  std::string Result;
  for (std::size_t I = 0; I < Text.size();) {
    const auto Found = Text.size() - I >= 2 ? Plain.find(Text.substr(I, 2)) : Plain.end();
    if (Found == Plain.end()) {
      Result += Text[I++];
    } else {
      Result += Found->second;
      I += 2;
    }
  }
  return Result;
}

TEST(CroatianBosnian, RandomNumbersAndAmountsReadBack) {
  std::mt19937_64 Random(20261218);
  std::uniform_int_distribution<int64_t> Any(-std::numeric_limits<int64_t>::max(),
                                             std::numeric_limits<int64_t>::max());
  for (const Language Lang : {Language::Croatian, Language::Bosnian, Language::BosnianCyrillic}) {
    SCOPED_TRACE(ostrilo::LanguageTag(Lang));
    const ostrilo::Speller Speller(Lang);
    const ostrilo::Reader Reader(Lang);
    for (int I = 0; I < 2000; ++I) {
      int64_t N = Any(Random);
      for (int Shift = static_cast<int>(Random() % 19); Shift > 0; --Shift) N /= 10;
      const std::string Text = Speller.Words(N);
      EXPECT_EQ(Reader.Read(Text).DecimalText(), std::to_string(N)) << Text;
      EXPECT_EQ(Reader.Read(WithoutDiacritics(Text)).DecimalText(), std::to_string(N)) << Text;
    }
    // An amount is its count of units and of hundredths, each before its
    // noun in the form that the count asks for.
    for (const ostrilo::Currency Code : ostrilo::Currencies(Lang)) {
      const TMoneyWords& Money = *MoneyWords(Lang, Code);
      for (int I = 0; I < 500; ++I) {
        const int64_t Units = static_cast<int64_t>(Random() % 10000000);
        const int64_t Cents = 1 + static_cast<int64_t>(Random() % 99);
        const std::string Amount =
            std::to_string(Units) + "." + (Cents < 10 ? "0" : "") + std::to_string(Cents);
        const std::string Text = Speller.Amount(Amount, Code);
        SCOPED_TRACE(Text);
        const std::string UnitNoun =
            " " + NounForm(Money.Grammar, Money.Units, Units) + " " + Money.And + " ";
        const std::size_t Middle = Text.find(UnitNoun);
        ASSERT_NE(Middle, std::string::npos);
        const std::string CentNoun = " " + NounForm(Money.Grammar, Money.Cents, Cents);
        ASSERT_TRUE(Text.ends_with(CentNoun));
        EXPECT_EQ(Reader.Read(Text.substr(0, Middle)).DecimalText(), std::to_string(Units));
        const std::size_t CentsStart = Middle + UnitNoun.size();
        EXPECT_EQ(
            Reader.Read(Text.substr(CentsStart, Text.size() - CentNoun.size() - CentsStart)).DecimalText(),
            std::to_string(Cents));
      }
    }
  }
}

// Bosnian letters from Latin to Cyrillic: one to one but for the digraphs
// lj, nj and dž.
std::string ToCyrillic(const std::string& Latin) {
  static const std::map<std::string, std::string> Letters = {
      {"a", "а"},  {"b", "б"}, {"c", "ц"}, {"č", "ч"},  {"ć", "ћ"}, {"d", "д"}, {"dž", "џ"}, {"đ", "ђ"},
      {"e", "е"},  {"f", "ф"}, {"g", "г"}, {"h", "х"},  {"i", "и"}, {"j", "ј"}, {"k", "к"},  {"l", "л"},
      {"lj", "љ"}, {"m", "м"}, {"n", "н"}, {"nj", "њ"}, {"o", "о"}, {"p", "п"}, {"r", "р"},  {"s", "с"},
      {"š", "ш"},  {"t", "т"}, {"u", "у"}, {"v", "в"},  {"z", "з"}, {"ž", "ж"}, {" ", " "},
  };
  std::string Result;
  for (std::size_t I = 0; I < Latin.size();) {
    bool Found = false;
    for (std::size_t Length = 3; Length >= 1 && !Found; --Length) {
      const auto Letter = Letters.find(Latin.substr(I, Length));
      if (Letter == Letters.end()) continue;
      Result += Letter->second;
      I += Length;
      Found = true;
    }
    if (!Found) return "not a Bosnian word: " + Latin;
  }
  return Result;
}

TEST(CroatianBosnian, TheBosnianCyrillicDataIsTheLatinLetterForLetter) {
  using ostrilo::detail::ProfileOf;
  const ostrilo::detail::TLanguageData& Latin = ProfileOf(Language::Bosnian).Data;
  const ostrilo::detail::TLanguageData& Cyrillic = ProfileOf(Language::BosnianCyrillic).Data;
  ASSERT_EQ(Cyrillic.Words.Names.size(), Latin.Words.Names.size());
  for (std::size_t I = 0; I < Latin.Words.Names.size(); ++I) {
    EXPECT_EQ(Cyrillic.Words.Names[I].Value, Latin.Words.Names[I].Value);
    EXPECT_EQ(Cyrillic.Words.Names[I].Name, ToCyrillic(Latin.Words.Names[I].Name));
    EXPECT_EQ(Cyrillic.Words.Names[I].FeminineName,
              Latin.Words.Names[I].FeminineName.empty() ? "" : ToCyrillic(Latin.Words.Names[I].FeminineName));
  }
  ASSERT_EQ(Cyrillic.Words.Orders.size(), Latin.Words.Orders.size());
  for (std::size_t I = 0; I < Latin.Words.Orders.size(); ++I) {
    const TNumberOrder& L = Latin.Words.Orders[I];
    const TNumberOrder& C = Cyrillic.Words.Orders[I];
    EXPECT_EQ(C.Exponent, L.Exponent);
    EXPECT_EQ(C.Feminine, L.Feminine);
    for (const auto& [CForm, LForm] : {std::pair{&C.NameAlone, &L.NameAlone},
                                       {&C.NameOne, &L.NameOne},
                                       {&C.NameFew, &L.NameFew},
                                       {&C.NameMany, &L.NameMany}})
      EXPECT_EQ(*CForm, ToCyrillic(*LForm));
  }
  EXPECT_EQ(Cyrillic.Words.DecimalSeparator, ToCyrillic(Latin.Words.DecimalSeparator));
  EXPECT_EQ(Cyrillic.Words.MinusName, ToCyrillic(Latin.Words.MinusName));
  ASSERT_EQ(Cyrillic.Money.size(), Latin.Money.size());
  for (std::size_t I = 0; I < Latin.Money.size(); ++I) {
    const TMoneyWords& L = Latin.Money[I].Words;
    const TMoneyWords& C = Cyrillic.Money[I].Words;
    EXPECT_EQ(Cyrillic.Money[I].Code, Latin.Money[I].Code);
    for (const auto& [CNoun, LNoun] : {std::pair{&C.Units, &L.Units}, {&C.Cents, &L.Cents}}) {
      EXPECT_EQ(CNoun->One, ToCyrillic(LNoun->One));
      EXPECT_EQ(CNoun->Few, ToCyrillic(LNoun->Few));
      EXPECT_EQ(CNoun->Many, ToCyrillic(LNoun->Many));
      EXPECT_EQ(CNoun->Feminine, LNoun->Feminine);
    }
    EXPECT_EQ(C.And, ToCyrillic(L.And));
  }
  ASSERT_TRUE(Latin.Ordinals && Cyrillic.Ordinals);
  ASSERT_EQ(Cyrillic.Ordinals->NameStems.size(), Latin.Ordinals->NameStems.size());
  for (std::size_t I = 0; I < Latin.Ordinals->NameStems.size(); ++I)
    EXPECT_EQ(std::string(Cyrillic.Ordinals->NameStems[I].Stem),
              ToCyrillic(std::string(Latin.Ordinals->NameStems[I].Stem)));
  ASSERT_EQ(Cyrillic.Ordinals->OrderStems.size(), Latin.Ordinals->OrderStems.size());
  for (std::size_t I = 0; I < Latin.Ordinals->OrderStems.size(); ++I)
    EXPECT_EQ(std::string(Cyrillic.Ordinals->OrderStems[I].Stem),
              ToCyrillic(std::string(Latin.Ordinals->OrderStems[I].Stem)));
}

}  // namespace
