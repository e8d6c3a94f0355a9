#include "conversion/internal/Speaker.h"

#include "conversion/internal/Arithmetic.h"
#include "conversion/internal/IntegerSpeaker.h"
#include "conversion/internal/PieceBuffer.h"
#include "conversion/internal/WordBuffer.h"

using namespace ostrilo::detail;

namespace {

// Number in words into Text (a TWordBuffer or a TPieceBuffer), as Speak
// writes them.
template <class TText>
void Say(const TWording& Wording, const TSplitNumber& Number, TText& Text) {
  const auto& [Names, Orders, Index, Separator, MinusName, DecimalSeparator, IgnoreOne] = Wording;
  auto [IntegerPart, FractionDigits, FractionZeros, MinusBeforeZero] = Number;
  TIntegerSpeaker<TNoMarks, TText> Speaker(Names, Orders, Index, IgnoreOne, Text);
  if (MinusBeforeZero) Text.Word(MinusName);
  if (IntegerPart < 0) {
    Text.Word(MinusName);
    if (__builtin_sub_overflow(int64_t{0}, IntegerPart, &IntegerPart)) RaiseIntOverflow();
  }
  Speaker.Count(IntegerPart);
  if (FractionDigits < 0) throw Exception("NumberToText() Fraction can't be less then zero.");
  if (FractionDigits > 0) {
    Text.Word(DecimalSeparator);
    if (FractionZeros > 0) Text.Words(Speaker.DigitWord(0), static_cast<uint64_t>(FractionZeros));
    int Digits[19];
    int Count = 0;
    for (; FractionDigits > 0; FractionDigits /= 10) Digits[Count++] = static_cast<int>(FractionDigits % 10);
    while (Count > 0) Text.Word(Speaker.DigitWord(Digits[--Count]));
  }
}

}  // namespace

std::string ostrilo::detail::Speak(const TWording& Wording, const TSplitNumber& Number) {
  TWordBuffer Text(Wording.Separator);
  Say(Wording, Number, Text);
  return std::move(Text).Take();
}

void ostrilo::detail::Speak(const TWording& Wording, const TSplitNumber& Number, std::string& Out) {
  TWordBuffer Text(Wording.Separator);
  Say(Wording, Number, Text);
  Out.assign(Text.View());
}

std::size_t ostrilo::detail::SpeakPieces(const TWording& Wording, const TSplitNumber& Number,
                                         std::span<std::string_view> Room) {
  TPieceBuffer Pieces(Wording.Separator, Room);
  Say(Wording, Number, Pieces);
  return Pieces.Whole() ? Pieces.Count() : 0;
}

std::string NumberToText(const TNumberNames& Names, const TNumberOrders& Orders, const std::string& MinusName,
                         int64_t IntegerPart, const std::string& DecimalSeparator, int64_t FractionDigits,
                         int32_t FractionZeros, const std::string& Separator, bool IgnoreOne) {
  const TNumberTablesIndex Index(Names, Orders, false);
  return Speak({Names, Orders, Index, Separator, MinusName, DecimalSeparator, IgnoreOne},
               {IntegerPart, FractionDigits, FractionZeros, false});
}
