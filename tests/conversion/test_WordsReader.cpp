// TWordsReader: whatever the words component says reads back to its number,
// in every built-in language and with either IgnoreOne; spelling is taken
// leniently, structure never.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "conversion/NumberConvert.h"
#include "conversion/SerbianStandard.h"
#include "conversion/WordsReader.h"
#include "tests/ExpectThrow.h"

namespace {

constexpr int64_t Max = std::numeric_limits<int64_t>::max();

const std::vector<TNumberLanguage> Languages = {nlEnglishUS, nlEnglishBritish, nlSerbian, nlSerbianFont};

// Every language the component speaks: the built-in ones, and standard
// Serbian in both scripts under nlCustom.
struct TLanguage {
  const char* Name;
  TNumberLanguage Language;
  const TNumberVocabulary* Vocabulary;

  void Apply(TNumberToText& Words) const {
    if (Vocabulary)
      UseVocabulary(Words, *Vocabulary);
    else
      Words.SetLanguage(Language);
  }
};
const std::vector<TLanguage> AllLanguages = {
    {"en-US", nlEnglishUS, nullptr},
    {"en-GB", nlEnglishBritish, nullptr},
    {"sr", nlSerbian, nullptr},
    {"sr-1250", nlSerbianFont, nullptr},
    {"sr-Latn", nlCustom, &SerbianStandardVocabulary(TSerbianScript::Latin)},
    {"sr-Cyrl", nlCustom, &SerbianStandardVocabulary(TSerbianScript::Cyrillic)},
};

std::string Spoken(TNumberLanguage Language, long double Number, bool IgnoreOne = false) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(Language);
  Words.SetIgnoreOne(IgnoreOne);
  Words.SetNumber(Number);
  return Words.Text();
}

TWordsReader ReaderOf(TNumberLanguage Language) {
  TNumberToText Words(nullptr);
  Words.SetLanguage(Language);
  return TWordsReader(Words);
}

std::string ReadBack(TNumberLanguage Language, const std::string& Text) {
  return DecimalText(ReaderOf(Language).Read(Text));
}

// Whole numbers of every length from 1 to 19 digits, both signs, and the ends
// of the range.
std::vector<int64_t> WholeNumbers() {
  std::vector<int64_t> Numbers = {0, 1, -1, Max, -Max, 100, 1000, 1001, 1100, 1000000, 1001000, 100000000};
  int64_t Power = 1;
  for (int Digits = 1; Digits <= 19; ++Digits, Power = Digits < 19 ? Power * 10 : Power) {
    Numbers.push_back(Power);
    if (Digits < 19) Numbers.push_back(Power * 10 - 1);
  }
  std::mt19937_64 Random(20261217);
  for (int Digits = 1; Digits <= 19; ++Digits) {
    for (int I = 0; I < 40; ++I) {
      int64_t N = static_cast<int64_t>(Random() % 9 + 1);
      for (int D = 1; D < Digits; ++D) {
        const int64_t Digit = static_cast<int64_t>(Random() % 10);
        if (N > (Max - Digit) / 10) break;
        N = N * 10 + Digit;
      }
      Numbers.push_back(I % 2 ? -N : N);
    }
  }
  return Numbers;
}

TEST(WordsReader, ReadsBackEveryWholeNumberInEveryLanguage) {
  const std::vector<int64_t> Numbers = WholeNumbers();
  for (const TLanguage& Language : AllLanguages) {
    SCOPED_TRACE(Language.Name);
    TNumberToText Plain(nullptr);
    Language.Apply(Plain);
    TNumberToText IgnoringOne(nullptr);
    Language.Apply(IgnoringOne);
    IgnoringOne.SetIgnoreOne(true);
    const TWordsReader Reader(Plain);
    for (const int64_t N : Numbers) {
      Plain.SetNumber(static_cast<long double>(N));
      IgnoringOne.SetNumber(static_cast<long double>(N));
      for (const TNumberToText* Words : {&Plain, &IgnoringOne}) {
        const std::string Text = Words->Text();
        SCOPED_TRACE(Text);
        const TReadNumber Read = Reader.Read(Text);
        EXPECT_EQ(DecimalText(Read), std::to_string(N));
        // The canonical words are what the component says without IgnoreOne.
        EXPECT_EQ(Reader.CanonicalText(Read), Plain.Text());
      }
    }
  }
}

TEST(WordsReader, ReadsBackFractionsDigitByDigit) {
  std::mt19937_64 Random(1217);
  for (const TLanguage& Language : AllLanguages) {
    SCOPED_TRACE(Language.Name);
    TNumberToText Words(nullptr);
    Language.Apply(Words);
    const TWordsReader Reader(Words);
    for (int I = 0; I < 400; ++I) {
      TReadNumber Number;
      Number.Negative = I % 2 == 1;
      Number.IntegerPart = I % 3 == 0 ? 0 : static_cast<int64_t>(Random() >> (Random() % 63 + 1));
      // Up to 18 significant digits, as NumberToText takes them, never ending in 0.
      Number.FractionDigits = static_cast<int64_t>(Random() % 1000000000000000000u) >> (Random() % 60);
      while (Number.FractionDigits % 10 == 0) Number.FractionDigits = Number.FractionDigits / 10 + 7;
      Number.FractionZeros = static_cast<int32_t>(Random() % 6);
      const std::string Text =
          NumberToText(Words.Names(), Words.Orders(), Words.MinusName(),
                       Number.Negative ? -Number.IntegerPart : Number.IntegerPart, Words.DecimalSeparator(),
                       Number.FractionDigits, Number.FractionZeros, " ", false);
      SCOPED_TRACE(Text);
      if (Number.IntegerPart == 0) Number.Negative = false;  // NumberToText says no minus for -0.x
      EXPECT_EQ(Reader.Read(Text), Number);
    }
  }
}

TEST(WordsReader, ReadsWhatTextSaysOfFractions) {
  const struct {
    long double Number;
    const char* Decimal;
  } Cases[] = {
      {-0.5L, "-0.5"},
      {1000000.25L, "1000000.25"},
      {0.000001L, "0.000001"},
      {0.05L, "0.05"},
      {1.1L, "1.1"},
      {2.50L, "2.5"},
      {3.14159L, "3.14159"},
      {-12.75L, "-12.75"},
      {1e-15L, "0.000000000000001"},
      {0.123456789012345L, "0.123456789012"},
  };
  for (const TNumberLanguage Language : Languages) {
    for (const auto& Case : Cases) {
      const std::string Text = Spoken(Language, Case.Number);
      EXPECT_EQ(ReadBack(Language, Text), Case.Decimal) << Text;
    }
  }
}

TEST(WordsReader, ReadsNestedMultipliersOfTheGreatestOrder) {
  EXPECT_EQ(Spoken(nlEnglishUS, 1e18L), "one thousand quadrillion");
  EXPECT_EQ(ReadBack(nlEnglishUS, "one thousand quadrillion"), "1000000000000000000");
  EXPECT_EQ(ReadBack(nlEnglishBritish, "nine thousand two hundred billiard"), "9200000000000000000");
  EXPECT_EQ(ReadBack(nlEnglishUS, "thousand quadrillion thousand"), "1000000000000001000");
}

TEST(WordsReader, IsLenientInSpelling) {
  const struct {
    TNumberLanguage Language;
    const char* Text;
    const char* Decimal;
  } Cases[] = {
      {nlEnglishUS, "TWO Hundred fIfTy three", "253"},
      {nlEnglishUS, "  two \t hundred   fifty three  ", "253"},
      {nlEnglishUS, "twenty-one", "21"},
      {nlEnglishUS, "twenty - -one", "21"},
      {nlEnglishUS, "two hundred and fifty-three", "253"},
      {nlEnglishUS, "one thousand and one", "1001"},
      {nlEnglishUS, "one million and two thousand and three hundred and four", "1002304"},
      {nlEnglishUS, "hundred and twenty", "120"},
      {nlEnglishUS, "a hundred", "100"},
      {nlEnglishUS, "A thousand", "1000"},
      {nlEnglishUS, "minus a million a thousand", "-1001000"},
      {nlEnglishUS, "thousand", "1000"},
      {nlEnglishUS, "one million thousand", "1001000"},
      {nlEnglishUS, "nine million nine thousand", "9009000"},
      {nlEnglishUS, "one point five zero", "1.5"},
      {nlEnglishUS, "one point zero", "1"},
      {nlEnglishUS, "minus zero", "0"},
      {nlEnglishUS, "minus zero point zero", "0"},
      {nlEnglishUS, "zero point zero zero one", "0.001"},
      {nlEnglishBritish, "one billion one milliard", "1001000000000"},
      {nlSerbian, "dva hiljada", "2000"},
      {nlSerbian, "pet hiljade", "5000"},
      {nlSerbian, "jedan hiljadu", "1000"},
      {nlSerbian, "hiljadu", "1000"},
      {nlSerbian, "hiljada", "1000"},
      {nlSerbian, "milion", "1000000"},
      {nlSerbian, "milijardu dve", "1000000002"},
      {nlSerbian, "Dvadeset-Jedna HILJADA", "21000"},
      {nlSerbian, "dvesto miliona trista hiljada", "200300000"},
      {nlSerbian, "minus jedna zarez dve", "-1.2"},
      {nlSerbianFont,
       "\x9A"
       "ezdeset hiljada \xE8"
       "etiri",
       "60004"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(ReadBack(Case.Language, Case.Text), Case.Decimal) << Case.Text;
}

TEST(WordsReader, ReadsStandardSerbianInEitherScriptInAnyFormAndCase) {
  const struct {
    TSerbianScript Script;
    const char* Text;
    const char* Decimal;
    const char* Canonical;
  } Cases[] = {
      {TSerbianScript::Latin, "dva hiljada", "2000", "dve hiljade"},
      {TSerbianScript::Latin, "PET HILJADE", "5000", "pet hiljada"},
      {TSerbianScript::Latin,
       "\xC4\x8C"
       "etiristo \xC5\xA0"
       "EststO",  // četiristo šeststo: two hundreds in a row
       nullptr,
       "word 2, '\xC5\xA0"
       "EststO', cannot follow '\xC4\x8C"
       "etiristo'"},
      {TSerbianScript::Latin, "milijardu dvesta jedna hiljada", "1000201000",
       "jedna milijarda dvesta jedna hiljada"},
      {TSerbianScript::Cyrillic, "\xD0\x94\xD0\x92\xD0\x95 \xD0\xA5\xD0\x98\xD0\x89\xD0\x90\xD0\x94\xD0\x95",
       "2000",  // ДВЕ ХИЉАДЕ
       "\xD0\xB4\xD0\xB2\xD0\xB5 \xD1\x85\xD0\xB8\xD1\x99\xD0\xB0\xD0\xB4\xD0\xB5"},
      {TSerbianScript::Cyrillic,
       "\xD0\xBC\xD0\xB8\xD0\xBD\xD1\x83\xD1\x81 \xD0\xBD\xD1\x83\xD0\xBB\xD0\xB0 "
       "\xD0\x97\xD0\x90\xD0\xA0\xD0\x95\xD0\x97 \xD0\xBF\xD0\xB5\xD1\x82",
       "-0.5",  // минус нула ЗАРЕЗ пет
       "\xD0\xBC\xD0\xB8\xD0\xBD\xD1\x83\xD1\x81 \xD0\xBD\xD1\x83\xD0\xBB\xD0\xB0 "
       "\xD0\xB7\xD0\xB0\xD1\x80\xD0\xB5\xD0\xB7 \xD0\xBF\xD0\xB5\xD1\x82"},
  };
  for (const auto& Case : Cases) {
    TNumberToText Words(nullptr);
    UseVocabulary(Words, SerbianStandardVocabulary(Case.Script));
    const TWordsReader Reader(Words);
    if (!Case.Decimal) {
      EXPECT_THROW_MSG(Reader.Read(Case.Text), EWordsError, Case.Canonical);
      continue;
    }
    const TReadNumber Read = Reader.Read(Case.Text);
    EXPECT_EQ(DecimalText(Read), Case.Decimal) << Case.Text;
    EXPECT_EQ(Reader.CanonicalText(Read), Case.Canonical) << Case.Text;
  }
}

TEST(WordsReader, FoldsTheCaseOfUtf8Letters) {
  TNumberToText Words(nullptr);
  UseVocabulary(Words, SerbianStandardVocabulary(TSerbianScript::Latin));
  const TWordsReader Reader(Words);
  EXPECT_EQ(DecimalText(Reader.Read("\xC5\xA0"
                                    "EZDESET \xC4\x8C"
                                    "ETIRI")),
            "64");
  EXPECT_EQ(Reader.CanonicalText(Reader.Read("\xC5\xA0"
                                             "esnaest")),
            "\xC5\xA1"
            "esnaest");
}

TEST(WordsReader, CanonicalTextIsWhatTheComponentSays) {
  const struct {
    TNumberLanguage Language;
    const char* Text;
    const char* Canonical;
  } Cases[] = {
      {nlEnglishUS, "two hundred and fifty-three", "two hundred fifty three"},
      {nlEnglishBritish, "a thousand and one", "one thousand one"},
      {nlEnglishUS, "minus zero point five", "minus zero point five"},
      {nlEnglishUS, "minus zero", "zero"},
      {nlSerbian, "dva hiljada", "dve hiljade"},
      {nlSerbian, "HILJADU dve", "jedna hiljada dva"},
  };
  for (const auto& Case : Cases) {
    const TWordsReader Reader = ReaderOf(Case.Language);
    EXPECT_EQ(Reader.CanonicalText(Reader.Read(Case.Text)), Case.Canonical) << Case.Text;
  }
}

std::string Repeated(const std::string& Word, int Count) {
  std::string Text;
  for (int I = 0; I < Count; ++I) Text += Word;
  return Text;
}

const std::string OutOfRange = "puts the number out of range (-9223372036854775807 to 9223372036854775807)";

TEST(WordsReader, RefusesWhatTheComponentCouldNotSay) {
  const struct {
    TNumberLanguage Language;
    std::string Text;
    std::string Message;
  } Cases[] = {
      {nlEnglishUS, "", "no words"},
      {nlEnglishUS, " \t ", "no words"},
      {nlEnglishUS, "-", "no words"},
      {nlEnglishUS, "seven tow", "word 2, 'tow', is not a number word"},
      {nlEnglishUS, "seven two five", "word 2, 'two', cannot follow 'seven'"},
      {nlEnglishUS, "thousand thousand", "word 2, 'thousand', cannot follow 'thousand'"},
      {nlEnglishUS, "ten one", "word 2, 'one', cannot follow 'ten'"},
      {nlEnglishUS, "twenty Twenty", "word 2, 'Twenty', cannot follow 'twenty'"},
      {nlEnglishUS, "ten hundred", "word 2, 'hundred', cannot follow 'ten'"},
      {nlEnglishUS, "one hundred one hundred", "word 4, 'hundred', cannot follow 'one'"},
      {nlEnglishUS, "one thousand hundred thousand", "word 4, 'thousand', cannot follow 'hundred'"},
      {nlEnglishUS, "one million two million", "word 4, 'million', cannot follow 'two'"},
      {nlEnglishUS, "one thousand million", "word 3, 'million', cannot follow 'thousand'"},
      {nlEnglishUS, "seven and two", "word 3, 'two', cannot follow 'seven'"},
      {nlEnglishUS, "and five", "word 1, 'and', cannot begin the number"},
      {nlEnglishUS, "two hundred and", "word 3, 'and', cannot end the number"},
      {nlEnglishUS, "one and and two", "word 3, 'and', cannot follow 'and'"},
      {nlEnglishUS, "one and point five", "word 3, 'point', cannot follow 'and'"},
      {nlEnglishUS, "minus", "word 1, 'minus', cannot end the number"},
      {nlEnglishUS, "minus minus one", "word 2, 'minus', cannot follow 'minus'"},
      {nlEnglishUS, "one minus", "word 2, 'minus', cannot follow 'one'"},
      {nlEnglishUS, "one point", "word 2, 'point', cannot end the number"},
      {nlEnglishUS, "one point point", "word 3, 'point', cannot follow 'point'"},
      {nlEnglishUS, "one point twenty", "word 3, 'twenty', cannot follow 'point'"},
      {nlEnglishUS, "one point five thousand", "word 4, 'thousand', cannot follow 'five'"},
      {nlEnglishUS, "one point five and one", "word 4, 'and', cannot follow 'five'"},
      {nlEnglishUS, "zero five", "word 2, 'five', cannot follow 'zero'"},
      {nlEnglishUS, "five zero", "word 2, 'zero', cannot follow 'five'"},
      {nlEnglishUS, "zero thousand", "word 2, 'thousand', cannot follow 'zero'"},
      {nlEnglishUS, "a", "word 1, 'a', cannot end the number"},
      {nlEnglishUS, "a five", "word 2, 'five', cannot follow 'a'"},
      {nlEnglishUS, "twenty a thousand", "word 2, 'a', cannot follow 'twenty'"},
      {nlEnglishUS, "one hundred a thousand", "word 4, 'thousand', cannot follow 'a'"},
      {nlEnglishUS, "-five", "a hyphen cannot begin the number"},
      {nlEnglishUS, "five -", "a hyphen cannot end the number"},
      {nlEnglishUS, "ten thousand quadrillion", "word 3, 'quadrillion', " + OutOfRange},
      {nlEnglishUS, "zero point" + Repeated(" one", 19),
       "word 21, 'one', makes the fraction longer than 18 significant digits"},
      {nlEnglishUS, "zero point" + Repeated(" zero", 40) + Repeated(" one", 17) + " zero zero nine",
       "word 62, 'nine', makes the fraction longer than 18 significant digits"},
      {nlSerbian, "dva dva", "word 2, 'dva', cannot follow 'dva'"},
      {nlSerbian, "hiljadu hiljada", "word 2, 'hiljada', cannot follow 'hiljadu'"},
      {nlSerbian, "deset trilion", "word 2, 'trilion', " + OutOfRange},
      {nlSerbian, "pet and dva", "word 2, 'and', is not a number word"},
      {nlSerbian, "a hiljada", "word 1, 'a', is not a number word"},
      {nlSerbian, "point", "word 1, 'point', is not a number word"},
  };
  for (const auto& Case : Cases) {
    const TWordsReader Reader = ReaderOf(Case.Language);
    EXPECT_THROW_MSG(Reader.Read(Case.Text), EWordsError, Case.Message);
  }
}

TEST(WordsReader, RefusesOneBeyondTheGreatestNumberOfEitherSign) {
  for (const TNumberLanguage Language : Languages) {
    const TWordsReader Reader = ReaderOf(Language);
    // The words of 2^63 - 1 end in "seven"; "eight" makes 2^63.
    std::string Text = Spoken(Language, static_cast<long double>(Max));
    ASSERT_EQ(Text.substr(Text.size() - 5), Language < nlSerbian ? "seven" : "sedam");
    Text.replace(Text.size() - 5, 5, Language < nlSerbian ? "eight" : "osam");
    const std::size_t Words = std::count(Text.begin(), Text.end(), ' ') + 1;
    const std::string Last = Language < nlSerbian ? "eight" : "osam";
    const std::string Message = "word " + std::to_string(Words) + ", '" + Last + "', " + OutOfRange;
    EXPECT_THROW_MSG(Reader.Read(Text), EWordsError, Message);
    const std::string NegativeMessage =
        "word " + std::to_string(Words + 1) + ", '" + Last + "', " + OutOfRange;
    EXPECT_THROW_MSG(Reader.Read("minus " + Text), EWordsError, NegativeMessage);
  }
}

}  // namespace
