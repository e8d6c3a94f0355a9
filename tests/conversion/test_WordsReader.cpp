// TWordsReader: whatever the words component says reads back to its number,
// in every built-in language and with either IgnoreOne; spelling is taken
// leniently, structure never.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "conversion/WordsReader.h"
#include "conversion/reader/Tokenizer.h"
#include "platform/core/Quote.h"
#include "tests/ExpectThrow.h"

using ostrilo::detail::QuoteForMessage;

using ostrilo::detail::DecimalText;
using ostrilo::detail::EWordsError;
using ostrilo::detail::TGender;
using ostrilo::detail::TOrdinalSpeller;
using ostrilo::detail::TReadNumber;
using ostrilo::detail::TWordsFault;
using ostrilo::detail::TWordsReader;
using ostrilo::detail::UseVocabulary;
using ostrilo::detail::VocabularyOf;

namespace {

constexpr int64_t Max = std::numeric_limits<int64_t>::max();

const std::vector<TNumberLanguage> Languages = {nlEnglishUS, nlEnglishBritish, nlSerbian, nlSerbianFont};

// The tables of nlSerbianFont in UTF-8, as ostrilo-convert reads them: their
// only bytes beyond ASCII are č (0xE8) and š (0x9A).
std::string FromWindows1250(const std::string& Text) {
  std::string Out;
  for (const char C : Text) {
    if (C == '\xE8')
      Out += "č";
    else if (C == '\x9A')
      Out += "š";
    else
      Out += C;
  }
  return Out;
}

void UseSerbian1250InUtf8(TNumberToText& Words) {
  Words.SetLanguage(nlSerbianFont);
  TNumberNames Names = Words.Names();
  for (TNumberName& Name : Names) {
    Name.Name = FromWindows1250(Name.Name);
    Name.FeminineName = FromWindows1250(Name.FeminineName);
  }
  TNumberOrders Orders = Words.Orders();
  for (TNumberOrder& Order : Orders) {
    for (std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
      *Form = FromWindows1250(*Form);
  }
  Words.SetNames(std::move(Names));
  Words.SetOrders(std::move(Orders));
}

// Every language the component speaks: the built-in ones (sr-1250 in its own
// bytes, and in UTF-8 as ostrilo-convert reads it), and standard Serbian in
// both scripts, Croatian and Bosnian in both scripts under nlCustom.
struct TLanguage {
  const char* Name;
  void (*Apply)(TNumberToText& Words);
};
const std::vector<TLanguage> AllLanguages = {
    {"en-US", [](TNumberToText& W) { W.SetLanguage(nlEnglishUS); }},
    {"en-GB", [](TNumberToText& W) { W.SetLanguage(nlEnglishBritish); }},
    {"sr", [](TNumberToText& W) { W.SetLanguage(nlSerbian); }},
    {"sr-1250", [](TNumberToText& W) { W.SetLanguage(nlSerbianFont); }},
    {"sr-1250/UTF-8", UseSerbian1250InUtf8},
    {"sr-Latn", [](TNumberToText& W) { UseVocabulary(W, VocabularyOf(ostrilo::Language::SerbianLatin)); }},
    {"sr-Cyrl", [](TNumberToText& W) { UseVocabulary(W, VocabularyOf(ostrilo::Language::SerbianCyrillic)); }},
    {"hr", [](TNumberToText& W) { UseVocabulary(W, VocabularyOf(ostrilo::Language::Croatian)); }},
    {"bs", [](TNumberToText& W) { UseVocabulary(W, VocabularyOf(ostrilo::Language::Bosnian)); }},
    {"bs-Cyrl", [](TNumberToText& W) { UseVocabulary(W, VocabularyOf(ostrilo::Language::BosnianCyrillic)); }},
};

// The reader of the language named Name in AllLanguages, made once.
const TWordsReader& ReaderNamed(const std::string& Name) {
  static const std::vector<TWordsReader> Readers = [] {
    std::vector<TWordsReader> Result;
    for (const TLanguage& Language : AllLanguages) {
      TNumberToText Words(nullptr);
      Language.Apply(Words);
      Result.emplace_back(Words);
    }
    return Result;
  }();
  for (std::size_t I = 0; I < AllLanguages.size(); ++I) {
    if (AllLanguages[I].Name == Name) return Readers[I];
  }
  throw std::invalid_argument("no language " + Name);
}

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
    ostrilo::Language Script;
    const char* Text;
    const char* Decimal;
    const char* Canonical;
  } Cases[] = {
      {ostrilo::Language::SerbianLatin, "dva hiljada", "2000", "dve hiljade"},
      {ostrilo::Language::SerbianLatin, "PET HILJADE", "5000", "pet hiljada"},
      {ostrilo::Language::SerbianLatin,
       "\xC4\x8C"
       "etiristo \xC5\xA0"
       "EststO",  // četiristo šeststo: two hundreds in a row
       nullptr,
       "word 2, '\xC5\xA0"
       "EststO', cannot follow '\xC4\x8C"
       "etiristo'"},
      {ostrilo::Language::SerbianLatin, "milijardu dvesta jedna hiljada", "1000201000",
       "jedna milijarda dvesta jedna hiljada"},
      {ostrilo::Language::SerbianCyrillic,
       "\xD0\x94\xD0\x92\xD0\x95 \xD0\xA5\xD0\x98\xD0\x89\xD0\x90\xD0\x94\xD0\x95",
       "2000",  // ДВЕ ХИЉАДЕ
       "\xD0\xB4\xD0\xB2\xD0\xB5 \xD1\x85\xD0\xB8\xD1\x99\xD0\xB0\xD0\xB4\xD0\xB5"},
      {ostrilo::Language::SerbianCyrillic,
       "\xD0\xBC\xD0\xB8\xD0\xBD\xD1\x83\xD1\x81 \xD0\xBD\xD1\x83\xD0\xBB\xD0\xB0 "
       "\xD0\x97\xD0\x90\xD0\xA0\xD0\x95\xD0\x97 \xD0\xBF\xD0\xB5\xD1\x82",
       "-0.5",  // минус нула ЗАРЕЗ пет
       "\xD0\xBC\xD0\xB8\xD0\xBD\xD1\x83\xD1\x81 \xD0\xBD\xD1\x83\xD0\xBB\xD0\xB0 "
       "\xD0\xB7\xD0\xB0\xD1\x80\xD0\xB5\xD0\xB7 \xD0\xBF\xD0\xB5\xD1\x82"},
  };
  for (const auto& Case : Cases) {
    TNumberToText Words(nullptr);
    UseVocabulary(Words, VocabularyOf(Case.Script));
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
  UseVocabulary(Words, VocabularyOf(ostrilo::Language::SerbianLatin));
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
      // Words in messages are safe for a terminal.
      {nlEnglishUS, "seven t\x1B[2Jow", "word 2, 't\\x1b[2Jow', is not a number word"},
      {nlEnglishUS, "seven " + std::string(100, 'x'),
       "word 2, '" + std::string(80, 'x') + "...' (100 bytes), is not a number word"},
      {nlSerbianFont,
       "\x9A"
       "est \x9A"
       "est",
       "word 2, '\\x9aest', cannot follow '\\x9aest'"},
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

// A text and what it reads as, in the language named in AllLanguages.
struct TReading {
  const char* Language;
  std::string Text;
  const char* Decimal;
};

void ExpectReadings(const std::vector<TReading>& Cases) {
  for (const TReading& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Language) + ": " + Case.Text);
    try {
      EXPECT_EQ(DecimalText(ReaderNamed(Case.Language).Read(Case.Text)), Case.Decimal);
    } catch (const Exception& Error) {
      ADD_FAILURE() << "raised " << Error.Message();
    }
  }
}

// A text and the message it is refused with.
struct TRefusal {
  const char* Language;
  std::string Text;
  std::string Message;
};

void ExpectRefusals(const std::vector<TRefusal>& Cases) {
  for (const TRefusal& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Language) + ": " + Case.Text);
    EXPECT_THROW_MSG(ReaderNamed(Case.Language).Read(Case.Text), EWordsError, Case.Message);
  }
}

TEST(WordsReader, TakesUnicodeSpacesAndDashesBetweenWordsAndTheMinusSignForMinus) {
  ExpectReadings({
      {"en-US", "two\u00A0hundred", "200"},
      {"en-US", "\u3000one\u2009thousand\u202Ftwo\u205Fhundred\u1680five\u2000", "1205"},
      {"en-US", "twenty\u2010one", "21"},
      {"en-US", "twenty\u2013one", "21"},
      {"en-US", "twenty \u2014 one", "21"},
      {"en-US", "twenty\u2015one", "21"},
      {"en-US", "twenty\u2212one", "21"},
      {"en-US", "\u2212five", "-5"},
      {"en-US", "\u2212 zero point five", "-0.5"},
      {"en-US", "  \u2212\u2212\u00A0five", "-5"},  // the second one a hyphen
      {"en-GB", "one\u200Amilliard", "1000000000"},
      {"sr", "\u2212dvadeset\u00A0jedan", "-21"},
      {"sr-1250/UTF-8", "\u2212\u0161ezdeset\u2011\u010Detiri", "-64"},
      {"sr-Latn", "dve\u2007hiljade\u2212\u010Detiri", "2004"},
      {"sr-Cyrl",
       "\u2212\u00A0\u0434\u0432\u0430\u0434\u0435\u0441\u0435\u0442\u2013\u0458\u0435\u0434\u0430\u043D",
       "-21"},  // −двадесет–један
      // A single-byte code page: its own no-break space and dashes.
      {"sr-1250", "dvadeset\xA0jedan", "21"},
      {"sr-1250", "dvadeset\x96jedan", "21"},
      {"sr-1250", "dvadeset \x97 jedan", "21"},
  });
  ExpectRefusals({
      {"en-US", "\u2010five", "a hyphen cannot begin the number"},
      {"en-US", "-\u2212five", "a hyphen cannot begin the number"},
      {"en-US", "five\u00A0\u2212", "a hyphen cannot end the number"},
      {"en-US", "\u2212", "word 1, '\u2212', cannot end the number"},
      {"en-US", "\u2212minus five", "word 2, 'minus', cannot follow '\u2212'"},
      {"en-US", "five\u2212two", "word 2, 'two', cannot follow 'five'"},
      {"en-US", "\u00A0\u3000", "no words"},
      // Neither the zero-width space nor the double vertical line U+2016
      // separates words.
      {"en-US", "one\u200Bthousand", "word 1, 'one\u200Bthousand', is not a number word"},
      {"en-US", "twenty\u2016one", "word 1, 'twenty\u2016one', is not a number word"},
      // In a single-byte code page, UTF-8's no-break space is two letters.
      {"sr-1250", "dvadeset\xC2\xA0jedan", "word 1, 'dvadeset\\xc2', is not a number word"},
  });
}

TEST(WordsReader, ReadsLettersWrittenWithCombiningMarksAsTheirComposedLetters) {
  ExpectReadings({
      {"sr-Latn", "c\u030Cetiri", "4"},
      {"sr-Latn", "C\u030CETRNAEST", "14"},
      {"sr-Latn", "s\u030Ceststo s\u030Cezdeset", "660"},
      {"sr-1250/UTF-8", "s\u030Cezdeset c\u030Cetiri", "64"},
      {"sr-Cyrl", "\u0434\u0432\u0435 \u0445\u0438\u0459\u0430\u0434\u0435", "2000"},
  });
  // The word at fault is named as it was written.
  ExpectRefusals({
      {"sr-Latn", "S\u030Cest c\u030Cetiri", "word 2, 'c\u030Cetiri', cannot follow 'S\u030Cest'"},
      // A mark that makes no letter with the one before it.
      {"sr-Latn", "c\u0308etiri", "word 1, 'c\u0308etiri', is not a number word"},
      {"sr", "c\u030Cetiri", "word 1, 'c\u030Cetiri', is not a number word"},
  });
  // Letters of other tables: Czech ř, ě and í (r, e and i with a caron or an
  // acute), Polish ę and ć, and the Cyrillic й (и and a breve).
  const TWordsReader Custom({{0, "nula", ""},
                             {3, "t\u0159i", ""},
                             {5, "pi\u0119\u0107", ""},
                             {6, "\u0161est", ""},
                             {9, "dev\u011Bt", ""}},
                            {{3, false, "tis\u00EDc", "", "", ""},
                             {6, false, "\u043C\u0456\u043B\u044C\u0439\u043E\u043D", "", "", ""}},
                            "minus", "celá");
  const struct {
    const char* Text;
    const char* Decimal;
  } Cases[] = {
      {"tr\u030Ci", "3"},
      {"pie\u0328c\u0301", "5"},
      {"DEVE\u030CT TISI\u0301C", "9000"},
      {"\u043C\u0456\u043B\u044C\u0438\u0306\u043E\u043D", "1000000"},  // мільйон
      {"nula cela\u0301 s\u030Cest", "0.6"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(DecimalText(Custom.Read(Case.Text)), Case.Decimal) << Case.Text;
}

TEST(WordsReader, TakesTheSerbianIWhereEnglishTakesAnd) {
  ExpectReadings({
      {"sr", "dvadeset i jedan", "21"},
      {"sr", "sto i jedan", "101"},
      {"sr", "hiljadu i jedna", "1001"},
      {"sr", "dve hiljade i dvadeset i dva", "2022"},
      {"sr", "milion i dvesta hiljada", "1200000"},
      {"sr-1250",
       "dvadeset i \xE8"
       "etiri",
       "24"},
      {"sr-1250/UTF-8", "dvadeset i četiri", "24"},
      {"sr-Latn", "Dvadeset I Jedan", "21"},
      {"sr-Latn", "minus sto i jedan zarez pet", "-101.5"},
      {"sr-Cyrl", "двадесет и један", "21"},
      {"sr-Cyrl", "ДВАДЕСЕТ И ЈЕДАН", "21"},
  });
  ExpectRefusals({
      {"sr", "i jedan", "word 1, 'i', cannot begin the number"},
      {"sr", "dvadeset i", "word 2, 'i', cannot end the number"},
      {"sr", "dva i dva", "word 3, 'dva', cannot follow 'dva'"},
      {"sr", "dvadeset i i jedan", "word 3, 'i', cannot follow 'i'"},
      {"sr", "pet zarez i dva", "word 3, 'i', cannot follow 'zarez'"},
      {"sr-Latn", "minus i pet", "word 2, 'i', cannot follow 'minus'"},
      {"sr-Cyrl", "двадесет i један", "word 2, 'i', is not a number word"},  // a Latin i
      {"sr-Latn", "dvadeset и jedan", "word 2, 'и', is not a number word"},
      {"en-US", "twenty i one", "word 2, 'i', is not a number word"},
  });
}

TEST(WordsReader, ReadsSerbianLatinWithOrWithoutDiacritics) {
  ExpectReadings({
      {"sr-Latn", "cetiri", "4"},
      {"sr-Latn", "sest", "6"},
      {"sr-Latn", "CETRNAEST", "14"},
      {"sr-Latn", "cetrdeset sest", "46"},
      {"sr-Latn", "šezdeset cetiri", "64"},
      {"sr-Latn", "sesnaest hiljada seststo", "16600"},
      {"sr-1250/UTF-8", "cetiri", "4"},
      {"sr-1250/UTF-8", "sezdeset četiri", "64"},
      {"sr-1250",
       "sezdeset \xE8"
       "etiri",
       "64"},
      {"sr-1250",
       "\x9A"
       "ezdeset cetiri",
       "64"},
      {"sr", "sezdeset cetiri", "64"},
  });
  // The plain ASCII tables read plain ASCII.
  ExpectRefusals({
      {"sr", "četiri", "word 1, 'četiri', is not a number word"},
      {"sr-Cyrl", "cetiri", "word 1, 'cetiri', is not a number word"},
  });
  // đ as dj or d, here in a made-up decimal separator, with the plain letters
  // of Serbian alone.
  const TWordsReader Reader(
      {{0, "nula", ""}, {5, "pet", ""}}, {}, "minus", "međa",
      {{},
       {},
       ostrilo::detail::ProfileOf(ostrilo::Language::SerbianLatin).Data.Reader.PlainLetters,
       nullptr});
  for (const char* Text :
       {"nula međa pet", "nula MEĐA pet", "nula medja pet", "nula meda pet", "nula MEDJA pet"})
    EXPECT_EQ(DecimalText(Reader.Read(Text)), "0.5") << Text;
  EXPECT_THROW_MSG(Reader.Read("nula mea pet"), EWordsError, "word 2, 'mea', is not a number word");
}

TEST(WordsReader, ReadsTheCommonSpellingsOfTheSerbianHundreds) {
  ExpectReadings({
      // The standard words, the built-in tables' words, and the variants.
      {"sr-Latn", "dvesta", "200"},
      {"sr-Latn", "dvesto", "200"},
      {"sr-Latn", "dvjesta", "200"},
      {"sr-Latn", "dvjesto", "200"},
      {"sr-Latn", "trista", "300"},
      {"sr-Latn", "tristo", "300"},
      {"sr-Latn", "četiristo", "400"},
      {"sr-Latn", "četristo", "400"},
      {"sr-Latn", "cetristo", "400"},
      {"sr-Latn", "šeststo", "600"},
      // Before another word: as the last, šesto is the neuter sixth.
      {"sr-Latn", "šesto jedan", "601"},
      {"sr-Latn", "sesto dva", "602"},
      {"sr-Latn", "dvije hiljade dvjesta", "2200"},
      {"sr", "dvesta", "200"},
      {"sr", "trista", "300"},
      {"sr", "cetirsto", "400"},
      {"sr", "cetiristo", "400"},
      {"sr", "cetristo", "400"},
      {"sr", "seststo", "600"},
      {"sr", "sesto", "600"},
      {"sr", "dvjesta", "200"},
      {"sr", "petnaest", "15"},
      {"sr", "petanest", "15"},
      {"sr-1250",
       "\xE8"
       "etiristo",
       "400"},
      {"sr-1250",
       "\x9A"
       "eststo",
       "600"},
      {"sr-1250", "seststo", "600"},
      {"sr-1250/UTF-8", "četristo", "400"},
      {"sr-1250/UTF-8", "šeststo", "600"},
      {"sr-Cyrl", "двесто", "200"},
      {"sr-Cyrl", "двјеста", "200"},
      {"sr-Cyrl", "тристо", "300"},
      {"sr-Cyrl", "четристо", "400"},
      {"sr-Cyrl", "шесто три", "603"},
      {"sr-Cyrl", "двије хиљаде", "2000"},
      // A digit and a form of "stotina".
      {"sr-Latn", "stotinu", "100"},
      {"sr-Latn", "jedna stotina", "100"},
      {"sr-Latn", "dve stotine", "200"},
      {"sr-Latn", "dvije stotine", "200"},
      {"sr-Latn", "četiri stotine", "400"},
      {"sr-Latn", "cetiri stotine dvadeset i jedan", "421"},
      {"sr-Latn", "devet stotina devedeset devet", "999"},
      {"sr-Latn", "hiljadu pet stotina dvadeset", "1520"},
      {"sr-Latn", "pet stotina hiljada", "500000"},
      {"sr-Latn", "stotinu hiljada stotinu", "100100"},
      {"sr", "sest stotina", "600"},
      {"sr-1250",
       "\x9A"
       "est stotina",
       "600"},
      {"sr-1250/UTF-8", "šest stotina", "600"},
      {"sr-Cyrl", "четири стотине", "400"},
      {"sr-Cyrl", "стотину", "100"},
  });
  ExpectRefusals({
      {"sr-Latn", "dvesta tristo", "word 2, 'tristo', cannot follow 'dvesta'"},
      {"sr-Latn", "sto stotina", "word 2, 'stotina', cannot follow 'sto'"},
      {"sr-Latn", "dvadeset stotina", "word 2, 'stotina', cannot follow 'dvadeset'"},
      {"sr-Latn", "stotinu stotina", "word 2, 'stotina', cannot follow 'stotinu'"},
      {"sr-Latn", "pet stotina dvesta", "word 3, 'dvesta', cannot follow 'stotina'"},
      {"sr-Latn", "četiri stotine sto", "word 3, 'sto', cannot follow 'stotine'"},
      {"sr-Latn", "nula stotina", "word 2, 'stotina', cannot follow 'nula'"},
      {"sr-Latn", "hiljadu stotina hiljada", "word 3, 'hiljada', cannot follow 'stotina'"},
      {"sr-Latn", "pet zarez stotina", "word 3, 'stotina', cannot follow 'zarez'"},
      {"en-US", "dvesta", "word 1, 'dvesta', is not a number word"},
  });
}

TEST(WordsReader, ReadsElevenToNinetyNineHundredsAndAFractionWithoutAWholePart) {
  ExpectReadings({
      {"en-US", "twelve hundred", "1200"},
      {"en-US", "twelve hundred and five", "1205"},
      {"en-US", "nineteen hundred and five", "1905"},
      {"en-US", "eleven hundred", "1100"},
      {"en-US", "twenty hundred", "2000"},
      {"en-US", "ninety-nine hundred ninety-nine", "9999"},
      {"en-US", "twelve hundred twelve", "1212"},
      {"en-US", "minus fifteen hundred point five", "-1500.5"},
      {"en-US", "one million twelve hundred", "1001200"},
      {"en-GB", "Nineteen Hundred and Eighty-Four", "1984"},
      {"en-US", "point five", "0.5"},
      {"en-US", "POINT zero five zero", "0.05"},
      {"en-US", "minus point five", "-0.5"},
      {"en-US", "\u2212point two five", "-0.25"},
      {"en-US", "minus point zero", "0"},
      {"en-GB", "point one", "0.1"},
      {"sr", "zarez pet", "0.5"},
      {"sr-1250", "minus zarez nula pet", "-0.05"},
      {"sr-Latn", "ZAREZ pet", "0.5"},
      {"sr-Cyrl", "зарез пет", "0.5"},
  });
  ExpectRefusals({
      {"en-US", "one thousand twelve hundred", "word 4, 'hundred', cannot follow 'twelve'"},
      {"en-US", "two thousand nineteen hundred", "word 4, 'hundred', cannot follow 'nineteen'"},
      {"en-US", "ten hundred", "word 2, 'hundred', cannot follow 'ten'"},
      {"en-US", "one hundred hundred", "word 3, 'hundred', cannot follow 'hundred'"},
      {"en-US", "twelve hundred thousand", "word 3, 'thousand', cannot follow 'hundred'"},
      {"en-US", "twelve hundred one hundred", "word 4, 'hundred', cannot follow 'one'"},
      {"en-US", "one hundred twelve hundred", "word 4, 'hundred', cannot follow 'twelve'"},
      {"en-US", "a twelve hundred", "word 2, 'twelve', cannot follow 'a'"},
      {"en-US", "twelve hundred hundred", "word 3, 'hundred', cannot follow 'hundred'"},
      {"en-US", "point", "word 1, 'point', cannot end the number"},
      {"en-US", "point twenty", "word 2, 'twenty', cannot follow 'point'"},
      {"en-US", "point point five", "word 2, 'point', cannot follow 'point'"},
      {"en-US", "a point five", "word 2, 'point', cannot follow 'a'"},
      {"en-US", "point five point", "word 3, 'point', cannot follow 'five'"},
      {"en-US", "minus and point five", "word 2, 'and', cannot follow 'minus'"},
      {"sr-Latn", "zarez", "word 1, 'zarez', cannot end the number"},
      {"sr-Latn", "zarez dvadeset", "word 2, 'dvadeset', cannot follow 'zarez'"},
  });
}

TEST(WordsReader, ErrorsNameTheirFaultTheWordAsWrittenAndItsNumber) {
  const struct {
    const char* Language;
    std::string Text;
    TWordsFault Fault;
    std::string Word;
    std::size_t Position;
  } Cases[] = {
      {"en-US", "", TWordsFault::NoWords, "", 0},
      {"en-US", "-five", TWordsFault::HyphenFirst, "", 0},
      {"en-US", "five \u2013", TWordsFault::HyphenLast, "", 0},
      {"en-US", "seven tow", TWordsFault::NotANumberWord, "tow", 2},
      {"en-US", "and five", TWordsFault::CannotBegin, "and", 1},
      {"en-US", "twenty Twenty", TWordsFault::CannotFollow, "Twenty", 2},
      {"en-US", "two hundred and", TWordsFault::CannotEnd, "and", 3},
      {"en-US", "\u2212", TWordsFault::CannotEnd, "\u2212", 1},
      {"en-US", "ten thousand QUADRILLION", TWordsFault::OutOfRange, "QUADRILLION", 3},
      {"en-US", "point" + Repeated(" one", 19), TWordsFault::FractionTooLong, "one", 20},
      {"sr-Latn", "ŠEST  c\u030Cetiri", TWordsFault::CannotFollow, "c\u030Cetiri", 2},
      {"sr-Cyrl", "\u2212 ДВА ДВА", TWordsFault::CannotFollow, "ДВА", 3},
      {"en-US", "First two", TWordsFault::OrdinalNotLast, "First", 1},
      {"en-US", "one point fifth", TWordsFault::OrdinalNotWhole, "fifth", 3},
      {"sr-Latn", "minus prvi", TWordsFault::OrdinalNotWhole, "prvi", 2},
      {"sr-1250",
       "\x9A"
       "est \x9A"
       "est",
       TWordsFault::CannotFollow,
       "\x9A"
       "est",
       2},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    try {
      (void)ReaderNamed(Case.Language).Read(Case.Text);
      ADD_FAILURE() << "read";
    } catch (const EWordsError& Error) {
      EXPECT_EQ(Error.Fault(), Case.Fault);
      EXPECT_EQ(Error.Word(), Case.Word);
      EXPECT_EQ(Error.Position(), Case.Position);
      // The message names the same word and number.
      if (Case.Position != 0) {
        EXPECT_TRUE(Error.Message().starts_with("word " + std::to_string(Case.Position) + ", " +
                                                QuoteForMessage(Case.Word) + ", "))
            << Error.Message();
      }
    }
  }
}

// Ordinals: a text, its number and the gender of its last word.
struct TOrdinalReading {
  const char* Language;
  std::string Text;
  int64_t Number;
  TGender Gender;
};

TEST(WordsReader, ReadsOrdinalsInTheLastWordOfEveryGender) {
  constexpr TGender M = TGender::Masculine, F = TGender::Feminine, N = TGender::Neuter;
  const TOrdinalReading Cases[] = {
      {"en-US", "first", 1, M},
      {"en-US", "Twenty-First", 21, M},
      {"en-US", "one hundredth", 100, M},
      {"en-US", "a hundredth", 100, M},
      {"en-US", "one hundred and second", 102, M},
      {"en-US", "twelfth", 12, M},
      {"en-US", "twentieth", 20, M},
      {"en-US", "ninety ninth", 99, M},
      {"en-US", "zeroth", 0, M},
      {"en-US", "twelve hundredth", 1200, M},
      {"en-US", "one thousand eighth", 1008, M},
      {"en-US", "two\u00A0million\u2013third", 2000003, M},
      {"en-US",
       "nine thousand two hundred twenty three quadrillion three hundred seventy two trillion thirty six "
       "billion "
       "eight hundred fifty four million seven hundred seventy five thousand eight hundred seventh",
       Max, M},
      {"en-GB", "one milliardth", 1000000000, M},
      {"en-GB", "one hundred and fifth", 105, M},
      {"sr-Latn", "dvadeset prvi", 21, M},
      {"sr-Latn", "dvadeset prva", 21, F},
      {"sr-Latn", "dvadeset prvo", 21, N},
      {"sr-Latn", "TREĆI", 3, M},
      {"sr-Latn", "trece", 3, N},
      {"sr-Latn", "c\u030Cetvrta", 4, F},
      {"sr-Latn", "šesto", 6, N},
      {"sr-Latn", "sesti", 6, M},
      {"sr-Latn", "nulti", 0, M},
      {"sr-Latn", "stoti", 100, M},
      {"sr-Latn", "sto i prva", 101, F},
      {"sr-Latn", "dvestoti", 200, M},
      {"sr-Latn", "hiljaditi", 1000, M},
      {"sr-Latn", "hiljadu prvi", 1001, M},
      {"sr-Latn", "dvehiljaditi", 2000, M},
      {"sr-Latn", "dve hiljaditi", 2000, M},
      {"sr-Latn", "Dvijehiljadita", 2000, F},
      {"sr-Latn", "tristahiljadito", 300000, N},
      {"sr-Latn", "dvadesetjednahiljaditi", 21000, M},
      {"sr-Latn", "sedamnaesthiljaditi", 17000, M},
      {"sr-Latn", "devetstodevedesetdevethiljaditi", 999000, M},
      {"sr-Latn", "trimilioniti", 3000000, M},
      {"sr-Latn", "jedan milion hiljaditi", 1001000, M},
      {"sr-Latn", "dve hiljade dvadeset prvi", 2021, M},
      {"sr-Latn", "devet triliona dvestabilijardita", 9200000000000000000, F},
      {"sr-Cyrl", "двадесет прва", 21, F},
      {"sr-Cyrl", "ТРЕЋЕ", 3, N},
      {"sr-Cyrl", "шесто", 6, N},
      {"sr-Cyrl", "двехиљадити", 2000, M},
      {"sr-Cyrl", "тристахиљадито", 300000, N},
      {"sr-Cyrl", "милионита", 1000000, F},
  };
  for (const TOrdinalReading& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Language) + ": " + Case.Text);
    try {
      const TReadNumber Read = ReaderNamed(Case.Language).Read(Case.Text);
      EXPECT_TRUE(Read.Ordinal);
      EXPECT_EQ(Read.IntegerPart, Case.Number);
      EXPECT_EQ(Read.Gender, Case.Gender);
      EXPECT_FALSE(Read.Negative);
      EXPECT_EQ(Read.FractionDigits, 0);
    } catch (const Exception& Error) {
      ADD_FAILURE() << "raised " << Error.Message();
    }
  }
  // Cardinals stay cardinals.
  EXPECT_FALSE(ReaderNamed("en-US").Read("twenty one").Ordinal);
  EXPECT_FALSE(ReaderNamed("sr-Latn").Read("dve hiljade").Ordinal);
}

TEST(WordsReader, ReadsBackEveryOrdinalTheSpellerSays) {
  std::vector<int64_t> Numbers = WholeNumbers();
  std::erase_if(Numbers, [](int64_t N) { return N < 0; });
  // Round numbers, whose order Serbian joins with its multiplier.
  for (int64_t Power = 1000; Power <= Max / 1000; Power *= 1000) {
    for (const int64_t Multiplier : {1, 2, 5, 11, 21, 100, 300, 999}) Numbers.push_back(Multiplier * Power);
  }
  const struct {
    const char* Name;
    ostrilo::Language Rules;
  } Languages[] = {{"en-US", ostrilo::Language::EnglishUS},
                   {"en-GB", ostrilo::Language::EnglishGB},
                   {"sr-Latn", ostrilo::Language::SerbianLatin},
                   {"sr-Cyrl", ostrilo::Language::SerbianCyrillic}};
  for (const auto& Language : Languages) {
    SCOPED_TRACE(Language.Name);
    const TWordsReader& Reader = ReaderNamed(Language.Name);
    const auto& Apply = std::find_if(AllLanguages.begin(), AllLanguages.end(), [&](const TLanguage& L) {
                          return std::string(L.Name) == Language.Name;
                        })->Apply;
    for (const bool IgnoreOne : {false, true}) {
      TNumberToText Words(nullptr);
      Apply(Words);
      Words.SetIgnoreOne(IgnoreOne);
      const TOrdinalSpeller Speller(Words, Language.Rules);
      for (const TGender Gender : {TGender::Masculine, TGender::Feminine, TGender::Neuter}) {
        for (const int64_t N : Numbers) {
          const std::string Text = Speller.Text(N, Gender);
          SCOPED_TRACE(Text);
          try {
            const TReadNumber Read = Reader.Read(Text);
            EXPECT_TRUE(Read.Ordinal);
            EXPECT_EQ(Read.IntegerPart, N);
            // English ordinals have one form, read as masculine.
            const bool English = Language.Rules == ostrilo::Language::EnglishUS ||
                                 Language.Rules == ostrilo::Language::EnglishGB;
            EXPECT_EQ(Read.Gender, English ? TGender::Masculine : Gender);
          } catch (const Exception& Error) {
            ADD_FAILURE() << "raised " << Error.Message();
          }
        }
      }
    }
  }
}

TEST(WordsReader, RefusesOrdinalsOutOfPlace) {
  const std::string NotLast = "cannot come before another word: only the last word may be ordinal";
  const std::string Fraction = "cannot be ordinal in a fraction: an ordinal is a whole number";
  const std::string Negative = "cannot be ordinal after the minus: an ordinal is a whole number from 0 up";
  ExpectRefusals({
      {"en-US", "first hundred", "word 1, 'first', " + NotLast},
      {"en-US", "twenty first one", "word 2, 'first', " + NotLast},
      {"en-US", "first point five", "word 1, 'first', " + NotLast},
      {"en-US", "hundredth thousand", "word 1, 'hundredth', " + NotLast},
      {"en-US", "zero point fifth", "word 3, 'fifth', " + Fraction},
      {"en-US", "point first", "word 2, 'first', " + Fraction},
      {"en-US", "minus first", "word 2, 'first', " + Negative},
      {"en-US", "first first", "word 1, 'first', " + NotLast},
      {"en-US", "twenty twentieth", "word 2, 'twentieth', cannot follow 'twenty'"},
      {"en-US", "and first", "word 1, 'and', cannot begin the number"},
      {"sr-Latn", "prvi dva", "word 1, 'prvi', " + NotLast},
      {"sr-Latn", "dvehiljaditi tri", "word 1, 'dvehiljaditi', " + NotLast},
      {"sr-Latn", "nula zarez peti", "word 3, 'peti', " + Fraction},
      {"sr-Cyrl", "минус трећи", "word 2, 'трећи', " + Negative},
      // A multiplier written together with its order must be one the
      // speller could write there.
      {"sr-Latn", "sto dvehiljaditi", "word 2, 'dvehiljaditi', cannot follow 'sto'"},
      {"sr-Latn", "hiljadu dvamilioniti", "word 2, 'dvamilioniti', cannot follow 'hiljadu'"},
      {"sr-Latn", "dve hiljade trihiljaditi", "word 3, 'trihiljaditi', cannot follow 'hiljade'"},
      {"sr-Latn", "dvadvahiljaditi", "word 1, 'dvadvahiljaditi', is not a number word"},
      {"sr-Latn", "nulahiljaditi", "word 1, 'nulahiljaditi', is not a number word"},
      {"sr-Latn", "prvihiljaditi", "word 1, 'prvihiljaditi', is not a number word"},
      {"sr-Latn", "hiljadahiljaditi", "word 1, 'hiljadahiljaditi', is not a number word"},
      // The program's own Serbian tables have no ordinals.
      {"sr", "dvadeset prvi", "word 2, 'prvi', is not a number word"},
      {"sr-1250", "hiljaditi", "word 1, 'hiljaditi', is not a number word"},
      {"sr-1250/UTF-8", "treći", "word 1, 'treći', is not a number word"},
  });
}

// The tokenizer alone: the words of a text as they stand in it, numbered from
// 1, each with what it is there; "?" before a word that is no number word.
TEST(WordsTokenizer, GivesTheWordsAsWrittenWithWhatTheyAre) {
  using namespace ostrilo::detail::reader;
  const auto TableOf = [](TNumberLanguage Language, const TReaderWords& Extra) {
    TNumberToText Words(nullptr);
    Words.SetLanguage(Language);
    return TWordTable(Words.Names(), Words.Orders(), Words.MinusName(), Words.DecimalSeparator(), Extra,
                      nullptr);
  };
  const TWordTable English = TableOf(nlEnglishUS, {{"and"}, {}, {}, nullptr});
  const TWordTable Serbian1250 =
      TableOf(nlSerbianFont, ostrilo::detail::ProfileOf(ostrilo::Language::Serbian1250).Data.Reader);
  TNumberToText Standard(nullptr);
  UseVocabulary(Standard, VocabularyOf(ostrilo::Language::SerbianLatin));
  const TOrdinalSpeller Ordinals(Standard, ostrilo::Language::SerbianLatin);
  const TWordTable Serbian(
      Standard.Names(), Standard.Orders(), Standard.MinusName(), Standard.DecimalSeparator(),
      ostrilo::detail::ProfileOf(ostrilo::Language::SerbianLatin).Data.Reader, &Ordinals);
  const auto Tokens = [](const TWordTable& Table, const std::string& Text) {
    std::string Out;
    TTokenizer Words(Table, Text);
    TToken Word;
    for (std::size_t Expected = 1; Words.Next(Word); ++Expected) {
      EXPECT_EQ(Word.Position, Expected);
      if (!Out.empty()) Out += '|';
      if (!Word.Entry) {
        Out += "?" + std::string(Word.Word);
        continue;
      }
      Out += std::string(Word.Word) + ":" + std::to_string(static_cast<int>(Word.Entry->Kind)) + "/" +
             std::to_string(Word.Entry->Value) + (Word.Entry->Ordinal ? "th" : "");
      if (Word.JoinedMultiplier != 0) Out += "x" + std::to_string(Word.JoinedMultiplier);
    }
    return Out;
  };
  // Kinds: 0 name, 1 order (its exponent), 2 minus, 3 decimal separator, 4 and.
  EXPECT_EQ(Tokens(English, " \t Two-HUNDRED \u2013 and\u00A0five\u3000"),
            "Two:0/2|HUNDRED:1/2|and:4/0|five:0/5");
  EXPECT_EQ(Tokens(English, "\u2212five \u2212 six"), "\u2212:2/0|five:0/5|six:0/6");
  EXPECT_EQ(Tokens(English, "minus seven tow point"), "minus:2/0|seven:0/7|?tow|point:3/0");
  EXPECT_EQ(Tokens(English, "twentyone sixty\u00ADsix"), "?twentyone|?sixty\u00ADsix");
  EXPECT_EQ(Tokens(Serbian1250,
                   "dva\x96tri\xA0\x9A"
                   "est"),
            "dva:0/2|tri:0/3|\x9A"
            "est:0/6");
  // An ordinal that is also a cardinal word is the ordinal last, the cardinal
  // before another word; a multiplier written with an ordinal order is read
  // out of the word.
  EXPECT_EQ(Tokens(Serbian, "šesto"), "šesto:0/6th");
  EXPECT_EQ(Tokens(Serbian, "sesto - dva"), "sesto:0/600|dva:0/2");
  EXPECT_EQ(Tokens(Serbian, "dvadesetjednahiljaditi"), "dvadesetjednahiljaditi:1/3thx21");
}

}  // namespace
