// English years against ICU's "%spellout-numbering-year" rules, for every
// year from -10000 to 10000: pairs of digits from 1010 to 9999 ("nineteen
// oh-five", "twenty-one hundred"), the cardinal elsewhere. ICU's hyphens are
// read as blanks. British English says the same words with "and" in a year
// said whole, which ICU leaves out.
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>

#include <memory>
#include <sstream>
#include <string>

#include "ostrilo/ostrilo.h"

namespace {

class IcuYears : public ::testing::Test {
 protected:
  void SetUp() override {
    UErrorCode Status = U_ZERO_ERROR;
    Format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("en_US"), Status);
    ASSERT_TRUE(U_SUCCESS(Status)) << u_errorName(Status);
  }

  std::string Icu(int64_t N) const {
    UErrorCode Status = U_ZERO_ERROR;
    icu::UnicodeString Text;
    icu::FieldPosition Position;
    Format->format(N, icu::UnicodeString("%spellout-numbering-year"), Text, Position, Status);
    EXPECT_TRUE(U_SUCCESS(Status)) << u_errorName(Status);
    std::string Raw;
    Text.toUTF8String(Raw);
    for (char& C : Raw)
      if (C == '-') C = ' ';
    return Raw;
  }

  std::unique_ptr<icu::RuleBasedNumberFormat> Format;
};

// Text without its words "and".
std::string WithoutAnd(const std::string& Text) {
  std::istringstream In(Text);
  std::string Result, Word;
  while (In >> Word)
    if (Word != "and") Result += (Result.empty() ? "" : " ") + Word;
  return Result;
}

TEST_F(IcuYears, EveryYearFromMinus10000To10000) {
  const ostrilo::Speller US(ostrilo::Language::EnglishUS);
  const ostrilo::Speller GB(ostrilo::Language::EnglishGB);
  int Ands = 0;
  for (int64_t N = -10000; N <= 10000; ++N) {
    const std::string Expected = Icu(N);
    ASSERT_EQ(US.Year(N), Expected) << N;
    const std::string British = GB.Year(N);
    ASSERT_EQ(WithoutAnd(British), Expected) << N;
    if (British != Expected) ++Ands;
  }
  // "and" in every year said whole whose last two digits follow a hundred or
  // a thousand (101 to 999 but the round hundreds, and the like from 1001).
  EXPECT_GT(Ands, 1000);
}

}  // namespace
