// Standard Serbian in Latin script, as the standard orthography writes it:
// petnaest, dvesta and trista in every position, četiristo, šeststo; feminine
// jedna and dve before hiljada and milijarda; the dinar by default; ordinals
// in three genders.
#include "conversion/languages/Languages.h"

namespace ostrilo::detail::languages {

TNumberOrders SerbianLatinOrders() {
  return {
      {3, true, "hiljadu", "hiljada", "hiljade", "hiljada"},
      {6, false, "milion", "milion", "miliona", "miliona"},
      {9, true, "milijardu", "milijarda", "milijarde", "milijardi"},
      {12, false, "bilion", "bilion", "biliona", "biliona"},
      {15, true, "bilijardu", "bilijarda", "bilijarde", "bilijardi"},
      {18, false, "trilion", "trilion", "triliona", "triliona"},
  };
}

std::vector<TMoneyEntry> SerbianLatinMoney() {
  const TMoneyNoun Cent = {"cent", "centa", "centi", false, ""};
  return {
      {Currency::RSD,
       {TMoneyGrammar::Serbian,
        {"dinar", "dinara", "dinara", false, ""},
        {"para", "pare", "para", true, ""},
        "i"}},
      {Currency::EUR, {TMoneyGrammar::Serbian, {"evro", "evra", "evra", false, ""}, Cent, "i"}},
      {Currency::USD, {TMoneyGrammar::Serbian, {"dolar", "dolara", "dolara", false, ""}, Cent, "i"}},
  };
}

// The reader takes "i" between words, words without their diacritics (č,
// ć, š, ž; đ as dj or d), the hundreds in their common variants (dvesta,
// dvesto, dvjesta and dvjesto; trista and tristo; četiristo and četristo;
// šeststo and šesto), petnaest beside the historic table's petanest, the
// ijekavian dvije for dve, and a digit with a form of "stotina" for its
// hundreds ("četiri stotine", "stotinu").
reader::TReaderWords SerbianLatinReader() {
  static constexpr reader::TPlainLetter PlainLetters[] = {
      {"č", {"c", nullptr}}, {"ć", {"c", nullptr}}, {"š", {"s", nullptr}},
      {"ž", {"z", nullptr}}, {"đ", {"dj", "d"}},
  };
  static constexpr reader::TSpellingFamily Spellings = {
      "i",
      {"stotina", "stotine", "stotinu"},
      {
          {2, {"dvije"}},
          {15, {"petnaest"}},
          {200, {"dvesta", "dvesto", "dvjesta", "dvjesto"}},
          {300, {"trista", "tristo"}},
          {400, {"četiristo", "četristo"}},
          {600, {"šeststo", "šesto"}},
      },
      {},
  };
  return {{}, {}, PlainLetters, &Spellings};
}

TLanguageData SerbianLatin() {
  TLanguageData Data;
  Data.Lang = Language::SerbianLatin;
  Data.Tag = "sr-Latn";
  Data.Words = {
      {
          {0, "nula", ""},       {1, "jedan", "jedna"},  {2, "dva", "dve"},     {3, "tri", ""},
          {4, "četiri", ""},     {5, "pet", ""},         {6, "šest", ""},       {7, "sedam", ""},
          {8, "osam", ""},       {9, "devet", ""},       {10, "deset", ""},     {11, "jedanaest", ""},
          {12, "dvanaest", ""},  {13, "trinaest", ""},   {14, "četrnaest", ""}, {15, "petnaest", ""},
          {16, "šesnaest", ""},  {17, "sedamnaest", ""}, {18, "osamnaest", ""}, {19, "devetnaest", ""},
          {20, "dvadeset", ""},  {30, "trideset", ""},   {40, "četrdeset", ""}, {50, "pedeset", ""},
          {60, "šezdeset", ""},  {70, "sedamdeset", ""}, {80, "osamdeset", ""}, {90, "devedeset", ""},
          {100, "sto", ""},      {200, "dvesta", ""},    {300, "trista", ""},   {400, "četiristo", ""},
          {500, "petsto", ""},   {600, "šeststo", ""},   {700, "sedamsto", ""}, {800, "osamsto", ""},
          {900, "devetsto", ""},
      },
      SerbianLatinOrders(),
      "zarez",
      "minus"};
  Data.Money = SerbianLatinMoney();
  Data.Reader = SerbianLatinReader();
  Data.DecimalMark = ',';
  Data.DefaultCurrency = Currency::RSD;
  TOrdinalGrammar Ordinals;
  Ordinals.NameStems = {
      {0, "nult"},        {1, "prv"},          {2, "drug"},        {3, "treć"},       {4, "četvrt"},
      {5, "pet"},         {6, "šest"},         {7, "sedm"},        {8, "osm"},        {9, "devet"},
      {10, "deset"},      {11, "jedanaest"},   {12, "dvanaest"},   {13, "trinaest"},  {14, "četrnaest"},
      {15, "petnaest"},   {16, "šesnaest"},    {17, "sedamnaest"}, {18, "osamnaest"}, {19, "devetnaest"},
      {20, "dvadeset"},   {30, "trideset"},    {40, "četrdeset"},  {50, "pedeset"},   {60, "šezdeset"},
      {70, "sedamdeset"}, {80, "osamdeset"},   {90, "devedeset"},  {100, "stot"},     {200, "dvestot"},
      {300, "tristot"},   {400, "četiristot"}, {500, "petstot"},   {600, "šeststot"}, {700, "sedamstot"},
      {800, "osamstot"},  {900, "devetstot"},
  };
  Ordinals.OrderStems = {{3, "hiljadit"},  {6, "milionit"},    {9, "milijardit"},
                         {12, "bilionit"}, {15, "bilijardit"}, {18, "trilionit"}};
  Ordinals.Endings = {"i", "a", "o"};
  Ordinals.SoftStem = "ć";
  Ordinals.SoftNeuter = "e";
  Ordinals.JoinsMultiplier = true;
  Ordinals.DigitSuffixes = {".", ".", ".", ".", ".", ".", ".", ".", ".", "."};
  Ordinals.TeenSuffix = ".";
  // The feminine genitive ends in -e after hard and soft stems alike (nove,
  // vruće): "dve hiljade dvadeset šeste godine".
  Ordinals.GenitiveEndings = {"", "e", ""};
  Data.Ordinals = std::move(Ordinals);
  // A year is the feminine ordinal that "godina" takes, its leading one
  // unsaid: "hiljadu devetsto devedeset deveta".
  Data.Years = TYearGrammar{.Gender = TGender::Feminine, .IgnoreOne = true};
  return Data;
}

}  // namespace ostrilo::detail::languages
