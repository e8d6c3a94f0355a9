#include "conversion/RomanReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "conversion/NumberConvert.h"
#include "conversion/RomanReaderPaths.h"

using ostrilo::detail::RomanReaderPathAvailable;
using ostrilo::detail::TRomanReaderPath;

namespace {

// The reading rule applied straight, in 64 bits.
struct TPlainReading {
  int64_t Sum = 0;
  bool NonLetter = false;
};

TPlainReading ReadPlainly(const std::string& Text) {
  TPlainReading Result;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const int64_t Value = RomanLetterValue(Text[I]);
    const int64_t Next = I + 1 < Text.size() ? RomanLetterValue(Text[I + 1]) : 0;
    Result.NonLetter |= Value == 0;
    Result.Sum += Value < Next ? -Value : Value;
  }
  return Result;
}

// RomanToNumber as callers call it, or one of its paths forced.
struct TWay {
  const char* Name;
  std::optional<TRomanReaderPath> Path;
};

void PrintTo(const TWay& Way, std::ostream* Out) {
  *Out << Way.Name;
}

class RomanToNumberBy : public ::testing::TestWithParam<TWay> {
 protected:
  void SetUp() override {
    if (GetParam().Path && !RomanReaderPathAvailable(*GetParam().Path))
      GTEST_SKIP() << "this processor lacks the " << GetParam().Name << " path";
  }

  static int32_t Read(const std::string& Text, bool& Invalid) {
    const auto& Path = GetParam().Path;
    return Path ? ostrilo::detail::RomanToNumberBy(*Path, Text, Invalid) : RomanToNumber(Text, Invalid);
  }

  // The flag as the plain rule has it; the number as the plain rule has it
  // when valid, and as the letter-by-letter path has it when not (every path
  // gives the same).
  static void ExpectReadAsThePlainRule(const std::string& Text, const std::string& What) {
    const TPlainReading Plain = ReadPlainly(Text);
    bool Invalid = false;
    const int32_t Number = Read(Text, Invalid);
    const bool TooLarge = Plain.Sum > std::numeric_limits<int32_t>::max();
    ASSERT_EQ(Invalid, Plain.NonLetter || TooLarge) << What;
    if (!Invalid) {
      ASSERT_EQ(Number, Plain.Sum) << What;
    } else {
      bool TableInvalid = false;
      ASSERT_EQ(Number, ostrilo::detail::RomanToNumberBy(TRomanReaderPath::rpTable, Text, TableInvalid))
          << What;
    }
  }
};

struct Reading {
  std::string Text;
  int32_t Number;  // checked only when the text is valid
  bool Invalid;
};

TEST_P(RomanToNumberBy, ReadsLenientlyWithOneRuleOfSubtraction) {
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
    const int32_t Number = Read(Case.Text, Invalid);
    EXPECT_EQ(Invalid, Case.Invalid) << Case.Text;
    if (!Case.Invalid) {
      EXPECT_EQ(Number, Case.Number) << Case.Text;
    }
  }
}

TEST_P(RomanToNumberBy, ReadsBackEveryNumeralTheWriterMakesUpTo4999) {
  for (uint32_t N = 1; N <= 4999; ++N) {
    bool Invalid = true;
    ASSERT_EQ(Read(NumberToRoman(N), Invalid), static_cast<int32_t>(N));
    ASSERT_FALSE(Invalid);
  }
}

// Random letters of either case, with a chosen pair of letters across every
// 16th position: the wide paths take 16 and 32 letters a step, and a letter's
// sign depends on the letter after it, which may lie in the next step. Long
// texts repeat a random stretch of an odd length.
std::string LettersWithPairAcrossSteps(std::size_t Length, const char* Pair, unsigned Seed) {
  static constexpr char Letters[] = "IVXLCDMivxlcdm";
  std::mt19937 Random(Seed);
  std::uniform_int_distribution<std::size_t> Pick(0, sizeof Letters - 2);
  std::string Text(std::min<std::size_t>(Length, 4093), ' ');
  for (char& C : Text) C = Letters[Pick(Random)];
  while (Text.size() < Length) Text.append(Text, 0, std::min(Text.size(), Length - Text.size()));
  for (std::size_t Step = 16; Step <= Length; Step += 16) {
    Text[Step - 1] = Pair[0];
    if (Step < Length) Text[Step] = Pair[1];
  }
  return Text;
}

// A letter worth less, equal, or more than the one after it, where the text
// is cut at a step or one letter before one.
constexpr const char* PairsAcrossSteps[] = {"IV", "im", "XC", "CM", "MM", "MI", "VX", "dC"};

TEST_P(RomanToNumberBy, AgreesWithThePlainRuleAtEveryLengthUpTo300) {
  for (const char* Pair : PairsAcrossSteps) {
    const std::string Text = LettersWithPairAcrossSteps(300, Pair, 1);
    for (std::size_t Length = 0; Length <= Text.size(); ++Length) {
      ExpectReadAsThePlainRule(Text.substr(0, Length),
                               std::string(Pair) + ", " + std::to_string(Length) + " letters");
    }
  }
}

TEST_P(RomanToNumberBy, AgreesWithThePlainRuleAroundTheBlocksOfTheLongText) {
  constexpr std::size_t Block = std::size_t{1} << 20;  // the portable path sums this many letters in 32 bits
  for (const char* Pair : {"IV", "MI"}) {
    const std::string Text = LettersWithPairAcrossSteps(2 * Block + 100, Pair, 2);
    for (const std::size_t Length :
         {Block - 65, Block - 64, Block - 33, Block - 32, Block - 31, Block - 1, Block, Block + 1, Block + 15,
          Block + 16, Block + 17, Block + 63, Block + 64, 2 * Block + 33}) {
      ExpectReadAsThePlainRule(Text.substr(0, Length),
                               std::string(Pair) + ", " + std::to_string(Length) + " letters");
    }
  }
}

// Every byte value at places of interest in a text of valid letters: the
// letters are read as such, and every other byte (NUL included) sets the
// flag, in a vector step, at its edges, and in the tail read letter by letter.
TEST_P(RomanToNumberBy, FlagsEveryByteThatIsNoLetterWhereverItStands) {
  const std::string Letters = LettersWithPairAcrossSteps(200, "XC", 3);
  for (int Byte = 0; Byte < 256; ++Byte) {
    for (const std::size_t Place : {0, 1, 15, 16, 17, 31, 32, 33, 63, 64, 100, 136, 137, 150, 198, 199}) {
      std::string Text = Letters;
      Text[Place] = static_cast<char>(Byte);
      ExpectReadAsThePlainRule(Text, "byte " + std::to_string(Byte) + " at " + std::to_string(Place));
    }
  }
}

// Texts near the largest number, of every length modulo the steps: the last
// M become DD one at a time, which adds a letter and keeps the value.
TEST_P(RomanToNumberBy, FlagsAValueBeyondTheSigned32BitRangeAtAnyLength) {
  const std::string Largest = NumberToRoman(2147483647);  // 2147483 M, then DCXLVII
  for (const std::size_t Split : {0, 1, 15, 16, 31, 32, 33, 63}) {
    std::string Text = Largest;
    Text.replace(2147483 - Split, Split, std::string(2 * Split, 'D'));
    bool Invalid = true;
    EXPECT_EQ(Read(Text, Invalid), 2147483647) << Split;
    EXPECT_FALSE(Invalid) << Split;

    for (const std::string& More : {std::string("I"), std::string("ii"), std::string("IV")}) {
      Invalid = false;
      EXPECT_EQ(Read(Text + More, Invalid), 0) << Split << More;
      EXPECT_TRUE(Invalid) << Split << More;
    }
    // A trailing invalid character does not hide the overflow, nor the overflow the character.
    Invalid = false;
    Read(Text + "IZ", Invalid);
    EXPECT_TRUE(Invalid) << Split;
  }
  // Far beyond: a wrapping 32-bit sum would come back into range here.
  bool Invalid = false;
  EXPECT_EQ(Read(std::string(4294968, 'M') + "I", Invalid), 0);
  EXPECT_TRUE(Invalid);
}

INSTANTIATE_TEST_SUITE_P(
    EachPath, RomanToNumberBy,
    ::testing::Values(TWay{"Chosen", std::nullopt}, TWay{"Table", TRomanReaderPath::rpTable},
                      TWay{"Portable", TRomanReaderPath::rpPortable}, TWay{"Avx2", TRomanReaderPath::rpAvx2}),
    [](const ::testing::TestParamInfo<TWay>& Info) { return std::string(Info.param.Name); });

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

}  // namespace
