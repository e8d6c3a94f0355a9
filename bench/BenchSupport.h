// What the benchmark programs share: the thread's processor clock, two sides
// of a comparison timed in alternating rounds, random numbers of a given
// digit count, the engine's words component set up for a language of the
// front door, and ICU's spell-out, the peer of the words.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "conversion/NumberConvert.h"
#include "ostrilo/internal/Engine.h"
#include "ostrilo/ostrilo.h"

namespace bench {

// The calling thread's processor time in nanoseconds: time spent waiting for
// a core that a busy neighbour holds does not count.
inline double ThreadNanoseconds() {
  timespec Now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) * 1e9 + static_cast<double>(Now.tv_nsec);
}

// Runs Ours and Theirs in turns, each over Count items per round, so that a
// busy machine slows both alike. The counters ours_ns and theirs_ns are their
// processor times per item, ratio the one over the other.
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
  State.counters["ratio"] = OursTime / TheirsTime;
}

// A number of exactly Digits decimal digits (1 to 18; 0 to 9 for one digit),
// uniform among them, from one draw of Random.
inline int64_t WithDigits(std::mt19937_64& Random, int Digits) {
  int64_t Low = 1;
  for (int I = 1; I < Digits; ++I) Low *= 10;
  const int64_t High = Low * 10;
  if (Digits == 1) Low = 0;
  return Low + static_cast<int64_t>(Random() % static_cast<uint64_t>(High - Low));
}

// The engine's words component speaking Lang, as the front door's Speller of
// Lang does.
class TEngineWords : public TNumberToText {
 public:
  explicit TEngineWords(ostrilo::Language Lang) : TNumberToText(nullptr) {
    ostrilo::internal::UseLanguage(*this, Lang);
  }
};

// The byte count of the words of 1 to Count, as Words speaks them.
inline std::size_t SpeakOneTo(TNumberToText& Words, int Count) {
  std::size_t Bytes = 0;
  for (int I = 1; I <= Count; ++I) {
    Words.SetNumber(I);
    Bytes += Words.Text().size();
  }
  return Bytes;
}

// The words of 1 to Count in Lang, one text each.
inline std::vector<std::string> WordsOfOneTo(ostrilo::Language Lang, int Count) {
  TEngineWords Words(Lang);
  std::vector<std::string> Texts;
  Texts.reserve(static_cast<std::size_t>(Count));
  for (int I = 1; I <= Count; ++I) {
    Words.SetNumber(I);
    Texts.push_back(Words.Text());
  }
  return Texts;
}

// ICU's rule-based spell-out of en_US, which gives its words as its own UTF-16
// string; null, with the benchmark marked skipped, where ICU cannot make it.
inline std::unique_ptr<icu::RuleBasedNumberFormat> IcuSpellOut(benchmark::State& State) {
  UErrorCode Status = U_ZERO_ERROR;
  auto Format =
      std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("en_US"), Status);
  if (U_SUCCESS(Status)) return Format;
  State.SkipWithError(u_errorName(Status));
  return nullptr;
}

}  // namespace bench
