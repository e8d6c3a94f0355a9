#include "conversion/WordsReader.h"

#include <algorithm>
#include <optional>

#include "conversion/reader/Grammar.h"
#include "conversion/reader/Tokenizer.h"

namespace {

bool IsEnglish(const TNumberToText& Words) {
  return Words.Language() == nlEnglishUS || Words.Language() == nlEnglishBritish;
}

// The ordinals of Words' tables, where there are any.
std::optional<TOrdinalSpeller> OrdinalsOf(const TNumberToText& Words) {
  for (const TOrdinalRules Rules :
       {TOrdinalRules::English, TOrdinalRules::SerbianLatin, TOrdinalRules::SerbianCyrillic}) {
    if ((Rules == TOrdinalRules::English) != IsEnglish(Words)) continue;
    TOrdinalSpeller Speller(Words, Rules);
    if (Speller.HasOrdinals()) return Speller;
  }
  return std::nullopt;
}

const TOrdinalSpeller* PointerTo(const std::optional<TOrdinalSpeller>& Speller) {
  return Speller ? &*Speller : nullptr;
}

}  // namespace

std::string DecimalText(const TReadNumber& Number) {
  std::string Text;
  if (Number.Negative && (Number.IntegerPart != 0 || Number.FractionDigits != 0)) Text += '-';
  Text += std::to_string(Number.IntegerPart);
  if (Number.FractionDigits > 0) {
    Text += '.';
    Text.append(static_cast<std::size_t>(std::max(Number.FractionZeros, 0)), '0');
    Text += std::to_string(Number.FractionDigits);
  }
  return Text;
}

TWordsReader::TWordsReader(TNumberNames Names, TNumberOrders Orders, std::string MinusName,
                           std::string DecimalSeparator, const std::vector<std::string>& AndWords,
                           const std::vector<std::string>& OneWords, const TOrdinalSpeller* Ordinals)
    : FNames(std::move(Names)),
      FOrders(std::move(Orders)),
      FMinusName(std::move(MinusName)),
      FDecimalSeparator(std::move(DecimalSeparator)),
      FTable(FNames, FOrders, FMinusName, FDecimalSeparator, AndWords, OneWords, Ordinals) {}

TWordsReader::TWordsReader(const TNumberToText& Words)
    : TWordsReader(Words.Names(), Words.Orders(), Words.MinusName(), Words.DecimalSeparator(),
                   IsEnglish(Words) ? std::vector<std::string>{"and"} : std::vector<std::string>{},
                   IsEnglish(Words) ? std::vector<std::string>{"a"} : std::vector<std::string>{},
                   PointerTo(OrdinalsOf(Words))) {}

TReadNumber TWordsReader::Read(std::string_view Text) const {
  ostrilo::detail::reader::TTokenizer Words(FTable, Text);
  ostrilo::detail::reader::TGrammar Grammar(FTable);
  ostrilo::detail::reader::TToken Word;
  while (Words.Next(Word)) Grammar.Take(Word);
  return Grammar.Finish();
}

std::string TWordsReader::CanonicalText(const TReadNumber& Number) const {
  const int64_t IntegerPart = Number.Negative ? -Number.IntegerPart : Number.IntegerPart;
  std::string Text = NumberToText(FNames, FOrders, FMinusName, IntegerPart, FDecimalSeparator,
                                  Number.FractionDigits, Number.FractionZeros, " ", false);
  // As Text reads it: the minus of a number between -1 and 0 comes in front
  // of the zero.
  if (Number.Negative && Number.IntegerPart == 0 && Number.FractionDigits != 0 && !FMinusName.empty())
    Text = FMinusName + " " + Text;
  return Text;
}
