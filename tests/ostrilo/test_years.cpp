// Years through the front door: as each language says them, in both cases
// of Serbian, with the speller's options and errors, and read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "ostrilo/ostrilo.h"

namespace {

using ostrilo::Case;
using ostrilo::Language;

TEST(OstriloYear, SaysYearsAsEachLanguageDoes) {
  const struct {
    Language Lang;
    Case Which;
    std::int64_t Year;
    const char* Words;
  } Cases[] = {
      {Language::EnglishUS, Case::Nominative, 1984, "nineteen eighty four"},
      {Language::EnglishUS, Case::Nominative, 1905, "nineteen oh five"},
      {Language::EnglishUS, Case::Nominative, 1900, "nineteen hundred"},
      {Language::EnglishUS, Case::Nominative, 2000, "two thousand"},
      {Language::EnglishUS, Case::Nominative, 2005, "two thousand five"},
      {Language::EnglishUS, Case::Nominative, 2009, "two thousand nine"},
      {Language::EnglishUS, Case::Nominative, 2010, "twenty ten"},
      {Language::EnglishUS, Case::Nominative, 2017, "twenty seventeen"},
      {Language::EnglishUS, Case::Nominative, 2100, "twenty one hundred"},
      {Language::EnglishUS, Case::Nominative, 2105, "twenty one oh five"},
      {Language::EnglishUS, Case::Nominative, 1009, "one thousand nine"},
      {Language::EnglishUS, Case::Nominative, 1010, "ten ten"},
      {Language::EnglishUS, Case::Nominative, 5050, "fifty fifty"},
      {Language::EnglishUS, Case::Nominative, 9999, "ninety nine ninety nine"},
      {Language::EnglishUS, Case::Nominative, 999, "nine hundred ninety nine"},
      {Language::EnglishUS, Case::Nominative, 10000, "ten thousand"},
      {Language::EnglishUS, Case::Nominative, 0, "zero"},
      {Language::EnglishUS, Case::Nominative, -44, "minus forty four"},
      {Language::EnglishUS, Case::Nominative, -1984, "minus nineteen eighty four"},
      {Language::EnglishUS, Case::Genitive, 1984, "nineteen eighty four"},  // English has no case
      {Language::EnglishGB, Case::Nominative, 2005, "two thousand and five"},
      {Language::EnglishGB, Case::Nominative, 1005, "one thousand and five"},
      {Language::EnglishGB, Case::Nominative, 999, "nine hundred and ninety nine"},
      {Language::EnglishGB, Case::Nominative, 10100, "ten thousand one hundred"},
      {Language::EnglishGB, Case::Nominative, 10101, "ten thousand one hundred and one"},
      {Language::EnglishGB, Case::Nominative, 1984, "nineteen eighty four"},
      {Language::EnglishGB, Case::Nominative, 1905, "nineteen oh five"},
      {Language::EnglishGB, Case::Nominative, 2100, "twenty one hundred"},
      {Language::EnglishGB, Case::Nominative, -44, "minus forty four"},
      {Language::SerbianLatin, Case::Nominative, 1999, "hiljadu devetsto devedeset deveta"},
      {Language::SerbianLatin, Case::Nominative, 2000, "dvehiljadita"},
      {Language::SerbianLatin, Case::Nominative, 2001, "dve hiljade prva"},
      {Language::SerbianLatin, Case::Nominative, 2026, "dve hiljade dvadeset šesta"},
      {Language::SerbianLatin, Case::Nominative, 1000, "hiljadita"},
      {Language::SerbianLatin, Case::Nominative, 3, "treća"},
      {Language::SerbianLatin, Case::Genitive, 2026, "dve hiljade dvadeset šeste"},
      {Language::SerbianLatin, Case::Genitive, 1999, "hiljadu devetsto devedeset devete"},
      {Language::SerbianLatin, Case::Genitive, 2000, "dvehiljadite"},
      {Language::SerbianLatin, Case::Genitive, 2001, "dve hiljade prve"},
      {Language::SerbianLatin, Case::Genitive, 1003, "hiljadu treće"},
      {Language::SerbianLatin, Case::Genitive, 1100, "hiljadu stote"},
      {Language::SerbianCyrillic, Case::Nominative, 2026, "две хиљаде двадесет шеста"},
      {Language::SerbianCyrillic, Case::Genitive, 2026, "две хиљаде двадесет шесте"},
      {Language::SerbianCyrillic, Case::Genitive, 1999, "хиљаду деветсто деведесет девете"},
      {Language::SerbianCyrillic, Case::Genitive, 3000, "трихиљадите"},
      {Language::Croatian, Case::Nominative, 1999, "tisuću devetsto devedeset deveta"},
      {Language::Croatian, Case::Nominative, 2000, "dvijetisućita"},
      {Language::Croatian, Case::Nominative, 2001, "dvije tisuće prva"},
      {Language::Croatian, Case::Genitive, 2026, "dvije tisuće dvadeset šeste"},
      {Language::Bosnian, Case::Nominative, 2026, "dvije hiljade dvadeset šesta"},
      {Language::Bosnian, Case::Genitive, 2000, "dvijehiljadite"},
      {Language::BosnianCyrillic, Case::Nominative, 1999, "хиљаду деветсто деведесет девета"},
      {Language::BosnianCyrillic, Case::Genitive, 2026, "двије хиљаде двадесет шесте"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Words);
    EXPECT_EQ(ostrilo::Speller(Case.Lang).Year(Case.Year, Case.Which), Case.Words);
  }
}

TEST(OstriloYear, TakesTheSeparatorAndTheMinusOfTheOptions) {
  const ostrilo::Speller English(Language::EnglishUS,
                                 {.Separator = "-", .IgnoreOne = true, .Minus = "negative"});
  EXPECT_EQ(English.Year(-1905), "negative-nineteen-oh-five");
  EXPECT_EQ(English.Year(1005), "one-thousand-five");  // IgnoreOne does not apply
  const ostrilo::Speller Serbian(Language::SerbianLatin, {.Separator = "_"});
  EXPECT_EQ(Serbian.Year(2026, Case::Genitive), "dve_hiljade_dvadeset_šeste");
}

TEST(OstriloYear, RefusesWhatHasNoYear) {
  const auto Message = [](const std::function<void()>& Call) {
    try {
      Call();
    } catch (const ostrilo::Error& Error) {
      return std::string(Error.what());
    }
    return std::string("said");
  };
  const std::string NoOrdinals =
      " (ordinals are spoken in en-US, en-GB, sr-Latn, sr-Cyrl, hr, bs or bs-Cyrl)";
  EXPECT_EQ(Message([] { (void)ostrilo::Speller(Language::Serbian).Year(2026); }),
            "no ordinals in the tables of sr" + NoOrdinals);
  EXPECT_EQ(Message([] { (void)ostrilo::Speller(Language::Serbian1250).Year(1, Case::Genitive); }),
            "no ordinals in the tables of sr-1250" + NoOrdinals);
  EXPECT_EQ(Message([] { (void)ostrilo::Speller(Language::SerbianLatin).Year(-5); }),
            "-5 has no ordinal: ordinals are of whole numbers from 0 to 9223372036854775807");
  EXPECT_EQ(
      Message(
          [] { (void)ostrilo::Speller(Language::EnglishUS).Year(std::numeric_limits<std::int64_t>::min()); }),
      "'-9223372036854775808' is out of range (whole part -9223372036854775807 to 9223372036854775807)");
  EXPECT_EQ(ostrilo::Speller(Language::EnglishUS).Year(std::numeric_limits<std::int64_t>::max()),
            ostrilo::Speller(Language::EnglishUS).Words(std::numeric_limits<std::int64_t>::max()));

  for (const Language Lang : ostrilo::Languages()) {
    SCOPED_TRACE(ostrilo::LanguageTag(Lang));
    EXPECT_EQ(ostrilo::HasYears(Lang), ostrilo::HasOrdinals(Lang));
  }
  EXPECT_EQ(ostrilo::YearLanguage(Language::EnglishGB), Language::EnglishGB);
  EXPECT_EQ(ostrilo::CaseNamed("genitive"), Case::Genitive);
  EXPECT_EQ(ostrilo::CaseNamed("nominative"), Case::Nominative);
  const struct {
    std::function<void()> Call;
    const char* Option;
    const char* Message;
  } Options[] = {
      {[] { (void)ostrilo::CaseNamed("Genitive"); }, "case",
       "unknown case 'Genitive' (nominative or genitive)"},
      {[] { (void)ostrilo::CaseNamed(""); }, "case", "unknown case '' (nominative or genitive)"},
      {[] { (void)ostrilo::YearLanguage(Language::Serbian); }, "language",
       "no ordinals in the tables of sr (ordinals are spoken in en-US, en-GB, sr-Latn, sr-Cyrl, hr, bs or "
       "bs-Cyrl)"},
  };
  for (const auto& Option : Options) {
    try {
      Option.Call();
      ADD_FAILURE() << Option.Message;
    } catch (const ostrilo::OptionError& Error) {
      EXPECT_STREQ(Error.what(), Option.Message);
      EXPECT_EQ(Error.Option(), Option.Option);
    }
  }
}

TEST(OstriloYear, ReadsWholeNumbersWithASign) {
  const struct {
    const char* Text;
    std::int64_t Number;
  } Numbers[] = {
      {"1984", 1984},
      {"-44", -44},
      {"+7", 7},
      {"  0042\t", 42},
      {"-0", 0},
      {"9223372036854775807", 9223372036854775807},
      {"-9223372036854775807", -9223372036854775807},
  };
  for (const auto& Number : Numbers)
    EXPECT_EQ(ostrilo::ReadInteger64(Number.Text), Number.Number) << Number.Text;
  const std::string Range = " is out of range (-9223372036854775807 to 9223372036854775807)";
  const struct {
    const char* Text;
    std::string Message;
  } Faults[] = {
      {"", "'' is not a valid integer value"},
      {"-", "'-' is not a valid integer value"},
      {"1.5", "'1.5' is not a valid integer value"},
      {"$7C0", "'$7C0' is not a valid integer value"},
      {"12 3", "'12 3' is not a valid integer value"},
      {"1e3", "'1e3' is not a valid integer value"},
      {"9223372036854775808", "'9223372036854775808'" + Range},
      {"-9223372036854775808", "'-9223372036854775808'" + Range},
      {"99999999999999999999x", "'99999999999999999999x' is not a valid integer value"},
  };
  for (const auto& Fault : Faults) {
    try {
      (void)ostrilo::ReadInteger64(Fault.Text);
      ADD_FAILURE() << Fault.Text;
    } catch (const ostrilo::Error& Error) {
      EXPECT_EQ(Error.what(), Fault.Message);
    }
  }
}

// A year in pairs reads only where the words are no cardinal; its canonical
// words are the year's. Serbian genitives read as their ordinals.
TEST(OstriloYear, ReaderTakesYearsWhereTheWordsAreNoCardinal) {
  const struct {
    Language Lang;
    const char* Text;
    const char* Decimal;
    const char* Canonical;
  } Cases[] = {
      {Language::EnglishUS, "nineteen eighty four", "1984", "nineteen eighty four"},
      {Language::EnglishUS, "Twenty-Twenty-Four", "2024", "twenty twenty four"},
      {Language::EnglishUS, "nineteen oh-five", "1905", "nineteen oh five"},
      {Language::EnglishUS, "twenty one oh five", "2105", "twenty one oh five"},
      {Language::EnglishUS, "minus  nineteen OH five", "-1905", "minus nineteen oh five"},
      {Language::EnglishUS, "fifty fifty", "5050", "fifty fifty"},
      {Language::EnglishUS, "ten ten", "1010", "ten ten"},
      {Language::EnglishUS, "twenty and one ninety nine", "2199", "twenty one ninety nine"},
      // Cardinals stay cardinals.
      {Language::EnglishUS, "twenty one", "21", "twenty one"},
      {Language::EnglishUS, "two thousand and five", "2005", "two thousand five"},
      {Language::EnglishUS, "nineteen hundred", "1900", "one thousand nine hundred"},
      {Language::EnglishUS, "twenty one hundred", "2100", "two thousand one hundred"},
      {Language::EnglishGB, "nineteen eighty four", "1984", "nineteen eighty four"},
      {Language::EnglishGB, "twenty seventeen", "2017", "twenty seventeen"},
      {Language::SerbianLatin, "dvadeset šeste", "26.", "dvadeset šeste"},
      {Language::SerbianLatin, "dve hiljade dvadeset sesta", "2026.", "dve hiljade dvadeset šesta"},
      {Language::SerbianLatin, "hiljadu devetsto devedeset devete", "1999.",
       "jedna hiljada devetsto devedeset devete"},
      {Language::SerbianLatin, "DVEHILJADITE", "2000.", "dvehiljadite"},
      {Language::SerbianLatin, "treće", "3.", "treće"},  // the neuter, as before
      {Language::SerbianCyrillic, "две хиљаде двадесет шесте", "2026.", "две хиљаде двадесет шесте"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    const ostrilo::ReadResult Read = ostrilo::ReadWords(Case.Text, Case.Lang);
    EXPECT_EQ(Read.DecimalText(), Case.Decimal);
    EXPECT_EQ(Read.Canonical(), Case.Canonical);
  }
  // What no year says keeps the cardinal's fault.
  const struct {
    Language Lang;
    const char* Text;
    const char* Message;
  } Faults[] = {
      {Language::EnglishUS, "twenty oh five", "'twenty oh five': word 2, 'oh', is not a number word"},
      {Language::EnglishUS, "ten oh five", "'ten oh five': word 2, 'oh', is not a number word"},
      {Language::EnglishUS, "nineteen oh fifteen",
       "'nineteen oh fifteen': word 2, 'oh', is not a number word"},
      {Language::EnglishUS, "nineteen eighty fourth",
       "'nineteen eighty fourth': word 2, 'eighty', cannot follow 'nineteen'"},
      {Language::EnglishUS, "nineteen eighty four five",
       "'nineteen eighty four five': word 2, 'eighty', cannot follow 'nineteen'"},
      {Language::EnglishUS, "one hundred nineteen eighty",
       "'one hundred nineteen eighty': word 4, 'eighty', cannot follow 'nineteen'"},
      {Language::EnglishUS, "nineteen eighty point five",
       "'nineteen eighty point five': word 2, 'eighty', cannot follow 'nineteen'"},
      {Language::SerbianLatin, "devetnaest osamdeset",
       "'devetnaest osamdeset': word 2, 'osamdeset', cannot follow 'devetnaest'"},
      {Language::SerbianLatin, "dvadeset šeste dva",
       "'dvadeset šeste dva': word 2, 'šeste', cannot come before another word: only the last word may be "
       "ordinal"},
  };
  for (const auto& Fault : Faults) {
    try {
      (void)ostrilo::ReadWords(Fault.Text, Fault.Lang);
      ADD_FAILURE() << Fault.Text;
    } catch (const ostrilo::ReadError& Error) {
      EXPECT_STREQ(Error.what(), Fault.Message);
    }
  }
}

// Every year that Year writes from 1 to 9999, in every language and case,
// and in English also below 0, reads back as its number.
TEST(OstriloYear, EveryYearReadsBack) {
  for (const Language Lang : ostrilo::Languages()) {
    if (!ostrilo::HasYears(Lang)) continue;
    SCOPED_TRACE(ostrilo::LanguageTag(Lang));
    const ostrilo::Speller Speller(Lang);
    const ostrilo::Speller Heads(Lang, {.IgnoreOne = true});
    const ostrilo::Reader Reader(Lang);
    const bool English = Lang == Language::EnglishUS || Lang == Language::EnglishGB;
    for (const Case Which : {Case::Nominative, Case::Genitive}) {
      for (std::int64_t Year = English ? -9999 : 1; Year <= 9999; ++Year) {
        const std::string Text = Speller.Year(Year, Which);
        const ostrilo::ReadResult Read = Reader.Read(Text);
        const std::string Expected = English ? std::to_string(Year) : Speller.OrdinalDigits(Year);
        ASSERT_EQ(Read.DecimalText(), Expected) << Text;
        if (English) {
          // A year in pairs is its own canonical form, any other the
          // cardinal's.
          ASSERT_FALSE(Read.IsOrdinal()) << Text;
          if (Read.Canonical() != Text) {
            ASSERT_EQ(Read.Canonical(), Speller.Words(Year)) << Text;
          }
        } else {
          ASSERT_TRUE(Read.IsOrdinal()) << Text;
          ASSERT_EQ(Reader.Read(Read.Canonical()).DecimalText(), Expected) << Read.Canonical();
          if (Which == Case::Nominative) {
            ASSERT_EQ(Text, Heads.Ordinal(Year, ostrilo::Gender::Feminine));
          }
        }
      }
    }
  }
}

}  // namespace
