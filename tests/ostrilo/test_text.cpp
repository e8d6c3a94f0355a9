// Numbers inside running text through the front door: words to digits and
// digits to words in English and Serbian, with the traps of running text, the
// numbers found with their places, and a round trip over generated text.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ostrilo/ostrilo.h"

namespace {

using ostrilo::Language;
using ostrilo::TextConverter;

struct TextCase {
  Language Lang;
  const char* In;
  const char* Out;
};

TEST(OstriloText, ToDigitsTakesTheLongestRunThatReadsAsOneNumber) {
  const TextCase Cases[] = {
      {Language::EnglishUS, "I paid twenty one dollars", "I paid 21 dollars"},
      {Language::EnglishUS, "the twenty first of May", "the 21st of May"},
      {Language::EnglishUS, "two million people and twenty four cities", "2000000 people and 24 cities"},
      {Language::EnglishUS, "seven two five", "7 2 5"},
      {Language::EnglishUS, "Seven Brides for Seven Brothers", "7 Brides for 7 Brothers"},
      {Language::EnglishUS, "Twenty three.", "23."},
      {Language::EnglishUS, "five thousand, six hundred", "5000, 600"},
      {Language::EnglishUS, "no one came", "no one came"},
      {Language::EnglishUS, "the sixth one", "the sixth one"},
      {Language::EnglishUS, "a dog and a cat", "a dog and a cat"},
      {Language::EnglishUS, "First day", "First day"},
      {Language::EnglishUS, "one hundred and a hundred", "100 and 100"},
      {Language::EnglishUS, "one two three", "1 2 3"},
      {Language::EnglishUS, "TWENTY-ONE or Twenty One", "21 or 21"},
      {Language::EnglishUS, "one hundred and five days", "105 days"},
      {Language::EnglishUS, "in nineteen eighty four", "in 1984"},
      {Language::EnglishUS, "three point five kilos", "3.5 kilos"},
      {Language::EnglishUS, "minus five degrees", "-5 degrees"},
      {Language::EnglishUS, "five minus three", "5 minus 3"},
      {Language::EnglishUS, "one of them", "one of them"},
      {Language::EnglishUS, "the one hundredth time", "the 100th time"},
      {Language::EnglishGB, "two hundred and fifty-three", "253"},
      {Language::EnglishUS, "twenty\none", "20\none"},
      {Language::EnglishUS, "twenty one\r\nthirty two\r\n", "21\r\n32\r\n"},
      {Language::EnglishUS, "twenty \xff one", "20 \xff one"},
      {Language::EnglishUS, "twenty\xe1\x9a\x80one and \xe1\x9a\x80", "21 and \xe1\x9a\x80"},
      {Language::EnglishUS, "twenty\xe2\x80\x93one and twenty -- one", "21 and 20 -- one"},
      {Language::EnglishUS, "dvadeset prvi, двадесет", "dvadeset prvi, двадесет"},
      {Language::SerbianLatin, "dvadeset prvi", "21."},
      {Language::SerbianLatin, "Imam dvadeset jedan dinar.", "Imam 21 dinar."},
      {Language::SerbianLatin, "jedan čovek i JEDNA žena", "jedan čovek i JEDNA žena"},
      {Language::SerbianLatin, "sto jedan", "101"},
      {Language::SerbianLatin, "pet hiljada, šest stotina", "5000, 600"},
      {Language::SerbianLatin, "pet i šest", "5 i 6"},
      {Language::SerbianLatin, "tri zarez pet", "3,5"},
      {Language::SerbianLatin, "dve hiljade dvadeset šeste godine", "2026. godine"},
      {Language::SerbianLatin, "„dvadeset tri“", "„23“"},
      {Language::SerbianCyrillic, "двадесет први мај", "21. мај"},
      {Language::SerbianCyrillic, "ДВАДЕСЕТ ТРИ.", "23."},
      {Language::Croatian, "tisuću dvjesto", "1200"},
      {Language::Serbian, "dvadeset jedan", "21"},
  };
  for (const TextCase& Case : Cases)
    EXPECT_EQ(TextConverter(Case.Lang).ToDigits(Case.In), Case.Out)
        << ostrilo::LanguageTag(Case.Lang) << ": " << Case.In;
}

TEST(OstriloText, ThresholdLeavesSmallNumbersOfOneWord) {
  const TextConverter Speech(Language::EnglishUS, {.Threshold = 10});
  EXPECT_EQ(Speech.ToDigits("seven cats, twelve dogs and twenty one birds; one hundred"),
            "seven cats, 12 dogs and 21 birds; 100");
  EXPECT_EQ(Speech.ToDigits("two-three"), "two-three");
}

TEST(OstriloText, ToWordsLeavesCodesDatesAndGroups) {
  const TextCase Cases[] = {
      {Language::EnglishUS, "I paid 21 dollars", "I paid twenty one dollars"},
      {Language::EnglishUS, "the 21st of May, the 2ND, the 13th",
       "the twenty first of May, the second, the thirteenth"},
      {Language::EnglishUS, "the 21th and 13rd", "the 21th and 13rd"},
      {Language::EnglishUS, "1st 2nd 3rd 4th", "first second third fourth"},
      {Language::EnglishUS, "It costs 5.", "It costs five."},
      {Language::EnglishUS, "3.5 kg and 0.25", "three point five kg and zero point two five"},
      {Language::EnglishUS,
       "-5 degrees, \xe2\x88\x92"
       "2",
       "minus five degrees, minus two"},
      {Language::EnglishUS, "A4, v2, 4K, 2026-12-17, 10:30, +381 11 123, 007, 1,000, 1/2",
       "A4, v2, 4K, 2026-12-17, 10:30, +381 11 123, 007, 1,000, 1/2"},
      {Language::EnglishUS, "x-5 and 5-x", "x-5 and 5-x"},
      {Language::EnglishUS, "12345678901234567890 and 9223372036854775808",
       "12345678901234567890 and 9223372036854775808"},
      {Language::EnglishUS, "5\r\n6\r\n", "five\r\nsix\r\n"},
      {Language::EnglishUS,
       "(7) \xff"
       "8",
       "(seven) \xff"
       "eight"},
      {Language::SerbianLatin, "3,5 kg", "tri zarez pet kg"},
      {Language::SerbianLatin, "3.5 i 1.000", "3.5 i 1.000"},
      {Language::SerbianLatin, "21. decembar", "dvadeset prvi decembar"},
      {Language::SerbianLatin, "21\x0e decembar, 21N decembar", "dvadeset jedan\x0e decembar, 21N decembar"},
      {Language::SerbianLatin, "Imam 21. Ti imaš 3.", "Imam dvadeset jedan. Ti imaš tri."},
      {Language::SerbianCyrillic, "21. мај и 2 дана", "двадесет први мај и два дана"},
      {Language::Serbian, "21. decembar", "dvadeset jedan. decembar"},
      {Language::Croatian, "2,5 km", "dva zarez pet km"},
  };
  for (const TextCase& Case : Cases)
    EXPECT_EQ(TextConverter(Case.Lang).ToWords(Case.In), Case.Out)
        << ostrilo::LanguageTag(Case.Lang) << ": " << Case.In;
}

TEST(OstriloText, NumbersFoundKeepTheirPlaces) {
  const TextConverter English(Language::EnglishUS);
  const std::string Text = "On the twenty first, Twenty-Three. ";
  const std::vector<ostrilo::TextNumber> InWords = English.NumbersInWords(Text);
  ASSERT_EQ(InWords.size(), 2u);
  EXPECT_EQ(InWords[0].Position, 7u);
  EXPECT_EQ(InWords[0].Length, 12u);
  EXPECT_EQ(InWords[0].Words, "twenty first");
  EXPECT_EQ(InWords[0].Digits, "21st");
  EXPECT_EQ(InWords[0].Value, "21");
  EXPECT_TRUE(InWords[0].Ordinal);
  EXPECT_EQ(Text.substr(InWords[1].Position, InWords[1].Length), "Twenty-Three");
  EXPECT_EQ(InWords[1].Digits, "23");
  EXPECT_FALSE(InWords[1].Ordinal);

  const std::vector<ostrilo::TextNumber> InDigits = English.NumbersInDigits("x -3.5 y 2nd");
  ASSERT_EQ(InDigits.size(), 2u);
  EXPECT_EQ(InDigits[0].Position, 2u);
  EXPECT_EQ(InDigits[0].Digits, "-3.5");
  EXPECT_EQ(InDigits[0].Words, "minus three point five");
  EXPECT_EQ(InDigits[0].Value, "-3.5");
  EXPECT_EQ(InDigits[1].Digits, "2nd");
  EXPECT_EQ(InDigits[1].Value, "2");
  EXPECT_TRUE(InDigits[1].Ordinal);
}

TEST(OstriloText, TextWithoutNumbersComesOutAsItWent) {
  const std::string Text = "No numbers here: \"a\", one's own\r\n\xc3\x28 \xe2\x82 end\t\n\nи још нешто";
  for (const Language Lang : ostrilo::Languages()) {
    const TextConverter Converter(Lang);
    EXPECT_EQ(Converter.ToDigits(Text), Text) << ostrilo::LanguageTag(Lang);
    EXPECT_EQ(Converter.ToWords(Text), Text) << ostrilo::LanguageTag(Lang);
  }
}

// Where two texts part, with some bytes of each around it.
std::string WhereTheyPart(const std::string& Got, const std::string& Wanted) {
  std::size_t At = 0;
  while (At < Got.size() && At < Wanted.size() && Got[At] == Wanted[At]) ++At;
  const std::size_t From = At < 40 ? 0 : At - 40;
  return "at byte " + std::to_string(At) + ": got \"" + Got.substr(From, 80) + "\", wanted \"" +
         Wanted.substr(From, 80) + "\"";
}

// Text of filler words, punctuation and numbers in digits that each read
// back alone: spelled and read again, it gives the same text.
std::string GeneratedText(std::mt19937_64& Random, char Mark, bool Ordinals) {
  static const char* const Fillers[] = {"cats", "dogs", "x", "kg", "dinara", "dana", "q", "hm", "oko"};
  static const char* const Stops[] = {" ", " ", " ", ", ", ". ", "; ", "\n", "\r\n", " (", ") "};
  std::string Text;
  for (int Word = 0; Word < 400; ++Word) {
    const auto Pick = Random() % 10;
    if (Pick < 6) {
      Text += Fillers[Random() % std::size(Fillers)];
    } else if (Pick < 8) {
      Text += std::to_string(2 + Random() % 1000000000);
    } else if (Pick == 8) {
      Text += "-" + std::to_string(2 + Random() % 100000) + Mark + std::to_string(1 + Random() % 9);
    } else if (Ordinals) {
      Text += std::to_string(21 + Random() % 79 * 100);
      Text += Text.back() == '1' && Text[Text.size() - 2] != '1' ? "st" : "th";
    } else {
      Text += std::to_string(20 + Random() % 80);
    }
    const std::string Stop = Stops[Random() % std::size(Stops)];
    std::string Filler = Fillers[Random() % std::size(Fillers)];
    if (Stop == ". ") Filler[0] = static_cast<char>(Filler[0] - 'a' + 'A');  // a sentence begins
    Text += Stop + Filler;
    Text += ' ';
  }
  return Text;
}

TEST(OstriloText, RoundTripGivesTheDigitsBack) {
  std::mt19937_64 Random(20261218);
  const struct {
    Language Lang;
    char Mark;
    bool Ordinals;
  } Cases[] = {{Language::EnglishUS, '.', true},     {Language::EnglishGB, '.', true},
               {Language::SerbianLatin, ',', false}, {Language::SerbianCyrillic, ',', false},
               {Language::Croatian, ',', false},     {Language::Serbian, ',', false}};
  for (const auto& Case : Cases) {
    const TextConverter Converter(Case.Lang);
    for (int Round = 0; Round < 5; ++Round) {
      const std::string Text = GeneratedText(Random, Case.Mark, Case.Ordinals);
      const std::string Words = Converter.ToWords(Text);
      ASSERT_NE(Words, Text);
      const std::string Digits = Converter.ToDigits(Words);
      ASSERT_TRUE(Digits == Text) << ostrilo::LanguageTag(Case.Lang) << " " << WhereTheyPart(Digits, Text);
    }
  }
}

}  // namespace
