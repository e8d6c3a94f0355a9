#include <gtest/gtest.h>

#include "conversion/NumberConvert.h"
#include "tests/ExpectThrow.h"

namespace {

TEST(NumberToRoman, WritesCanonicalNumerals) {
  const struct {
    uint32_t Number;
    const char* Numeral;
  } Cases[] = {
      {0, ""},
      {1, "I"},
      {3, "III"},
      {4, "IV"},
      {9, "IX"},
      {14, "XIV"},
      {40, "XL"},
      {49, "XLIX"},
      {90, "XC"},
      {400, "CD"},
      {888, "DCCCLXXXVIII"},
      {900, "CM"},
      {999, "CMXCIX"},
      {1000, "M"},
      {1994, "MCMXCIV"},
      {3999, "MMMCMXCIX"},
      {4000, "MMMM"},
      {10000, "MMMMMMMMMM"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(NumberToRoman(Case.Number), Case.Numeral) << Case.Number;
}

TEST(NumberToRoman, TheLargestNumberIsARunOfMThenCCXCV) {
  const std::string Numeral = NumberToRoman(4294967295u);
  ASSERT_EQ(Numeral.size(), 4294972u);
  EXPECT_EQ(Numeral.find_first_not_of('M'), 4294967u);
  EXPECT_EQ(Numeral.substr(4294967), "CCXCV");
}

TEST(NajvecaManjaIliJednaka, FindsTheGreatestValueNotAbove) {
  const struct {
    uint32_t N;
    int Index;
  } Cases[] = {{1, 0}, {3, 0}, {4, 1}, {899, 10}, {900, 11}, {999, 11}, {1000, 12}, {4294967295u, 12}};
  for (const auto& Case : Cases) EXPECT_EQ(NajvecaManjaIliJednaka(Case.N), Case.Index) << Case.N;
}

TEST(NajvecaManjaIliJednaka, FailsForZero) {
  EXPECT_THROW_MSG(NajvecaManjaIliJednaka(0), Exception, "NajvecaManjaIliJednaka(): 'max' je premali.");
}

TEST(TNumberToRoman, StartsAtZeroAndReadsItsNumberAfresh) {
  TNumberToRoman Roman(nullptr);
  EXPECT_EQ(Roman.Number(), 0u);
  EXPECT_EQ(Roman.RomanNumber(), "");
  Roman.SetNumber(1994);
  EXPECT_EQ(Roman.RomanNumber(), "MCMXCIV");
  EXPECT_EQ(Roman.RomanNumber(), Roman.RomanNumber());
  Roman.SetNumber(4);
  EXPECT_EQ(Roman.RomanNumber(), "IV");
}

TEST(TNumberToRoman, WritingTheNumeralFailsAndChangesNothing) {
  TNumberToRoman Roman(nullptr);
  Roman.SetNumber(14);
  for (const char* Value : {"", "XIV", "MMXX", "garbage"}) {
    EXPECT_THROW_MSG(Roman.SetRomanNumber(Value), Exception,
                     "TNumberToRoman.SetRomanNumber() Unsupported feature.");
    EXPECT_EQ(Roman.Number(), 14u);
  }
}

}  // namespace
