// Reading a million texts of words back to their numbers, beside the words
// component saying those numbers in the first place: the numbers 1 to one
// million in British English, as the main window says its numbers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSupport.h"
#include "conversion/NumberConvert.h"
#include "conversion/WordsReader.h"

namespace {

using ostrilo::detail::TWordsReader;

constexpr int Count = 1'000'000;

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> Result = bench::WordsOfOneTo(ostrilo::Language::EnglishGB, Count);
  return Result;
}

void BM_Text_BritishOneMillion(benchmark::State& State) {
  bench::TEngineWords Words(ostrilo::Language::EnglishGB);
  for (auto _ : State) benchmark::DoNotOptimize(bench::SpeakOneTo(Words, Count));
  State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_Text_BritishOneMillion)->Unit(benchmark::kMillisecond);

void BM_WordsReader_BritishOneMillion(benchmark::State& State) {
  const std::vector<std::string>& Input = Texts();
  bench::TEngineWords Words(ostrilo::Language::EnglishGB);
  const TWordsReader Reader(Words);
  for (auto _ : State) {
    int64_t Sum = 0;
    for (const std::string& Text : Input) Sum += Reader.Read(Text).IntegerPart;
    if (Sum != int64_t{Count} * (Count + 1) / 2) State.SkipWithError("a text read back wrong");
    benchmark::DoNotOptimize(Sum);
  }
  State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_WordsReader_BritishOneMillion)->Unit(benchmark::kMillisecond);

}  // namespace
