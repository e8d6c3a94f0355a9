// The front door's Speller beside its peers and bounds. Each benchmark times
// the two sides in alternating rounds over the same numbers, on the thread's
// processor clock, so that a busy neighbour slows both alike; the counters
// give each side's time per number, which scripts/bench sets side by side.
// Every call converts afresh: nothing is cached between calls.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "BenchSupport.h"
#include "ostrilo/ostrilo.h"

namespace {

using ostrilo::Language;

// 200,000 numbers whose digit count is uniform from 1 to 18, one in eight
// negative.
const std::vector<int64_t>& Numbers() {
  static const std::vector<int64_t> Result = [] {
    std::mt19937_64 Random(20261217);
    std::vector<int64_t> Numbers;
    while (Numbers.size() < 200000) {
      int64_t N = bench::WithDigits(Random, 1 + static_cast<int>(Random() % 18));
      if (Random() % 8 == 0) N = -N;
      Numbers.push_back(N);
    }
    return Numbers;
  }();
  return Result;
}

void SpellAll(const ostrilo::Speller& Speller, const std::vector<int64_t>& All) {
  for (const int64_t N : All) {
    std::string Text = Speller.Words(N);
    benchmark::DoNotOptimize(Text.data());
  }
}

// Speller::Words of an integer against ICU's rule-based spell-out (en_US),
// which gives its words as its own UTF-16 string, with no conversion.
void BM_SpellerVersusIcu_EnglishUS(benchmark::State& State) {
  const auto& All = Numbers();
  const ostrilo::Speller Speller(Language::EnglishUS);
  const auto Format = bench::IcuSpellOut(State);
  if (!Format) return;
  bench::Alternate(
      State, All.size(), [&] { SpellAll(Speller, All); },
      [&] {
        for (const int64_t N : All) {
          icu::UnicodeString Text;
          Format->format(N, Text);
          benchmark::DoNotOptimize(Text.getBuffer());
        }
      });
}
BENCHMARK(BM_SpellerVersusIcu_EnglishUS)->Iterations(6);

// Speller::Words of an integer against the historic component's Text in the
// same language.
void BM_SpellerVersusText(benchmark::State& State, Language Lang) {
  const auto& All = Numbers();
  const ostrilo::Speller Speller(Lang);
  bench::TEngineWords Words(Lang);
  bench::Alternate(
      State, All.size(), [&] { SpellAll(Speller, All); },
      [&] {
        for (const int64_t N : All) {
          Words.SetNumber(static_cast<long double>(N));
          std::string Text = Words.Text();
          benchmark::DoNotOptimize(Text.data());
        }
      });
}
BENCHMARK_CAPTURE(BM_SpellerVersusText, EnglishUS, Language::EnglishUS)->Iterations(6);
BENCHMARK_CAPTURE(BM_SpellerVersusText, Serbian, Language::Serbian)->Iterations(6);

// Seven digits as a whole number ("1234567"), and the same digits with two
// decimals ("12345.67"), 10,000 of them.
struct TDigits {
  std::string Whole;
  std::string Fraction;
};
const std::vector<TDigits>& SevenDigits() {
  static const std::vector<TDigits> Result = [] {
    std::mt19937_64 Random(7);
    std::vector<TDigits> Texts;
    while (Texts.size() < 10000) {
      const std::string Digits = std::to_string(1000000 + Random() % 9000000);
      Texts.push_back({Digits, Digits.substr(0, 5) + "." + Digits.substr(5)});
    }
    return Texts;
  }();
  return Result;
}

// Say of the digits with two decimals ("12345.67") against the words of the
// whole number of the same digits ("1234567").
template <typename TSay>
void VersusWhole(benchmark::State& State, Language Lang, TSay Say) {
  const ostrilo::Speller Speller(Lang);
  const auto& Texts = SevenDigits();
  bench::Alternate(
      State, Texts.size(),
      [&] {
        for (const TDigits& Text : Texts) {
          std::string Words = Say(Speller, Text.Fraction);
          benchmark::DoNotOptimize(Words.data());
        }
      },
      [&] {
        for (const TDigits& Text : Texts) {
          std::string Words = Speller.Words(Text.Whole);
          benchmark::DoNotOptimize(Words.data());
        }
      });
}

// The fraction and the amount in US and British English and in standard
// Serbian in both scripts, named by the language's tag:
// BM_FractionVersusWhole/en-US, BM_AmountVersusWhole/sr-Cyrl.
[[maybe_unused]] const bool Registered = [] {
  for (const Language Lang :
       {Language::EnglishUS, Language::EnglishGB, Language::SerbianLatin, Language::SerbianCyrillic}) {
    const std::string Tag(ostrilo::LanguageTag(Lang));
    benchmark::RegisterBenchmark(("BM_FractionVersusWhole/" + Tag).c_str(), [Lang](benchmark::State& State) {
      VersusWhole(State, Lang,
                  [](const ostrilo::Speller& Speller, std::string_view Text) { return Speller.Words(Text); });
    })->Iterations(50);
    benchmark::RegisterBenchmark(("BM_AmountVersusWhole/" + Tag).c_str(), [Lang](benchmark::State& State) {
      VersusWhole(State, Lang, [](const ostrilo::Speller& Speller, std::string_view Text) {
        return Speller.Amount(Text);
      });
    })->Iterations(50);
  }
  return true;
}();

}  // namespace
