// Decimal text read digit by digit and spoken by NumberToText with the words of
// a TNumberToText.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "conversion/DecimalText.h"
#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "tests/ExpectThrow.h"

using ostrilo::detail::DecimalNumberToText;
using ostrilo::detail::ReadDecimalText;
using ostrilo::detail::TDecimalNumber;
using ostrilo::detail::UseVocabulary;
using ostrilo::detail::VocabularyOf;

namespace {

std::string Speak(const std::string& Text, TNumberLanguage Language = nlEnglishUS) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(Language);
  return DecimalNumberToText(Words, ReadDecimalText(Text));
}

TEST(DecimalText, SpeaksTheDigitsAsWritten) {
  const struct {
    const char* Text;
    const char* Words;
  } Cases[] = {
      {"82586.001", "eighty two thousand five hundred eighty six point zero zero one"},
      {"1000000000.123", "one billion point one two three"},
      {"0.1234567890125", "zero point one two three four five six seven eight nine zero one two"},
      {"0.1234567890135", "zero point one two three four five six seven eight nine zero one four"},
      {"0.9999999999995", "one"},
      {"1.5e-3", "zero point zero zero one five"},
      {"9223372036854775807.5",
       "nine thousand two hundred twenty three quadrillion three hundred seventy two trillion thirty six "
       "billion "
       "eight hundred fifty four million seven hundred seventy five thousand eight hundred seven point five"},
      {"-9223372036854775807",
       "minus nine thousand two hundred twenty three quadrillion three hundred seventy two trillion thirty "
       "six "
       "billion eight hundred fifty four million seven hundred seventy five thousand eight hundred seven"},
      {"2.05", "two point zero five"},
      {"1.1", "one point one"},
      {"-0.5", "minus zero point five"},
      {"-0.000", "zero"},
      {"-0", "zero"},
      {"2.50", "two point five"},
      {"1e9", "one billion"},
      {"  +7.", "seven"},
      {".25", "zero point two five"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Speak(Case.Text), Case.Words) << Case.Text;
}

TEST(DecimalText, ReadsSignWholePartAndTwelveSignificantDigits) {
  const struct {
    const char* Text;
    TDecimalNumber Number;
  } Cases[] = {
      {"0", {}},
      {"-0.0e5", {}},
      {"0e999999999999999999999", {}},
      {"000", {}},
      {"12", {false, 12, 0, 0}},
      {"+12.50", {false, 12, 5, 0}},
      {"-12.5", {true, 12, 5, 0}},
      {"-.05", {true, 0, 5, 1}},
      {"00012.3400", {false, 12, 34, 0}},
      {"123456789e-5", {false, 1234, 56789, 0}},
      {"1.5e3", {false, 1500, 0, 0}},
      {"15E-4", {false, 0, 15, 2}},
      {"0.00000000000000000001", {false, 0, 1, 19}},
      {"1e-4294967300", {false, 0, 1, std::numeric_limits<int32_t>::max()}},
      // Twelve significant digits, rounded on the decimal digits.
      {"0.1234567890125", {false, 0, 123456789012, 0}},
      {"0.1234567890135", {false, 0, 123456789014, 0}},
      {"0.12345678901250000001", {false, 0, 123456789013, 0}},
      {"0.1234567890124999", {false, 0, 123456789012, 0}},
      {"0.000123456789012345", {false, 0, 123456789012, 3}},
      {"3.000000000000499", {false, 3, 499, 12}},
      // Rounding up to the next power of ten: one leading zero fewer, or a carry.
      {"0.0999999999999995", {false, 0, 1, 0}},
      {"0.00999999999999951", {false, 0, 1, 1}},
      {"7.9999999999995", {false, 8, 0, 0}},
      {"-0.9999999999995", {true, 1, 0, 0}},
      {"9223372036854775806.9999999999995", {false, 9223372036854775807, 0, 0}},
      {"92233720368547758070e-1", {false, 9223372036854775807, 0, 0}},
      {"0.0000009223372036854775808e23", {false, 92233720368547758, 8, 1}},
  };
  for (const auto& Case : Cases) {
    const TDecimalNumber Number = ReadDecimalText(Case.Text);
    EXPECT_EQ(Number, Case.Number) << Case.Text << ": " << Number.Negative << " " << Number.IntegerPart << " "
                                   << Number.FractionDigits << " " << Number.FractionZeros;
  }
}

TEST(DecimalText, RefusesTextThatIsNoNumberOrBeyondTheWholePart) {
  for (const char* Text : {"", " ", "abc", "1e", "1e+", "1.2.3", "1,5", "12abc", "7 ", "--5", "+-5", ".",
                           "-.", "e5", "0x10", "1e5.5", "infinit", "nana"})
    EXPECT_THROW_MSG(ReadDecimalText(Text), EConvertError,
                     std::string("'") + Text + "' is not a valid number");
  // Control characters in the message are escaped.
  EXPECT_THROW_MSG(ReadDecimalText("\t7"), EConvertError, "'\\t7' is not a valid number");
  for (const char* Text : {"inf", "-INF", "+Infinity", " nan", "NaN"})
    EXPECT_THROW_MSG(ReadDecimalText(Text), EConvertError,
                     std::string("'") + Text + "' is not a finite number");
  EXPECT_THROW_MSG(ReadDecimalText(std::string("7\0", 2)), EConvertError, "'7\\0' is not a valid number");
  for (const char* Text :
       {"9223372036854775808", "-9223372036854775808", "1e19", "10000000000000000000", "99999999999999999999",
        "1e999999999999999999999", "9223372036854775807.9999999999995"})
    EXPECT_THROW_MSG(ReadDecimalText(Text), EConvertError,
                     std::string("'") + Text +
                         "' is out of range (whole part -9223372036854775807 to 9223372036854775807)");
}

// Where the extended float holds a decimal fraction exactly and the fraction
// has at most twelve significant digits, the component's own reading of the
// float says the same words.
TEST(DecimalText, MatchesTheComponentWhereTheFloatIsExact) {
  TNumberToText Words(nullptr);
  TNumberToText Reference(nullptr);
  const auto Setups = {nlEnglishUS, nlEnglishBritish, nlSerbian, nlSerbianFont};
  for (const TNumberLanguage Language : Setups) {
    for (const bool IgnoreOne : {false, true}) {
      for (TNumberToText* Component : {&Words, &Reference}) {
        Component->SetLanguage(Language);
        Component->SetIgnoreOne(IgnoreOne);
        Component->SetSeparator(IgnoreOne ? "-" : " ");
      }
      for (int64_t Whole : {int64_t{0}, int64_t{1}, int64_t{21}, int64_t{1000}, int64_t{2002001},
                            int64_t{9223372036854775807}}) {
        for (int K = 0; K < 256; K += 3) {
          // K/256 has at most eight decimals.
          const long double Fraction = static_cast<long double>(K) / 256;
          std::string Digits = std::to_string(K * 390625);  // K/256 = K * 390625 / 10^8
          Digits = std::string(8 - Digits.size(), '0') + Digits;
          for (const bool Negative : {false, true}) {
            const std::string Text = (Negative ? "-" : "") + std::to_string(Whole) + "." + Digits;
            // Whole numbers beyond 2^53 and a fraction do not meet in one float.
            if (Whole > (int64_t{1} << 40) && K != 0) continue;
            const long double Value = static_cast<long double>(Whole) + Fraction;
            Reference.SetNumber(Negative ? -Value : Value);
            EXPECT_EQ(DecimalNumberToText(Words, ReadDecimalText(Text)), Reference.Text()) << Text;
          }
        }
      }
    }
  }
}

TEST(DecimalText, MinusBeforeZeroJoinsWithTheSeparatorAndAnEmptyMinusLeavesNoTrace) {
  TNumberToText Words(nullptr);
  Words.SetSeparator("-");
  EXPECT_EQ(DecimalNumberToText(Words, ReadDecimalText("-0.5")), "minus-zero-point-five");
  Words.SetMinusName("");
  EXPECT_EQ(DecimalNumberToText(Words, ReadDecimalText("-0.5")), "zero-point-five");
  EXPECT_EQ(DecimalNumberToText(Words, ReadDecimalText("-2.5")), "two-point-five");
  UseVocabulary(Words, VocabularyOf(ostrilo::Language::SerbianCyrillic));
  EXPECT_EQ(DecimalNumberToText(Words, ReadDecimalText("-0.05")), "минус-нула-зарез-нула-пет");
  EXPECT_EQ(DecimalNumberToText(Words, ReadDecimalText("-215.05")), "минус-двеста-петнаест-зарез-нула-пет");
}

TEST(DecimalText, LeavesTheComponentsNumberAsItWas) {
  TNumberToText Words(nullptr);
  Words.SetNumber(0.25L);
  EXPECT_EQ(DecimalNumberToText(Words, ReadDecimalText("12")), "twelve");
  EXPECT_EQ(Words.Number(), 0.25L);
  // Tables that fail on a hundred: the read raises, the Number stays.
  TNumberOrders Orders = Words.Orders();
  Orders[0].NameAlone = "";
  Words.SetOrders(Orders);
  EXPECT_THROW_MSG(DecimalNumberToText(Words, ReadDecimalText("100")), Exception,
                   "NumberToText() Name of the order 2 is not set.");
  EXPECT_EQ(Words.Number(), 0.25L);
  EXPECT_THROW_MSG(DecimalNumberToText(Words, ReadDecimalText("100.5")), Exception,
                   "NumberToText() Name of the order 2 is not set.");
}

TEST(DecimalText, AFractionTooFarBehindItsZerosPassesTheTextLimit) {
  TNumberToText Words(nullptr);
  EXPECT_THROW_MSG(DecimalNumberToText(Words, ReadDecimalText("1e-9999999")), Exception,
                   "NumberToText() Text is too long.");
}

}  // namespace
