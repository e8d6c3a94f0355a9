// Reading Text beside ICU's English spell-out (en_US) of the same numbers:
// integers of every magnitude below 10^18, both signs, and some fractions.
// ICU's result is left as its own UTF-16 string, with no conversion.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "conversion/NumberConvert.h"

namespace {

struct TSample {
  long double Number;  // for Text
  bool Whole;
  int64_t Integer;  // for ICU, when Whole
  double Fraction;  // for ICU, otherwise
};

// 4096 numbers: per 16, one integer of each digit count 1 to 15, then one of
// 16 to 18 digits or a fraction of up to six decimals below a million.
const std::vector<TSample>& Samples() {
  static const std::vector<TSample> Result = [] {
    std::mt19937_64 Random(2026);
    std::vector<TSample> Samples;
    while (Samples.size() < 4096) {
      const std::size_t Slot = Samples.size() % 16;
      const int Digits = Slot < 15 ? static_cast<int>(Slot) + 1 : 16 + static_cast<int>(Random() % 4);
      const bool Negative = Random() % 4 == 0;
      if (Digits <= 18) {
        int64_t N = bench::WithDigits(Random, Digits);
        if (Negative) N = -N;
        Samples.push_back({static_cast<long double>(N), true, N, 0});
      } else {
        const std::string Decimal = (Negative ? "-" : "") + std::to_string(Random() % 1000000) + "." +
                                    std::to_string(1 + Random() % 999999);
        Samples.push_back(
            {std::strtold(Decimal.c_str(), nullptr), false, 0, std::strtod(Decimal.c_str(), nullptr)});
      }
    }
    return Samples;
  }();
  return Result;
}

void BM_Text_EnglishUS(benchmark::State& State) {
  const auto& Numbers = Samples();
  TNumberToText Words(nullptr);
  for (auto _ : State) {
    for (const TSample& Sample : Numbers) {
      Words.SetNumber(Sample.Number);
      std::string Text = Words.Text();
      benchmark::DoNotOptimize(Text.data());
    }
  }
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Numbers.size()));
}
BENCHMARK(BM_Text_EnglishUS);

// Peer: ICU's rule-based spell-out, the same numbers (int64 or double).
void BM_IcuSpellOut_enUS(benchmark::State& State) {
  const auto& Numbers = Samples();
  const auto Format = bench::IcuSpellOut(State);
  if (!Format) return;
  for (auto _ : State) {
    for (const TSample& Sample : Numbers) {
      icu::UnicodeString Text;
      if (Sample.Whole)
        Format->format(Sample.Integer, Text);
      else
        Format->format(Sample.Fraction, Text);
      benchmark::DoNotOptimize(Text.getBuffer());
    }
  }
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Numbers.size()));
}
BENCHMARK(BM_IcuSpellOut_enUS);

}  // namespace
