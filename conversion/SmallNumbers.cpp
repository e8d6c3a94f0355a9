// The small numbers spelled in advance: whenever a table is written, every
// integer below TNumberTablesIndex::SmallLimit is spelled once from the tables,
// so that a read copies the words of each group of three digits in one go.
//
// What it buys: a read of Text in US English takes about half the time it
// takes without (bench: 0.2-0.3 of ICU's spell-out with it, 0.5-0.6 without,
// where the words must stay within a third of it). What it costs: about 30 us
// more per written table (a language switch), and this file. The routine
// NumberToText indexes its tables for one read only and spells nothing in
// advance.
#include <cstdint>
#include <string>

#include "conversion/internal/SpellInteger.h"
#include "conversion/internal/TablesIndex.h"

namespace ostrilo::detail {

namespace {

// Collects the words of a spelling of a small number, for the index; the
// numbers below it are already spelled there.
class TRecorder {
 public:
  TRecorder(TNumberTablesIndex& Index, std::size_t NameRows, std::size_t Budget)
      : FIndex(Index), FNameRows(NameRows), FBudget(Budget) {}

  bool Overflowed() const noexcept { return FOverflowed; }
  void GiveUp() noexcept { FOverflowed = true; }

  // Multipliers and remainders of a spelling with the ignore-one flag clear
  // have it clear too.
  void Integer(bool Feminine, bool, int64_t N) {
    const auto& Spelling =
        FIndex.Spellings[static_cast<std::size_t>(Feminine * TNumberTablesIndex::SmallLimit + N)];
    if (Spelling.Error >= 0) throw Spelling;
    for (uint32_t I = Spelling.First; I < Spelling.First + Spelling.Count; ++I) Add(FIndex.SpelledWords[I]);
  }

  void OrderWord(std::size_t Row, int Form, const std::string& W) {
    if (!W.empty()) Add(2 * FNameRows + 4 * Row + static_cast<std::size_t>(Form));
  }

  void NameWords(std::size_t Row, int Field, const std::string& W, uint64_t Count) {
    if (W.empty()) return;
    for (uint64_t I = 0; I < Count && !FOverflowed; ++I) Add(2 * Row + static_cast<std::size_t>(Field));
  }

 private:
  void Add(std::size_t Word) {
    if (FIndex.SpelledWords.size() >= FBudget) {
      FOverflowed = true;
      return;
    }
    FIndex.SpelledWords.push_back(static_cast<uint16_t>(Word));
  }

  TNumberTablesIndex& FIndex;
  std::size_t FNameRows;
  std::size_t FBudget;
  bool FOverflowed = false;
};

}  // namespace

void TNumberTablesIndex::SpellSmallNumbers(const TNumberNames& Names, const TNumberOrders& Orders) {
  // The greedy spelling from the names table first: the greatest Value not
  // above N as often as it fits, then the spelling of what is left, which is
  // smaller and already there.
  SmallStart.assign(1, 0);
  std::size_t Above = 0;  // the first step whose Value is above N
  for (int64_t N = 0; N < SmallLimit; ++N) {
    while (Above < NameSteps.size() && NameSteps[Above].Value <= N) ++Above;
    if (N > 0 && Above > 0) {
      const TNameStep& Step = NameSteps[Above - 1];
      SmallRuns.push_back({Step.Row, static_cast<uint64_t>(N / Step.Value)});
      const auto Left = static_cast<std::size_t>(N % Step.Value);
      for (uint32_t I = SmallStart[Left]; I < SmallStart[Left + 1]; ++I) {
        const TNameRun Run = SmallRuns[I];
        SmallRuns.push_back(Run);
      }
    }
    SmallStart.push_back(static_cast<uint32_t>(SmallRuns.size()));
  }

  SpellNumbersInFull(Names, Orders);
}

void TNumberTablesIndex::SpellNumbersInFull(const TNumberNames& Names, const TNumberOrders& Orders) {
  // Each number is spelled by the same steps as a read takes, its multiplier
  // and remainder (both smaller) taken from what is already spelled.
  constexpr std::size_t Budget = 65535;                      // words in all, and in any one spelling
  if (2 * Names.size() + 4 * Orders.size() > 65536) return;  // words numbered in 16 bits
  for (const TNumberName& Row : Names) Catalog.insert(Catalog.end(), {Row.Name, Row.FeminineName});
  for (const TNumberOrder& Row : Orders)
    Catalog.insert(Catalog.end(), {Row.NameAlone, Row.NameOne, Row.NameFew, Row.NameMany});
  Spellings.resize(2 * SmallLimit);
  // Without any FeminineName the feminine flag changes nothing.
  const bool AnyFeminine = std::any_of(Names.begin(), Names.end(),
                                       [](const TNumberName& Row) { return !Row.FeminineName.empty(); });
  TRecorder Recorder(*this, Names.size(), Budget);
  for (int64_t N = 0; N < SmallLimit; ++N) {
    for (const bool Feminine : {false, true}) {
      auto& Spelling = Spellings[static_cast<std::size_t>(Feminine * SmallLimit + N)];
      if (Feminine && !AnyFeminine) {
        Spelling = Spellings[static_cast<std::size_t>(N)];
        continue;
      }
      const auto First = static_cast<uint32_t>(SpelledWords.size());
      Spelling = {First, 0, -1, 0};
      try {
        SpellInteger(Recorder, Names, Orders, *this, Feminine, false, N);
        Spelling.Count = static_cast<uint16_t>(SpelledWords.size() - First);
        uint64_t Bytes = 0;
        for (std::size_t I = First; I < SpelledWords.size(); ++I) Bytes += Catalog[SpelledWords[I]].size();
        if (Bytes > UINT32_MAX) Recorder.GiveUp();
        Spelling.Bytes = static_cast<uint32_t>(Bytes);
      } catch (const TSpelling& Failed) {
        SpelledWords.resize(First);
        Spelling.Error = Failed.Error;
      } catch (const EAssertionFailed& Error) {
        SpelledWords.resize(First);
        Spelling.Error = static_cast<int16_t>(Errors.size());
        Errors.push_back({true, Error.Message()});
      } catch (const Exception& Error) {
        SpelledWords.resize(First);
        Spelling.Error = static_cast<int16_t>(Errors.size());
        Errors.push_back({false, Error.Message()});
      }
      if (Recorder.Overflowed()) {
        // Words repeated beyond reason: these tables are read step by step.
        Spellings.clear();
        SpelledWords.clear();
        Errors.clear();
        Catalog.clear();
        return;
      }
    }
  }
}

}  // namespace ostrilo::detail
