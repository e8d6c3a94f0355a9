// The Roman numeral writer and reader, each beside the bound of the plainest
// work over the same number of bytes.
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "conversion/NumberConvert.h"
#include "conversion/RomanReader.h"

namespace {

// The sum of the bytes of Text: the plainest work over them, the bound of
// reading them.
uint64_t ByteSum(const std::string& Text) {
  return std::accumulate(Text.begin(), Text.end(), uint64_t{0},
                         [](uint64_t Sum, char C) { return Sum + static_cast<unsigned char>(C); });
}

constexpr uint32_t Largest = 4294967295u;
constexpr std::size_t LargestLength = 4294972;  // 4294967 M and CCXCV

void BM_NumberToRoman_Largest(benchmark::State& State) {
  for (auto _ : State) {
    std::string Numeral = NumberToRoman(Largest);
    benchmark::DoNotOptimize(Numeral.data());
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * LargestLength));
}
BENCHMARK(BM_NumberToRoman_Largest);

// Bound: a string of the same length filled with one letter.
void BM_FillString_SameLength(benchmark::State& State) {
  for (auto _ : State) {
    std::string Filled(LargestLength, 'M');
    benchmark::DoNotOptimize(Filled.data());
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * LargestLength));
}
BENCHMARK(BM_FillString_SameLength);

// Ten million letters of valid numerals, mixed so that both the adding and
// the subtracting path are taken unpredictably.
const std::string& TenMillionLetters() {
  static const std::string Text = [] {
    std::mt19937 Random(2026);
    std::uniform_int_distribution<uint32_t> Pick(1, 3999);
    std::string Result;
    Result.reserve(10'000'016);
    while (Result.size() < 10'000'000) Result += NumberToRoman(Pick(Random));
    Result.resize(10'000'000);
    return Result;
  }();
  return Text;
}

void BM_RomanToNumber_TenMillion(benchmark::State& State) {
  const std::string& Text = TenMillionLetters();
  for (auto _ : State) {
    bool Invalid = false;
    benchmark::DoNotOptimize(RomanToNumber(Text, Invalid));
    benchmark::DoNotOptimize(Invalid);
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}
BENCHMARK(BM_RomanToNumber_TenMillion);

// Bound: the sum of the same bytes.
void BM_ByteSum_TenMillion(benchmark::State& State) {
  const std::string& Text = TenMillionLetters();
  for (auto _ : State) {
    benchmark::DoNotOptimize(ByteSum(Text));
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}
BENCHMARK(BM_ByteSum_TenMillion);

// Numerals as typed into the quick query dialog: those of 1 to 3999 in the
// writer's form, every length from 1 to 15 letters.
constexpr uint32_t DialogLast = 3999;

const std::vector<std::string>& DialogNumerals() {
  static const std::vector<std::string> Numerals = [] {
    std::vector<std::string> Result;
    for (uint32_t N = 1; N <= DialogLast; ++N) Result.push_back(NumberToRoman(N));
    return Result;
  }();
  return Numerals;
}

void BM_RomanToNumber_1To15Letters(benchmark::State& State) {
  const auto& Numerals = DialogNumerals();
  for (auto _ : State) {
    for (const std::string& Numeral : Numerals) {
      bool Invalid = false;
      benchmark::DoNotOptimize(RomanToNumber(Numeral, Invalid));
      benchmark::DoNotOptimize(Invalid);
    }
  }
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Numerals.size()));
}
BENCHMARK(BM_RomanToNumber_1To15Letters);

// Bound: the sum of the bytes of each numeral.
void BM_ByteSum_1To15Letters(benchmark::State& State) {
  const auto& Numerals = DialogNumerals();
  for (auto _ : State) {
    for (const std::string& Numeral : Numerals) benchmark::DoNotOptimize(ByteSum(Numeral));
  }
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Numerals.size()));
}
BENCHMARK(BM_ByteSum_1To15Letters);

}  // namespace
