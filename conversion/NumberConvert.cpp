#include "conversion/NumberConvert.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

#include "conversion/internal/Arithmetic.h"
#include "conversion/internal/LanguageTables.h"
#include "conversion/internal/SplitNumber.h"

using namespace NumberConvertInternal;

namespace {

// No text may grow beyond this: custom tables can ask for absurd repetitions
// (a names table holding only 1 spells 10^18 as 10^18 words).
constexpr std::size_t MaxTextLength = std::size_t{1} << 24;  // 16 MiB

[[noreturn]] void RaiseTextTooLong() {
  throw Exception("NumberToText() Text is too long.");
}

constexpr std::size_t NoRow = static_cast<std::size_t>(-1);

}  // namespace

// What a read needs to know of the tables beyond their words, derived from the
// tables alone whenever one is written (never during a read).
struct TNumberTablesIndex {
  // A positive Value of the names table and the first row that holds it.
  struct TNameStep {
    int64_t Value;
    std::size_t Row;
  };
  // An order taking part (Exponent 1..18) and the first row with that Exponent.
  struct TOrderStep {
    int32_t Exponent;
    std::size_t Row;
  };
  // Count times the word of Row: one step of the greedy spelling.
  struct TNameRun {
    std::size_t Row;
    uint64_t Count;
  };
  // What every spelling of an integer raises because of an order row whose
  // power has no 64-bit value (the first such row decides).
  enum class TPowerFault : uint8_t { None, InvalidOp, Overflow, ZeroDivide };

  // Integers below SmallLimit, worked out in advance.
  static constexpr int64_t SmallLimit = 1000;

  // Ascending by Value.
  std::vector<TNameStep> NameSteps;
  // The last row naming each digit, or NoRow.
  std::array<std::size_t, 10> LastDigitRow{};
  // Descending by Exponent.
  std::vector<TOrderStep> OrderSteps;
  // The order step a number of D digits (1..19) is spoken with, or NoRow.
  std::array<std::size_t, 20> OrderByDigits{};
  TPowerFault PowerFault = TPowerFault::None;

  // The greedy spelling of every N below SmallLimit from the names table: the
  // runs of N are SmallRuns[SmallStart[N]] up to SmallRuns[SmallStart[N + 1]].
  std::vector<uint32_t> SmallStart;
  std::vector<TNameRun> SmallRuns;

  // Every N below SmallLimit spelled in full, with the ignore-one flag clear,
  // without and with the feminine flag: its words, as numbers of the Catalog,
  // or the error the spelling raises. Empty when the tables would make it too
  // large; a read then spells those numbers step by step, as it does under the
  // ignore-one flag.
  struct TSpelling {
    uint32_t First;  // in SpelledWords
    uint16_t Count;
    int16_t Error;   // index into Errors, or -1
    uint32_t Bytes;  // the words' lengths added up
  };
  struct TError {
    bool Assertion;  // else the general exception
    std::string Message;
  };
  std::vector<TSpelling> Spellings;  // [feminine * SmallLimit + N]
  std::vector<uint16_t> SpelledWords;
  std::vector<TError> Errors;
  // Every word of the tables the index was made from: Name and FeminineName of
  // each names row, then NameAlone, NameOne, NameFew and NameMany of each
  // order row.
  std::vector<std::string_view> Catalog;

  TNumberTablesIndex(const TNumberNames& Names, const TNumberOrders& Orders, bool SpellInAdvance);

 private:
  void IndexNames(const TNumberNames& Names);
  void IndexOrders(const TNumberOrders& Orders);
  void SpellSmallNumbers(const TNumberNames& Names, const TNumberOrders& Orders);
  void SpellNumbersInFull(const TNumberNames& Names, const TNumberOrders& Orders);
};

namespace {

// N div 10^Exponent and N mod 10^Exponent, for N >= 0 and Exponent 1..18, each
// by a constant, which the compiler turns into multiplications.
std::pair<int64_t, int64_t> DivideByPowerOfTen(int64_t N, int32_t Exponent) {
  const auto U = static_cast<uint64_t>(N);
  uint64_t Q = 0;
  switch (Exponent) {
#define OSTRILO_POWER(E)                           \
  case E:                                          \
    Q = U / static_cast<uint64_t>(PowersOfTen[E]); \
    break;
    OSTRILO_POWER(1)
    OSTRILO_POWER(2)
    OSTRILO_POWER(3)
    OSTRILO_POWER(4)
    OSTRILO_POWER(5)
    OSTRILO_POWER(6)
    OSTRILO_POWER(7)
    OSTRILO_POWER(8)
    OSTRILO_POWER(9)
    OSTRILO_POWER(10)
    OSTRILO_POWER(11)
    OSTRILO_POWER(12)
    OSTRILO_POWER(13)
    OSTRILO_POWER(14)
    OSTRILO_POWER(15)
    OSTRILO_POWER(16)
    OSTRILO_POWER(17)
    OSTRILO_POWER(18)
#undef OSTRILO_POWER
    default:
      return {0, N};  // not the Exponent of an order step
  }
  const auto M = static_cast<int64_t>(Q);
  return {M, N - M * PowersOfTen[Exponent]};
}

// How many decimal digits N > 0 has.
std::size_t DigitCount(int64_t N) {
  const auto U = static_cast<uint64_t>(N);
  const int Bits = 64 - __builtin_clzll(U);
  const int Guess = (Bits * 1233) >> 12;  // floor(log10(2^Bits)), at most 18
  return static_cast<std::size_t>(Guess + 1 - (U < static_cast<uint64_t>(PowersOfTen[Guess]) ? 1 : 0));
}

// One step of the greedy spelling of N > 0: the row of the greatest Value not
// above N (the first row of that Value), taken as often as it fits; N keeps the
// rest. A Count of 0: no row fits.
TNumberTablesIndex::TNameRun GreedyStep(const std::vector<TNumberTablesIndex::TNameStep>& Steps, int64_t& N) {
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

const std::string& FormOf(const TNumberOrder& Order, int Form) {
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

// The form of the order word after the multiplier M, before the fallbacks.
int OrderForm(int64_t M, bool IgnoreOne) {
  const int64_t LastTwo = M % 100;
  const int64_t Last = M % 10;
  if (LastTwo >= 5 && LastTwo <= 20) return ofMany;
  if (Last == 1 && M == 1 && IgnoreOne) return ofAlone;
  if (Last == 1) return ofOne;
  if (Last >= 2 && Last <= 4) return ofFew;
  return ofMany;
}

// Which word of a names row is spoken: 0 for Name, 1 for FeminineName.
int NameField(const TNumberName& Row, bool Feminine) {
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

// Copies N bytes; the short copies of single words take no call.
inline void Copy(char* To, const char* From, std::size_t N) {
  if (N > 16) {
    std::memcpy(To, From, N);
  } else if (N >= 8) {  // two overlapping words of 8 bytes
    uint64_t Head, Tail;
    std::memcpy(&Head, From, 8);
    std::memcpy(&Tail, From + N - 8, 8);
    std::memcpy(To, &Head, 8);
    std::memcpy(To + N - 8, &Tail, 8);
  } else if (N >= 4) {
    uint32_t Head, Tail;
    std::memcpy(&Head, From, 4);
    std::memcpy(&Tail, From + N - 4, 4);
    std::memcpy(To, &Head, 4);
    std::memcpy(To + N - 4, &Tail, 4);
  } else {
    for (std::size_t I = 0; I < N; ++I) To[I] = From[I];
  }
}

// Appends the words of one reading to its text, Separator between every two
// non-empty words; an empty word leaves no trace.
class TSpeaker {
 public:
  TSpeaker(const TNumberNames& Names, const TNumberOrders& Orders, const TNumberTablesIndex& Index,
           const std::string& Separator)
      : FNames(Names), FOrders(Orders), FIndex(Index), FSeparator(Separator) {}

  TSpeaker(const TSpeaker&) = delete;
  TSpeaker& operator=(const TSpeaker&) = delete;

  std::string Take() && {
    if (FText != FLocal) {
      FHeap.resize(FLength);
      return std::move(FHeap);
    }
    return std::string(FText, FLength);
  }

  void Word(std::string_view W) {
    if (W.empty()) return;
    const std::size_t Gap = FLength == 0 ? 0 : FSeparator.size();
    if (W.size() > MaxTextLength || FLength + Gap + W.size() > MaxTextLength) RaiseTextTooLong();
    if (FLength + Gap + W.size() > FCapacity) Grow(FLength + Gap + W.size());
    char* Out = FText + FLength;
    Copy(Out, FSeparator.data(), Gap);
    Copy(Out + Gap, W.data(), W.size());
    FLength += Gap + W.size();
  }

  void Words(const std::string& W, uint64_t Count) {
    if (W.empty() || Count == 0) return;
    // The whole run checked at once: a separator before each word but the
    // first of the text.
    const uint64_t Gaps = FLength == 0 ? Count - 1 : Count;
    uint64_t WordBytes = 0, GapBytes = 0, Needed = 0;
    if (__builtin_mul_overflow(Count, static_cast<uint64_t>(W.size()), &WordBytes) ||
        __builtin_mul_overflow(Gaps, static_cast<uint64_t>(FSeparator.size()), &GapBytes) ||
        __builtin_add_overflow(WordBytes, GapBytes, &Needed) || Needed > MaxTextLength - FLength)
      RaiseTextTooLong();
    for (uint64_t I = 0; I < Count; ++I) Word(W);
  }

  void Integer(bool Feminine, bool IgnoreOne, int64_t N) {
    if (N < TNumberTablesIndex::SmallLimit && !IgnoreOne && !FIndex.Spellings.empty()) {
      const auto& Spelling =
          FIndex.Spellings[static_cast<std::size_t>(Feminine * TNumberTablesIndex::SmallLimit + N)];
      if (Spelling.Error >= 0) {
        const auto& Error = FIndex.Errors[static_cast<std::size_t>(Spelling.Error)];
        if (Error.Assertion) throw EAssertionFailed(Error.Message);
        throw Exception(Error.Message);
      }
      const uint16_t* Next = FIndex.SpelledWords.data() + Spelling.First;
      const uint16_t* End = Next + Spelling.Count;
      // Room for the words and a separator before each, checked once.
      const std::size_t Room = FLength + Spelling.Bytes + Spelling.Count * FSeparator.size();
      if (FSeparator.size() > MaxTextLength || Room > MaxTextLength) {
        for (; Next != End; ++Next) Word(FIndex.Catalog[*Next]);
        return;
      }
      if (Room > FCapacity) Grow(Room);
      for (; Next != End; ++Next) {
        const std::string_view W = FIndex.Catalog[*Next];
        if (FLength) {
          Copy(FText + FLength, FSeparator.data(), FSeparator.size());
          FLength += FSeparator.size();
        }
        Copy(FText + FLength, W.data(), W.size());
        FLength += W.size();
      }
      return;
    }
    SpellInteger(*this, FNames, FOrders, FIndex, Feminine, IgnoreOne, N);
  }

  void OrderWord(std::size_t, int, const std::string& W) { Word(W); }
  void NameWords(std::size_t, int, const std::string& W, uint64_t Count) { Words(W, Count); }

  // The Name of the last row whose Value is the digit D (0..9); empty if none.
  const std::string& DigitName(int D) const {
    static const std::string Nothing;
    const std::size_t Row = FIndex.LastDigitRow[static_cast<std::size_t>(D)];
    return Row == NoRow ? Nothing : FNames[Row].Name;
  }

 private:
  const TNumberNames& FNames;
  const TNumberOrders& FOrders;
  const TNumberTablesIndex& FIndex;
  const std::string& FSeparator;
  // The text so far: FLength bytes at FText, which is FLocal until it is too
  // small, then FHeap's buffer.
  char FLocal[256];
  std::string FHeap;
  char* FText = FLocal;
  std::size_t FCapacity = sizeof FLocal;
  std::size_t FLength = 0;

  void Grow(std::size_t Needed) {
    const std::size_t Capacity = std::max(2 * FCapacity, Needed);
    if (FText == FLocal) {
      FHeap.resize(Capacity);
      std::memcpy(FHeap.data(), FLocal, FLength);
    } else {
      FHeap.resize(Capacity);
    }
    FText = FHeap.data();
    FCapacity = Capacity;
  }
};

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

void Speak(TSpeaker& Speaker, const TNumberTablesIndex& Index, const std::string& MinusName,
           int64_t IntegerPart, const std::string& DecimalSeparator, int64_t FractionDigits,
           int32_t FractionZeros, bool IgnoreOne) {
  if (IntegerPart == 0) {
    Speaker.Word(Speaker.DigitName(0));
  } else {
    if (IntegerPart < 0) {
      Speaker.Word(MinusName);
      if (__builtin_sub_overflow(int64_t{0}, IntegerPart, &IntegerPart)) RaiseIntOverflow();
    }
    // Every spelling of an integer computes the power of every order row.
    switch (Index.PowerFault) {
      case TNumberTablesIndex::TPowerFault::None:
        break;
      case TNumberTablesIndex::TPowerFault::InvalidOp:
        RaiseInvalidOp();
      case TNumberTablesIndex::TPowerFault::Overflow:
        throw EOverflow("Floating-point overflow");
      case TNumberTablesIndex::TPowerFault::ZeroDivide:
        throw EZeroDivide("Division by zero");
    }
    Speaker.Integer(false, IgnoreOne, IntegerPart);
  }
  if (FractionDigits < 0) throw Exception("NumberToText() Fraction can't be less then zero.");
  if (FractionDigits > 0) {
    Speaker.Word(DecimalSeparator);
    if (FractionZeros > 0) Speaker.Words(Speaker.DigitName(0), static_cast<uint64_t>(FractionZeros));
    int Digits[19];
    int Count = 0;
    for (; FractionDigits > 0; FractionDigits /= 10) Digits[Count++] = static_cast<int>(FractionDigits % 10);
    while (Count > 0) Speaker.Word(Speaker.DigitName(Digits[--Count]));
  }
}

}  // namespace

TNumberTablesIndex::TNumberTablesIndex(const TNumberNames& Names, const TNumberOrders& Orders,
                                       bool SpellInAdvance) {
  IndexNames(Names);
  IndexOrders(Orders);
  if (SpellInAdvance) SpellSmallNumbers(Names, Orders);
}

void TNumberTablesIndex::IndexNames(const TNumberNames& Names) {
  LastDigitRow.fill(NoRow);
  for (std::size_t Row = 0; Row < Names.size(); ++Row) {
    const int32_t Value = Names[Row].Value;
    if (Value >= 0 && Value <= 9) LastDigitRow[static_cast<std::size_t>(Value)] = Row;
    if (Value > 0) NameSteps.push_back({Value, Row});
  }
  // Stable: among equal Values the first row stays in front and is kept.
  std::stable_sort(NameSteps.begin(), NameSteps.end(),
                   [](const TNameStep& A, const TNameStep& B) { return A.Value < B.Value; });
  NameSteps.erase(std::unique(NameSteps.begin(), NameSteps.end(),
                              [](const TNameStep& A, const TNameStep& B) { return A.Value == B.Value; }),
                  NameSteps.end());
}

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

void TNumberTablesIndex::IndexOrders(const TNumberOrders& Orders) {
  for (std::size_t Row = 0; Row < Orders.size(); ++Row) {
    const int32_t Exponent = Orders[Row].Exponent;
    if (Exponent < 0 || Exponent > 18) {
      // 10^Exponent has no 64-bit value: below 0 it converts to 0 and the
      // division by it fails; above 18 the conversion fails, or, beyond the
      // extended range, the power itself.
      if (PowerFault == TPowerFault::None)
        PowerFault = Exponent < 0                 ? TPowerFault::ZeroDivide
                     : Exponent > LDBL_MAX_10_EXP ? TPowerFault::Overflow
                                                  : TPowerFault::InvalidOp;
      continue;
    }
    if (Exponent == 0) continue;  // its multiplier is the number itself: never chosen
    const bool Seen = std::any_of(OrderSteps.begin(), OrderSteps.end(),
                                  [Exponent](const TOrderStep& Step) { return Step.Exponent == Exponent; });
    if (!Seen) OrderSteps.push_back({Exponent, Row});
  }
  std::sort(OrderSteps.begin(), OrderSteps.end(),
            [](const TOrderStep& A, const TOrderStep& B) { return A.Exponent > B.Exponent; });
  // A number of D digits lies from 10^(D-1) on: its order is the greatest
  // Exponent up to D - 1.
  OrderByDigits.fill(NoRow);
  for (std::size_t Digits = 1; Digits < OrderByDigits.size(); ++Digits)
    for (std::size_t Step = 0; Step < OrderSteps.size(); ++Step)
      if (static_cast<std::size_t>(OrderSteps[Step].Exponent) < Digits) {
        OrderByDigits[Digits] = Step;
        break;
      }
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

std::string NumberToText(const TNumberNames& Names, const TNumberOrders& Orders, const std::string& MinusName,
                         int64_t IntegerPart, const std::string& DecimalSeparator, int64_t FractionDigits,
                         int32_t FractionZeros, const std::string& Separator, bool IgnoreOne) {
  const TNumberTablesIndex Index(Names, Orders, false);
  TSpeaker Speaker(Names, Orders, Index, Separator);
  Speak(Speaker, Index, MinusName, IntegerPart, DecimalSeparator, FractionDigits, FractionZeros, IgnoreOne);
  return std::move(Speaker).Take();
}

TNumberToText::TNumberToText(TComponent* Owner) : TComponent(Owner) {
  SetLanguage(nlEnglishUS);
  FSeparator = " ";
  FIgnoreOne = false;
  FNumber = 0;
}

void TNumberToText::SetLanguage(TNumberLanguage Value) {
  FLanguage = Value;
  switch (Value) {
    case nlEnglishUS:
    case nlEnglishBritish:
      FDecimalSeparator = "point";
      FMinusName = "minus";
      Install(EnglishNames(), EnglishOrders(Value == nlEnglishBritish));
      break;
    case nlSerbian:
    case nlSerbianFont:
      FDecimalSeparator = "zarez";
      FMinusName = "minus";
      Install(SerbianNames(Value == nlSerbianFont), SerbianOrders());
      break;
    default:  // nlCustom, and anything outside the enumeration: the tables stay
      break;
  }
}

void TNumberToText::SetNames(TNumberNames Value) {
  Install(std::move(Value), FOrders);
}

void TNumberToText::SetOrders(TNumberOrders Value) {
  Install(FNames, std::move(Value));
}

void TNumberToText::Install(TNumberNames Names, TNumberOrders Orders) {
  // The index points into the two vectors; moving them keeps their elements
  // where they are.
  auto Index = std::make_shared<const TNumberTablesIndex>(Names, Orders, true);
  FNames = std::move(Names);
  FOrders = std::move(Orders);
  FIndex = std::move(Index);
}

namespace {

bool Always(const TComponent&) {
  return true;
}

const TNumberToText& Words(const TComponent& C) {
  return static_cast<const TNumberToText&>(C);
}
TNumberToText& Words(TComponent& C) {
  return static_cast<TNumberToText&>(C);
}

}  // namespace

const TPublishedProperties& TNumberToText::PublishedProperties() const {
  static const TPublishedProperties Properties = {
      {"DecimalSeparator", [](const TComponent& C) { return Words(C).DecimalSeparator(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetDecimalSeparator(Text); }, Always},
      {"IgnoreOne", [](const TComponent& C) { return BooleanToText(Words(C).IgnoreOne()); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToBoolean(Text);
         if (!Value) RaiseInvalidPropertyValue(C, "IgnoreOne", Text);
         Words(C).SetIgnoreOne(*Value);
       },
       Always},
      {"Language",
       [](const TComponent& C) { return EnumerationToText(Words(C).Language(), NumberLanguageNames); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToEnumeration(Text, NumberLanguageNames);
         if (!Value || *Value < 0 || *Value > 255) RaiseInvalidPropertyValue(C, "Language", Text);
         Words(C).SetLanguage(static_cast<TNumberLanguage>(*Value));
       },
       Always},
      {"MinusName", [](const TComponent& C) { return Words(C).MinusName(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetMinusName(Text); }, Always},
      {"Number", [](const TComponent& C) { return ExtendedToText(Words(C).Number()); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToExtended(Text);
         if (!Value) RaiseInvalidPropertyValue(C, "Number", Text);
         Words(C).SetNumber(*Value);
       },
       [](const TComponent& C) { return Words(C).Number() != 0 || std::signbit(Words(C).Number()); }},
      {"Separator", [](const TComponent& C) { return Words(C).Separator(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetSeparator(Text); }, Always},
      {"Text", [](const TComponent& C) { return Words(C).Text(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetText(Text); }, nullptr},
  };
  return Properties;
}

std::string TNumberToText::Text() const {
  const TSplitNumber Split = SplitNumber(FNumber);
  TSpeaker Speaker(FNames, FOrders, *FIndex, FSeparator);
  if (Split.MinusBeforeZero) Speaker.Word(FMinusName);
  Speak(Speaker, *FIndex, FMinusName, Split.IntegerPart, FDecimalSeparator, Split.FractionDigits,
        Split.FractionZeros, FIgnoreOne);
  return std::move(Speaker).Take();
}

void TNumberToText::SetText(const std::string&) {
  throw Exception("TNumberToText.SetText() Unsupported feature.");
}
