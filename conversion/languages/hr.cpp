// Standard Croatian, as the orthography of the Institute of Croatian Language
// writes it: ijekavian dvije and dvjesto; tristo, četiristo, šesto; tisuću
// alone, tisuća after a number (dvije tisuće, pet tisuća); milijun,
// milijarda, bilijun, bilijarda, trilijun; no "i" between the words by
// default; the euro by default; ordinals in three genders.
#include "conversion/languages/Languages.h"

namespace ostrilo::detail::languages {

// The names of Croatian and of Bosnian in Latin script.
TNumberNames IjekavianLatinNames() {
  return {
      {0, "nula", ""},       {1, "jedan", "jedna"},  {2, "dva", "dvije"},   {3, "tri", ""},
      {4, "četiri", ""},     {5, "pet", ""},         {6, "šest", ""},       {7, "sedam", ""},
      {8, "osam", ""},       {9, "devet", ""},       {10, "deset", ""},     {11, "jedanaest", ""},
      {12, "dvanaest", ""},  {13, "trinaest", ""},   {14, "četrnaest", ""}, {15, "petnaest", ""},
      {16, "šesnaest", ""},  {17, "sedamnaest", ""}, {18, "osamnaest", ""}, {19, "devetnaest", ""},
      {20, "dvadeset", ""},  {30, "trideset", ""},   {40, "četrdeset", ""}, {50, "pedeset", ""},
      {60, "šezdeset", ""},  {70, "sedamdeset", ""}, {80, "osamdeset", ""}, {90, "devedeset", ""},
      {100, "sto", ""},      {200, "dvjesto", ""},   {300, "tristo", ""},   {400, "četiristo", ""},
      {500, "petsto", ""},   {600, "šesto", ""},     {700, "sedamsto", ""}, {800, "osamsto", ""},
      {900, "devetsto", ""},
  };
}

// The ordinals of Croatian and of Bosnian in Latin script, with the stems
// of the orders given.
TOrdinalGrammar IjekavianLatinOrdinals(std::vector<TOrdinalStem> OrderStems) {
  TOrdinalGrammar Ordinals;
  Ordinals.NameStems = {
      {0, "nult"},        {1, "prv"},          {2, "drug"},        {3, "treć"},       {4, "četvrt"},
      {5, "pet"},         {6, "šest"},         {7, "sedm"},        {8, "osm"},        {9, "devet"},
      {10, "deset"},      {11, "jedanaest"},   {12, "dvanaest"},   {13, "trinaest"},  {14, "četrnaest"},
      {15, "petnaest"},   {16, "šesnaest"},    {17, "sedamnaest"}, {18, "osamnaest"}, {19, "devetnaest"},
      {20, "dvadeset"},   {30, "trideset"},    {40, "četrdeset"},  {50, "pedeset"},   {60, "šezdeset"},
      {70, "sedamdeset"}, {80, "osamdeset"},   {90, "devedeset"},  {100, "stot"},     {200, "dvjestot"},
      {300, "tristot"},   {400, "četiristot"}, {500, "petstot"},   {600, "šeststot"}, {700, "sedamstot"},
      {800, "osamstot"},  {900, "devetstot"},
  };
  Ordinals.OrderStems = std::move(OrderStems);
  Ordinals.Endings = {"i", "a", "o"};
  Ordinals.SoftStem = "ć";
  Ordinals.SoftNeuter = "e";
  Ordinals.JoinsMultiplier = true;
  Ordinals.DigitSuffixes = {".", ".", ".", ".", ".", ".", ".", ".", ".", "."};
  Ordinals.TeenSuffix = ".";
  // The feminine genitive of the dates: "dvadeset šeste godine".
  Ordinals.GenitiveEndings = {"", "e", ""};
  return Ordinals;
}

// The letters č, ć, š, ž and đ (as dj or d) may be written plain.
std::span<const reader::TPlainLetter> LatinPlainLetters() {
  static constexpr reader::TPlainLetter PlainLetters[] = {
      {"č", {"c", nullptr}}, {"ć", {"c", nullptr}}, {"š", {"s", nullptr}},
      {"ž", {"z", nullptr}}, {"đ", {"dj", "d"}},
  };
  return PlainLetters;
}

// The reader takes "i" between words, words without their diacritics, the
// ekavian dve, dvesta and dvesto and the other spellings of the hundreds
// (dvjesta, trista, četristo, šeststo), a digit with a form of "stotina" for
// its hundreds, and the words hiljada and milion beside tisuća and milijun.
reader::TReaderWords CroatianReader() {
  static constexpr reader::TSpelling Orders[] = {
      {3, {"hiljadu", "hiljada", "hiljade"}},
      {6, {"milion", "miliona"}},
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

TLanguageData Croatian() {
  TLanguageData Data;
  Data.Lang = Language::Croatian;
  Data.Tag = "hr";
  Data.Words = {IjekavianLatinNames(),
                {
                    {3, true, "tisuću", "tisuća", "tisuće", "tisuća"},
                    {6, false, "milijun", "milijun", "milijuna", "milijuna"},
                    {9, true, "milijardu", "milijarda", "milijarde", "milijardi"},
                    {12, false, "bilijun", "bilijun", "bilijuna", "bilijuna"},
                    {15, true, "bilijardu", "bilijarda", "bilijarde", "bilijardi"},
                    {18, false, "trilijun", "trilijun", "trilijuna", "trilijuna"},
                },
                "zarez",
                "minus"};
  const TMoneyNoun Cent = {"cent", "centa", "centi", false, ""};
  Data.Money = {
      {Currency::EUR, {TMoneyGrammar::Serbian, {"euro", "eura", "eura", false, ""}, Cent, "i"}},
      {Currency::USD, {TMoneyGrammar::Serbian, {"dolar", "dolara", "dolara", false, ""}, Cent, "i"}},
  };
  Data.DefaultCurrency = Currency::EUR;
  Data.Reader = CroatianReader();
  Data.DecimalMark = ',';
  Data.Ordinals = IjekavianLatinOrdinals({{3, "tisućit"},
                                          {6, "milijunt"},
                                          {9, "milijardit"},
                                          {12, "bilijunt"},
                                          {15, "bilijardit"},
                                          {18, "trilijunt"}});
  // A year is the feminine ordinal that "godina" takes, its leading one
  // unsaid, as the ordinals of the dates are written: "tisuću devetsto
  // devedeset deveta", genitive "dvadeset šeste".
  Data.Years = TYearGrammar{.Gender = TGender::Feminine, .IgnoreOne = true};
  return Data;
}

}  // namespace ostrilo::detail::languages
