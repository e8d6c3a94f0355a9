// US English ordinals against ICU's en_US "%spellout-ordinal" rules, which
// write the same words with a hyphen inside the tens ("twenty-first") and the
// same names of the orders up to the quadrillions (from 10^18 on they fall
// back to digits). ICU's hyphens are read as blanks, and an "and" or a comma,
// which some of its versions write, is dropped.
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "conversion/NumberConvert.h"
#include "conversion/Ordinal.h"

using ostrilo::detail::TGender;
using ostrilo::detail::TOrdinalSpeller;

namespace {

class IcuOrdinals : public ::testing::Test {
 protected:
  void SetUp() override {
    UErrorCode Status = U_ZERO_ERROR;
    Format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("en_US"), Status);
    ASSERT_TRUE(U_SUCCESS(Status)) << u_errorName(Status);
    Words.SetLanguage(nlEnglishUS);
    Speller = std::make_unique<TOrdinalSpeller>(Words, ostrilo::Language::EnglishUS);
  }

  std::string Icu(int64_t N) const {
    UErrorCode Status = U_ZERO_ERROR;
    icu::UnicodeString Text;
    icu::FieldPosition Position;
    Format->format(N, icu::UnicodeString("%spellout-ordinal"), Text, Position, Status);
    EXPECT_TRUE(U_SUCCESS(Status)) << u_errorName(Status);
    std::string Raw;
    Text.toUTF8String(Raw);
    for (char& C : Raw)
      if (C == '-' || C == ',') C = ' ';
    std::istringstream In(Raw);
    std::string Result, Word;
    while (In >> Word)
      if (Word != "and") Result += (Result.empty() ? "" : " ") + Word;
    return Result;
  }

  std::string Ours(int64_t N) const { return Speller->Text(N, TGender::Masculine); }

  std::unique_ptr<icu::RuleBasedNumberFormat> Format;
  TNumberToText Words{nullptr};
  std::unique_ptr<TOrdinalSpeller> Speller;
};

TEST_F(IcuOrdinals, EveryMagnitudeBelow10To18) {
  std::mt19937_64 Random(2024);
  int Compared = 0;
  for (int Digits = 1; Digits <= 18; ++Digits) {
    int64_t Low = 1;
    for (int I = 1; I < Digits; ++I) Low *= 10;
    std::uniform_int_distribution<int64_t> Pick(Digits == 1 ? 0 : Low, Low * 10 - 1);
    for (int I = 0; I < 2000; ++I) {
      int64_t N = Pick(Random);
      // A quarter of them round to a power of ten, where the order word is
      // the ordinal one.
      if (I % 4 == 0) N -= N % Low;
      ASSERT_EQ(Ours(N), Icu(N)) << N;
      ++Compared;
    }
  }
  EXPECT_EQ(Compared, 18 * 2000);
}

TEST_F(IcuOrdinals, EveryNumberBelow100000) {
  for (int64_t N = 0; N < 100000; ++N) ASSERT_EQ(Ours(N), Icu(N)) << N;
}

}  // namespace
