// Standard Bosnian in Latin script: the ijekavian names of Croatian (dvije,
// dvjesto) with hiljadu alone and hiljada after a number, milion, milijarda,
// bilion, bilijarda, trilion; the convertible mark and its fening by default;
// ordinals in three genders.
#include "conversion/languages/Languages.h"

namespace ostrilo::detail::languages {

std::vector<TMoneyEntry> BosnianMoney(bool Cyrillic) {
  const auto Word = [Cyrillic](const char* Latin, const char* InCyrillic) {
    return std::string(Cyrillic ? InCyrillic : Latin);
  };
  const TMoneyNoun Cent = {Word("cent", "цент"), Word("centa", "цента"), Word("centi", "центи"), false, ""};
  const std::string And = Word("i", "и");
  return {
      {Currency::BAM,
       {TMoneyGrammar::Serbian,
        {Word("konvertibilna marka", "конвертибилна марка"),
         Word("konvertibilne marke", "конвертибилне марке"),
         Word("konvertibilnih maraka", "конвертибилних марака"), true, ""},
        {Word("fening", "фенинг"), Word("feninga", "фенинга"), Word("feninga", "фенинга"), false, ""},
        And}},
      {Currency::EUR,
       {TMoneyGrammar::Serbian,
        {Word("euro", "еуро"), Word("eura", "еура"), Word("eura", "еура"), false, ""},
        Cent,
        And}},
      {Currency::USD,
       {TMoneyGrammar::Serbian,
        {Word("dolar", "долар"), Word("dolara", "долара"), Word("dolara", "долара"), false, ""},
        Cent,
        And}},
  };
}

// The reader takes what the Croatian reader takes, with tisuća and milijun
// beside hiljada and milion.
reader::TReaderWords BosnianLatinReader() {
  static constexpr reader::TSpelling Orders[] = {
      {3, {"tisuću", "tisuća", "tisuće"}},
      {6, {"milijun", "milijuna"}},
  };
  static constexpr reader::TSpellingFamily Spellings = {
      "i",
      {"stotina", "stotine", "stotinu"},
      {
          {2, {"dve"}},
          {200, {"dvjesta", "dvesta", "dvesto"}},
          {300, {"trista"}},
          {400, {"četristo"}},
          {600, {"šeststo"}},
      },
      Orders,
  };
  return {{}, {}, LatinPlainLetters(), &Spellings};
}

TLanguageData Bosnian() {
  TLanguageData Data;
  Data.Lang = Language::Bosnian;
  Data.Tag = "bs";
  Data.Words = {IjekavianLatinNames(),
                {
                    {3, true, "hiljadu", "hiljada", "hiljade", "hiljada"},
                    {6, false, "milion", "milion", "miliona", "miliona"},
                    {9, true, "milijardu", "milijarda", "milijarde", "milijardi"},
                    {12, false, "bilion", "bilion", "biliona", "biliona"},
                    {15, true, "bilijardu", "bilijarda", "bilijarde", "bilijardi"},
                    {18, false, "trilion", "trilion", "triliona", "triliona"},
                },
                "zarez",
                "minus"};
  Data.Money = BosnianMoney(false);
  Data.DefaultCurrency = Currency::BAM;
  Data.Reader = BosnianLatinReader();
  Data.DecimalMark = ',';
  Data.Ordinals = IjekavianLatinOrdinals({{3, "hiljadit"},
                                          {6, "milionit"},
                                          {9, "milijardit"},
                                          {12, "bilionit"},
                                          {15, "bilijardit"},
                                          {18, "trilionit"}});
  // A year is the feminine ordinal that "godina" takes, its leading one
  // unsaid, as the ordinals of the dates are written: "tisuću devetsto
  // devedeset deveta", genitive "dvadeset šeste".
  Data.Years = TYearGrammar{.Gender = TGender::Feminine, .IgnoreOne = true};
  return Data;
}

}  // namespace ostrilo::detail::languages
