#include "conversion/internal/Speaker.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "conversion/internal/Arithmetic.h"
#include "conversion/internal/CopyBytes.h"
#include "conversion/internal/SpellInteger.h"

using namespace NumberConvertInternal;

namespace {

// No text may grow beyond this: custom tables can ask for absurd repetitions
// (a names table holding only 1 spells 10^18 as 10^18 words).
constexpr std::size_t MaxTextLength = std::size_t{1} << 24;  // 16 MiB

[[noreturn]] void RaiseTextTooLong() {
  throw Exception("NumberToText() Text is too long.");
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
    CopyBytes(Out, FSeparator.data(), Gap);
    CopyBytes(Out + Gap, W.data(), W.size());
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
      if (!FIndex.Rendered.empty() && FSeparator == FIndex.RenderedSeparator)
        return Word(FIndex.Rendered[static_cast<std::size_t>(Feminine * TNumberTablesIndex::SmallLimit + N)]);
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
          CopyBytes(FText + FLength, FSeparator.data(), FSeparator.size());
          FLength += FSeparator.size();
        }
        CopyBytes(FText + FLength, W.data(), W.size());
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

}  // namespace

std::string NumberConvertInternal::Speak(const TWording& Wording, const TSplitNumber& Number) {
  const auto& [Names, Orders, Index, Separator, MinusName, DecimalSeparator, IgnoreOne] = Wording;
  auto [IntegerPart, FractionDigits, FractionZeros, MinusBeforeZero] = Number;
  TSpeaker Speaker(Names, Orders, Index, Separator);
  if (MinusBeforeZero) Speaker.Word(MinusName);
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
  return std::move(Speaker).Take();
}

std::string NumberToText(const TNumberNames& Names, const TNumberOrders& Orders, const std::string& MinusName,
                         int64_t IntegerPart, const std::string& DecimalSeparator, int64_t FractionDigits,
                         int32_t FractionZeros, const std::string& Separator, bool IgnoreOne) {
  const TNumberTablesIndex Index(Names, Orders, false);
  return Speak({Names, Orders, Index, Separator, MinusName, DecimalSeparator, IgnoreOne},
               {IntegerPart, FractionDigits, FractionZeros, false});
}
