// TExtended80, the extended format worked out in integers, beside the x87
// unit's long double over the same inputs: SplitNumber, which the words
// component runs on every Text, and the reading of decimal text beside
// strtold. Each benchmark times the two sides in alternating rounds on the
// thread's processor clock, so that a busy neighbour slows both alike; the
// counters give each side's time per input (ours_ns: the portable type,
// theirs_ns: the native one) and their ratio. TExtended is the native type
// on x86-64 unless the portable one is as fast.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "conversion/extended/Extended80.h"
#include "conversion/extended/StringToExtended80.h"
#include "conversion/internal/SplitNumber.h"

#if OSTRILO_NATIVE_EXTENDED

namespace {

using ostrilo::detail::StringToExtended80;
using ostrilo::detail::TExtended80;

// One input in both types: the decimal text, its nearest long double and the
// same bits as a TExtended80.
struct TInput {
  std::string Text;
  long double Native;
  TExtended80 Portable;
};

// 100,000 numbers as ostrilo-convert words --extended meets them: whole
// numbers of 1 to 18 digits, or with 1 to 12 decimals (Fractions: all with
// decimals), one in eight negative.
std::vector<TInput> MakeInputs(bool Fractions) {
  std::mt19937_64 Random(Fractions ? 80 : 64);
  std::vector<TInput> Inputs;
  while (Inputs.size() < 100000) {
    std::string Text = Random() % 8 == 0 ? "-" : "";
    Text += std::to_string(Random() % 1000000000000000000u >> (Random() % 60));
    if (Fractions || Random() % 2 == 0) {
      Text += ".";
      for (int I = 1 + static_cast<int>(Random() % 12); I > 0; --I)
        Text += static_cast<char>('0' + Random() % 10);
    }
    const long double Native = std::strtold(Text.c_str(), nullptr);
    uint64_t Significand;
    uint16_t SignExponent;
    std::memcpy(&Significand, &Native, sizeof Significand);
    std::memcpy(&SignExponent, reinterpret_cast<const unsigned char*>(&Native) + sizeof Significand,
                sizeof SignExponent);
    Inputs.push_back({Text, Native, TExtended80::FromBits(Significand, SignExponent)});
  }
  return Inputs;
}

const std::vector<TInput>& Inputs(bool Fractions) {
  static const std::vector<TInput> Mixed = MakeInputs(false);
  static const std::vector<TInput> WithDecimals = MakeInputs(true);
  return Fractions ? WithDecimals : Mixed;
}

void BM_SplitNumber_PortableVersusNative(benchmark::State& State, bool Fractions) {
  const auto& All = Inputs(Fractions);
  bench::Alternate(
      State, All.size(),
      [&] {
        for (const TInput& Input : All) {
          auto Split = ostrilo::detail::SplitNumber(Input.Portable);
          benchmark::DoNotOptimize(Split);
        }
      },
      [&] {
        for (const TInput& Input : All) {
          auto Split = ostrilo::detail::SplitNumber(Input.Native);
          benchmark::DoNotOptimize(Split);
        }
      });
}
BENCHMARK_CAPTURE(BM_SplitNumber_PortableVersusNative, Mixed, false)->Iterations(100);
BENCHMARK_CAPTURE(BM_SplitNumber_PortableVersusNative, Fractions, true)->Iterations(100);

void BM_ReadDecimal_PortableVersusStrtold(benchmark::State& State) {
  const auto& All = Inputs(true);
  bench::Alternate(
      State, All.size(),
      [&] {
        for (const TInput& Input : All) {
          TExtended80 Value = StringToExtended80(Input.Text);
          benchmark::DoNotOptimize(Value);
        }
      },
      [&] {
        for (const TInput& Input : All) {
          long double Value = std::strtold(Input.Text.c_str(), nullptr);
          benchmark::DoNotOptimize(Value);
        }
      });
}
BENCHMARK(BM_ReadDecimal_PortableVersusStrtold)->Iterations(20);

}  // namespace

#endif  // OSTRILO_NATIVE_EXTENDED
