#include "conversion/RomanReader.h"

#include <gtest/gtest.h>

#include "conversion/NumberConvert.h"

namespace {

struct Reading {
  std::string Text;
  int32_t Number;  // checked only when the text is valid
  bool Invalid;
};

TEST(RomanToNumber, ReadsLenientlyWithOneRuleOfSubtraction) {
  const Reading Cases[] = {
      {"", 0, false},
      {"XIV", 14, false},
      {"xiv", 14, false},
      {"iv", 4, false},
      {"XLIX", 49, false},
      {"CDXLIV", 444, false},
      {"MCMXCIV", 1994, false},
      {"MMMCMXCIX", 3999, false},
      {"MMMMMMMMMM", 10000, false},
      {"IIII", 4, false},
      {"IC", 99, false},
      {"IM", 999, false},
      {"VX", 5, false},
      {"IIX", 10, false},
      {"IVX", 4, false},
      {"LC", 50, false},
      {"MMMMM", 5000, false},
      {"mCmXcIv", 1994, false},
      {"XIIZ", 0, true},
      {"X I", 0, true},
      {"XIV ", 0, true},
      {"12", 0, true},
      {" ", 0, true},
      {std::string("X\0I", 3), 0, true},
      {"\xC9", 0, true},
      {"X\x80V\xFF", 0, true},  // bytes above 0x7F are no letters
  };
  for (const auto& Case : Cases) {
    bool Invalid = !Case.Invalid;
    const int32_t Number = RomanToNumber(Case.Text, Invalid);
    EXPECT_EQ(Invalid, Case.Invalid) << Case.Text;
    if (!Case.Invalid) {
      EXPECT_EQ(Number, Case.Number) << Case.Text;
    }
  }
}

TEST(RomanLetterValue, KnowsOnlyTheSevenLettersInEitherCase) {
  for (int Byte = 0; Byte < 256; ++Byte) {
    const char C = static_cast<char>(Byte);
    int Expected = 0;
    switch (Byte) {
      case 'I':
      case 'i':
        Expected = 1;
        break;
      case 'V':
      case 'v':
        Expected = 5;
        break;
      case 'X':
      case 'x':
        Expected = 10;
        break;
      case 'L':
      case 'l':
        Expected = 50;
        break;
      case 'C':
      case 'c':
        Expected = 100;
        break;
      case 'D':
      case 'd':
        Expected = 500;
        break;
      case 'M':
      case 'm':
        Expected = 1000;
        break;
    }
    EXPECT_EQ(RomanLetterValue(C), Expected) << Byte;
  }
}

TEST(RomanToNumber, ReadsBackEveryNumeralTheWriterMakesUpTo4999) {
  for (uint32_t N = 1; N <= 4999; ++N) {
    bool Invalid = true;
    ASSERT_EQ(RomanToNumber(NumberToRoman(N), Invalid), static_cast<int32_t>(N));
    ASSERT_FALSE(Invalid);
  }
}

TEST(RomanToNumber, FlagsAValueBeyondTheSigned32BitRange) {
  const std::string Largest = NumberToRoman(2147483647);  // 2147483 M, then DCXLVII
  bool Invalid = true;
  EXPECT_EQ(RomanToNumber(Largest, Invalid), 2147483647);
  EXPECT_FALSE(Invalid);

  EXPECT_EQ(RomanToNumber(Largest + "I", Invalid), 0);
  EXPECT_TRUE(Invalid);
  // Far beyond: a wrapping 32-bit sum would come back into range here.
  RomanToNumber(std::string(4294968, 'M') + "I", Invalid);
  EXPECT_TRUE(Invalid);
  // A trailing invalid character does not hide the overflow, nor the overflow the character.
  RomanToNumber(Largest + "IZ", Invalid);
  EXPECT_TRUE(Invalid);
}

}  // namespace
