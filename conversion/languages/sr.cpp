// The program's own Serbian table in plain ASCII: c and s stand for č and š,
// and its words are kept as they have always been written (petanest; dvesto
// and tristo, dvesta and trista before a feminine order). No ordinals.
#include "conversion/languages/Languages.h"

namespace ostrilo::detail::languages {

namespace {

// C and S: how the table writes č and š.
TNumberNames HistoricSerbianNames(const std::string& C, const std::string& S) {
  return {
      {0, "nula", ""},           {1, "jedan", "jedna"},
      {2, "dva", "dve"},         {3, "tri", ""},
      {4, C + "etiri", ""},      {5, "pet", ""},
      {6, S + "est", ""},        {7, "sedam", ""},
      {8, "osam", ""},           {9, "devet", ""},
      {10, "deset", ""},         {11, "jedanaest", ""},
      {12, "dvanaest", ""},      {13, "trinaest", ""},
      {14, C + "etrnaest", ""},  {15, "petanest", ""},
      {16, S + "esnaest", ""},   {17, "sedamnaest", ""},
      {18, "osamnaest", ""},     {19, "devetnaest", ""},
      {20, "dvadeset", ""},      {30, "trideset", ""},
      {40, C + "etrdeset", ""},  {50, "pedeset", ""},
      {60, S + "ezdeset", ""},   {70, "sedamdeset", ""},
      {80, "osamdeset", ""},     {90, "devedeset", ""},
      {100, "sto", ""},          {200, "dvesto", "dvesta"},
      {300, "tristo", "trista"}, {400, C + "etirsto", ""},
      {500, "petsto", ""},       {600, S + "esto", ""},
      {700, "sedamsto", ""},     {800, "osamsto", ""},
      {900, "devetsto", ""},
  };
}

TLanguageData HistoricSerbian(Language Lang, std::string_view Tag, TNumberLanguage Historic,
                              TEncoding Encoding, const std::string& C, const std::string& S) {
  TLanguageData Data;
  Data.Lang = Lang;
  Data.Tag = Tag;
  Data.Historic = Historic;
  Data.Encoding = Encoding;
  Data.Words = {HistoricSerbianNames(C, S), SerbianLatinOrders(), "zarez", "minus"};
  Data.Money = SerbianLatinMoney();
  Data.Reader = SerbianLatinReader();
  Data.DecimalMark = ',';
  Data.DefaultCurrency = Currency::RSD;
  return Data;
}

}  // namespace

TLanguageData Serbian() {
  return HistoricSerbian(Language::Serbian, "sr", nlSerbian, TEncoding::Utf8, "c", "s");
}

// The same table with its letters č and š, which the historic component
// writes in Windows-1250 bytes.
TLanguageData Serbian1250() {
  return HistoricSerbian(Language::Serbian1250, "sr-1250", nlSerbianFont, TEncoding::Windows1250, "č", "š");
}

}  // namespace ostrilo::detail::languages
