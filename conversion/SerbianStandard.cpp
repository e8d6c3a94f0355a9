#include "conversion/SerbianStandard.h"

namespace {

// The orders of the built-in Serbian tables, which are already in the
// standard orthography.
TNumberOrders BuiltInOrders() {
  TNumberToText Serbian(nullptr);
  Serbian.SetLanguage(nlSerbian);
  return Serbian.Orders();
}

TNumberVocabulary Latin() {
  return {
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
      BuiltInOrders(),
      "zarez",
      "minus",
  };
}

TNumberVocabulary Cyrillic() {
  return {
      {
          {0, "нула", ""},       {1, "један", "једна"},  {2, "два", "две"},     {3, "три", ""},
          {4, "четири", ""},     {5, "пет", ""},         {6, "шест", ""},       {7, "седам", ""},
          {8, "осам", ""},       {9, "девет", ""},       {10, "десет", ""},     {11, "једанаест", ""},
          {12, "дванаест", ""},  {13, "тринаест", ""},   {14, "четрнаест", ""}, {15, "петнаест", ""},
          {16, "шеснаест", ""},  {17, "седамнаест", ""}, {18, "осамнаест", ""}, {19, "деветнаест", ""},
          {20, "двадесет", ""},  {30, "тридесет", ""},   {40, "четрдесет", ""}, {50, "педесет", ""},
          {60, "шездесет", ""},  {70, "седамдесет", ""}, {80, "осамдесет", ""}, {90, "деведесет", ""},
          {100, "сто", ""},      {200, "двеста", ""},    {300, "триста", ""},   {400, "четиристо", ""},
          {500, "петсто", ""},   {600, "шестсто", ""},   {700, "седамсто", ""}, {800, "осамсто", ""},
          {900, "деветсто", ""},
      },
      {
          {3, true, "хиљаду", "хиљада", "хиљаде", "хиљада"},
          {6, false, "милион", "милион", "милиона", "милиона"},
          {9, true, "милијарду", "милијарда", "милијарде", "милијарди"},
          {12, false, "билион", "билион", "билиона", "билиона"},
          {15, true, "билијарду", "билијарда", "билијарде", "билијарди"},
          {18, false, "трилион", "трилион", "трилиона", "трилиона"},
      },
      "зарез",
      "минус",
  };
}

}  // namespace

const TNumberVocabulary& SerbianStandardVocabulary(TSerbianScript Script) {
  static const TNumberVocabulary InLatin = Latin();
  static const TNumberVocabulary InCyrillic = Cyrillic();
  return Script == TSerbianScript::Cyrillic ? InCyrillic : InLatin;
}

void UseVocabulary(TNumberToText& Words, const TNumberVocabulary& Vocabulary) {
  Words.SetLanguage(nlCustom);
  Words.SetNames(Vocabulary.Names);
  Words.SetOrders(Vocabulary.Orders);
  Words.SetDecimalSeparator(Vocabulary.DecimalSeparator);
  Words.SetMinusName(Vocabulary.MinusName);
}
