// The writer and the reader over the numbers 1 to 4999, the range of the
// Roman numeral package of Python that scripts/bench times beside them: one
// iteration writes (or reads back) all 4999 numerals.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "conversion/NumberConvert.h"
#include "conversion/RomanReader.h"

namespace {

constexpr uint32_t Last = 4999;

void BM_NumberToRoman_1To4999(benchmark::State& State) {
  for (auto _ : State) {
    for (uint32_t N = 1; N <= Last; ++N) {
      std::string Numeral = NumberToRoman(N);
      benchmark::DoNotOptimize(Numeral.data());
    }
  }
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Last));
}
BENCHMARK(BM_NumberToRoman_1To4999);

void BM_RomanToNumber_1To4999(benchmark::State& State) {
  std::vector<std::string> Numerals;
  for (uint32_t N = 1; N <= Last; ++N) Numerals.push_back(NumberToRoman(N));
  for (auto _ : State) {
    for (const std::string& Numeral : Numerals) {
      bool Invalid = false;
      benchmark::DoNotOptimize(RomanToNumber(Numeral, Invalid));
      benchmark::DoNotOptimize(Invalid);
    }
  }
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Last));
}
BENCHMARK(BM_RomanToNumber_1To4999);

}  // namespace
