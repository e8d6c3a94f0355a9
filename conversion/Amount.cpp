#include "conversion/Amount.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "conversion/DecimalText.h"
#include "conversion/Profile.h"
#include "conversion/internal/Arithmetic.h"
#include "conversion/internal/CopyBytes.h"
#include "conversion/internal/CountForm.h"
#include "conversion/internal/SpellInteger.h"
#include "conversion/internal/TablesIndex.h"
#include "platform/core/Quote.h"

using namespace NumberConvertInternal;

namespace {

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

// The words an amount is said with: the tables of a words component, their
// lookups, its settings, and the money.
struct TVoice {
  const TNumberNames& Names;
  const TNumberOrders& Orders;
  const TNumberTablesIndex& Index;
  const std::string& Separator;
  const std::string& MinusName;
  bool IgnoreOne;
  const TMoneyWords& Money;
};

// No text may grow beyond this, as no reading of Text may: custom tables can
// ask for absurd repetitions.
constexpr std::size_t MaxTextLength = std::size_t{1} << 24;  // 16 MiB

[[noreturn]] void RaiseTextTooLong() {
  throw Exception("NumberToText() Text is too long.");
}

// What every spelling of a count other than zero raises, as a reading of
// Text does, for an order row whose power has no 64-bit value.
void RaisePowerFault(TNumberTablesIndex::TPowerFault Fault) {
  switch (Fault) {
    case TNumberTablesIndex::TPowerFault::None:
      return;
    case TNumberTablesIndex::TPowerFault::InvalidOp:
      RaiseInvalidOp();
    case TNumberTablesIndex::TPowerFault::Overflow:
      throw EOverflow("Floating-point overflow");
    case TNumberTablesIndex::TPowerFault::ZeroDivide:
      throw EZeroDivide("Division by zero");
  }
}

// Writes the words of one amount into one text, Separator between every two
// non-empty words; the sink of SpellInteger for the counts. The integers
// below the small limit come spelled from the lookups where they hold them.
class TWriter {
 public:
  explicit TWriter(const TVoice& Voice)
      : FVoice(Voice), FSeparator(Voice.Separator), FBritish(Voice.Money.Grammar == TMoneyGrammar::British) {}

  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;

  std::string Take() && {
    if (FText != FLocal) {
      FHeap.resize(FLength);
      return std::move(FHeap);
    }
    return std::string(FText, FLength);
  }

  // W after the text; an empty word leaves no trace.
  void Word(std::string_view W) {
    if (W.empty()) return;
    const std::size_t Gap = FLength == 0 ? 0 : FSeparator.size();
    if (W.size() > MaxTextLength || Gap > MaxTextLength) RaiseTextTooLong();
    Room(Gap + W.size());
    CopyBytes(FText + FLength, FSeparator.data(), Gap);
    CopyBytes(FText + FLength + Gap, W.data(), W.size());
    FLength += Gap + W.size();
  }

  // N >= 0 in words, zero as the word of 0. With Feminine the words below
  // the smallest order take their feminine forms, as a feminine order's
  // multiplier does; the words from that order up keep theirs.
  void Count(int64_t N, bool Feminine) {
    FHigher = false;
    if (N == 0) {
      const std::size_t Row = FVoice.Index.LastDigitRow[0];
      if (Row != NoRow) Word(FVoice.Names[Row].Name);
      return;
    }
    int64_t Low = 0;
    if (Feminine) {
      // Descending by Exponent: the last step is the smallest order.
      const auto& Steps = FVoice.Index.OrderSteps;
      Low = Steps.empty() ? N : DivideByPowerOfTen(N, Steps.back().Exponent).second;
    }
    if (N != Low) {
      RaisePowerFault(FVoice.Index.PowerFault);
      Integer(false, FVoice.IgnoreOne, N - Low);
    }
    // Below the smallest order no order is chosen: the names alone speak Low.
    if (Low != 0) Integer(true, FVoice.IgnoreOne, Low);
  }

  void Integer(bool Feminine, bool IgnoreOne, int64_t N) {
    if (std::exchange(FHigher, false) && FBritish && N > 0 && N < 100) Word(FVoice.Money.And);
    const TNumberTablesIndex& Index = FVoice.Index;
    // Spelled in advance without the British "and": only below 100 does
    // none belong.
    const int64_t Limit = FBritish ? 100 : TNumberTablesIndex::SmallLimit;
    if (N < Limit && !IgnoreOne && !Index.Spellings.empty()) {
      const auto& Spelling =
          Index.Spellings[static_cast<std::size_t>(Feminine * TNumberTablesIndex::SmallLimit + N)];
      if (Spelling.Error >= 0) {
        const auto& Error = Index.Errors[static_cast<std::size_t>(Spelling.Error)];
        if (Error.Assertion) throw EAssertionFailed(Error.Message);
        throw Exception(Error.Message);
      }
      if (!Index.Rendered.empty() && FSeparator == Index.RenderedSeparator)
        return Word(Index.Rendered[static_cast<std::size_t>(Feminine * TNumberTablesIndex::SmallLimit + N)]);
      // Room for the words and a separator before each but the first of the
      // text, made once.
      const std::size_t Gaps = Spelling.Count - (FLength == 0 && Spelling.Count > 0 ? 1 : 0);
      if (Gaps > 0 && FSeparator.size() > MaxTextLength) RaiseTextTooLong();
      Room(Spelling.Bytes + Gaps * FSeparator.size());
      const uint16_t* Next = Index.SpelledWords.data() + Spelling.First;
      for (const uint16_t* End = Next + Spelling.Count; Next != End; ++Next) {
        const std::string_view W = Index.Catalog[*Next];
        if (W.empty()) continue;
        if (FLength) {
          CopyBytes(FText + FLength, FSeparator.data(), FSeparator.size());
          FLength += FSeparator.size();
        }
        CopyBytes(FText + FLength, W.data(), W.size());
        FLength += W.size();
      }
      return;
    }
    SpellInteger(*this, FVoice.Names, FVoice.Orders, Index, Feminine, IgnoreOne, N);
  }

  void OrderWord(std::size_t Row, int, const std::string& W) {
    Word(W);
    if (FVoice.Orders[Row].Exponent >= 2) FHigher = true;
  }

  void NameWords(std::size_t Row, int, const std::string& W, uint64_t Count) {
    if (FBritish) {
      if (FVoice.Names[Row].Value >= 100)
        FHigher = true;
      else if (std::exchange(FHigher, false))
        Word(FVoice.Money.And);
    }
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

 private:
  const TVoice& FVoice;
  const std::string& FSeparator;
  const bool FBritish;
  // British: a hundred or a higher order was just said in the count, and
  // nothing below it since; the next part below one hundred takes And.
  bool FHigher = false;
  // The text so far: FLength bytes at FText, which is FLocal until it is too
  // small, then FHeap's buffer.
  char FLocal[256];
  std::string FHeap;
  char* FText = FLocal;
  std::size_t FCapacity = sizeof FLocal;
  std::size_t FLength = 0;

  // Room for Bytes more, within the greatest length of a text.
  void Room(std::size_t Bytes) {
    if (Bytes > MaxTextLength - FLength) RaiseTextTooLong();
    if (FLength + Bytes <= FCapacity) return;
    const std::size_t Capacity = std::max(2 * FCapacity, FLength + Bytes);
    FHeap.resize(Capacity);
    if (FText == FLocal) std::memcpy(FHeap.data(), FLocal, FLength);
    FText = FHeap.data();
    FCapacity = Capacity;
  }
};

// Amount in Voice, as AmountToText says it.
std::string Say(const TVoice& Voice, const TAmount& Amount, TAmountStyle Style) {
  const TMoneyWords& Money = Voice.Money;
  TWriter Writer(Voice);
  if (Amount.Negative) {
    if (Style == TAmountStyle::Cheque) throw EConvertError("a cheque takes no negative amount");
    Writer.Word(Voice.MinusName);
  }
  Writer.Count(Amount.Units, Money.Units.Feminine);
  const std::string& UnitsNoun = NounForm(Money.Grammar, Money.Units, Amount.Units);
  if (Style == TAmountStyle::Words) {
    Writer.Word(UnitsNoun);
    if (Amount.Cents != 0) {
      Writer.Word(Money.And);
      Writer.Count(Amount.Cents, Money.Cents.Feminine);
      Writer.Word(NounForm(Money.Grammar, Money.Cents, Amount.Cents));
    }
    return std::move(Writer).Take();
  }
  const char Digits[] = {static_cast<char>('0' + Amount.Cents / 10),
                         static_cast<char>('0' + Amount.Cents % 10), '\0'};
  switch (Money.Grammar) {
    case TMoneyGrammar::English:
      Writer.Word(Money.And);
      Writer.Word(std::string(Digits) + "/100");
      Writer.Word(Money.Units.Many);
      break;
    case TMoneyGrammar::Serbian:
      Writer.Word(UnitsNoun);
      Writer.Word(Money.And);
      Writer.Word(std::string(Digits) + "/100");
      break;
    case TMoneyGrammar::British:
      Writer.Word(UnitsNoun);
      if (Amount.Cents == 0) {
        Writer.Word("only");
      } else {
        Writer.Word(Money.And);
        Writer.Word(std::string(Digits) + Money.Cents.Short);
      }
      break;
  }
  return std::move(Writer).Take();
}

}  // namespace

const TMoneyWords* MoneyWords(ostrilo::Language Language, ostrilo::Currency Currency) {
  return ostrilo::detail::ProfileOf(Language).Money(Currency);
}

const std::string& NounForm(TMoneyGrammar Grammar, const TMoneyNoun& Noun, int64_t Count) {
  if (Grammar != TMoneyGrammar::Serbian) return Count == 1 ? Noun.One : Noun.Many;
  switch (CountForm(Count)) {
    case TCountForm::One:
      return Noun.One;
    case TCountForm::Few:
      return Noun.Few;
    case TCountForm::Many:
      break;
  }
  return Noun.Many;
}

TAmount ReadAmount(const std::string& S) {
  std::size_t I = 0;
  TAmount Amount;
  const bool Negative = I < S.size() && S[I] == '-';
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
  const std::size_t WholeStart = I;
  uint64_t Units = 0;
  bool Beyond = false;
  constexpr auto Greatest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  for (; I < S.size() && IsDigit(S[I]); ++I) {
    const auto Digit = static_cast<uint64_t>(S[I] - '0');
    // Checked before the step, which could otherwise wrap past 2^64.
    Beyond |= Units > (Greatest - Digit) / 10;
    if (!Beyond) Units = Units * 10 + Digit;
  }
  bool Valid = I > WholeStart;
  std::size_t Decimals = 0;
  if (Valid && I < S.size() && S[I] == '.') {
    for (++I; I < S.size() && IsDigit(S[I]); ++I) {
      if (Decimals < 2) Amount.Cents = Amount.Cents * 10 + (S[I] - '0');
      ++Decimals;
    }
    Valid = Decimals > 0;
  }
  if (!Valid || I != S.size()) throw EConvertError(QuoteForMessage(S) + " is not a valid amount");
  if (Decimals > 2) throw EConvertError(QuoteForMessage(S) + " has more than two decimals");
  if (Beyond) RaiseWholePartOutOfRange(S);
  if (Decimals == 1) Amount.Cents *= 10;
  Amount.Units = static_cast<int64_t>(Units);
  Amount.Negative = Negative && (Amount.Units != 0 || Amount.Cents != 0);
  return Amount;
}

std::string AmountToText(const TNumberToText& Words, const TMoneyWords& Money, const TAmount& Amount,
                         TAmountStyle Style) {
  const TNumberTablesIndex Index(Words.Names(), Words.Orders(), false);
  return Say(
      {Words.Names(), Words.Orders(), Index, Words.Separator(), Words.MinusName(), Words.IgnoreOne(), Money},
      Amount, Style);
}

// The speller's tables, shared, and its settings.
struct TAmountSpeller::TWords {
  std::shared_ptr<const ostrilo::detail::TTables> Tables;
  std::string Separator;
  std::string MinusName;
  bool IgnoreOne;
  const TNumberNames& Names = Tables->Names;
  const TNumberOrders& Orders = Tables->Orders;
  const TNumberTablesIndex& Index = Tables->Index;
};

TAmountSpeller::TAmountSpeller(const TNumberToText& Words, const TMoneyWords& Money)
    : TAmountSpeller(std::make_shared<const ostrilo::detail::TTables>(Words.Names(), Words.Orders(),
                                                                      Words.Separator().c_str()),
                     Words.Separator(), Words.MinusName(), Words.IgnoreOne(), Money) {}

TAmountSpeller::TAmountSpeller(std::shared_ptr<const ostrilo::detail::TTables> Tables, std::string Separator,
                               std::string MinusName, bool IgnoreOne, const TMoneyWords& Money)
    : FWords(std::make_shared<const TWords>(
          TWords{std::move(Tables), std::move(Separator), std::move(MinusName), IgnoreOne})),
      FMoney(Money) {}

TAmountSpeller::TAmountSpeller(const TAmountSpeller& Other, const TMoneyWords& Money)
    : FWords(Other.FWords), FMoney(Money) {}

std::string TAmountSpeller::Text(const TAmount& Amount, TAmountStyle Style) const {
  const TWords& W = *FWords;
  return Say({W.Names, W.Orders, W.Index, W.Separator, W.MinusName, W.IgnoreOne, FMoney}, Amount, Style);
}
