#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/ExpectThrow.h"

namespace {

struct Accepted {
  const char* Text;
  int32_t Value;
};

TEST(StrToInt, ReadsDecimalAndHexadecimalForms) {
  const Accepted Cases[] = {
      {"0", 0},
      {"42", 42},
      {"   42", 42},
      {"+42", 42},
      {"-42", -42},
      {"-0", 0},
      {"0042", 42},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"00000000000000000000002147483647", INT32_MAX},
      {"$2A", 42},
      {"$2a", 42},
      {"x2A", 42},
      {"X2a", 42},
      {"0x2A", 42},
      {"0X2a", 42},
      {"  $10", 16},
      {"$7FFFFFFF", INT32_MAX},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"0xFFFFFFFE", -2},
      {"$000000000000FFFFFFFF", -1},  // leading zeros are not significant
      {"$0", 0},
      {"0x00000000000", 0},
  };
  for (const auto& Case : Cases) EXPECT_EQ(StrToInt(Case.Text), Case.Value) << Case.Text;
}

TEST(StrToInt, RejectsEverythingElseWithTheTextQuoted) {
  const char* Cases[] = {"",
                         " ",
                         "abc",
                         "42 ",
                         " 42 ",
                         "4 2",
                         "\t42",
                         "+",
                         "-",
                         "--1",
                         "+-1",
                         "2147483648",
                         "-2147483649",
                         "99999999999999999999999999999999999999",
                         "-99999999999999999999999999999999999999",
                         "$",
                         "0x",
                         "x",
                         "$1FFFFFFFF",
                         "$100000000",
                         "$G",
                         "-$1",
                         "+0x1",
                         "$ 1",
                         "0x-1",
                         "00x1",
                         "1e3",
                         "12\xE9"};
  for (const char* Text : Cases) {
    EXPECT_THROW_MSG(StrToInt(Text), EConvertError,
                     std::string("'") + Text + "' is not a valid integer value");
  }
}

TEST(StrToInt, AVeryLongRunOfDigitsNeverWraps) {
  // 10^40 + 7 and 2^64 + 42 would both wrap a 64-bit accumulator into range.
  EXPECT_THROW(StrToInt("1" + std::string(40, '0') + "7"), EConvertError);
  EXPECT_THROW(StrToInt("18446744073709551658"), EConvertError);
  EXPECT_THROW(StrToInt("$1" + std::string(16, '0') + "2A"), EConvertError);
}

TEST(IntToStr, WritesPlainDecimalDigits) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(uint32_t{4294967295}), "4294967295");
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

TEST(UpperCase, ChangesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("xiv Mix-09_z{`\xE8\x9A"), "XIV MIX-09_Z{`\xE8\x9A");
}

TEST(Exception, KindsShareTheGeneralErrorAndItsMessage) {
  try {
    throw EIntOverflow("Integer overflow");
  } catch (const Exception& Error) {
    EXPECT_STREQ(Error.what(), "Integer overflow");
    EXPECT_EQ(Error.Message(), "Integer overflow");
  }
}

}  // namespace
