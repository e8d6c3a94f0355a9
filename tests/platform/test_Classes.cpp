#include "platform/core/Classes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "tests/ExpectThrow.h"

using ostrilo::detail::BooleanToText;
using ostrilo::detail::CardinalToText;
using ostrilo::detail::EnumerationToText;
using ostrilo::detail::ExtendedToText;
using ostrilo::detail::RaiseInvalidPropertyValue;
using ostrilo::detail::TextToBoolean;
using ostrilo::detail::TextToCardinal;
using ostrilo::detail::TextToEnumeration;
using ostrilo::detail::TextToExtended;

namespace {

// Counts how many of its kind are alive, to see who frees whom.
class TCounted : public TComponent {
 public:
  explicit TCounted(TComponent* Owner, int& Alive) : TComponent(Owner), FAlive(Alive) { ++FAlive; }
  ~TCounted() override { --FAlive; }

 private:
  int& FAlive;
};

TEST(TComponent, AnOwnerFreesItsComponentsAndTheirs) {
  int Alive = 0;
  auto* Root = new TCounted(nullptr, Alive);
  auto* Child = new TCounted(Root, Alive);
  new TCounted(Child, Alive);
  new TCounted(Root, Alive);
  EXPECT_EQ(Alive, 4);
  EXPECT_EQ(Root->ComponentCount(), 2u);
  EXPECT_EQ(Child->Owner(), Root);
  delete Root;
  EXPECT_EQ(Alive, 0);
}

TEST(TComponent, AComponentFreedFirstLeavesItsOwner) {
  int Alive = 0;
  TCounted Root(nullptr, Alive);
  auto* First = new TCounted(&Root, Alive);
  auto* Second = new TCounted(&Root, Alive);
  delete First;
  ASSERT_EQ(Root.ComponentCount(), 1u);
  EXPECT_EQ(Root.Components(0), Second);
  EXPECT_EQ(Alive, 2);
}

// A component with the kinds of published property a form meets: plain
// fields, a setter that overwrites another property, a property kept only
// when it differs from its initial value, and a computed one. Every write is
// logged, to see the order of loading.
class TSample : public TComponent {
 public:
  using TComponent::TComponent;

  std::string Title = "untitled";
  uint32_t Mode = 0;  // writing it resets Title
  bool Flag = false;  // kept only when set
  std::vector<std::string> Written;

  std::string ClassName() const override { return "TSample"; }
  const TPublishedProperties& PublishedProperties() const override {
    static const TPublishedProperties Properties = {
        {"Title", [](const TComponent& C) { return Self(C).Title; },
         [](TComponent& C, const std::string& Text) {
           Self(C).Written.push_back("Title");
           Self(C).Title = Text;
         },
         [](const TComponent&) { return true; }},
        {"Mode", [](const TComponent& C) { return CardinalToText(Self(C).Mode); },
         [](TComponent& C, const std::string& Text) {
           Self(C).Written.push_back("Mode");
           const auto Value = TextToCardinal(Text);
           if (!Value) RaiseInvalidPropertyValue(C, "Mode", Text);
           Self(C).Mode = *Value;
           Self(C).Title = "mode " + Text;
         },
         [](const TComponent&) { return true; }},
        {"Flag", [](const TComponent& C) { return BooleanToText(Self(C).Flag); },
         [](TComponent& C, const std::string& Text) {
           Self(C).Written.push_back("Flag");
           const auto Value = TextToBoolean(Text);
           if (!Value) RaiseInvalidPropertyValue(C, "Flag", Text);
           Self(C).Flag = *Value;
         },
         [](const TComponent& C) { return Self(C).Flag; }},
        {"Summary", [](const TComponent& C) { return Self(C).Title + "/" + CardinalToText(Self(C).Mode); },
         [](TComponent&, const std::string&) {
           throw Exception("TSample.SetSummary() Unsupported feature.");
         },
         nullptr},
    };
    return Properties;
  }

 private:
  static TSample& Self(TComponent& C) { return static_cast<TSample&>(C); }
  static const TSample& Self(const TComponent& C) { return static_cast<const TSample&>(C); }
};

TEST(FormDescription, SavesTheStoredPropertiesInDeclarationOrder) {
  TSample Sample(nullptr);
  EXPECT_EQ(SaveComponent(Sample), (TPropertyValues{{"Title", "untitled"}, {"Mode", "0"}}));
  Sample.Flag = true;
  Sample.Title = "";
  EXPECT_EQ(SaveComponent(Sample), (TPropertyValues{{"Title", ""}, {"Mode", "0"}, {"Flag", "true"}}));
  EXPECT_TRUE(SaveComponent(TComponent(nullptr)).empty());
}

TEST(FormDescription, LoadsInDeclarationOrderWhateverTheOrderGiven) {
  TSample Sample(nullptr);
  LoadComponent(Sample, {{"Flag", "True"}, {"Mode", "7"}, {"Title", "mine"}});
  EXPECT_EQ(Sample.Written, (std::vector<std::string>{"Title", "Mode", "Flag"}));
  // Mode's setter came after Title and overwrote it.
  EXPECT_EQ(Sample.Title, "mode 7");
  EXPECT_EQ(Sample.Mode, 7u);
  EXPECT_TRUE(Sample.Flag);
  // What was saved loads back to the same.
  TSample Copy(nullptr);
  LoadComponent(Copy, SaveComponent(Sample));
  EXPECT_EQ(SaveComponent(Copy), SaveComponent(Sample));
}

TEST(FormDescription, RefusesUnknownOrRepeatedNamesBeforeWritingAnything) {
  TSample Sample(nullptr);
  EXPECT_THROW_MSG(LoadComponent(Sample, {{"Title", "x"}, {"Colour", "red"}}), Exception,
                   "TSample has no published property 'Colour'.");
  EXPECT_THROW_MSG(LoadComponent(Sample, {{"Mode", "1"}, {"Title", "x"}, {"Mode", "2"}}), Exception,
                   "TSample.Mode is given more than once.");
  EXPECT_TRUE(Sample.Written.empty());
  EXPECT_THROW_MSG(LoadComponent(Sample, {{"title", "x"}}), Exception,
                   "TSample has no published property 'title'.");
  TComponent Plain(nullptr);
  EXPECT_THROW_MSG(LoadComponent(Plain, {{"Title", "x"}}), Exception,
                   "TComponent has no published property 'Title'.");
  EXPECT_NO_THROW(LoadComponent(Plain, {}));
}

TEST(FormDescription, ReportsAValueItCannotReadAndPassesAWritesOwnError) {
  const struct {
    const char* Name;
    const char* Text;
    const char* Message;
  } Cases[] = {
      {"Mode", "-1", "'-1' is not a valid value for TSample.Mode."},
      {"Mode", "4294967296", "'4294967296' is not a valid value for TSample.Mode."},
      {"Mode", " 3", "' 3' is not a valid value for TSample.Mode."},
      {"Flag", "yes", "'yes' is not a valid value for TSample.Flag."},
      {"Flag", "", "'' is not a valid value for TSample.Flag."},
      {"Summary", "x/1", "TSample.SetSummary() Unsupported feature."},
  };
  for (const auto& Case : Cases) {
    TSample Sample(nullptr);
    EXPECT_THROW_MSG(LoadComponent(Sample, {{Case.Name, Case.Text}}), Exception, Case.Message);
  }
}

// The bytes that hold a long double's value: the x87 format keeps its value
// in 10 of its 16 bytes, the other formats in all of theirs.
constexpr std::size_t ValueBytes = LDBL_MANT_DIG == 64 ? 10 : sizeof(long double);

bool SameBits(long double A, long double B) {
  return std::memcmp(&A, &B, ValueBytes) == 0;
}

#if LDBL_MANT_DIG == 64
long double FromBits(uint64_t Significand, uint16_t SignExponent) {
  long double X = 0;
  std::memcpy(&X, &Significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&X) + 8, &SignExponent, 2);
  return X;
}
#endif

TEST(PropertyText, ExtendedValuesComeBackBitForBit) {
  std::vector<long double> Values = {0.0L,
                                     -0.0L,
                                     0.1L,
                                     -1.1L,
                                     LDBL_MAX,
                                     -LDBL_MAX,
                                     LDBL_MIN,
                                     -LDBL_MIN,
                                     0x1p63L,
                                     -0x1p63L,
                                     LDBL_EPSILON,
                                     INFINITY,
                                     -INFINITY,
                                     std::numeric_limits<long double>::denorm_min(),
                                     -std::numeric_limits<long double>::denorm_min()};
  std::mt19937_64 Random(17);
  for (int I = 0; I < 20000; ++I) {
    // A random significand of the format's precision or more, in [0, 1), at
    // every exponent of the format, denormals among them.
    long double Fraction = 0;
    for (int Bits = 0; Bits < LDBL_MANT_DIG; Bits += 32)
      Fraction = std::ldexp(Fraction + static_cast<long double>(Random() >> 32), -32);
    const int Exponent = LDBL_MIN_EXP - LDBL_MANT_DIG +
                         static_cast<int>(Random() % (LDBL_MAX_EXP - LDBL_MIN_EXP + LDBL_MANT_DIG));
    const long double Value = std::ldexp(Fraction, Exponent);
    Values.push_back(Random() & 1 ? -Value : Value);
  }
  for (const long double Value : Values) {
    const std::string Text = ExtendedToText(Value);
    const auto Back = TextToExtended(Text);
    ASSERT_TRUE(Back.has_value()) << Text;
    EXPECT_TRUE(SameBits(*Back, Value)) << Text;
  }
  EXPECT_EQ(ExtendedToText(-0.0L), "-0x0p+0");
#if LDBL_MANT_DIG == 64
  // Encodings no arithmetic produces come back in the form the arithmetic reads them.
  EXPECT_TRUE(SameBits(*TextToExtended(ExtendedToText(FromBits(0x8000000000000000u, 0))), LDBL_MIN));
  EXPECT_TRUE(std::isnan(*TextToExtended(ExtendedToText(FromBits(0x4000000000000000u, 0x3FFF)))));
#endif
  // A NaN keeps its sign only.
  EXPECT_TRUE(std::isnan(*TextToExtended(ExtendedToText(NAN))));
  EXPECT_TRUE(std::signbit(*TextToExtended(ExtendedToText(-std::numeric_limits<long double>::quiet_NaN()))));
  // Decimal text is taken to the nearest.
  EXPECT_TRUE(SameBits(*TextToExtended("0.1"), 0.1L));
  EXPECT_TRUE(SameBits(*TextToExtended("-2.5e3"), -2500.0L));
  for (const char* Bad : {"", " 1", "1 ", "1.5x", "x", "1e99999", "-1e5000", "0x", "--1"})
    EXPECT_FALSE(TextToExtended(Bad).has_value()) << Bad;
}

TEST(PropertyText, BooleansCardinalsAndEnumerations) {
  EXPECT_EQ(BooleanToText(true), "true");
  EXPECT_EQ(BooleanToText(false), "false");
  EXPECT_EQ(TextToBoolean("FALSE"), false);
  EXPECT_EQ(TextToBoolean("tRuE"), true);
  EXPECT_FALSE(TextToBoolean("1").has_value());
  EXPECT_EQ(TextToCardinal(CardinalToText(4294967295u)), 4294967295u);
  EXPECT_EQ(TextToCardinal("007"), 7u);
  for (const char* Bad : {"", "+1", "-0", "1.0", "0x10", "4294967296"})
    EXPECT_FALSE(TextToCardinal(Bad).has_value()) << Bad;
  const char* const Names[] = {"alpha", "beta"};
  EXPECT_EQ(EnumerationToText(1, Names), "beta");
  EXPECT_EQ(EnumerationToText(9, Names), "9");
  EXPECT_EQ(TextToEnumeration("beta", Names), 1);
  EXPECT_EQ(TextToEnumeration("9", Names), 9);
  EXPECT_FALSE(TextToEnumeration("Beta", Names).has_value());
  EXPECT_FALSE(TextToEnumeration("", Names).has_value());
}

}  // namespace
