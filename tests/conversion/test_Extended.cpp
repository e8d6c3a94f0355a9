// TExtended80, the 80-bit extended format in integers: a table of hard cases
// on every platform (readings, operations, splits, words), and on x86-64 the
// same operations, readings and splits side by side with the x87 unit's
// long double over millions of random inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "conversion/NumberConvert.h"
#include "conversion/ReadExtended.h"
#include "conversion/extended/Extended80.h"
#include "conversion/extended/StringToExtended80.h"
#include "conversion/internal/Speaker.h"
#include "conversion/internal/SplitNumber.h"
#include "conversion/internal/TablesIndex.h"
#include "tests/ExpectThrow.h"

using ostrilo::detail::TNumberTablesIndex;

namespace {

using ostrilo::detail::ReadExtended;
using ostrilo::detail::SplitNumber;
using ostrilo::detail::StringToExtended80;
using ostrilo::detail::TExtended80;
using ostrilo::detail::TSplitNumber;

__extension__ typedef unsigned __int128 TWide;

TExtended80 Bits(uint64_t Significand, uint16_t SignExponent) {
  return TExtended80::FromBits(Significand, SignExponent);
}

std::string Show(TExtended80 X) {
  char Buffer[32];
  std::snprintf(Buffer, sizeof Buffer, "%04x:%016" PRIx64, X.SignExponent(), X.Significand());
  return Buffer;
}

::testing::AssertionResult SameBits(TExtended80 Actual, TExtended80 Expected) {
  if (Actual.Significand() == Expected.Significand() && Actual.SignExponent() == Expected.SignExponent())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Show(Actual) << " where " << Show(Expected) << " was expected";
}

// The exact decimal text of M x 2^Exponent, as digits and a decimal exponent.
std::string ExactDecimal(TWide M, int Exponent) {
  constexpr uint32_t Base = 1000000000;
  std::vector<uint32_t> Limbs;  // base 10^9, lowest first
  for (; M != 0; M /= Base) Limbs.push_back(static_cast<uint32_t>(M % Base));
  const auto MultiplyBy = [&](uint64_t Factor) {
    uint64_t Carry = 0;
    for (uint32_t& Limb : Limbs) {
      const uint64_t Product = Limb * Factor + Carry;
      Limb = static_cast<uint32_t>(Product % Base);
      Carry = Product / Base;
    }
    for (; Carry != 0; Carry /= Base) Limbs.push_back(static_cast<uint32_t>(Carry % Base));
  };
  // x 2^Exponent, or x 5^-Exponent with the point moved -Exponent places.
  for (int Rest = std::abs(Exponent); Rest > 0; Rest -= 13) {
    const int Step = std::min(Rest, 13);
    uint64_t Factor = 1;
    for (int I = 0; I < Step; ++I) Factor *= Exponent > 0 ? 2 : 5;
    MultiplyBy(Factor);
  }
  if (Limbs.empty()) return "0e0";
  std::string Digits = std::to_string(Limbs.back());
  for (std::size_t I = Limbs.size() - 1; I-- > 0;) {
    const std::string Part = std::to_string(Limbs[I]);
    Digits += std::string(9 - Part.size(), '0') + Part;
  }
  return Digits + "e" + std::to_string(Exponent < 0 ? Exponent : 0);
}

// Digits "e" Exponent moved one unit of the last digit down, with "999"
// after it: just below the value.
std::string JustBelow(const std::string& Text) {
  const std::size_t E = Text.find('e');
  std::string Digits = Text.substr(0, E);
  std::size_t I = Digits.size();
  while (Digits[--I] == '0') Digits[I] = '9';
  --Digits[I];
  return Digits + "999e" + std::to_string(std::stoi(Text.substr(E + 1)) - 3);
}

// Just above: digits after the exact ones, near or beyond all that a
// reading keeps.
std::string JustAbove(const std::string& Text, std::size_t Zeros) {
  const std::size_t E = Text.find('e');
  return Text.substr(0, E) + std::string(Zeros, '0') + "1e" +
         std::to_string(std::stoi(Text.substr(E + 1)) - static_cast<int>(Zeros) - 1);
}

// The value M x 2^Exponent of the format, M up to 2^64 (carried into the
// exponent), or the infinity beyond the greatest.
TExtended80 Encode(TWide M, int Exponent) {
  if (M == TWide{1} << 64) {
    M >>= 1;
    ++Exponent;
  }
  const auto Significand = static_cast<uint64_t>(M);
  if ((Significand >> 63) == 0) return Bits(Significand, 0);
  const int Field = Exponent + 16446;
  return Field >= 0x7FFF ? Bits(uint64_t{1} << 63, 0x7FFF) : Bits(Significand, static_cast<uint16_t>(Field));
}

TEST(TExtended80, ReadsMidpointsToTheEvenNeighbourAndAnyDigitBesideThemToTheNearer) {
  // Values M x 2^Exponent beside which to read, the next one up being
  // (M + 1) x 2^Exponent.
  const struct {
    uint64_t M;
    int Exponent;
  } Cases[] = {
      {uint64_t{1} << 63, -63},           // 1, even
      {(uint64_t{1} << 63) + 1, -63},     // odd
      {~uint64_t{0}, -63},                // 2 - 2^-63: up to 2
      {~uint64_t{0}, 0},                  // 2^64 - 1: the next power of two
      {0xEB79A2A3F35BA6E7u, -37},         // 123456789.123456789
      {0xCCCCCCCCCCCCCCCDu, -67},         // 0.1
      {~uint64_t{0}, 16320},              // the greatest value: up to the infinity
      {0xFFFFFFFFFFFFFFFEu, 16320},       // below it, even
      {0, -16445},                        // zero: half the least value goes to zero
      {1, -16445},                        // the least value, odd
      {(uint64_t{1} << 63) - 1, -16445},  // the greatest denormal: up to the least normal
      {uint64_t{1} << 63, -16445},        // the least normal
      {0x8000000000465E66u, -63},         // 1.0000000000005
      {0x9A3C2F0EDD1BE2D5u, -1000},
  };
  for (const auto& Case : Cases) {
    const TExtended80 Lower = Encode(Case.M, Case.Exponent);
    const TExtended80 Upper = Encode(TWide{Case.M} + 1, Case.Exponent);
    const TExtended80 Even = Case.M % 2 == 0 ? Lower : Upper;
    const std::string Midpoint = ExactDecimal(2 * TWide{Case.M} + 1, Case.Exponent - 1);
    SCOPED_TRACE(Midpoint.size() > 60 ? Midpoint.substr(0, 30) + "..." + Midpoint.substr(Midpoint.size() - 30)
                                      : Midpoint);
    EXPECT_TRUE(SameBits(StringToExtended80(Midpoint), Even));
    EXPECT_TRUE(SameBits(StringToExtended80("-" + Midpoint), -Even));
    EXPECT_TRUE(SameBits(StringToExtended80(JustBelow(Midpoint)), Lower));
    EXPECT_TRUE(SameBits(StringToExtended80(JustAbove(Midpoint, 0)), Upper));
    // The 1 lies beyond the 11600 digits a reading keeps.
    EXPECT_TRUE(SameBits(StringToExtended80(JustAbove(Midpoint, 12000)), Upper));
    // The exact values themselves.
    EXPECT_TRUE(SameBits(StringToExtended80(ExactDecimal(Case.M, Case.Exponent)), Lower));
  }
}

// Texts with what the C library's strtold of x86-64 makes of them: the bits
// and the length read.
struct TReading {
  const char* Text;
  uint64_t Significand;
  uint16_t SignExponent;
  std::size_t Length;
};

constexpr TReading Readings[] = {
    {"1.0000000000005", 0x8000000000465e66u, 0x3fffu, 15},
    {"123456789.123456789", 0xeb79a2a3f35ba6e7u, 0x4019u, 19},
    {"0.1", 0xcccccccccccccccdu, 0x3ffbu, 3},
    {"-0.000001", 0x8637bd05af6c69b6u, 0xbfebu, 9},
    {"1e-4940", 0x0000000663278e62u, 0x0000u, 7},  // a denormal
    {"3.6451995318824746025e-4951", 0x0000000000000001u, 0x0000u, 27},
    {"1.5e-4951", 0, 0, 9},  // below half the least value
    {"1.18973149535723176502e+4932", 0xffffffffffffffffu, 0x7ffeu, 28},
    {"1e5000", 0x8000000000000000u, 0x7fffu, 6},
    {"-1e-5000", 0x0000000000000000u, 0x8000u, 8},
    {"1e999999999999999999999", 0x8000000000000000u, 0x7fffu, 23},
    {"0e999999999999999999999", 0, 0, 23},
    {"-0", 0x0000000000000000u, 0x8000u, 2},
    {"18446744073709551617", 0x8000000000000000u, 0x403fu, 20},  // 2^64 + 1: a tie, to even
    {"18446744073709551619", 0x8000000000000002u, 0x403fu, 20},
    {"  +12.5e-1x", 0xa000000000000000u, 0x3fffu, 10},
    {"-.5E+1000x", 0xf38db1f9dd3dac05u, 0xccf7u, 9},
    {"00000.000012345678901234567890123456789e-3", 0xd418deb98d144a21u, 0x3fe4u, 42},
    {"5.", 0xa000000000000000u, 0x4001u, 2},
    {"1e", 0x8000000000000000u, 0x3fffu, 1},
    {"1e+", 0x8000000000000000u, 0x3fffu, 1},
    {".e5", 0, 0, 0},
    {"", 0, 0, 0},
    {"\t\n-INF", 0x8000000000000000u, 0xffffu, 6},
    {"-Infinity", 0x8000000000000000u, 0xffffu, 9},
    {"infinit", 0x8000000000000000u, 0x7fffu, 3},
    {"nan", 0xc000000000000000u, 0x7fffu, 3},
    {"-nan(0x123)", 0xc000000000000123u, 0xffffu, 11},
    {"nan(077)", 0xc00000000000003fu, 0x7fffu, 8},
    {"nan(08)", 0xc000000000000000u, 0x7fffu, 7},
    {"nan(abc", 0xc000000000000000u, 0x7fffu, 3},
    {"nan()", 0xc000000000000000u, 0x7fffu, 5},
    {"NaN(99999999999999999999999)", 0xffffffffffffffffu, 0x7fffu, 28},
    {"0x1.8p3", 0xc000000000000000u, 0x4002u, 7},
    {"0X.8P-16444", 0x0000000000000001u, 0x0000u, 11},
    {"0x", 0, 0, 1},
    {"0xg", 0, 0, 1},
};

TEST(TExtended80, ReadsTextAsStrtoldDoes) {
  for (const TReading& Reading : Readings) {
    SCOPED_TRACE(Reading.Text);
    std::size_t Length = 99;
    EXPECT_TRUE(
        SameBits(StringToExtended80(Reading.Text, &Length), Bits(Reading.Significand, Reading.SignExponent)));
    EXPECT_EQ(Length, Reading.Length);
#if OSTRILO_NATIVE_EXTENDED
    // The table itself, against the C library.
    char* End = nullptr;
    EXPECT_TRUE(SameBits(TExtended80(std::strtold(Reading.Text, &End)),
                         Bits(Reading.Significand, Reading.SignExponent)) ||
                std::isnan(std::strtold(Reading.Text, nullptr)));
    EXPECT_EQ(static_cast<std::size_t>(End - Reading.Text), Reading.Length);
#endif
  }
}

TEST(TExtended80, ReadExtendedGivesTheNearestValueAndTheDecimalTextMessages) {
  const TExtended Value = ReadExtended(" -123456789.123456789");
  EXPECT_TRUE(SameBits(TExtended80(Value), Bits(0xeb79a2a3f35ba6e7u, 0xc019u)));
  EXPECT_TRUE(SameBits(TExtended80(ReadExtended("-0")), Bits(0, 0x8000)));
  EXPECT_TRUE(SameBits(TExtended80(ReadExtended("999999999999999999")), TExtended80(999999999999999999)));
  EXPECT_TRUE(SameBits(TExtended80(ReadExtended("1e5000")), Bits(uint64_t{1} << 63, 0x7FFF)));
  for (const char* Text : {"inf", "-NaN", "Infinity"})
    EXPECT_THROW_MSG(ReadExtended(Text), EConvertError, "'" + std::string(Text) + "' is not a finite number");
  for (const char* Text : {"1e", "0x10", "1.5 ", "", "nan(1)"})
    EXPECT_THROW_MSG(ReadExtended(Text), EConvertError, "'" + std::string(Text) + "' is not a valid number");
}

TEST(TExtended80, OperatesAsTheX87UnitDoes) {
  const TExtended80 Tenth = Bits(0xcccccccccccccccdu, 0x3ffbu);
  const TExtended80 Least = Bits(1, 0);
  const TExtended80 Greatest = Bits(~uint64_t{0}, 0x7ffe);
  const TExtended80 Infinity = Bits(uint64_t{1} << 63, 0x7fff);
  const TExtended80 Indefinite = Bits(0xc000000000000000u, 0xffff);
  EXPECT_TRUE(SameBits(TExtended80(10) * Tenth, TExtended80(1)));
  EXPECT_TRUE(SameBits(Tenth * Tenth, Bits(0xa3d70a3d70a3d70bu, 0x3ff8u)));
  EXPECT_TRUE(SameBits(TExtended80(1) - Tenth, Bits(0xe666666666666666u, 0x3ffeu)));
  // Denormal products rounded to the denormal's last bit, ties to even.
  EXPECT_TRUE(SameBits(Least * Bits(uint64_t{1} << 63, 0x3ffe), Bits(0, 0)));
  EXPECT_TRUE(SameBits((Least * TExtended80(3)) * Bits(uint64_t{1} << 63, 0x3ffe), Bits(2, 0)));
  EXPECT_TRUE(SameBits(Greatest * TExtended80(10), Infinity));
  EXPECT_TRUE(SameBits(Greatest + Greatest, Infinity));
  EXPECT_TRUE(SameBits(Infinity - Infinity, Indefinite));
  EXPECT_TRUE(SameBits(Infinity * TExtended80(0), Indefinite));
  // An unnormal is refused: the default NaN, even beside another NaN.
  EXPECT_TRUE(SameBits(Bits(uint64_t{1} << 62, 0x3fff) * Bits(0xc000000000000005u, 0x7fff), Indefinite));
  // A signaling NaN comes back quiet; of two NaNs the greater significand wins.
  EXPECT_TRUE(
      SameBits(Bits(0x8000000000000009u, 0x7fff) * TExtended80(1), Bits(0xc000000000000009u, 0x7fff)));
  EXPECT_TRUE(SameBits(Bits(0xc000000000000005u, 0x7fff) + Bits(0xc000000000000007u, 0xffff),
                       Bits(0xc000000000000007u, 0xffff)));
  EXPECT_TRUE(SameBits(TExtended80(1) - TExtended80(1), Bits(0, 0)));
  EXPECT_TRUE(SameBits(-TExtended80(0) + -TExtended80(0), Bits(0, 0x8000)));
  // A pseudo-denormal counts as the normal number of the same value.
  EXPECT_TRUE(SameBits(Bits(0x8000000000000001u, 0) * TExtended80(1), Bits(0x8000000000000001u, 1)));
  EXPECT_TRUE(Bits(0x8000000000000001u, 0) == Bits(0x8000000000000001u, 1));

  EXPECT_TRUE(TExtended80(0) == -TExtended80(0));
  EXPECT_FALSE(Indefinite == Indefinite);
  EXPECT_TRUE(Indefinite != Indefinite);
  EXPECT_FALSE(Indefinite < TExtended80(1) || Indefinite >= TExtended80(1));
  EXPECT_TRUE(-Infinity < -Greatest && Least > TExtended80(0) && Tenth <= Tenth);

  EXPECT_EQ(llrint(Bits(uint64_t{5} << 61, 0x4000)), 2);  // 2.5
  EXPECT_EQ(llrint(Bits(uint64_t{7} << 61, 0x4000)), 4);  // 3.5
  EXPECT_EQ(llrint(-Bits(uint64_t{5} << 61, 0x4000)), -2);
  EXPECT_EQ(llrint(Bits(~uint64_t{0}, 0x403d)), INT64_MIN);  // 2^63 - 0.5 rounds to 2^63: none
  EXPECT_EQ(static_cast<int64_t>(Bits(~uint64_t{0}, 0x403d)), INT64_MAX);
  EXPECT_EQ(static_cast<int64_t>(-Bits(uint64_t{7} << 61, 0x4000)), -3);
  EXPECT_EQ(static_cast<int64_t>(Infinity), INT64_MIN);
  EXPECT_TRUE(SameBits(TExtended80(INT64_MIN), Bits(uint64_t{1} << 63, 0xc03e)));
  EXPECT_EQ(static_cast<int64_t>(TExtended80(INT64_MIN)), INT64_MIN);
  EXPECT_TRUE(isfinite(Greatest) && isfinite(Least) && !isfinite(Infinity) && !isfinite(Indefinite));
  EXPECT_TRUE(isnan(Indefinite) && isnan(Bits(0, 0x7fff)) && !isnan(Infinity));
}

// A split, or the message of what it raised.
struct TOutcome {
  TSplitNumber Split{};
  std::string Error;

  bool operator==(const TOutcome& Other) const {
    return Error == Other.Error && Split.IntegerPart == Other.Split.IntegerPart &&
           Split.FractionDigits == Other.Split.FractionDigits &&
           Split.FractionZeros == Other.Split.FractionZeros &&
           Split.MinusBeforeZero == Other.Split.MinusBeforeZero;
  }
};

void PrintTo(const TOutcome& Outcome, std::ostream* Out) {
  if (!Outcome.Error.empty()) {
    *Out << Outcome.Error;
    return;
  }
  *Out << "{" << Outcome.Split.IntegerPart << ", " << Outcome.Split.FractionDigits << ", "
       << Outcome.Split.FractionZeros << ", " << Outcome.Split.MinusBeforeZero << "}";
}

template <class TFloat>
TOutcome Split(TFloat Number) {
  try {
    return {SplitNumber(Number), ""};
  } catch (const Exception& Error) {
    return {{}, typeid(Error).name() + std::string(" ") + Error.Message()};
  }
}

#if OSTRILO_NATIVE_EXTENDED
long double Native(TExtended80 X) {
  long double Result = 0;
  const uint64_t Significand = X.Significand();
  const uint16_t SignExponent = X.SignExponent();
  std::memcpy(&Result, &Significand, sizeof Significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&Result) + sizeof Significand, &SignExponent,
              sizeof SignExponent);
  return Result;
}

TExtended80 Portable(long double X) {
  uint64_t Significand;
  uint16_t SignExponent;
  std::memcpy(&Significand, &X, sizeof Significand);
  std::memcpy(&SignExponent, reinterpret_cast<const unsigned char*>(&X) + sizeof Significand,
              sizeof SignExponent);
  return Bits(Significand, SignExponent);
}
#endif

TEST(SplitNumber, SplitsHardCasesAlikeInEitherType) {
  const std::string Invalid = typeid(EInvalidOp).name() + std::string(" Invalid floating-point operation");
  const struct {
    uint64_t Significand;
    uint16_t SignExponent;
    TOutcome Expected;
  } Cases[] = {
      {0x8000000000465e66u, 0x3fffu, {{1, 499999998002, 12, false}, ""}},  // 1.0000000000005
      {0xeb79a2a3f35ba6e7u, 0x4019u, {{123456789, 123456788999, 0, false}, ""}},
      {0x8637bd05af6c69b6u, 0xbfebu, {{0, 1, 5, true}, ""}},  // -0.000001
      {0x0000000663278e62u, 0x0000u, {{0, 999999999996, 4940, false}, ""}},
      {0x0000000000000001u, 0x0000u, {{0, 364519953188, 4950, false}, ""}},
      {0x8000000000000001u, 0x0000u, {{0, 336210314311, 4931, false}, ""}},  // a pseudo-denormal
      {0x8000000000000001u, 0x0001u, {{0, 336210314311, 4931, false}, ""}},
      {0xffffffffff734334u, 0x3ffeu, {{1, 0, 0, false}, ""}},   // 0.9999999999995: a carry
      {0xffffffffff7613c7u, 0xbffeu, {{-1, 0, 0, false}, ""}},  // -0.99999999999951
      {0xcccccccccc5c35c3u, 0x3ffbu, {{0, 1, 0, false}, ""}},   // 0.09999999999995
      {0xe0000000001196b3u, 0xc001u, {{-7, 499900034562, 12, false}, ""}},
      {0x8cbccc096f5088ccu, 0x3fd7u, {{0, 1, 11, false}, ""}},  // 1e-12
      {0x8000000000000000u, 0xc03eu, {{INT64_MIN, 0, 0, false}, ""}},
      {0xffffffffffffffffu, 0x403du, {{INT64_MAX, 5, 0, false}, ""}},  // 2^63 - 0.5
      {0x0000000000000000u, 0x8000u, {{0, 0, 0, false}, ""}},
      {0x8000000000000000u, 0x403eu, {{}, Invalid}},  // 2^63
      {0x8000000000000000u, 0x7fffu, {{}, Invalid}},
      {0xc000000000000000u, 0xffffu, {{}, Invalid}},
      {0x4000000000000000u, 0x3fffu, {{}, Invalid}},  // an unnormal
      {0x0000000000000000u, 0x7fffu, {{}, Invalid}},  // a pseudo-infinity
  };
  for (const auto& Case : Cases) {
    const TExtended80 Number = Bits(Case.Significand, Case.SignExponent);
    SCOPED_TRACE(Show(Number));
    EXPECT_EQ(Split(Number), Case.Expected);
#if OSTRILO_NATIVE_EXTENDED
    EXPECT_EQ(Split(Native(Number)), Case.Expected);
#endif
  }
}

TEST(TNumberToText, SpeaksTheExtendedReadingOfDecimalTextAsX86Does) {
  TNumberToText Words(nullptr);
  Words.SetNumber(ReadExtended("1.0000000000005"));
  EXPECT_EQ(
      Words.Text(),
      "one point zero zero zero zero zero zero zero zero zero zero zero zero four nine nine nine nine nine "
      "nine nine eight zero zero two");
  Words.SetNumber(ReadExtended("123456789.123456789"));
  EXPECT_EQ(
      Words.Text(),
      "one hundred twenty three million four hundred fifty six thousand seven hundred eighty nine point one "
      "two three four five six seven eight eight nine nine nine");
}

#if OSTRILO_NATIVE_EXTENDED

// Any 80-bit pattern, mostly ordinary numbers, with denormals,
// pseudo-denormals, unnormals, infinities, NaNs and pseudo-NaNs among them,
// and runs of zeros or ones at the bottom of the significand.
TExtended80 RandomBits(std::mt19937_64& Random) {
  uint64_t Significand = Random();
  uint16_t Field;
  switch (Random() % 10) {
    case 0:
      Field = static_cast<uint16_t>(Random() % 4);
      break;
    case 1:
      Field = 0x7FFF;
      break;
    case 2:
      Field = static_cast<uint16_t>(Random() % 0x7FFF);
      break;
    case 3:
      Field = static_cast<uint16_t>(0x7FFE - Random() % 4);
      break;
    default:
      Field = static_cast<uint16_t>(0x3FFF + static_cast<int>(Random() % 200) - 100);
      break;
  }
  if (Random() % 8 != 0)
    Significand |= uint64_t{1} << 63;
  else
    Significand &= ~(uint64_t{1} << 63);
  if (Random() % 3 == 0) Significand &= ~((uint64_t{1} << (Random() % 64)) - 1);
  if (Random() % 3 == 0) Significand |= (uint64_t{1} << (Random() % 64)) - 1;
  if (Random() % 8 == 0) Significand = (Significand & (uint64_t{3} << 62)) | (Random() % 4);
  if (Random() % 2 == 0) Field |= 0x8000;
  return Bits(Significand, Field);
}

TEST(TExtended80Differential, OperatesAsTheX87UnitOnRandomOperands) {
  std::mt19937_64 Random(80);
  constexpr int Count = 1'000'000;
  for (int I = 0; I < Count; ++I) {
    const TExtended80 A = RandomBits(Random);
    // Often a neighbour of A, for cancellations and ties.
    const TExtended80 B =
        Random() % 4 == 0
            ? Bits(A.Significand() ^ (Random() % 4),
                   static_cast<uint16_t>(A.SignExponent() ^ (Random() % 2 ? 0x8000 : 0) ^ (Random() % 3)))
            : RandomBits(Random);
    const volatile long double X = Native(A);
    const volatile long double Y = Native(B);
    ASSERT_TRUE(SameBits(A * B, Portable(X * Y))) << Show(A) << " * " << Show(B);
    ASSERT_TRUE(SameBits(A + B, Portable(X + Y))) << Show(A) << " + " << Show(B);
    ASSERT_TRUE(SameBits(A - B, Portable(X - Y))) << Show(A) << " - " << Show(B);
    ASSERT_TRUE(SameBits(-A, Portable(-X))) << Show(A);
    ASSERT_EQ(A == B, X == Y) << Show(A) << " == " << Show(B);
    ASSERT_EQ(A != B, X != Y) << Show(A) << " != " << Show(B);
    ASSERT_EQ(A < B, X < Y) << Show(A) << " < " << Show(B);
    ASSERT_EQ(A <= B, X <= Y) << Show(A) << " <= " << Show(B);
    ASSERT_EQ(A > B, X > Y) << Show(A) << " > " << Show(B);
    ASSERT_EQ(A >= B, X >= Y) << Show(A) << " >= " << Show(B);
    ASSERT_EQ(isfinite(A), std::isfinite(X)) << Show(A);
    ASSERT_EQ(llrint(A), std::llrint(X)) << Show(A);
    if (isfinite(A) && std::fabs(X) < 0x1p63L) {
      ASSERT_EQ(static_cast<int64_t>(A), static_cast<int64_t>(X)) << Show(A);
    }
    // A long double in and out again; canonical values keep their bits.
    if (isfinite(A)) {
      ASSERT_TRUE(SameBits(TExtended80(static_cast<long double>(A)), A * TExtended80(1))) << Show(A);
    }
    const auto Integer = static_cast<int64_t>(Random() >> (Random() % 64));
    ASSERT_TRUE(SameBits(TExtended80(Integer), Portable(static_cast<long double>(Integer))));
    ASSERT_TRUE(SameBits(TExtended80(-Integer), Portable(static_cast<long double>(-Integer))));
  }
}

std::string RandomDigits(std::mt19937_64& Random, int Count) {
  std::string Digits;
  for (int I = 0; I < Count; ++I) Digits += static_cast<char>('0' + Random() % 10);
  return Digits;
}

// Decimal text of many shapes: short and long, with the point anywhere,
// small, large and extreme exponents, printed values near the format's own,
// exact midpoints and their neighbours, leading and trailing zeros, and the
// other things strtold takes (blanks, signs, infinities, NaNs, hexadecimal)
// with text after them.
std::string RandomText(std::mt19937_64& Random) {
  std::string Text;
  const auto Exponent = [&](int Low, int High) {
    return (Random() % 2 ? "e" : "E") + std::to_string(Low + static_cast<int>(Random() % (High - Low + 1)));
  };
  const auto WithPoint = [&](std::string Digits) {
    Digits.insert(Random() % (Digits.size() + 1), ".");
    return Digits;
  };
  switch (Random() % 10) {
    case 0:
      Text = WithPoint(RandomDigits(Random, 1 + static_cast<int>(Random() % 20)));
      if (Random() % 2) Text += Exponent(-40, 40);
      break;
    case 1:
      Text = WithPoint(RandomDigits(Random, 20 + static_cast<int>(Random() % 100))) + Exponent(-5000, 5000);
      break;
    case 2:
      Text = WithPoint(RandomDigits(Random, 1 + static_cast<int>(Random() % 25))) +
             (Random() % 2 ? Exponent(-4975, -4925) : Exponent(4900, 4945));
      break;
    case 3: {
      char Buffer[80];
      long double Value = Native(RandomBits(Random));
      if (!std::isfinite(Value)) Value = 1.5L;
      std::snprintf(Buffer, sizeof Buffer, "%.*Le", 15 + static_cast<int>(Random() % 10), Value);
      Text = Buffer;
      break;
    }
    case 4: {
      // A midpoint of two neighbours, or just beside it.
      const TWide M = 2 * TWide{Random() | (uint64_t{1} << 63)} + 1;
      const int Exponent2 = Random() % 1024 == 0 ? -16446 + static_cast<int>(Random() % 400) - 64
                                                 : static_cast<int>(Random() % 600) - 364;
      Text = ExactDecimal(Exponent2 < -16446 ? M >> 40 : M, std::max(Exponent2, -16446));
      if (Random() % 3 == 0) Text = JustBelow(Text);
      if (Random() % 3 == 0) Text = JustAbove(Text, Random() % 20);
      break;
    }
    case 5:
      Text = std::string(Random() % 30, '0') +
             WithPoint(RandomDigits(Random, 1 + static_cast<int>(Random() % 30))) +
             std::string(Random() % 30, '0') + Exponent(-400, 400);
      break;
    case 6:
      Text =
          "0." + std::string(Random() % 400, '0') + RandomDigits(Random, 1 + static_cast<int>(Random() % 40));
      break;
    case 7: {
      const char* Words[] = {"inf",       "INF",      "infinity", "Infinity", "infin",
                             "nan",       "NAN",      "nan()",    "nan(12)",  "nan(0x7fffffffffffffff)",
                             "nan(0X1F)", "nan(017)", "nan(_a)",  "nan(1",    "in",
                             "na"};
      Text = Words[Random() % std::size(Words)];
      break;
    }
    case 8: {
      const std::string Hex = "0123456789abcdefABCDEF";
      Text = Random() % 2 ? "0x" : "0X";
      for (int I = static_cast<int>(Random() % 24); I >= 0; --I) Text += Hex[Random() % Hex.size()];
      if (Random() % 2) Text.insert(2 + Random() % (Text.size() - 1), ".");
      if (Random() % 2)
        Text += (Random() % 2 ? "p" : "P") + std::to_string(static_cast<int>(Random() % 33000) - 16500);
      break;
    }
    default:
      if (Random() % 1024 == 0) {
        Text = WithPoint(RandomDigits(Random, 11000 + static_cast<int>(Random() % 1500)));
      } else {
        Text = RandomDigits(Random, 1 + static_cast<int>(Random() % 19));
        if (Random() % 2) Text += "." + RandomDigits(Random, static_cast<int>(Random() % 19));
      }
      break;
  }
  const char* Signs[] = {"", "", "-", "+"};
  const char* Blanks[] = {"", "", "", " ", "\t\n "};
  const char* Tails[] = {"", "", "", "x", "e", "e+", ".5", " 1", "(", "p3"};
  return std::string(Blanks[Random() % std::size(Blanks)]) + Signs[Random() % std::size(Signs)] + Text +
         Tails[Random() % std::size(Tails)];
}

TEST(TExtended80Differential, ReadsRandomTextAsStrtold) {
#if !defined(__GLIBC__)
  // The reference is glibc's strtold; other C libraries choose other NaN
  // payloads (the words never read a NaN: its text is refused first).
  GTEST_SKIP() << "strtold is not glibc's here";
#endif
  std::mt19937_64 Random(4951);
  constexpr int Count = 1'000'000;
  for (int I = 0; I < Count; ++I) {
    const std::string Text = RandomText(Random);
    char* End = nullptr;
    const long double Expected = std::strtold(Text.c_str(), &End);
    std::size_t Length = 0;
    const TExtended80 Value = StringToExtended80(Text, &Length);
    ASSERT_TRUE(SameBits(Value, Portable(Expected))) << Text.substr(0, 200);
    ASSERT_EQ(Length, static_cast<std::size_t>(End - Text.c_str())) << Text.substr(0, 200);
  }
}

// Numbers the words component meets: whole numbers with fractions of up to
// 15 digits, fractions a hair off a carry, tiny numbers with thousands of
// zeros, any bits at all, and the encodings the unit refuses.
long double RandomNumber(std::mt19937_64& Random) {
  switch (Random() % 6) {
    case 0:
    case 1: {
      const std::string Text = (Random() % 4 == 0 ? "-" : "") + RandomDigits(Random, 1 + Random() % 19) +
                               "." + RandomDigits(Random, 1 + Random() % 15);
      return std::strtold(Text.c_str(), nullptr);
    }
    case 2: {
      const std::string Text = std::to_string(Random() % 100000) + ".9999999999" +
                               std::to_string(40 + Random() % 20) + RandomDigits(Random, Random() % 6);
      return std::strtold(Text.c_str(), nullptr) * (Random() % 2 ? 1 : -1);
    }
    case 3: {
      const auto Field = static_cast<uint16_t>(0x3FFF - 70 + Random() % (70 + 64));
      return Native(
          Bits(Random() | uint64_t{1} << 63, static_cast<uint16_t>(Field | (Random() % 2 ? 0x8000 : 0))));
    }
    case 4: {
      // Rarely below 2^-70: each takes up to some 4950 steps.
      if (Random() % 256 != 0)
        return std::ldexp(static_cast<long double>(Random()), -64 - static_cast<int>(Random() % 64));
      const auto Field = static_cast<uint16_t>(Random() % 16 == 0 ? Random() % 3 : Random() % (0x3FFF - 70));
      return Native(Bits(Field == 0 ? Random() : Random() | uint64_t{1} << 63, Field));
    }
    default: {
      const TExtended80 X = RandomBits(Random);
      if ((X.SignExponent() & 0x7FFF) >= 0x3FFF - 70 || Random() % 256 == 0) return Native(X);
      return Native(Bits(X.Significand(), static_cast<uint16_t>(X.SignExponent() | (0x3FFF - 70))));
    }
  }
}

TEST(TExtended80Differential, SplitsAndSpeaksRandomNumbersAsTheNativeType) {
  std::mt19937_64 Random(16445);
  TNumberToText Words(nullptr);
  const TNumberTablesIndex Index(Words.Names(), Words.Orders(), true);
  const ostrilo::detail::TWording Wording{Words.Names(),     Words.Orders(),    Index,
                                          Words.Separator(), Words.MinusName(), Words.DecimalSeparator(),
                                          Words.IgnoreOne()};
  constexpr int Count = 1'000'000;
  int Spoken = 0;
  for (int I = 0; I < Count; ++I) {
    const long double Number = RandomNumber(Random);
    const TOutcome Expected = Split(Number);
    ASSERT_EQ(Split(Portable(Number)), Expected) << Show(Portable(Number));
    // The words, for one in eight: the component's own Text beside the
    // portable split spoken with the same tables.
    if (I % 8 == 0 && Expected.Error.empty()) {
      Words.SetNumber(Number);
      ASSERT_EQ(ostrilo::detail::Speak(Wording, SplitNumber(Portable(Number))), Words.Text())
          << Show(Portable(Number));
      ++Spoken;
    }
  }
  EXPECT_GT(Spoken, Count / 16);
}

#endif  // OSTRILO_NATIVE_EXTENDED

}  // namespace
