// An amount in words beside the words of a whole number of the same digits:
// "12345.67" against the component's Text of 1234567, in US English, British
// English and standard Serbian (Latin). The amount names two counts and their
// nouns; the bound names one count of seven digits. The speller made once
// must stay within 1.3 times the bound; AmountToText, which indexes the
// tables on each call, is shown beside them.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "conversion/Amount.h"

namespace {

using ostrilo::Language;
using ostrilo::detail::AmountToText;
using ostrilo::detail::MoneyWords;
using ostrilo::detail::TAmount;
using ostrilo::detail::TAmountSpeller;
using ostrilo::detail::TAmountStyle;
using ostrilo::detail::TMoneyWords;

// The money words of the language's default currency, as its Speller's
// amounts use them.
const TMoneyWords& Money(Language Lang, ostrilo::Currency Code) {
  return *MoneyWords(Lang, Code);
}
const TMoneyWords& Money(Language Lang) {
  return Money(Lang, ostrilo::DefaultCurrency(Lang));
}

const TAmount Amount = {false, 12345, 67};

// Times Say, which gives a text, once per iteration.
template <typename TSay>
void Repeat(benchmark::State& State, TSay Say) {
  for (auto _ : State) {
    std::string Text = Say();
    benchmark::DoNotOptimize(Text.data());
  }
}

// Bound: the component's words of 1234567.
void BM_Amount_WholeWords(benchmark::State& State, Language Lang) {
  bench::TEngineWords Words(Lang);
  Words.SetNumber(1234567);
  Repeat(State, [&] { return Words.Text(); });
}
BENCHMARK_CAPTURE(BM_Amount_WholeWords, en_US, Language::EnglishUS);
BENCHMARK_CAPTURE(BM_Amount_WholeWords, sr_Latn, Language::SerbianLatin);
BENCHMARK_CAPTURE(BM_Amount_WholeWords, en_GB, Language::EnglishGB);

void BM_Amount_Speller(benchmark::State& State, Language Lang) {
  bench::TEngineWords Words(Lang);
  const TAmountSpeller Speller(Words, Money(Lang));
  Repeat(State, [&] { return Speller.Text(Amount, TAmountStyle::Words); });
}
BENCHMARK_CAPTURE(BM_Amount_Speller, en_US, Language::EnglishUS);
BENCHMARK_CAPTURE(BM_Amount_Speller, sr_Latn, Language::SerbianLatin);
BENCHMARK_CAPTURE(BM_Amount_Speller, en_GB, Language::EnglishGB);

void BM_Amount_AmountToText(benchmark::State& State, Language Lang) {
  bench::TEngineWords Words(Lang);
  const TMoneyWords& Currency = Money(Lang);
  Repeat(State, [&] { return AmountToText(Words, Currency, Amount, TAmountStyle::Words); });
}
BENCHMARK_CAPTURE(BM_Amount_AmountToText, en_US, Language::EnglishUS);
BENCHMARK_CAPTURE(BM_Amount_AmountToText, sr_Latn, Language::SerbianLatin);

// Making a speller: its copy of the tables and their lookups, the small
// numbers spelled in advance.
void BM_Amount_MakeSpeller(benchmark::State& State, Language Lang) {
  bench::TEngineWords Words(Lang);
  for (auto _ : State) {
    TAmountSpeller Speller(Words, Money(Lang));
    benchmark::DoNotOptimize(&Speller);
  }
}
BENCHMARK_CAPTURE(BM_Amount_MakeSpeller, en_US, Language::EnglishUS);

// A speller of other money from one already made: the words are shared.
void BM_Amount_MakeSpellerOfOtherMoney(benchmark::State& State) {
  TNumberToText Words(nullptr);
  const TAmountSpeller Dollars(Words, Money(Language::EnglishUS));
  const TMoneyWords& Euros = Money(Language::EnglishUS, ostrilo::Currency::EUR);
  for (auto _ : State) {
    TAmountSpeller Speller(Dollars, Euros);
    benchmark::DoNotOptimize(&Speller);
  }
}
BENCHMARK(BM_Amount_MakeSpellerOfOtherMoney);

}  // namespace
