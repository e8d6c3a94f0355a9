// US English Text against ICU's en_US spell-out, which writes the same words
// with a hyphen inside the tens ("twenty-one"), no "and", and the same names of
// the orders up to the quadrillions (from 10^18 on it falls back to digits).
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "conversion/NumberConvert.h"

namespace {

class IcuSpellOut : public ::testing::Test {
 protected:
  void SetUp() override {
    UErrorCode Status = U_ZERO_ERROR;
    Format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("en_US"), Status);
    ASSERT_TRUE(U_SUCCESS(Status)) << u_errorName(Status);
  }

  // ICU's words with its hyphens made blanks.
  template <typename T>
  std::string Spell(T Number) const {
    icu::UnicodeString Text;
    Format->format(Number, Text);
    std::string Result;
    Text.toUTF8String(Result);
    std::replace(Result.begin(), Result.end(), '-', ' ');
    return Result;
  }

  std::string Words(long double Number) {
    Component.SetNumber(Number);
    return Component.Text();
  }

  std::unique_ptr<icu::RuleBasedNumberFormat> Format;
  TNumberToText Component{nullptr};
};

TEST_F(IcuSpellOut, IntegersOfEveryMagnitudeBelow10To18) {
  std::mt19937_64 Random(1001);
  int Compared = 0;
  for (int Digits = 1; Digits <= 18; ++Digits) {
    int64_t Low = 1;
    for (int I = 1; I < Digits; ++I) Low *= 10;
    const int64_t High = Low * 10 - 1;
    std::uniform_int_distribution<int64_t> Pick(Digits == 1 ? 0 : Low, High);
    for (int I = 0; I < 300; ++I) {
      int64_t N = Pick(Random);
      if (I % 3 == 0) N = -N;
      // Spell-out of an int64 in ICU, of the same value as a long double here.
      ASSERT_EQ(Words(static_cast<long double>(N)), Spell(N)) << N;
      ++Compared;
    }
  }
  EXPECT_EQ(Compared, 18 * 300);
}

TEST_F(IcuSpellOut, RoundNumbersAndFractionsOfAFewDigits) {
  for (int64_t N : {int64_t{0}, int64_t{100}, int64_t{1000}, int64_t{1000000}, int64_t{1000000000},
                    int64_t{1000000000000}, int64_t{1000000000000000}, int64_t{999999999999999999}})
    EXPECT_EQ(Words(static_cast<long double>(N)), Spell(N)) << N;
  // Fractions that both floats hold exactly (multiples of 2^-10). A decimal
  // fraction such as 82586.001 is not compared: ICU speaks the double's
  // shortest decimal ("... point zero zero one"), while Text speaks twelve
  // significant digits of what the long double holds, representation error
  // included ("... point zero zero zero nine nine nine nine nine nine nine nine
  // nine nine nine eight").
  std::mt19937_64 Random(7);
  for (int I = 0; I < 500; ++I) {
    const long double Number =
        static_cast<long double>(Random() % 1000000) + std::ldexp((Random() % 1023) + 1.0L, -10);
    EXPECT_EQ(Words(Number), Spell(static_cast<double>(Number))) << static_cast<double>(Number);
  }
}

}  // namespace
