// The front door's Speller beside its peers and bounds. Each benchmark times
// the two sides in alternating rounds over the same numbers, on the thread's
// processor clock, so that a busy neighbour slows both alike; the counters
// give each side's time per number, which scripts/bench sets side by side.
// Every call converts afresh: nothing is cached between calls.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>

#include <random>
#include <string>
#include <vector>

#include "conversion/NumberConvert.h"
#include "ostrilo/ostrilo.h"

namespace {

double ThreadNanoseconds() {
  timespec Now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) * 1e9 + static_cast<double>(Now.tv_nsec);
}

// 200,000 numbers whose digit count is uniform from 1 to 18, one in eight
// negative.
const std::vector<int64_t>& Numbers() {
  static const std::vector<int64_t> Result = [] {
    std::mt19937_64 Random(20261217);
    std::vector<int64_t> Numbers;
    int64_t Powers[19] = {1};
    for (int I = 1; I < 19; ++I) Powers[I] = Powers[I - 1] * 10;
    while (Numbers.size() < 200000) {
      const int Digits = 1 + static_cast<int>(Random() % 18);
      const int64_t Low = Digits == 1 ? 0 : Powers[Digits - 1];
      int64_t N = Low + static_cast<int64_t>(Random() % static_cast<uint64_t>(Powers[Digits] - Low));
      if (Random() % 8 == 0) N = -N;
      Numbers.push_back(N);
    }
    return Numbers;
  }();
  return Result;
}

// Runs Ours and Theirs in turns, each over Count items per round; the
// counters ours_ns and theirs_ns are their processor times per item.
template <typename TOurs, typename TTheirs>
void Alternate(benchmark::State& State, std::size_t Count, TOurs Ours, TTheirs Theirs) {
  double OursTime = 0, TheirsTime = 0;
  for (auto _ : State) {
    const double Start = ThreadNanoseconds();
    Ours();
    const double Middle = ThreadNanoseconds();
    Theirs();
    const double End = ThreadNanoseconds();
    OursTime += Middle - Start;
    TheirsTime += End - Middle;
  }
  const double Items = static_cast<double>(State.iterations()) * static_cast<double>(Count);
  State.counters["ours_ns"] = OursTime / Items;
  State.counters["theirs_ns"] = TheirsTime / Items;
}

// Speller::Words of an integer against ICU's rule-based spell-out (en_US),
// which gives its words as its own UTF-16 string, with no conversion.
void BM_SpellerVersusIcu_EnglishUS(benchmark::State& State) {
  const auto& All = Numbers();
  const ostrilo::Speller Speller(ostrilo::Language::EnglishUS);
  UErrorCode Status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat Format(icu::URBNF_SPELLOUT, icu::Locale("en_US"), Status);
  if (U_FAILURE(Status)) {
    State.SkipWithError(u_errorName(Status));
    return;
  }
  Alternate(
      State, All.size(),
      [&] {
        for (const int64_t N : All) {
          std::string Text = Speller.Words(N);
          benchmark::DoNotOptimize(Text.data());
        }
      },
      [&] {
        for (const int64_t N : All) {
          icu::UnicodeString Text;
          Format.format(N, Text);
          benchmark::DoNotOptimize(Text.getBuffer());
        }
      });
}
BENCHMARK(BM_SpellerVersusIcu_EnglishUS)->Iterations(6);

// Speller::Words of an integer against the historic component's Text.
void BM_SpellerVersusText(benchmark::State& State, ostrilo::Language Lang, TNumberLanguage Historic) {
  const auto& All = Numbers();
  const ostrilo::Speller Speller(Lang);
  TNumberToText Words(nullptr);
  Words.SetLanguage(Historic);
  Alternate(
      State, All.size(),
      [&] {
        for (const int64_t N : All) {
          std::string Text = Speller.Words(N);
          benchmark::DoNotOptimize(Text.data());
        }
      },
      [&] {
        for (const int64_t N : All) {
          Words.SetNumber(static_cast<long double>(N));
          std::string Text = Words.Text();
          benchmark::DoNotOptimize(Text.data());
        }
      });
}
BENCHMARK_CAPTURE(BM_SpellerVersusText, EnglishUS, ostrilo::Language::EnglishUS, nlEnglishUS)->Iterations(6);
BENCHMARK_CAPTURE(BM_SpellerVersusText, Serbian, ostrilo::Language::Serbian, nlSerbian)->Iterations(6);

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

void BM_FractionVersusWhole(benchmark::State& State, ostrilo::Language Lang) {
  const ostrilo::Speller Speller(Lang);
  const auto& Texts = SevenDigits();
  Alternate(
      State, Texts.size(),
      [&] {
        for (const TDigits& Text : Texts) {
          std::string Words = Speller.Words(Text.Fraction);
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
BENCHMARK_CAPTURE(BM_FractionVersusWhole, EnglishUS, ostrilo::Language::EnglishUS)->Iterations(50);
BENCHMARK_CAPTURE(BM_FractionVersusWhole, SerbianLatin, ostrilo::Language::SerbianLatin)->Iterations(50);

void BM_AmountVersusWhole(benchmark::State& State, ostrilo::Language Lang) {
  const ostrilo::Speller Speller(Lang);
  const auto& Texts = SevenDigits();
  Alternate(
      State, Texts.size(),
      [&] {
        for (const TDigits& Text : Texts) {
          std::string Words = Speller.Amount(Text.Fraction);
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
BENCHMARK_CAPTURE(BM_AmountVersusWhole, EnglishUS, ostrilo::Language::EnglishUS)->Iterations(50);
BENCHMARK_CAPTURE(BM_AmountVersusWhole, SerbianLatin, ostrilo::Language::SerbianLatin)->Iterations(50);

}  // namespace
