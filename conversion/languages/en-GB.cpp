// British English: the long scale (milliard for 10^9, billion for 10^12),
// "and" inside counts of money, the pound by default.
#include "conversion/languages/Languages.h"

namespace ostrilo::detail::languages {

TLanguageData EnglishGB() {
  TLanguageData Data;
  Data.Lang = Language::EnglishGB;
  Data.Tag = "en-GB";
  Data.Historic = nlEnglishBritish;
  Data.Words = {EnglishNames(),
                {
                    {2, true, "hundred", "", "", ""},
                    {3, true, "thousand", "", "", ""},
                    {6, false, "million", "", "", ""},
                    {9, true, "milliard", "", "", ""},
                    {12, false, "billion", "", "", ""},
                    {15, true, "billiard", "", "", ""},
                },
                "point",
                "minus"};
  Data.Money = EnglishMoney(true);
  Data.Reader = {{"and"}, {"a"}, {}, nullptr};
  Data.DefaultCurrency = Currency::GBP;
  Data.Ordinals = EnglishOrdinals({{2, "hundredth"},
                                   {3, "thousandth"},
                                   {6, "millionth"},
                                   {9, "milliardth"},
                                   {12, "billionth"},
                                   {15, "billiardth"}});
  Data.Years = EnglishYears(true);
  return Data;
}

}  // namespace ostrilo::detail::languages
