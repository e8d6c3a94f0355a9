// Spelling an integer from the names table and the orders table. One routine
// serves the reading of Text and the spelling of small numbers in advance;
// each hands it its own sink for the words.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "conversion/NumberTables.h"
#include "conversion/internal/Arithmetic.h"
#include "conversion/internal/CountForm.h"
#include "conversion/internal/TablesIndex.h"

namespace ostrilo::detail {

// Division of any 64-bit unsigned U by D (not a power of two) as one
// multiplication and shifts: Q = (((U - T) >> 1) + T) >> Shift with T the
// high half of U * Magic, exact for every U (the branch-free form of
// division by a multiplicative inverse).
__extension__ typedef unsigned __int128 TUint128;

struct TReciprocal {
  uint64_t Magic;
  int Shift;
};

constexpr TReciprocal ReciprocalOf(uint64_t D) {
  const int Log = 63 - __builtin_clzll(D);
  const TUint128 Top = static_cast<TUint128>(1) << (64 + Log);
  uint64_t Magic = static_cast<uint64_t>(Top / D);
  const uint64_t Rest = static_cast<uint64_t>(Top % D);
  Magic += Magic;
  const uint64_t Twice = Rest + Rest;
  if (Twice >= D || Twice < Rest) Magic += 1;
  return {Magic + 1, Log};
}

// The reciprocals of 10^1 .. 10^18 (index 0 unused).
inline constexpr auto ReciprocalsOfTen = [] {
  std::array<TReciprocal, 19> All{};
  for (std::size_t E = 1; E < All.size(); ++E) All[E] = ReciprocalOf(static_cast<uint64_t>(PowersOfTen[E]));
  return All;
}();

// N div 10^Exponent and N mod 10^Exponent, for N >= 0 and Exponent 1..18,
// without a branch on the Exponent, which differs from one call to the next.
inline std::pair<int64_t, int64_t> DivideByPowerOfTen(int64_t N, int32_t Exponent) {
  if (static_cast<uint32_t>(Exponent) - 1 > 17) return {0, N};  // not the Exponent of an order step
  const auto U = static_cast<uint64_t>(N);
  const TReciprocal& Reciprocal = ReciprocalsOfTen[static_cast<std::size_t>(Exponent)];
  const auto High = static_cast<uint64_t>((static_cast<TUint128>(U) * Reciprocal.Magic) >> 64);
  const auto M = static_cast<int64_t>((((U - High) >> 1) + High) >> Reciprocal.Shift);
  return {M, N - M * PowersOfTen[Exponent]};
}

// How many decimal digits N > 0 has.
inline std::size_t DigitCount(int64_t N) {
  const auto U = static_cast<uint64_t>(N);
  const int Bits = 64 - __builtin_clzll(U);
  const int Guess = (Bits * 1233) >> 12;  // floor(log10(2^Bits)), at most 18
  return static_cast<std::size_t>(Guess + 1 - (U < static_cast<uint64_t>(PowersOfTen[Guess]) ? 1 : 0));
}

// One step of the greedy spelling of N > 0: the row of the greatest Value not
// above N (the first row of that Value), taken as often as it fits; N keeps the
// rest. A Count of 0: no row fits.
inline TNumberTablesIndex::TNameRun GreedyStep(const std::vector<TNumberTablesIndex::TNameStep>& Steps,
                                               int64_t& N) {
  auto It = std::upper_bound(
      Steps.begin(), Steps.end(), N,
      [](int64_t Value, const TNumberTablesIndex::TNameStep& Step) { return Value < Step.Value; });
  if (It == Steps.begin()) return {0, 0};
  --It;
  const int64_t Count = N / It->Value;
  N %= It->Value;
  return {It->Row, static_cast<uint64_t>(Count)};
}

// The forms of an order word, in the order of the Catalog.
enum TOrderForm { ofAlone, ofOne, ofFew, ofMany };

inline const std::string& FormOf(const TNumberOrder& Order, int Form) {
  switch (Form) {
    case ofAlone:
      return Order.NameAlone;
    case ofOne:
      return Order.NameOne;
    case ofFew:
      return Order.NameFew;
    default:
      return Order.NameMany;
  }
}

// The form of the order word after the multiplier M, before the fallbacks: a
// multiplier 1 left unspoken leaves the word alone.
inline int OrderForm(int64_t M, bool IgnoreOne) {
  if (M == 1 && IgnoreOne) return ofAlone;
  switch (CountForm(M)) {
    case TCountForm::One:
      return ofOne;
    case TCountForm::Few:
      return ofFew;
    case TCountForm::Many:
      break;
  }
  return ofMany;
}

// Which word of a names row is spoken: 0 for Name, 1 for FeminineName.
inline int NameField(const TNumberName& Row, bool Feminine) {
  const int Field = Feminine && !Row.FeminineName.empty() ? 1 : 0;
  if ((Field ? Row.FeminineName : Row.Name).empty())
    throw EAssertionFailed("Assertion failure (NumberConvert, line 285)");
  return Field;
}

// Spells N >= 0 into Sink: the greatest order not above N with its multiplier
// and its remainder, or, below every order, the names table taken greedily.
// Sink gives Integer (which spells a multiplier or a remainder, and may take a
// short cut), OrderWord (row, form, word) and NameWords (row, field, word,
// how many times).
template <class TSink>
void SpellInteger(TSink& Sink, const TNumberNames& Names, const TNumberOrders& Orders,
                  const TNumberTablesIndex& Index, bool Feminine, bool IgnoreOne, int64_t N) {
  if (N == 0) return;
  if (const std::size_t Chosen = Index.OrderByDigits[DigitCount(N)]; Chosen != NoRow) {
    const auto& Step = Index.OrderSteps[Chosen];
    const auto [M, R] = DivideByPowerOfTen(N, Step.Exponent);
    const TNumberOrder& Order = Orders[Step.Row];
    int Form = OrderForm(M, IgnoreOne);
    if (FormOf(Order, Form).empty()) Form = ofOne;
    if (FormOf(Order, Form).empty()) Form = ofAlone;
    if (FormOf(Order, Form).empty())
      throw Exception("NumberToText() Name of the order " + IntToStr(Order.Exponent) + " is not set.");
    if (!(M == 1 && IgnoreOne)) Sink.Integer(Order.Feminine, IgnoreOne, M);
    Sink.OrderWord(Step.Row, Form, FormOf(Order, Form));
    Sink.Integer(false, false, R);
    return;
  }
  if (N < TNumberTablesIndex::SmallLimit && !Index.SmallStart.empty()) {
    const auto Small = static_cast<std::size_t>(N);
    for (uint32_t I = Index.SmallStart[Small]; I < Index.SmallStart[Small + 1]; ++I) {
      const auto& Run = Index.SmallRuns[I];
      const TNumberName& Row = Names[Run.Row];
      const int Field = NameField(Row, Feminine);
      Sink.NameWords(Run.Row, Field, Field ? Row.FeminineName : Row.Name, Run.Count);
    }
    return;
  }
  while (N > 0) {
    const auto Run = GreedyStep(Index.NameSteps, N);
    if (Run.Count == 0) return;  // nothing names what is left: it goes unspoken
    const TNumberName& Row = Names[Run.Row];
    const int Field = NameField(Row, Feminine);
    Sink.NameWords(Run.Row, Field, Field ? Row.FeminineName : Row.Name, Run.Count);
  }
}

}  // namespace ostrilo::detail
