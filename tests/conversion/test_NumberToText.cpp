// TNumberToText with the English tables, its failures, and NumberToText with
// tables of the owner's own.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <typeinfo>
#include <utility>
#include <vector>

#include "conversion/NumberConvert.h"
#include "conversion/internal/SpellInteger.h"
#include "conversion/internal/SplitNumber.h"
#include "tests/ExpectThrow.h"
#include "tests/conversion/ExtendedBits.h"

using ostrilo::detail::CarryIntoIntegerPart;

namespace {

// Count words W, each followed by a blank.
std::string Times(int Count, const std::string& W) {
  std::string Result;
  for (int I = 0; I < Count; ++I) Result += W + " ";
  return Result;
}

std::string Read(long double Number, TNumberLanguage Language = nlEnglishUS, bool IgnoreOne = false) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(Language);
  Words.SetIgnoreOne(IgnoreOne);
  Words.SetNumber(Number);
  return Words.Text();
}

// Everything a read of Text must leave as it was.
struct TState {
  TNumberLanguage Language;
  std::string Separator;
  bool IgnoreOne;
  std::string DecimalSeparator;
  std::string MinusName;
  long double Number;
  TNumberNames Names;
  TNumberOrders Orders;

  explicit TState(const TNumberToText& W)
      : Language(W.Language()),
        Separator(W.Separator()),
        IgnoreOne(W.IgnoreOne()),
        DecimalSeparator(W.DecimalSeparator()),
        MinusName(W.MinusName()),
        Number(W.Number()),
        Names(W.Names()),
        Orders(W.Orders()) {}
  bool operator==(const TState& O) const {
    return Language == O.Language && Separator == O.Separator && IgnoreOne == O.IgnoreOne &&
           DecimalSeparator == O.DecimalSeparator && MinusName == O.MinusName &&
           std::memcmp(&Number, &O.Number, 10) == 0 && Names == O.Names && Orders == O.Orders;
  }
};

TEST(TNumberToText, ANewComponentSpeaksUSEnglish) {
  TComponent Owner(nullptr);
  auto* Words = new TNumberToText(&Owner);
  EXPECT_EQ(Owner.ComponentCount(), 1u);
  EXPECT_EQ(Words->Language(), nlEnglishUS);
  EXPECT_EQ(Words->DecimalSeparator(), "point");
  EXPECT_EQ(Words->MinusName(), "minus");
  EXPECT_EQ(Words->Separator(), " ");
  EXPECT_FALSE(Words->IgnoreOne());
  EXPECT_EQ(Words->Number(), 0.0L);
  EXPECT_FALSE(std::signbit(static_cast<long double>(Words->Number())));
  EXPECT_EQ(Words->Names().size(), 28u);
  EXPECT_EQ(Words->Orders().size(), 6u);
  EXPECT_EQ(Words->Names()[27].Value, 90);
  EXPECT_EQ(Words->Names()[27].Name, "ninety");
  EXPECT_EQ(Words->Orders()[5].NameAlone, "quadrillion");
  EXPECT_EQ(Words->Text(), "zero");
}

TEST(TNumberToText, ReadsBritishEnglishWithAndWithoutIgnoreOne) {
  const struct {
    long double Number;
    const char* Plain;
    const char* IgnoringOne;
  } Cases[] = {
      {0, "zero", "zero"},
      {1, "one", "one"},
      {21, "twenty one", "twenty one"},
      {100, "one hundred", "hundred"},
      {101, "one hundred one", "hundred one"},
      {115, "one hundred fifteen", "hundred fifteen"},
      {999, "nine hundred ninety nine", "nine hundred ninety nine"},
      {1000, "one thousand", "thousand"},
      {1001, "one thousand one", "thousand one"},
      {1100, "one thousand one hundred", "thousand one hundred"},
      {21000, "twenty one thousand", "twenty one thousand"},
      {101000, "one hundred one thousand", "hundred one thousand"},
      {123456, "one hundred twenty three thousand four hundred fifty six",
       "hundred twenty three thousand four hundred fifty six"},
      {1e6L, "one million", "million"},
      {1.1e6L, "one million one hundred thousand", "million one hundred thousand"},
      {1e8L, "one hundred million", "hundred million"},
      {1e9L, "one milliard", "milliard"},
      {1e12L, "one billion", "billion"},
      {1e15L, "one billiard", "billiard"},
      {1e18L, "one thousand billiard", "thousand billiard"},
      {-5, "minus five", "minus five"},
      {-1000, "minus one thousand", "minus thousand"},
      {0.1L, "zero point one", "zero point one"},
      {0.05L, "zero point zero five", "zero point zero five"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(Read(Case.Number, nlEnglishBritish), Case.Plain) << static_cast<double>(Case.Number);
    EXPECT_EQ(Read(Case.Number, nlEnglishBritish, true), Case.IgnoringOne)
        << static_cast<double>(Case.Number);
  }
}

TEST(TNumberToText, USAndBritishDifferOnlyFromTheMilliardUp) {
  TNumberToText US(nullptr);
  TNumberToText GB(nullptr);
  GB.SetLanguage(nlEnglishBritish);
  EXPECT_EQ(US.Names(), GB.Names());
  ASSERT_EQ(GB.Orders().size(), 6u);
  for (std::size_t I = 0; I < 6; ++I) {
    TNumberOrder Order = US.Orders()[I];
    if (Order.Exponent >= 9) Order.NameAlone = GB.Orders()[I].NameAlone;
    EXPECT_EQ(Order, GB.Orders()[I]) << I;
  }
  const struct {
    long double Number;
    const char* US;
  } Cases[] = {{1e9L, "one billion"},
               {1e12L, "one trillion"},
               {1e15L, "one quadrillion"},
               {1e18L, "one thousand quadrillion"},
               {2e9L + 7, "two billion seven"}};
  for (const auto& Case : Cases) EXPECT_EQ(Read(Case.Number), Case.US);
  // Writing a language again, or the other usage, resets the two words.
  GB.SetDecimalSeparator("dot");
  GB.SetMinusName("negative");
  GB.SetLanguage(nlEnglishUS);
  EXPECT_EQ(GB.DecimalSeparator(), "point");
  EXPECT_EQ(GB.MinusName(), "minus");
  EXPECT_EQ(GB.Orders(), US.Orders());
}

TEST(TNumberToText, ReadsTheGreatestIntegerParts) {
  const std::string Greatest =
      "nine thousand two hundred twenty three quadrillion three hundred seventy two trillion thirty six "
      "billion eight hundred fifty four million seven hundred seventy five thousand eight hundred seven";
  EXPECT_EQ(Read(9223372036854775807.0L), Greatest);
  EXPECT_EQ(Read(-9223372036854775807.0L), "minus " + Greatest);
}

TEST(TNumberToText, ReadsTheFractionToTwelveDigitsInExtendedPrecision) {
  const struct {
    long double Number;
    std::string Text;
  } Cases[] = {
      {7.0L, "seven"},
      {2.50L, "two point five"},
      {0.1L, "zero point one"},
      {1.1L, "one point one"},
      {2.05L, "two point zero five"},
      {3.14159L, "three point one four one five nine"},
      {0.000001L, "zero point " + Times(5, "zero") + "one"},
      {1e-15L, "zero point " + Times(14, "zero") + "one"},
      {0.123456789012345L, "zero point one two three four five six seven eight nine zero one two"},
      {0.999999999999L, "zero point " + Times(11, "nine") + "nine"},
      // The tolerance of the leading-zeros loop: just under 0.1 counts as 0.1.
      {0.0999999999999996L, "zero point one"},
      // 122192382812.5 to the even neighbour, not away from zero.
      {0.1221923828125L, "zero point one two two one nine two three eight two eight one two"},
      // Exactly what the extended value holds (a double would give other digits).
      {123456789.123456L,
       "one hundred twenty three million four hundred fifty six thousand seven hundred eighty nine point "
       "one two three four five six zero zero zero zero zero one"},
      {-5, "minus five"},
      {-0.5L, "minus zero point five"},
      {-0.05L, "minus zero point zero five"},
      {-2.5L, "minus two point five"},
      {-0.0L, "zero"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Read(Case.Number), Case.Text) << static_cast<double>(Case.Number);
}

TEST(TNumberToText, AFractionThatRoundsToAWholeUnitCarriesAwayFromZero) {
  EXPECT_EQ(Read(0.99999999999996L), "one");
  EXPECT_EQ(Read(-0.99999999999996L), "minus one");
  EXPECT_EQ(Read(2.9999999999999996L), "three");
  EXPECT_EQ(Read(-999999.99999999999996L), "minus one million");
  // Just short of the carry: twelve nines.
  EXPECT_EQ(Read(0.9999999999994L), "zero point " + Times(11, "nine") + "nine");
}

TEST(CarryIntoIntegerPart, FailsInsteadOfWrapping) {
  // A long double whose fraction rounds up to a whole unit lies below 2^25 in
  // magnitude, so a read of Text never reaches these edges; the carry checks them.
  EXPECT_EQ(CarryIntoIntegerPart(0, false), 1);
  EXPECT_EQ(CarryIntoIntegerPart(0, true), -1);
  EXPECT_EQ(CarryIntoIntegerPart(INT64_MIN + 1, true), INT64_MIN);
  EXPECT_THROW_MSG(CarryIntoIntegerPart(INT64_MAX, false), EIntOverflow, "Integer overflow");
  EXPECT_THROW_MSG(CarryIntoIntegerPart(INT64_MIN, true), EIntOverflow, "Integer overflow");
}

TEST(TNumberToText, NumbersOutsideTheIntegerRangeFailWithoutChangingAnything) {
  const long double Invalid[] = {
      0x1p63L, -0x1p63L - 1, 1e19L, -1e30L, LDBL_MAX, -LDBL_MAX, INFINITY, -INFINITY, NAN,
  };
  TNumberToText Words(nullptr);
  for (const long double Number : Invalid) {
    Words.SetNumber(Number);
    const TState Before(Words);
    SCOPED_TRACE(static_cast<double>(Number));
    EXPECT_THROW_MSG(Words.Text(), EInvalidOp, "Invalid floating-point operation");
    EXPECT_TRUE(TState(Words) == Before);
  }
  Words.SetNumber(-0x1p63L);
  EXPECT_THROW_MSG(Words.Text(), EIntOverflow, "Integer overflow");
  Words.SetNumber(0x1p63L - 1);
  EXPECT_NO_THROW(Words.Text());
}

TEST(TNumberToText, EveryBitPatternReadsOrFailsWithANamedKind) {
  TNumberToText Words(nullptr);
  const auto Outcome = [&](TExtended X) -> std::string {
    Words.SetNumber(X);
    try {
      return "text:" + Words.Text();
    } catch (const EInvalidOp&) {
      return "invalid";
    } catch (const EIntOverflow&) {
      return "overflow";
    }
  };
  // Pseudo-infinity, pseudo-NaN and unnormals are not operands the unit accepts.
  EXPECT_EQ(Outcome(ExtendedFromBits(0, 0x7FFF)), "invalid");
  EXPECT_EQ(Outcome(ExtendedFromBits(1, 0x7FFF)), "invalid");
  EXPECT_EQ(Outcome(ExtendedFromBits(0x4000000000000000u, 0x3FFF)), "invalid");
  EXPECT_EQ(Outcome(ExtendedFromBits(0, 0x3FFF)), "invalid");
  EXPECT_EQ(Outcome(ExtendedFromBits(0xC000000000000000u, 0xFFFF)), "invalid");  // quiet NaN
  // A pseudo-denormal holds the value of the smallest normal.
  EXPECT_EQ(Outcome(ExtendedFromBits(0x8000000000000000u, 0)), Outcome(LDBL_MIN));
  EXPECT_EQ(Outcome(ExtendedFromBits(0x8000000000000000u, 0x8000)), Outcome(-LDBL_MIN));
  EXPECT_EQ(Outcome(ExtendedFromBits(0, 0x8000)), "text:zero");
  EXPECT_EQ(Outcome(ExtendedFromBits(1, 0)), Outcome(std::ldexp(1.0L, -16445)));  // the least denormal
  // And any pattern at all.
  std::mt19937_64 Random(2026);
  for (int I = 0; I < 3000; ++I) {
    const auto Exponent = static_cast<uint16_t>(I % 3 == 0 ? Random() : 0x3FFF + Random() % 80);
    const std::string Got =
        Outcome(ExtendedFromBits(Random(), static_cast<uint16_t>(Exponent ^ (Random() & 0x8000))));
    EXPECT_TRUE(Got == "invalid" || Got == "overflow" || Got.size() > 5) << Got;
  }
}

TEST(TNumberToText, WritingTextFailsAndChangesNothing) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(nlEnglishBritish);
  Words.SetNumber(42);
  Words.SetSeparator("_");
  const TState Before(Words);
  for (const char* Value : {"", "forty_two", "zero"}) {
    EXPECT_THROW_MSG(Words.SetText(Value), Exception, "TNumberToText.SetText() Unsupported feature.");
    EXPECT_TRUE(TState(Words) == Before);
  }
  EXPECT_EQ(Words.Text(), "forty_two");
}

TEST(TNumberToText, CustomKeepsTheTablesAndWordsOfTheLanguageBefore) {
  TNumberToText Words(nullptr);
  Words.SetDecimalSeparator("dot");
  Words.SetMinusName("negative");
  Words.SetNumber(-1e9L - 0.5L);
  const TState Before(Words);
  Words.SetLanguage(nlCustom);
  EXPECT_EQ(Words.Language(), nlCustom);
  TState After(Words);
  After.Language = nlEnglishUS;
  EXPECT_TRUE(After == Before);
  EXPECT_EQ(Words.Text(), "negative one billion dot five");
  // A value outside the enumeration is stored and otherwise handled as nlCustom.
  Words.SetLanguage(static_cast<TNumberLanguage>(9));
  EXPECT_EQ(Words.Language(), static_cast<TNumberLanguage>(9));
  EXPECT_EQ(Words.Text(), "negative one billion dot five");
  // A built-in language resets the two words.
  Words.SetLanguage(nlEnglishBritish);
  EXPECT_EQ(Words.Text(), "minus one milliard point five");
}

TEST(TNumberToText, TheSeparatorStandsBetweenEveryTwoWordsAndEmptyWordsLeaveNoTrace) {
  const struct {
    long double Number;
    const char* Separator;
    const char* MinusName;
    const char* DecimalSeparator;
    const char* Text;
  } Cases[] = {
      {-2.5L, "-", "minus", "point", "minus-two-point-five"},
      {21, "", "minus", "point", "twentyone"},
      {-0.05L, ", ", "minus", "point", "minus, zero, point, zero, five"},
      {-2, " ", "", "point", "two"},
      {-0.5L, " ", "", "point", "zero point five"},
      {2.5L, " ", "minus", "", "two five"},
  };
  for (const auto& Case : Cases) {
    TNumberToText Words(nullptr);
    Words.SetSeparator(Case.Separator);
    Words.SetMinusName(Case.MinusName);
    Words.SetDecimalSeparator(Case.DecimalSeparator);
    Words.SetNumber(Case.Number);
    EXPECT_EQ(Words.Text(), Case.Text);
  }
}

// ---------------------------------------------------------------------------
// Tables of the owner's own

const TNumberNames& English() {
  static const TNumberNames Names = TNumberToText(nullptr).Names();
  return Names;
}
const TNumberOrders& EnglishOrders() {
  static const TNumberOrders Orders = TNumberToText(nullptr).Orders();
  return Orders;
}

std::string ReadWith(const TNumberNames& Names, const TNumberOrders& Orders, long double Number,
                     bool IgnoreOne = false) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(nlCustom);
  Words.SetNames(Names);
  Words.SetOrders(Orders);
  Words.SetIgnoreOne(IgnoreOne);
  Words.SetNumber(Number);
  const std::string Text = Words.Text();
  // The routine itself gives the same from the same inputs.
  const long double Whole = std::trunc(Number);
  if (Number == Whole && Number != 0) {
    EXPECT_EQ(
        NumberToText(Names, Orders, "minus", static_cast<int64_t>(Whole), "point", 0, 0, " ", IgnoreOne),
        Text);
  }
  return Text;
}

TEST(NumberToText, ChoosesOrdersByValueNotByPosition) {
  TNumberOrders Reversed(EnglishOrders().rbegin(), EnglishOrders().rend());
  TNumberNames Shuffled(English().rbegin(), English().rend());
  for (const long double N : {0.5L, 7.0L, 115.0L, 123456.0L, 9223372036854775807.0L, 1e18L})
    EXPECT_EQ(ReadWith(Shuffled, Reversed, N), Read(N));
  // An order of Exponent 0 is never chosen.
  TNumberOrders WithUnits = EnglishOrders();
  WithUnits.insert(WithUnits.begin(), {0, false, "unit", "unit", "unit", "unit"});
  EXPECT_EQ(ReadWith(English(), WithUnits, 1234), "one thousand two hundred thirty four");
}

TEST(NumberToText, RowsOfEqualValueOrExponent) {
  TNumberNames Names = English();
  Names.push_back({7, "SEVEN", ""});
  Names.push_back({0, "nought", ""});
  // The greedy spelling takes the first row of a Value, the zero and digit words the last.
  EXPECT_EQ(ReadWith(Names, EnglishOrders(), 7.07L), "seven point nought SEVEN");
  EXPECT_EQ(ReadWith(Names, EnglishOrders(), 0), "nought");
  TNumberOrders Orders = EnglishOrders();
  Orders.push_back({3, false, "grand", "", "", ""});
  EXPECT_EQ(ReadWith(English(), Orders, 5000), "five thousand");
}

TEST(NumberToText, GapsInTheNamesTableAreNotErrors) {
  TNumberNames NoOne = English();
  std::erase_if(NoOne, [](const TNumberName& Row) { return Row.Value == 1; });
  EXPECT_EQ(ReadWith(NoOne, EnglishOrders(), 21), "twenty");
  EXPECT_EQ(ReadWith(NoOne, EnglishOrders(), 0.1L), "zero point");
  TNumberNames NoZero = English();
  NoZero.erase(NoZero.begin());
  EXPECT_EQ(ReadWith(NoZero, EnglishOrders(), 0), "");
  EXPECT_EQ(ReadWith(NoZero, EnglishOrders(), 0.5L), "point five");
  EXPECT_EQ(ReadWith(NoZero, EnglishOrders(), -0.05L), "minus point five");
  // Negative and zero Values never spell an integer.
  TNumberNames Odd = {{-3, "minus-three", ""}, {0, "nil", ""}, {5, "five", ""}};
  EXPECT_EQ(ReadWith(Odd, {}, 12), "five five");
}

TEST(NumberToText, TheOrderWordFollowsTheLastDigitsOfItsMultiplier) {
  const TNumberNames Names = English();
  const TNumberOrders Orders = {{3, false, "ALONE", "ONE", "FEW", "MANY"}};
  const struct {
    long double Number;
    bool IgnoreOne;
    const char* Text;
  } Cases[] = {
      {1000, false, "one ONE"},         {1000, true, "ALONE"},
      {2000, false, "two FEW"},         {4000, false, "four FEW"},
      {5000, false, "five MANY"},       {10000, false, "ten MANY"},
      {11000, false, "eleven MANY"},    {20000, false, "twenty MANY"},
      {21000, false, "twenty one ONE"}, {21000, true, "twenty one ONE"},
      {22000, false, "twenty two FEW"}, {90000, false, "ninety MANY"},
      {1001, true, "ALONE one"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(ReadWith(Names, Orders, Case.Number, Case.IgnoreOne), Case.Text)
        << static_cast<double>(Case.Number);
  // An empty form falls back to NameOne, then NameAlone; NameFew and NameMany never stand in.
  const TNumberOrders OnlyAlone = {{3, false, "alone", "", "", ""}};
  EXPECT_EQ(ReadWith(Names, OnlyAlone, 2000), "two alone");
  const TNumberOrders NoOne = {{3, false, "alone", "", "few", ""}};
  EXPECT_EQ(ReadWith(Names, NoOne, 5000), "five alone");
  EXPECT_EQ(ReadWith(Names, NoOne, 3000), "three few");
}

TEST(NumberToText, TheFeminineFlagReachesOnlyTheWordsOfItsOwnMultiplier) {
  TNumberNames Names = English();
  Names[1].FeminineName = "one-f";
  Names[2].FeminineName = "two-f";
  TNumberOrders Orders = {{2, false, "hundred", "", "", ""}, {3, true, "thousand", "", "", ""}};
  // The multiplier 202 carries an order of its own: hundred's flag (false) goes
  // to its multiplier, and its remainder is read with the flag false.
  EXPECT_EQ(ReadWith(Names, Orders, 202000), "two hundred two thousand");
  EXPECT_EQ(ReadWith(Names, Orders, 2000), "two-f thousand");
  EXPECT_EQ(ReadWith(Names, Orders, 22002), "twenty two-f thousand two");
  Orders[0].Feminine = true;
  EXPECT_EQ(ReadWith(Names, Orders, 202000), "two-f hundred two thousand");
  EXPECT_EQ(ReadWith(Names, Orders, 101), "one-f hundred one");
  // A FeminineName stands in for an empty Name under the flag only.
  Names[2].Name = "";
  EXPECT_EQ(ReadWith(Names, Orders, 200), "two-f hundred");
  EXPECT_THROW_MSG(ReadWith(Names, Orders, 2), EAssertionFailed,
                   "Assertion failure (NumberConvert, line 285)");
}

TEST(NumberToText, FailsOnTablesWithoutWordsAndAnyReadLeavesTheComponentAsItWas) {
  TNumberOrders NoHundred = EnglishOrders();
  NoHundred[0].NameAlone = "";
  TNumberNames NoSeven = English();
  NoSeven[7].Name = "";
  TNumberToText Words(nullptr);
  const auto Check = [&](const TNumberNames& Names, const TNumberOrders& Orders, long double Number,
                         const std::type_info& Kind, const std::string& Message) {
    Words.SetNames(Names);
    Words.SetOrders(Orders);
    Words.SetNumber(Number);
    const TState Before(Words);
    try {
      const std::string Text = Words.Text();
      ADD_FAILURE() << static_cast<double>(Number) << " read " << Text;
    } catch (const Exception& Error) {
      EXPECT_EQ(typeid(Error), Kind) << static_cast<double>(Number);
      EXPECT_EQ(Error.Message(), Message);
    }
    EXPECT_TRUE(TState(Words) == Before);
  };
  const std::string NotSet = "NumberToText() Name of the order 2 is not set.";
  const std::string Assertion = "Assertion failure (NumberConvert, line 285)";
  Check(English(), NoHundred, 100, typeid(Exception), NotSet);
  Check(English(), NoHundred, 123456, typeid(Exception), NotSet);
  Check(English(), NoHundred, -3e6L - 300, typeid(Exception), NotSet);
  Check(NoSeven, EnglishOrders(), 7, typeid(EAssertionFailed), Assertion);
  Check(NoSeven, EnglishOrders(), 7000, typeid(EAssertionFailed), Assertion);
  // The order word is checked before its multiplier is spelled.
  Check(NoSeven, NoHundred, 700, typeid(Exception), NotSet);
  // Numbers that need neither read normally.
  Words.SetNames(NoSeven);
  Words.SetOrders(NoHundred);
  Words.SetNumber(99.5L);
  EXPECT_EQ(Words.Text(), "ninety nine point five");
  Words.SetNumber(0.7L);
  EXPECT_EQ(Words.Text(), "zero point");
  EXPECT_EQ(NumberToText(English(), {{4, false, "", "", "few", "many"}}, "-", 50000, "", 0, 0, " ", false),
            "five many");
  EXPECT_THROW_MSG(
      NumberToText(English(), {{4, false, "", "", "few", "many"}}, "-", 10000, "", 0, 0, " ", true),
      Exception, "NumberToText() Name of the order 4 is not set.");
}

TEST(NumberToText, OrdersWithoutA64BitPowerFailEveryReadOfAnInteger) {
  const struct {
    int32_t Exponent;
    const std::type_info& Kind;
    const char* Message;
  } Cases[] = {
      {19, typeid(EInvalidOp), "Invalid floating-point operation"},
      {4932, typeid(EInvalidOp), "Invalid floating-point operation"},
      {4933, typeid(EOverflow), "Floating-point overflow"},
      {INT32_MAX, typeid(EOverflow), "Floating-point overflow"},
      {-1, typeid(EZeroDivide), "Division by zero"},
      {INT32_MIN, typeid(EZeroDivide), "Division by zero"},
  };
  for (const auto& Case : Cases) {
    TNumberOrders Orders = EnglishOrders();
    Orders.push_back({Case.Exponent, false, "big", "", "", ""});
    for (const long double Number : {1.0L, -7.5L, 1e18L}) {
      try {
        ReadWith(English(), Orders, Number);
        ADD_FAILURE() << Case.Exponent << " read";
      } catch (const Exception& Error) {
        EXPECT_EQ(typeid(Error), Case.Kind) << Case.Exponent;
        EXPECT_EQ(Error.Message(), Case.Message);
      }
    }
    // Zero and fractions of it read, as they spell no integer.
    EXPECT_EQ(ReadWith(English(), Orders, -0.25L), "minus zero point two five");
  }
  // The first such row decides.
  const TNumberOrders Both = {{-2, false, "a", "", "", ""}, {20, false, "b", "", "", ""}};
  EXPECT_THROW_MSG(NumberToText(English(), Both, "", 5, "", 0, 0, " ", false), EZeroDivide,
                   "Division by zero");
  const TNumberOrders BothReversed(Both.rbegin(), Both.rend());
  EXPECT_THROW_MSG(NumberToText(English(), BothReversed, "", 5, "", 0, 0, " ", false), EInvalidOp,
                   "Invalid floating-point operation");
}

TEST(NumberToText, ReadsASplitNumberAndChecksItsParts) {
  const auto& N = English();
  const auto& O = EnglishOrders();
  EXPECT_EQ(NumberToText(N, O, "minus", -12, "point", 305, 2, " ", false),
            "minus twelve point zero zero three zero five");
  EXPECT_EQ(NumberToText(N, O, "minus", 0, "point", 0, 5, " ", false), "zero");
  EXPECT_EQ(
      NumberToText(N, O, "minus", 3, "point", 9223372036854775807, -4, " ", false),
      "three point nine two two three three seven two zero three six eight five four seven seven five eight "
      "zero seven");
  EXPECT_THROW_MSG(NumberToText(N, O, "minus", 5, "point", -1, 0, " ", false), Exception,
                   "NumberToText() Fraction can't be less then zero.");
  EXPECT_THROW_MSG(NumberToText(N, O, "minus", INT64_MIN, "point", 0, 0, " ", false), EIntOverflow,
                   "Integer overflow");
  // The integer part is spelled before the fraction is checked.
  TNumberNames NoFive = N;
  NoFive[5].Name = "";
  EXPECT_THROW_MSG(NumberToText(NoFive, O, "minus", 5, "point", -1, 0, " ", false), EAssertionFailed,
                   "Assertion failure (NumberConvert, line 285)");
}

TEST(NumberToText, RefusesATextOfAbsurdLength) {
  const TNumberNames OnlyOne = {{1, "one", ""}};
  EXPECT_EQ(NumberToText(OnlyOne, {}, "", 3, "", 0, 0, "+", false), "one+one+one");
  EXPECT_THROW_MSG(NumberToText(OnlyOne, {}, "", 1000000000000000000, "", 0, 0, " ", false), Exception,
                   "NumberToText() Text is too long.");
  // 2^32 + 1 words: no count of them may wrap.
  EXPECT_THROW_MSG(NumberToText(OnlyOne, {}, "", 4294967297, "", 0, 0, "", false), Exception,
                   "NumberToText() Text is too long.");
  EXPECT_THROW_MSG(NumberToText(English(), {}, "", 0, "", 1, INT32_MAX, " ", false), Exception,
                   "NumberToText() Text is too long.");
}

TEST(TNumberToText, SpeaksATextOfExactly16MiBAndNoLonger) {
  // A run of one word opening the text: N words and N - 1 separators.
  constexpr std::size_t Limit = std::size_t{1} << 24;
  TNumberToText Words(nullptr);
  Words.SetLanguage(nlCustom);
  Words.SetNames({{0, "zero", ""}, {1, "a", ""}});
  Words.SetOrders({});
  Words.SetSeparator("  ");
  Words.SetNumber(5592406);  // 5592406 + 2 x 5592405 bytes
  const std::string Text = Words.Text();
  EXPECT_EQ(Text.size(), Limit);
  EXPECT_EQ(Text.substr(0, 4), "a  a");
  EXPECT_EQ(Text.find_first_not_of("a "), std::string::npos);
  EXPECT_EQ(Text.back(), 'a');
  Words.SetNumber(5592407);
  EXPECT_THROW_MSG(Words.Text(), Exception, "NumberToText() Text is too long.");
  // Behind other words, every word of the run takes a separator.
  const TNumberNames Zero = {{0, "zero", ""}};
  EXPECT_EQ(NumberToText(Zero, {}, "", 0, "", 1, 2796202, "  ", false).size(), Limit);  // 4 + 6 x 2796202
  EXPECT_THROW_MSG(NumberToText(Zero, {}, "", 0, "", 1, 2796203, "  ", false), Exception,
                   "NumberToText() Text is too long.");
}

// The outcome of a reading: its text, or the kind and message of its error.
template <typename TRead>
std::string Outcome(TRead Read) {
  try {
    return Read();
  } catch (const Exception& Error) {
    return std::string(typeid(Error).name()) + ": " + Error.Message();
  }
}

TEST(NumberToText, TheComponentReadsIntegersAsTheRoutineDoesWhateverTheTables) {
  // The component reads through lookups made when its tables are written; the
  // routine works from the bare tables. Tables worn down at random must still
  // give the same text or the same error.
  std::mt19937_64 Random(31);
  const auto Pick = [&Random](std::size_t Bound) { return static_cast<std::size_t>(Random() % Bound); };
  const std::string Words[] = {"", "a", "bb", "ccc-ccc", "dddddddddddddddddddd"};
  for (int Round = 0; Round < 60; ++Round) {
    TNumberToText Source(nullptr);
    Source.SetLanguage(static_cast<TNumberLanguage>(Round % 4));
    TNumberNames Names = Source.Names();
    TNumberOrders Orders = Source.Orders();
    for (int Change = Round % 7; Change > 0; --Change) {
      TNumberName& Name = Names[Pick(Names.size())];
      TNumberOrder& Order = Orders[Pick(Orders.size())];
      switch (Pick(7)) {
        case 0:
          Name.Name = Words[Pick(5)];
          break;
        case 1:
          Name.FeminineName = Words[Pick(5)];
          break;
        case 2:
          Names.erase(Names.begin() + static_cast<std::ptrdiff_t>(Pick(Names.size())));
          break;
        case 3:
          Order.Feminine = !Order.Feminine;
          break;
        case 4:
          Order.Exponent = static_cast<int32_t>(Pick(19));
          break;
        case 5:
          (Pick(2) ? Order.NameOne : Order.NameAlone) = Words[Pick(5)];
          break;
        default:
          (Pick(2) ? Order.NameFew : Order.NameMany) = Words[Pick(5)];
          break;
      }
    }
    TNumberToText Words_(nullptr);
    Words_.SetLanguage(nlCustom);
    Words_.SetNames(Names);
    Words_.SetOrders(Orders);
    Words_.SetSeparator(Round % 3 ? " " : "");
    for (int I = 0; I < 200; ++I) {
      const int Digits = 1 + I % 18;
      int64_t N = static_cast<int64_t>(Random() % 1000000000000000000u);
      for (int D = Digits; D < 18; ++D) N /= 10;
      if (I % 5 == 0) N = -N;
      const bool IgnoreOne = I % 2 == 1;
      Words_.SetIgnoreOne(IgnoreOne);
      Words_.SetNumber(static_cast<long double>(N));
      EXPECT_EQ(Outcome([&] { return Words_.Text(); }), Outcome([&] {
                  return NumberToText(Names, Orders, "minus", N, "point", 0, 0, Words_.Separator(),
                                      IgnoreOne);
                }))
          << "round " << Round << ", " << N;
    }
  }
}

TEST(StripTrailingZeros, DropsOnlyTrailingZeros) {
  const struct {
    int64_t In, Out;
  } Cases[] = {{0, 0},
               {7, 7},
               {500000000000, 5},
               {1020, 102},
               {-3400, -34},
               {INT64_MIN, INT64_MIN},
               {INT64_MAX, INT64_MAX}};
  for (const auto& Case : Cases) EXPECT_EQ(StripTrailingZeros(Case.In), Case.Out) << Case.In;
}

// The split of a number at an order, by a multiplication in place of a
// division: exact at every power and its neighbours, near the greatest
// value and at random; an exponent of no order step splits nothing off.
TEST(DivideByPowerOfTen, IsTheQuotientAndRemainderForEveryExponent) {
  using ostrilo::detail::DivideByPowerOfTen;
  std::mt19937_64 Random(18);
  for (int32_t Exponent = 1; Exponent <= 18; ++Exponent) {
    const int64_t Power = ostrilo::detail::PowersOfTen[Exponent];
    std::vector<int64_t> Values = {0, 1, Power - 1, Power, Power + 1, INT64_MAX, INT64_MAX - 1};
    for (int64_t Multiple = 2; Multiple <= 999 && Multiple <= INT64_MAX / Power; ++Multiple)
      for (const int64_t Step : {int64_t{-1}, int64_t{0}, int64_t{1}})
        Values.push_back(Multiple * Power + Step);
    for (int I = 0; I < 20000; ++I) Values.push_back(static_cast<int64_t>(Random() >> (1 + Random() % 63)));
    for (const int64_t N : Values) {
      const auto [Quotient, Remainder] = DivideByPowerOfTen(N, Exponent);
      ASSERT_EQ(Quotient, N / Power) << N << " / 10^" << Exponent;
      ASSERT_EQ(Remainder, N % Power) << N << " / 10^" << Exponent;
    }
  }
  for (const int32_t Exponent : {-1, 0, 19, 6000})
    EXPECT_EQ(DivideByPowerOfTen(123456, Exponent), (std::pair<int64_t, int64_t>{0, 123456})) << Exponent;
}

}  // namespace
