// The data of each language, one file each; the list of them is in
// Profile.cpp.
#pragma once

#include "conversion/Profile.h"

namespace ostrilo::detail::languages {

TLanguageData EnglishUS();
TLanguageData EnglishGB();
TLanguageData Serbian();
TLanguageData Serbian1250();
TLanguageData SerbianLatin();
TLanguageData SerbianCyrillic();

// The parts that several languages share: the English names, ordinals,
// money and years (en-US.cpp), and the Serbian orders and money in Latin script
// (sr-Latn.cpp).
TNumberNames EnglishNames();
TOrdinalGrammar EnglishOrdinals(std::vector<TOrdinalStem> OrderStems);
std::vector<TMoneyEntry> EnglishMoney(bool British);
TYearGrammar EnglishYears(bool British);
TNumberOrders SerbianLatinOrders();
std::vector<TMoneyEntry> SerbianLatinMoney();
reader::TReaderWords SerbianLatinReader();

}  // namespace ostrilo::detail::languages
