#include "conversion/SerbianStandard.h"

const TNumberVocabulary& SerbianStandardVocabulary(TSerbianScript Script) {
  return ostrilo::detail::ProfileOf(Script == TSerbianScript::Cyrillic ? ostrilo::Language::SerbianCyrillic
                                                                       : ostrilo::Language::SerbianLatin)
      .Data.Words;
}

void UseVocabulary(TNumberToText& Words, const TNumberVocabulary& Vocabulary) {
  Words.SetLanguage(nlCustom);
  Words.SetNames(Vocabulary.Names);
  Words.SetOrders(Vocabulary.Orders);
  Words.SetDecimalSeparator(Vocabulary.DecimalSeparator);
  Words.SetMinusName(Vocabulary.MinusName);
}
