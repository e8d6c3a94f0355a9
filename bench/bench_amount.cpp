// An amount in words beside the words of a whole number of the same digits:
// "12345.67" against the component's Text of 1234567, in US English and in
// standard Serbian (Latin). The amount names two counts and their nouns; the
// bound names one count of seven digits. The speller made once must stay
// within 1.3 times the bound; AmountToText, which indexes the tables on each
// call, is shown beside them.
#include <benchmark/benchmark.h>

#include <string>

#include "conversion/Amount.h"
#include "conversion/SerbianStandard.h"

namespace {

enum TTongue { EnglishUS, SerbianLatin, EnglishBritish };

void Prepare(TNumberToText& Words, TTongue Tongue) {
  if (Tongue == SerbianLatin) UseVocabulary(Words, SerbianStandardVocabulary(TSerbianScript::Latin));
  if (Tongue == EnglishBritish) Words.SetLanguage(nlEnglishBritish);
}

const TMoneyWords& Money(TTongue Tongue) {
  switch (Tongue) {
    case SerbianLatin:
      return *MoneyWords(ostrilo::Language::SerbianLatin, ostrilo::Currency::RSD);
    case EnglishBritish:
      return *MoneyWords(ostrilo::Language::EnglishGB, ostrilo::Currency::GBP);
    case EnglishUS:
      break;
  }
  return *MoneyWords(ostrilo::Language::EnglishUS, ostrilo::Currency::USD);
}

const TAmount Amount = {false, 12345, 67};

// Bound: the component's words of 1234567.
void BM_Amount_WholeWords(benchmark::State& State, TTongue Tongue) {
  TNumberToText Words(nullptr);
  Prepare(Words, Tongue);
  Words.SetNumber(1234567);
  for (auto _ : State) {
    std::string Text = Words.Text();
    benchmark::DoNotOptimize(Text.data());
  }
}
BENCHMARK_CAPTURE(BM_Amount_WholeWords, en_US, EnglishUS);
BENCHMARK_CAPTURE(BM_Amount_WholeWords, sr_Latn, SerbianLatin);
BENCHMARK_CAPTURE(BM_Amount_WholeWords, en_GB, EnglishBritish);

void BM_Amount_Speller(benchmark::State& State, TTongue Tongue) {
  TNumberToText Words(nullptr);
  Prepare(Words, Tongue);
  const TAmountSpeller Speller(Words, Money(Tongue));
  for (auto _ : State) {
    std::string Text = Speller.Text(Amount, TAmountStyle::Words);
    benchmark::DoNotOptimize(Text.data());
  }
}
BENCHMARK_CAPTURE(BM_Amount_Speller, en_US, EnglishUS);
BENCHMARK_CAPTURE(BM_Amount_Speller, sr_Latn, SerbianLatin);
BENCHMARK_CAPTURE(BM_Amount_Speller, en_GB, EnglishBritish);

void BM_Amount_AmountToText(benchmark::State& State, TTongue Tongue) {
  TNumberToText Words(nullptr);
  Prepare(Words, Tongue);
  const TMoneyWords& Currency = Money(Tongue);
  for (auto _ : State) {
    std::string Text = AmountToText(Words, Currency, Amount, TAmountStyle::Words);
    benchmark::DoNotOptimize(Text.data());
  }
}
BENCHMARK_CAPTURE(BM_Amount_AmountToText, en_US, EnglishUS);
BENCHMARK_CAPTURE(BM_Amount_AmountToText, sr_Latn, SerbianLatin);

// Making a speller: its copy of the tables and their lookups, the small
// numbers spelled in advance.
void BM_Amount_MakeSpeller(benchmark::State& State, TTongue Tongue) {
  TNumberToText Words(nullptr);
  Prepare(Words, Tongue);
  for (auto _ : State) {
    TAmountSpeller Speller(Words, Money(Tongue));
    benchmark::DoNotOptimize(&Speller);
  }
}
BENCHMARK_CAPTURE(BM_Amount_MakeSpeller, en_US, EnglishUS);

// A speller of other money from one already made: the words are shared.
void BM_Amount_MakeSpellerOfOtherMoney(benchmark::State& State) {
  TNumberToText Words(nullptr);
  const TAmountSpeller Dollars(Words, Money(EnglishUS));
  const TMoneyWords& Euros = *MoneyWords(ostrilo::Language::EnglishUS, ostrilo::Currency::EUR);
  for (auto _ : State) {
    TAmountSpeller Speller(Dollars, Euros);
    benchmark::DoNotOptimize(&Speller);
  }
}
BENCHMARK(BM_Amount_MakeSpellerOfOtherMoney);

}  // namespace
