// US English: the short scale (billion for 10^9), "point", "minus", the
// dollar by default.
#include "conversion/languages/Languages.h"

namespace ostrilo::detail::languages {

TNumberNames EnglishNames() {
  return {
      {0, "zero", ""},     {1, "one", ""},        {2, "two", ""},       {3, "three", ""},
      {4, "four", ""},     {5, "five", ""},       {6, "six", ""},       {7, "seven", ""},
      {8, "eight", ""},    {9, "nine", ""},       {10, "ten", ""},      {11, "eleven", ""},
      {12, "twelve", ""},  {13, "thirteen", ""},  {14, "fourteen", ""}, {15, "fifteen", ""},
      {16, "sixteen", ""}, {17, "seventeen", ""}, {18, "eighteen", ""}, {19, "nineteen", ""},
      {20, "twenty", ""},  {30, "thirty", ""},    {40, "forty", ""},    {50, "fifty", ""},
      {60, "sixty", ""},   {70, "seventy", ""},   {80, "eighty", ""},   {90, "ninety", ""},
  };
}

// English ordinals have no gender: the stems are the whole words.
TOrdinalGrammar EnglishOrdinals(std::vector<TOrdinalStem> OrderStems) {
  TOrdinalGrammar Grammar;
  Grammar.NameStems = {
      {0, "zeroth"},      {1, "first"},      {2, "second"},       {3, "third"},       {4, "fourth"},
      {5, "fifth"},       {6, "sixth"},      {7, "seventh"},      {8, "eighth"},      {9, "ninth"},
      {10, "tenth"},      {11, "eleventh"},  {12, "twelfth"},     {13, "thirteenth"}, {14, "fourteenth"},
      {15, "fifteenth"},  {16, "sixteenth"}, {17, "seventeenth"}, {18, "eighteenth"}, {19, "nineteenth"},
      {20, "twentieth"},  {30, "thirtieth"}, {40, "fortieth"},    {50, "fiftieth"},   {60, "sixtieth"},
      {70, "seventieth"}, {80, "eightieth"}, {90, "ninetieth"},
  };
  Grammar.OrderStems = std::move(OrderStems);
  Grammar.DigitSuffixes = {"th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
  Grammar.TeenSuffix = "th";
  return Grammar;
}

// Years in pairs of digits, as ICU's "%spellout-numbering-year" says them;
// British English says "and" in a year said whole.
TYearGrammar EnglishYears(bool British) {
  return {.Pairs = true, .Oh = "oh", .Hundred = "hundred", .And = British ? "and" : ""};
}

std::vector<TMoneyEntry> EnglishMoney(bool British) {
  const TMoneyGrammar Grammar = British ? TMoneyGrammar::British : TMoneyGrammar::English;
  const TMoneyNoun Cent = {"cent", "cents", "cents", false, British ? "c" : ""};
  return {
      {Currency::USD, {Grammar, {"dollar", "dollars", "dollars", false, ""}, Cent, "and"}},
      {Currency::EUR, {Grammar, {"euro", "euros", "euros", false, ""}, Cent, "and"}},
      {Currency::GBP,
       {Grammar,
        {"pound", "pounds", "pounds", false, ""},
        {"penny", "pence", "pence", false, British ? "p" : ""},
        "and"}},
  };
}

TLanguageData EnglishUS() {
  TLanguageData Data;
  Data.Lang = Language::EnglishUS;
  Data.Tag = "en-US";
  Data.Historic = nlEnglishUS;
  Data.Words = {EnglishNames(),
                {
                    {2, true, "hundred", "", "", ""},
                    {3, true, "thousand", "", "", ""},
                    {6, false, "million", "", "", ""},
                    {9, true, "billion", "", "", ""},
                    {12, false, "trillion", "", "", ""},
                    {15, true, "quadrillion", "", "", ""},
                },
                "point",
                "minus"};
  Data.Money = EnglishMoney(false);
  Data.Reader = {{"and"}, {"a"}, {}, nullptr};
  Data.DefaultCurrency = Currency::USD;
  Data.Ordinals = EnglishOrdinals({{2, "hundredth"},
                                   {3, "thousandth"},
                                   {6, "millionth"},
                                   {9, "billionth"},
                                   {12, "trillionth"},
                                   {15, "quadrillionth"}});
  Data.Years = EnglishYears(false);
  return Data;
}

}  // namespace ostrilo::detail::languages
