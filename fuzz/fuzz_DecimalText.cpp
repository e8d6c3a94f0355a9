// ReadDecimalText on arbitrary bytes, against a plain reference that writes
// the number out in full decimal digits and rounds that text. Checks:
//   - the reader accepts exactly the texts the reference accepts, and raises
//     only EConvertError, with the reference's message;
//   - every field of the number read is the reference's (no wrong digit);
//   - DecimalNumberToText leaves the component's Number as it was, says a
//     whole number as NumberToText does, and its words read back (through
//     TWordsReader, in US English and in Cyrillic Serbian) to the number.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>

#include "conversion/DecimalText.h"
#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "conversion/WordsReader.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/Quote.h"

using ostrilo::detail::DecimalNumberToText;
using ostrilo::detail::QuoteForMessage;
using ostrilo::detail::ReadDecimalText;
using ostrilo::detail::TDecimalNumber;
using ostrilo::detail::TReadNumber;
using ostrilo::detail::TWordsReader;
using ostrilo::detail::UseVocabulary;
using ostrilo::detail::VocabularyOf;

namespace {

struct TExpected {
  std::string Error;  // the message, or empty for a number
  TDecimalNumber Number;
};

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

// 1 added to the decimal digits of Digits, which may grow by one digit.
std::string Increment(std::string Digits) {
  for (std::size_t I = Digits.size(); I-- > 0;) {
    if (Digits[I] != '9') {
      ++Digits[I];
      return Digits;
    }
    Digits[I] = '0';
  }
  return "1" + Digits;
}

TExpected Reference(const std::string& S) {
  // The message quotes the text as every message does; its quoting has tests
  // of its own.
  const std::string Quoted = QuoteForMessage(S);
  const std::string NotANumber = Quoted + " is not a valid number";
  const std::string OutOfRange =
      Quoted + " is out of range (whole part -9223372036854775807 to 9223372036854775807)";
  std::size_t I = S.find_first_not_of(' ');
  if (I == std::string::npos) return {NotANumber, {}};
  bool Negative = false;
  if (S[I] == '+' || S[I] == '-') Negative = S[I++] == '-';
  std::string Before, After;
  bool Point = false;
  while (I < S.size() && IsDigit(S[I])) Before += S[I++];
  if (I < S.size() && S[I] == '.') {
    Point = true;
    for (++I; I < S.size() && IsDigit(S[I]); ++I) After += S[I];
  }
  if (Before.empty() && After.empty()) {
    std::string Rest = S.substr(I);
    std::transform(Rest.begin(), Rest.end(), Rest.begin(),
                   [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C; });
    if (!Point && (Rest == "inf" || Rest == "infinity" || Rest == "nan"))
      return {Quoted + " is not a finite number", {}};
    return {NotANumber, {}};
  }
  std::string ExponentDigits;
  bool NegativeExponent = false;
  if (I < S.size() && (S[I] == 'e' || S[I] == 'E')) {
    ++I;
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) NegativeExponent = S[I++] == '-';
    while (I < S.size() && IsDigit(S[I])) ExponentDigits += S[I++];
    if (ExponentDigits.empty()) return {NotANumber, {}};
  }
  if (I != S.size()) return {NotANumber, {}};

  const std::string Digits = Before + After;
  if (Digits.find_first_not_of('0') == std::string::npos) return {"", {}};
  // The exponent, held at 10^15 (any beyond gives the same outcome here).
  ExponentDigits.erase(0, std::min(ExponentDigits.find_first_not_of('0'), ExponentDigits.size()));
  int64_t Exponent = 0;
  if (ExponentDigits.size() > 15) {
    Exponent = 1'000'000'000'000'000;
  } else {
    for (const char C : ExponentDigits) Exponent = Exponent * 10 + (C - '0');
  }
  if (NegativeExponent) Exponent = -Exponent;
  // With at most a few thousand digits, a point moved further than 8192
  // places leaves either a whole part far beyond the range or nothing but
  // more zeros after the point: those are counted, not written.
  constexpr int64_t Far = 8192;
  if (Exponent > Far) return {OutOfRange, {}};
  int64_t ExtraZeros = 0;
  if (Exponent < -Far) {
    ExtraZeros = -Far - Exponent;
    Exponent = -Far;
  }
  const int64_t PointAt = static_cast<int64_t>(Before.size()) + Exponent;
  std::string Whole, Fraction;
  if (PointAt >= static_cast<int64_t>(Digits.size())) {
    Whole = Digits + std::string(static_cast<std::size_t>(PointAt) - Digits.size(), '0');
  } else if (PointAt <= 0) {
    Fraction = std::string(static_cast<std::size_t>(-PointAt), '0') + Digits;
  } else {
    Whole = Digits.substr(0, static_cast<std::size_t>(PointAt));
    Fraction = Digits.substr(static_cast<std::size_t>(PointAt));
  }

  // Round the whole expansion at the twelfth significant digit of the
  // fraction, a tie to even, carrying through every digit before it.
  const std::size_t FirstSignificant = Fraction.find_first_not_of('0');
  if (FirstSignificant != std::string::npos && Fraction.size() > FirstSignificant + 12) {
    const std::size_t Cut = FirstSignificant + 12;
    const char Next = Fraction[Cut];
    const bool Beyond = Fraction.find_first_not_of('0', Cut + 1) != std::string::npos;
    const bool Odd = (Fraction[Cut - 1] - '0') % 2 == 1;
    const bool Up = Next > '5' || (Next == '5' && (Beyond || Odd));
    Fraction.resize(Cut);
    if (Up) {
      const std::string Sum = Increment(Whole + Fraction);
      Whole = Sum.substr(0, Sum.size() - Fraction.size());
      Fraction = Sum.substr(Sum.size() - Fraction.size());
    }
  }
  Whole.erase(0, std::min(Whole.find_first_not_of('0'), Whole.size()));
  if (Whole.size() > 19 || (Whole.size() == 19 && Whole > "9223372036854775807")) return {OutOfRange, {}};
  TExpected Expected;
  for (const char C : Whole) Expected.Number.IntegerPart = Expected.Number.IntegerPart * 10 + (C - '0');
  Fraction.erase(Fraction.find_last_not_of('0') + 1);  // npos + 1 is 0: all zeros go
  if (!Fraction.empty()) {
    const std::size_t Zeros = Fraction.find_first_not_of('0');
    for (std::size_t D = Zeros; D < Fraction.size(); ++D)
      Expected.Number.FractionDigits = Expected.Number.FractionDigits * 10 + (Fraction[D] - '0');
    Expected.Number.FractionZeros = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(Zeros) + ExtraZeros, std::numeric_limits<int32_t>::max()));
  }
  Expected.Number.Negative =
      Negative && (Expected.Number.IntegerPart != 0 || Expected.Number.FractionDigits != 0);
  return Expected;
}

std::string Describe(const TDecimalNumber& N) {
  return "{Negative " + std::to_string(N.Negative) + ", IntegerPart " + std::to_string(N.IntegerPart) +
         ", FractionDigits " + std::to_string(N.FractionDigits) + ", FractionZeros " +
         std::to_string(N.FractionZeros) + "}";
}

struct TSpeaker {
  std::unique_ptr<TNumberToText> Words;
  std::unique_ptr<TWordsReader> Reader;
};

TSpeaker MakeSpeaker(bool Cyrillic) {
  TSpeaker Speaker{std::make_unique<TNumberToText>(nullptr), nullptr};
  if (Cyrillic) UseVocabulary(*Speaker.Words, VocabularyOf(ostrilo::Language::SerbianCyrillic));
  Speaker.Reader = std::make_unique<TWordsReader>(*Speaker.Words);
  Speaker.Words->SetNumber(0.25L);
  return Speaker;
}

void CheckWords(TSpeaker& Speaker, const std::string& S, const TDecimalNumber& Number) {
  const std::string Text = DecimalNumberToText(*Speaker.Words, Number);
  FUZZ_REQUIRE(Speaker.Words->Number() == 0.25L, "DecimalNumberToText changed the Number, for " + Shown(S));
  TNumberToText& W = *Speaker.Words;
  if (Number.FractionDigits == 0) {
    const int64_t Signed = Number.Negative ? -Number.IntegerPart : Number.IntegerPart;
    const std::string Routine = NumberToText(W.Names(), W.Orders(), W.MinusName(), Signed,
                                             W.DecimalSeparator(), 0, 0, W.Separator(), W.IgnoreOne());
    FUZZ_REQUIRE(Text == Routine, "the words of " + Shown(S) + " are " + Shown(Text) +
                                      ", NumberToText says " + Shown(Routine));
  }
  const TReadNumber Read = Speaker.Reader->Read(Text);
  const TDecimalNumber Back = {Read.Negative, Read.IntegerPart, Read.FractionDigits, Read.FractionZeros};
  FUZZ_REQUIRE(Back == Number, "the words " + Shown(Text) + " of " + Shown(S) + " read back as " +
                                   Describe(Back) + ", not " + Describe(Number));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  static TSpeaker English = MakeSpeaker(false);
  static TSpeaker Cyrillic = MakeSpeaker(true);
  const std::string S(reinterpret_cast<const char*>(Data), Size);
  const TExpected Expected = Reference(S);
  TDecimalNumber Got;
  try {
    Got = ReadDecimalText(S);
  } catch (const EConvertError& Error) {
    FUZZ_REQUIRE(typeid(Error) == typeid(EConvertError), std::string("raised ") + typeid(Error).name());
    FUZZ_REQUIRE(Error.Message() == Expected.Error,
                 "ReadDecimalText raised " + Shown(Error.Message()) + ", the reference " +
                     (Expected.Error.empty() ? Describe(Expected.Number) : Shown(Expected.Error)));
    return 0;
  }
  FUZZ_REQUIRE(Expected.Error.empty(), "ReadDecimalText read " + Shown(S) + " as " + Describe(Got) +
                                           "; the reference: " + Expected.Error);
  FUZZ_REQUIRE(Got == Expected.Number, "ReadDecimalText read " + Shown(S) + " as " + Describe(Got) +
                                           ", the reference as " + Describe(Expected.Number));
  // Each zero word costs some bytes: far behind the point the words would
  // pass the text's limit.
  if (Got.FractionZeros <= 10000) {
    CheckWords(English, S, Got);
    CheckWords(Cyrillic, S, Got);
  }
  return 0;
}
