// The conversion components in form descriptions: what is saved, and how
// loading applies it.
#include <gtest/gtest.h>

#include <cmath>

#include "conversion/NumberConvert.h"
#include "conversion/ReadExtended.h"
#include "tests/ExpectThrow.h"
#include "tests/conversion/ExtendedBits.h"

namespace {

using ostrilo::detail::ReadExtended;

// The main window's n2Text as its form saves it.
const TPropertyValues MainWindowWords = {{"DecimalSeparator", "point"},
                                         {"IgnoreOne", "false"},
                                         {"Language", "nlEnglishBritish"},
                                         {"MinusName", "minus"},
                                         {"Separator", " "}};

TEST(NumberToTextForm, SavesEveryPropertyButTextAndAZeroNumber) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(nlEnglishBritish);
  EXPECT_EQ(SaveComponent(Words), MainWindowWords);
  Words.SetNumber(-0.0L);
  Words.SetIgnoreOne(true);
  Words.SetLanguage(nlSerbianFont);
  EXPECT_EQ(SaveComponent(Words), (TPropertyValues{{"DecimalSeparator", "zarez"},
                                                   {"IgnoreOne", "true"},
                                                   {"Language", "nlSerbianFont"},
                                                   {"MinusName", "minus"},
                                                   {"Number", "-0x0p+0"},
                                                   {"Separator", " "}}));
}

TEST(NumberToTextForm, LoadingTheMainWindowsDescriptionGivesBritishEnglish) {
  TComponent Form(nullptr);
  auto* n2Text = new TNumberToText(&Form);
  LoadComponent(*n2Text, MainWindowWords);
  EXPECT_EQ(n2Text->Language(), nlEnglishBritish);
  n2Text->SetNumber(1e9L + 101);
  EXPECT_EQ(n2Text->Text(), "one milliard one hundred one");
}

TEST(NumberToTextForm, TheLanguageSetterOverwritesOnlyWhatIsDeclaredBeforeIt) {
  // Listed in an order of their own; applied in declaration order.
  TNumberToText Words(nullptr);
  LoadComponent(Words, {{"Separator", "_"},
                        {"MinusName", "negative"},
                        {"Number", "-0x8p-3"},
                        {"Language", "nlEnglishBritish"},
                        {"DecimalSeparator", "dot"}});
  EXPECT_EQ(Words.DecimalSeparator(), "point");
  EXPECT_EQ(Words.MinusName(), "negative");
  EXPECT_EQ(Words.Separator(), "_");
  EXPECT_EQ(Words.Text(), "negative_one");
  // Under nlCustom the loaded DecimalSeparator stays, on the tables of the constructor.
  TNumberToText Custom(nullptr);
  LoadComponent(Custom, {{"Language", "nlCustom"}, {"DecimalSeparator", "dot"}, {"Number", "2.5"}});
  EXPECT_EQ(Custom.Text(), "two dot five");
}

TEST(NumberToTextForm, ANumberSavedComesBackBitForBit) {
  const TExtended Numbers[] = {
      ReadExtended("-0"),
      ReadExtended("0.1"),
      ReadExtended("-1.1"),
      ReadExtended("123456789.123456"),
      ReadExtended("9223372036854775807"),
      ReadExtended("-9223372036854775808"),
      ExtendedFromBits(0xFFFFFFFFFFFFFFFFu, 0x7FFE),  // the greatest
      ExtendedFromBits(0x8000000000000000u, 0x0001),  // the least normal
      ExtendedFromBits(0x8000000000000000u, 0x7FFF),  // infinity
      ExtendedFromBits(1, 0),                         // the least denormal
  };
  for (const TExtended Number : Numbers) {
    TNumberToText Words(nullptr);
    Words.SetNumber(Number);
    TNumberToText Loaded(nullptr);
    LoadComponent(Loaded, SaveComponent(Words));
    EXPECT_EQ(ExtendedBits(Loaded.Number()), ExtendedBits(Number))
        << testing::PrintToString(SaveComponent(Words));
  }
}

TEST(NumberToTextForm, RefusesWhatItCannotLoad) {
  TNumberToText Words(nullptr);
  EXPECT_THROW_MSG(LoadComponent(Words, {{"Text", "one"}}), Exception,
                   "TNumberToText.SetText() Unsupported feature.");
  EXPECT_THROW_MSG(LoadComponent(Words, {{"Names", ""}}), Exception,
                   "TNumberToText has no published property 'Names'.");
  EXPECT_THROW_MSG(LoadComponent(Words, {{"Language", "nlKlingon"}}), Exception,
                   "'nlKlingon' is not a valid value for TNumberToText.Language.");
  EXPECT_THROW_MSG(LoadComponent(Words, {{"Language", "300"}}), Exception,
                   "'300' is not a valid value for TNumberToText.Language.");
  EXPECT_THROW_MSG(LoadComponent(Words, {{"IgnoreOne", "0"}}), Exception,
                   "'0' is not a valid value for TNumberToText.IgnoreOne.");
  EXPECT_THROW_MSG(LoadComponent(Words, {{"Number", "1,5"}}), Exception,
                   "'1,5' is not a valid value for TNumberToText.Number.");
  EXPECT_EQ(SaveComponent(Words), SaveComponent(TNumberToText(nullptr)));
}

TEST(NumberToRomanForm, SavesItsNumberAlwaysAndItsNumeralNever) {
  TNumberToRoman Roman(nullptr);
  EXPECT_EQ(SaveComponent(Roman), (TPropertyValues{{"Number", "0"}}));
  LoadComponent(Roman, {{"Number", "1994"}});
  EXPECT_EQ(Roman.RomanNumber(), "MCMXCIV");
  EXPECT_EQ(SaveComponent(Roman), (TPropertyValues{{"Number", "1994"}}));
  EXPECT_THROW_MSG(LoadComponent(Roman, {{"RomanNumber", "IV"}}), Exception,
                   "TNumberToRoman.SetRomanNumber() Unsupported feature.");
  EXPECT_THROW_MSG(LoadComponent(Roman, {{"Number", "-1"}}), Exception,
                   "'-1' is not a valid value for TNumberToRoman.Number.");
  EXPECT_EQ(Roman.Number(), 1994u);
}

}  // namespace
