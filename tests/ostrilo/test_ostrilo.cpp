// The library's front door against the engine it wraps: the same words, the
// same messages, and what its callers may rely on (threads, moves, options).
#include "ostrilo/ostrilo.h"

#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "conversion/Amount.h"
#include "conversion/DecimalText.h"
#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "conversion/Windows1250.h"

using ostrilo::detail::DecimalNumberToText;
using ostrilo::detail::ReadDecimalText;
using ostrilo::detail::UseVocabulary;
using ostrilo::detail::VocabularyOf;
using ostrilo::detail::Windows1250ToUtf8;

namespace {

using ostrilo::Language;

// A view into a temporary would dangle: such a call must not compile.
template <typename T>
concept Scannable = requires(T&& S) {
  ostrilo::detail::ScanDecimalText(std::forward<T>(S));
};
static_assert(!Scannable<std::string>);
static_assert(Scannable<std::string&>);
static_assert(Scannable<const std::string&>);
static_assert(Scannable<std::string_view>);

// A binary float would be cut to its whole part (12.5 said "twelve"): such a
// call must not compile, while every integer and text still does.
template <typename T>
concept Spoken = requires(const ostrilo::Speller& Speller, T N) {
  Speller.Words(N);
};
template <typename T>
concept SpokenOrdinal = requires(const ostrilo::Speller& Speller, T N) {
  Speller.Ordinal(N);
  Speller.Ordinal(N, ostrilo::Gender::Feminine);
  Speller.OrdinalDigits(N);
};
template <typename T>
concept Numeral = requires(T N) {
  ostrilo::ToRoman(N);
};
static_assert(!Spoken<double> && !Spoken<float> && !Spoken<long double>);
static_assert(Spoken<int> && Spoken<std::int64_t> && Spoken<unsigned> && Spoken<const char*> &&
              Spoken<std::string>);
static_assert(!SpokenOrdinal<double> && !SpokenOrdinal<float> && SpokenOrdinal<int> &&
              SpokenOrdinal<std::int64_t>);
static_assert(!Numeral<double> && !Numeral<float> && Numeral<int> && Numeral<std::uint32_t>);

// Amount's currency by its code or by its value; {} must not pick the value
// (Currency{} is USD) but mean the language's own, as "" does.
template <typename TCode>
concept AmountCode = requires(const ostrilo::Speller& Speller, TCode Code) {
  Speller.Amount("1", Code);
  Speller.Amount("1", Code, ostrilo::AmountStyle::Cheque);
};
static_assert(AmountCode<ostrilo::Currency> && AmountCode<const char*> && AmountCode<std::string_view>);
static_assert(!AmountCode<int>);

// The historic component set up as the language's tables say.
void Install(TNumberToText& Words, Language Lang) {
  switch (Lang) {
    case Language::EnglishUS:
      return Words.SetLanguage(nlEnglishUS);
    case Language::EnglishGB:
      return Words.SetLanguage(nlEnglishBritish);
    case Language::Serbian:
      return Words.SetLanguage(nlSerbian);
    case Language::Serbian1250:
      return Words.SetLanguage(nlSerbianFont);
    case Language::SerbianLatin:
      return UseVocabulary(Words, VocabularyOf(ostrilo::Language::SerbianLatin));
    case Language::SerbianCyrillic:
    case Language::Croatian:
    case Language::Bosnian:
    case Language::BosnianCyrillic:
      return UseVocabulary(Words, VocabularyOf(Lang));
  }
}

TEST(OstriloLanguages, TagsReadBackAndNothingElseReads) {
  ASSERT_EQ(ostrilo::Languages().size(), 9u);
  for (const Language Lang : ostrilo::Languages())
    EXPECT_EQ(ostrilo::ParseLanguage(ostrilo::LanguageTag(Lang)), Lang);
  EXPECT_EQ(ostrilo::LanguageTag(Language::SerbianCyrillic), "sr-Cyrl");
  for (const char* Tag : {"", "en", "en-us", "sr-latn", "sr-Latin", "de"})
    EXPECT_FALSE(ostrilo::ParseLanguage(Tag)) << Tag;
  EXPECT_EQ(ostrilo::DefaultCurrency(Language::EnglishGB), ostrilo::Currency::GBP);
  EXPECT_EQ(ostrilo::DefaultCurrency(Language::Serbian1250), ostrilo::Currency::RSD);
  EXPECT_EQ(ostrilo::AmountCurrency(Language::EnglishUS, ""), ostrilo::Currency::USD);
  EXPECT_EQ(ostrilo::AmountCurrency(Language::SerbianLatin, "EUR"), ostrilo::Currency::EUR);
  try {
    (void)ostrilo::AmountCurrency(Language::SerbianCyrillic, "GBP");
    ADD_FAILURE() << "GBP in Serbian";
  } catch (const ostrilo::OptionError& Error) {
    EXPECT_STREQ(Error.what(), "no words for the currency GBP in sr-Cyrl (RSD, EUR or USD)");
    EXPECT_EQ(Error.Option(), "currency");
  }
  EXPECT_THROW((void)ostrilo::AmountCurrency(Language::EnglishUS, "usd"), ostrilo::OptionError);
}

TEST(OstriloRoman, BothWays) {
  EXPECT_EQ(ostrilo::ToRoman(1994), "MCMXCIV");
  EXPECT_EQ(ostrilo::ToRoman(0), "");
  EXPECT_EQ(ostrilo::FromRoman("mcmxciv"), 1994);
  EXPECT_EQ(ostrilo::FromRoman("IIII"), 4);
  EXPECT_EQ(ostrilo::FromRoman(""), 0);
  EXPECT_EQ(ostrilo::FromRoman("XIIZ"), std::nullopt);
  EXPECT_EQ(ostrilo::FromRoman(std::string(2147484, 'M')), std::nullopt);
}

TEST(OstriloRoman, TellsWhyATextIsNoNumeral) {
  using ostrilo::RomanFault;
  const std::string Greatest = std::string(2147483, 'M') + "DCXLVII";  // 2147483647
  const struct {
    std::string Text;
    std::int32_t Number;
    std::optional<RomanFault> Fault;
  } Cases[] = {
      {"MCMXCIV", 1994, std::nullopt},
      {"xLiX", 49, std::nullopt},
      {"", 0, std::nullopt},
      {Greatest, 2147483647, std::nullopt},
      {Greatest.substr(0, Greatest.size() - 1) + "VIII", 0, RomanFault::TooGreat},
      {std::string(2147484, 'M'), 0, RomanFault::TooGreat},
      {std::string(2147484, 'M') + "Z", 0, RomanFault::NotALetter},
      {"XIIZ", 0, RomanFault::NotALetter},
      {"IV X", 0, RomanFault::NotALetter},
      {"\xe2\x85\xab", 0, RomanFault::NotALetter},  // U+216B, the numeral twelve as one letter
      {std::string("X\0I", 3), 0, RomanFault::NotALetter},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text.substr(0, 20));
    const ostrilo::RomanReading Read = ostrilo::ReadRoman(Case.Text);
    EXPECT_EQ(Read.Number, Case.Number);
    EXPECT_EQ(Read.Fault, Case.Fault);
    EXPECT_EQ(ostrilo::FromRoman(Case.Text), Case.Fault ? std::nullopt : std::optional(Case.Number));
  }
}

TEST(OstriloRoman, ReadsWholeNumbersAsTheCommandReadsThem) {
  const struct {
    const char* Text;
    std::int64_t Cardinal;    // -1: an error
    std::int64_t Cardinal64;  // -1: an error
  } Cases[] = {
      {"0", 0, 0},
      {"+7", 7, 7},
      {"-0", 0, 0},
      {"4294967295", 4294967295, 4294967295},
      {"$FFFFFFFF", 4294967295, 4294967295},
      {"0x0000000000000001F", 31, 31},
      {"x100000000", -1, 4294967296},
      {"4294967296", -1, 4294967296},
      {"9223372036854775807", -1, 9223372036854775807},
      {"$7FFFFFFFFFFFFFFF", -1, 9223372036854775807},
      {"9223372036854775808", -1, -1},
      {"-1", -1, -1},
      {"1.5", -1, -1},
      {"", -1, -1},
      {"0x", -1, -1},
  };
  const auto Outcome = [](auto Read) -> std::int64_t {
    try {
      return static_cast<std::int64_t>(Read());
    } catch (const ostrilo::Error&) {
      return -1;
    }
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(Outcome([&] { return ostrilo::ReadCardinal(Case.Text); }), Case.Cardinal) << Case.Text;
    EXPECT_EQ(Outcome([&] { return ostrilo::ReadCardinal64(Case.Text); }), Case.Cardinal64) << Case.Text;
  }
  const auto Message = [](auto Read) {
    try {
      (void)Read();
    } catch (const ostrilo::Error& Error) {
      return std::string(Error.what());
    }
    return std::string("read");
  };
  EXPECT_EQ(Message([] { return ostrilo::ReadCardinal("1.5"); }), "'1.5' is not a valid integer value");
  EXPECT_EQ(Message([] { return ostrilo::ReadCardinal("-5x"); }), "'-5x' is not a valid integer value");
  EXPECT_EQ(Message([] { return ostrilo::ReadCardinal("-5"); }), "'-5' is out of range (0 to 4294967295)");
  EXPECT_EQ(Message([] { return ostrilo::ReadCardinal64("$8000000000000000"); }),
            "'$8000000000000000' is out of range (0 to 9223372036854775807)");
}

// Every language, whole numbers over the whole range and decimal text with
// fractions, against the component and the engine's reading of decimal text.
TEST(OstriloSpeller, SaysWhatTheComponentSays) {
  std::mt19937_64 Random(20261217);
  for (const Language Lang : ostrilo::Languages()) {
    const ostrilo::Speller Speller(Lang);
    TNumberToText Words(nullptr);
    Install(Words, Lang);
    const auto Utf8 = [&](const std::string& Text) {
      return Lang == Language::Serbian1250 ? Windows1250ToUtf8(Text) : Text;
    };
    for (int I = 0; I < 20000; ++I) {
      const int Digits = 1 + static_cast<int>(Random() % 18);
      int64_t N = static_cast<int64_t>(Random() % 1000000000000000000ULL);
      for (int D = Digits; D < 18; ++D) N /= 10;
      if (Random() % 8 == 0) N = -N;
      Words.SetNumber(static_cast<long double>(N));
      ASSERT_EQ(Speller.Words(N), Utf8(Words.Text())) << N;
      const std::string Decimal = std::to_string(N) + "." + std::to_string(Random() % 100000);
      ASSERT_EQ(Speller.Words(Decimal), Utf8(DecimalNumberToText(Words, ReadDecimalText(Decimal))))
          << Decimal;
    }
  }
}

// Words written over one string: each call leaves exactly its own words,
// shorter or longer than the last (past the writer's 256 bytes on the stack),
// and a failure leaves the string as it was.
TEST(OstriloSpeller, WordsOverOneStringLeaveOnlyTheirOwn) {
  const int64_t Numbers[] = {7, 9223372036854775807, 0, -1000001, 21, -9223372036854775807, 100};
  for (const Language Lang : ostrilo::Languages()) {
    for (const ostrilo::SpellOptions& Options :
         {ostrilo::SpellOptions{}, ostrilo::SpellOptions{.Separator = std::string(40, '_')}}) {
      const ostrilo::Speller Speller(Lang, Options);
      std::string Out = "left over";
      for (const int64_t N : Numbers) {
        Speller.Words(N, Out);
        ASSERT_EQ(Out, Speller.Words(N)) << N;
      }
      const std::string Before = Out;
      EXPECT_THROW(Speller.Words(std::numeric_limits<int64_t>::min(), Out), ostrilo::Error);
      EXPECT_EQ(Out, Before);
    }
  }
  std::string Out;
  ostrilo::Speller(Language::EnglishUS).Words(-21, Out);
  EXPECT_EQ(Out, "minus twenty one");
}

// The pieces of the words join to the words themselves, in every language
// and option set; they are the language's own text, the same for every
// speller of it; and what is no piece (zero, the minus word, another
// separator) or does not fit gives none.
TEST(OstriloSpeller, WordPiecesJoinToTheWords) {
  std::mt19937_64 Random(20261218);
  std::vector<int64_t> Numbers = {
      1, 7, 21, 100, 101, 999, 1000, 1001, 21000, 100000, 1000000, 1000001000, 9223372036854775807};
  for (int I = 0; I < 3000; ++I) {
    int64_t N = static_cast<int64_t>(Random() >> 1);
    for (int Cut = static_cast<int>(Random() % 19); Cut > 0; --Cut) N /= 10;
    Numbers.push_back(N);
  }
  for (const Language Lang : ostrilo::Languages()) {
    for (const ostrilo::SpellOptions& Options :
         {ostrilo::SpellOptions{}, ostrilo::SpellOptions{.IgnoreOne = true},
          ostrilo::SpellOptions{.Separator = "-"}}) {
      const ostrilo::Speller Speller(Lang, Options);
      std::size_t Made = 0;
      for (const int64_t N : Numbers) {
        std::string_view Pieces[16];
        const std::size_t Count = Speller.WordPieces(N, Pieces);
        if (Count == 0) continue;
        ++Made;
        std::string Joined;
        for (std::size_t I = 0; I < Count; ++I) Joined += Pieces[I];
        ASSERT_EQ(Joined, Speller.Words(N)) << N;
      }
      // The plain options make most words of pieces; another separator none.
      if (Options.Separator != " ") {
        EXPECT_EQ(Made, 0u);
      } else if (!Options.IgnoreOne) {
        EXPECT_GT(Made, Numbers.size() / 2) << ostrilo::LanguageTag(Lang);
      }
    }
  }
  const ostrilo::Speller English(Language::EnglishUS), Again(Language::EnglishUS);
  std::string_view Pieces[16], Others[16];
  ASSERT_EQ(English.WordPieces(21001234, Pieces), 3u);
  EXPECT_EQ(Pieces[0], "twenty one million");
  EXPECT_EQ(Pieces[1], " one thousand");
  EXPECT_EQ(Pieces[2], " two hundred thirty four");
  ASSERT_EQ(Again.WordPieces(21001234, Others), 3u);
  for (int I = 0; I < 3; ++I) EXPECT_EQ(Pieces[I].data(), Others[I].data());
  const ostrilo::Speller British(Language::EnglishGB);
  ASSERT_GT(British.WordPieces(2000005, Pieces), 0u);
  EXPECT_EQ(British.WordPieces(2000005, std::span(Pieces, 1)), 0u);
  for (const int64_t N : {int64_t{0}, int64_t{-21}, std::numeric_limits<int64_t>::min()}) {
    EXPECT_EQ(English.WordPieces(N, Pieces), 0u) << N;
  }
}

TEST(OstriloSpeller, OptionsAndTheirDefaults) {
  EXPECT_EQ(ostrilo::Speller(Language::EnglishUS).Words("-0.5"), "minus zero point five");
  const ostrilo::Speller Dashed(Language::EnglishGB, {.Separator = "-", .IgnoreOne = true, .Minus = "neg"});
  EXPECT_EQ(Dashed.Words(-1000), "neg-thousand");
  EXPECT_EQ(Dashed.Words("2.5"), "two-point-five");
  // An empty word is left out, with its separator.
  EXPECT_EQ(ostrilo::Speller(Language::EnglishUS, {.DecimalSeparator = "", .Minus = ""}).Words("-2.5"),
            "two five");
  EXPECT_EQ(ostrilo::Speller(Language::SerbianCyrillic).Words("-0.05"), "минус нула зарез нула пет");
  EXPECT_EQ(ostrilo::Speller(Language::Serbian1250).Words(6), "šest");
  try {
    ostrilo::Speller Arrow(Language::Serbian1250, {.Separator = "→"});
    ADD_FAILURE() << "an arrow in Windows-1250";
  } catch (const ostrilo::OptionError& Error) {
    EXPECT_EQ(Error.Option(), "separator");
    EXPECT_STREQ(Error.what(), "'→' cannot be written in WINDOWS-1250");
  }
}

TEST(OstriloSpeller, ErrorsCarryTheMessagesOfTheCommand) {
  const ostrilo::Speller Speller(Language::EnglishUS);
  const std::string Range = " is out of range (whole part -9223372036854775807 to 9223372036854775807)";
  const struct {
    std::string Text;
    std::string Message;
  } Cases[] = {
      {"abc", "'abc' is not a valid number"},
      {"\x1b[2J", "'\\x1b[2J' is not a valid number"},
      {"nan", "'nan' is not a finite number"},
      {"9223372036854775808", "'9223372036854775808'" + Range},
  };
  for (const auto& [Text, Message] : Cases) {
    try {
      (void)Speller.Words(Text);
      ADD_FAILURE() << Text;
    } catch (const ostrilo::Error& Error) {
      EXPECT_EQ(Error.what(), Message);
    }
  }
  try {
    (void)Speller.Words(std::numeric_limits<int64_t>::min());
    ADD_FAILURE();
  } catch (const ostrilo::Error& Error) {
    EXPECT_EQ(Error.what(), "'-9223372036854775808'" + Range);
  }
  try {
    (void)Speller.ExtendedWords("1e19");
    ADD_FAILURE();
  } catch (const ostrilo::Error& Error) {
    EXPECT_EQ(Error.what(), "'1e19'" + Range);
  }
  try {
    (void)Speller.Amount("-5", "", ostrilo::AmountStyle::Cheque);
    ADD_FAILURE();
  } catch (const ostrilo::Error& Error) {
    EXPECT_STREQ(Error.what(), "'-5': a cheque takes no negative amount");
  }
  EXPECT_THROW((void)Speller.Amount("1.234"), ostrilo::Error);
  EXPECT_THROW((void)Speller.Amount("1", "RSD"), ostrilo::OptionError);
}

TEST(OstriloSpeller, AnEmptyCurrencyIsTheLanguagesOwn) {
  for (const Language Lang : ostrilo::Languages()) {
    SCOPED_TRACE(ostrilo::LanguageTag(Lang));
    const ostrilo::Speller Speller(Lang);
    for (const ostrilo::AmountStyle Style : {ostrilo::AmountStyle::Words, ostrilo::AmountStyle::Cheque}) {
      const std::string Own = Speller.Amount("12.5", ostrilo::DefaultCurrency(Lang), Style);
      EXPECT_EQ(Speller.Amount("12.5", {}, Style), Own);
      EXPECT_EQ(Speller.Amount("12.5", "", Style), Own);
    }
  }
  EXPECT_EQ(ostrilo::Speller(Language::EnglishGB).Amount("2", {}, ostrilo::AmountStyle::Words), "two pounds");
}

TEST(OstriloSpeller, AmountsInTheirLanguagesCurrencies) {
  EXPECT_EQ(ostrilo::Speller(Language::EnglishUS).Amount("1234.56"),
            "one thousand two hundred thirty four dollars and fifty six cents");
  EXPECT_EQ(ostrilo::Speller(Language::SerbianLatin).Amount("21.01"), "dvadeset jedan dinar i jedna para");
  EXPECT_EQ(ostrilo::Speller(Language::EnglishGB).Amount("101.01"),
            "one hundred and one pounds and one penny");
  EXPECT_EQ(ostrilo::Speller(Language::SerbianCyrillic).Amount("2", "EUR"), "два евра");
  EXPECT_EQ(ostrilo::Speller(Language::Serbian1250).Amount("4.02"), "četiri dinara i dve pare");
  EXPECT_EQ(ostrilo::Speller(Language::EnglishUS)
                .Amount("1234.56", ostrilo::Currency::EUR, ostrilo::AmountStyle::Cheque),
            "one thousand two hundred thirty four and 56/100 euros");
}

TEST(OstriloSpeller, OrdinalsWhereTheTablesHaveThem) {
  const struct {
    Language Lang;
    int64_t Number;
    ostrilo::Gender Gender;
    const char* Words;
    const char* Digits;
  } Cases[] = {
      {Language::EnglishUS, 21, ostrilo::Gender::Masculine, "twenty first", "21st"},
      {Language::EnglishGB, 112, ostrilo::Gender::Feminine, "one hundred twelfth", "112th"},
      {Language::SerbianLatin, 2021, ostrilo::Gender::Masculine, "dve hiljade dvadeset prvi", "2021."},
      {Language::SerbianLatin, 3, ostrilo::Gender::Feminine, "treća", "3."},
      {Language::SerbianCyrillic, 1000, ostrilo::Gender::Neuter, "хиљадито", "1000."},
  };
  for (const auto& Case : Cases) {
    const ostrilo::Speller Speller(Case.Lang);
    EXPECT_EQ(Speller.Ordinal(Case.Number, Case.Gender), Case.Words);
    EXPECT_EQ(Speller.OrdinalDigits(Case.Number), Case.Digits);
  }
  EXPECT_EQ(ostrilo::Speller(Language::EnglishUS, {.IgnoreOne = true}).Ordinal(100), "hundredth");
  EXPECT_THROW((void)ostrilo::Speller(Language::EnglishUS).Ordinal(-1), ostrilo::Error);
  EXPECT_FALSE(ostrilo::HasOrdinals(Language::Serbian1250));
  try {
    (void)ostrilo::Speller(Language::Serbian).Ordinal(1);
    ADD_FAILURE();
  } catch (const ostrilo::Error& Error) {
    EXPECT_STREQ(Error.what(),
                 "no ordinals in the tables of sr (ordinals are spoken in en-US, en-GB, sr-Latn, sr-Cyrl, "
                 "hr, bs or bs-Cyrl)");
  }
  EXPECT_EQ(ostrilo::NoOrdinalsMessage(Language::Serbian1250),
            "no ordinals in the tables of sr-1250 (ordinals are spoken in en-US, en-GB, sr-Latn, sr-Cyrl, "
            "hr, bs or bs-Cyrl)");
  EXPECT_EQ(ostrilo::NoOrdinalsMessage(Language::SerbianLatin), "");
}

TEST(OstriloSpeller, OneSpellerServesManyThreads) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  GTEST_SKIP() << "a WebAssembly build without threads";
#endif
  const ostrilo::Speller Speller(Language::SerbianLatin);
  std::vector<std::string> Expected;
  for (int64_t N = 0; N < 3000; ++N)
    Expected.push_back(Speller.Words(N * 7919) + Speller.Amount(std::to_string(N) + ".21"));
  std::vector<int> Mismatches(4);
  std::vector<std::thread> Threads;
  for (int T = 0; T < 4; ++T) {
    Threads.emplace_back([&, T] {
      for (int64_t N = 0; N < 3000; ++N)
        Mismatches[T] += Speller.Words(N * 7919) + Speller.Amount(std::to_string(N) + ".21") != Expected[N];
    });
  }
  for (auto& Thread : Threads) Thread.join();
  EXPECT_EQ(Mismatches, std::vector<int>(4, 0));
  // A moved speller keeps its tables.
  ostrilo::Speller Moved(Language::EnglishUS);
  ostrilo::Speller British(Language::EnglishGB);
  Moved = std::move(British);
  EXPECT_EQ(Moved.Words(int64_t{1000000000}), "one milliard");
}

TEST(OstriloReader, ReadsBackWithTheCanonicalWordsOfWords) {
  const ostrilo::ReadResult Read = ostrilo::ReadWords("two hundred and fifty-three", Language::EnglishGB);
  EXPECT_EQ(Read.DecimalText(), "253");
  EXPECT_EQ(Read.Canonical(), "two hundred fifty three");
  EXPECT_EQ(ostrilo::ReadWords("dva hiljada", Language::SerbianLatin).Canonical(), "dve hiljade");
  EXPECT_EQ(ostrilo::ReadWords("ČETRNAEST", Language::Serbian1250).Canonical(), "četrnaest");
  // More fraction digits than words speaks: the canonical words are those
  // that words writes for the digits, rounded to twelve.
  const ostrilo::ReadResult Long = ostrilo::ReadWords(
      "zero point one two three four five six seven eight nine one two three six five", Language::EnglishUS);
  EXPECT_EQ(Long.DecimalText(), "0.12345678912365");
  EXPECT_EQ(Long.Canonical(), ostrilo::Speller(Language::EnglishUS).Words(Long.DecimalText()));
  EXPECT_EQ(Long.Canonical(), "zero point one two three four five six seven eight nine one two four");
  try {
    (void)ostrilo::ReadWords("seven tow", Language::EnglishUS);
    ADD_FAILURE();
  } catch (const ostrilo::ReadError& Error) {
    EXPECT_STREQ(Error.what(), "'seven tow': word 2, 'tow', is not a number word");
    EXPECT_EQ(Error.Word(), "tow");
    EXPECT_EQ(Error.Position(), 2);
  }
  try {
    (void)ostrilo::ReadWords("dva  ČETIRI", Language::Serbian1250);
    ADD_FAILURE();
  } catch (const ostrilo::ReadError& Error) {
    EXPECT_STREQ(Error.what(), "'dva  ČETIRI': word 2, 'ČETIRI', cannot follow 'dva'");
    EXPECT_EQ(Error.Word(), "ČETIRI");
    EXPECT_EQ(Error.Position(), 2);
  }
  try {
    (void)ostrilo::ReadWords("", Language::EnglishUS);
    ADD_FAILURE();
  } catch (const ostrilo::ReadError& Error) {
    EXPECT_STREQ(Error.what(), "'': no words");
    EXPECT_EQ(Error.Word(), "");
    EXPECT_EQ(Error.Position(), 0);
  }
}

// Every kind of fault, each with the message it goes with and the word it
// names: read through Reader and through ReadDecimalText alike.
TEST(OstriloReader, ErrorsCarryTheKindOfTheirFault) {
  using ostrilo::ReadFault;
  std::string TwentyDigits = "point";
  for (int I = 0; I < 19; ++I) TwentyDigits += " one";
  const struct {
    Language Lang;
    std::string Text;
    ReadFault Fault;
    std::string Message;
    std::string Word;
    int Position;
  } Cases[] = {
      {Language::EnglishUS, "", ReadFault::NoWords, "no words", "", 0},
      {Language::EnglishUS, " - ", ReadFault::NoWords, "no words", "", 0},
      {Language::EnglishUS, "-five", ReadFault::HyphenFirst, "a hyphen cannot begin the number", "", 0},
      {Language::EnglishUS, "five \u2013", ReadFault::HyphenLast, "a hyphen cannot end the number", "", 0},
      {Language::EnglishUS, "seven tow", ReadFault::UnknownWord, "word 2, 'tow', is not a number word", "tow",
       2},
      {Language::EnglishGB, "and five", ReadFault::CannotBegin, "word 1, 'and', cannot begin the number",
       "and", 1},
      {Language::Serbian1250, "dva  ČETIRI", ReadFault::CannotFollow, "word 2, 'ČETIRI', cannot follow 'dva'",
       "ČETIRI", 2},
      {Language::EnglishUS, "two hundred and", ReadFault::CannotEnd, "word 3, 'and', cannot end the number",
       "and", 3},
      {Language::SerbianCyrillic, "\u2212", ReadFault::CannotEnd, "word 1, '\u2212', cannot end the number",
       "\u2212", 1},
      {Language::EnglishUS, "ten thousand QUADRILLION", ReadFault::OutOfRange,
       "word 3, 'QUADRILLION', puts the number out of range (-9223372036854775807 to 9223372036854775807)",
       "QUADRILLION", 3},
      {Language::EnglishUS, TwentyDigits, ReadFault::FractionTooLong,
       "word 20, 'one', makes the fraction longer than 18 significant digits", "one", 20},
      {Language::EnglishUS, "first two", ReadFault::OrdinalNotLast,
       "word 1, 'first', cannot come before another word: only the last word may be ordinal", "first", 1},
      {Language::EnglishUS, "zero point fifth", ReadFault::OrdinalNotWhole,
       "word 3, 'fifth', cannot be ordinal in a fraction: an ordinal is a whole number", "fifth", 3},
      {Language::SerbianLatin, "minus prvi", ReadFault::OrdinalNotWhole,
       "word 2, 'prvi', cannot be ordinal after the minus: an ordinal is a whole number from 0 up", "prvi",
       2},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    const ostrilo::Reader Reader(Case.Lang);
    for (const bool DigitsAlone : {false, true}) {
      try {
        (void)(DigitsAlone ? Reader.ReadDecimalText(Case.Text) : Reader.Read(Case.Text).DecimalText());
        ADD_FAILURE() << "read";
      } catch (const ostrilo::ReadError& Error) {
        EXPECT_EQ(Error.Fault(), Case.Fault);
        // The message after the text quoted.
        EXPECT_TRUE(std::string(Error.what()).ends_with(": " + Case.Message)) << Error.what();
        EXPECT_EQ(Error.Word(), Case.Word);
        EXPECT_EQ(Error.Position(), Case.Position);
      }
    }
  }
}

TEST(OstriloReader, ReadsTheDecimalTextAloneAsReadDoes) {
  const struct {
    Language Lang;
    const char* Text;
  } Cases[] = {
      {Language::EnglishGB, "two hundred and fifty-three"},
      {Language::EnglishUS, "minus zero point zero five"},
      {Language::EnglishUS, "twenty-first"},
      {Language::SerbianLatin, "dvehiljaditi"},
      {Language::SerbianCyrillic, "минус две хиљаде"},
      {Language::Serbian1250, "seven"},
      {Language::EnglishUS, "seven tow"},
      {Language::EnglishUS, ""},
      {Language::EnglishUS, "ten quintillion"},
  };
  const auto Outcome = [](auto Call) -> std::string {
    try {
      return "read " + Call();
    } catch (const ostrilo::ReadError& Error) {
      return std::string("read error ") + Error.what() + " " + Error.Word() + " " +
             std::to_string(Error.Position());
    } catch (const ostrilo::Error& Error) {
      return std::string("error ") + Error.what();
    }
  };
  for (const auto& Case : Cases) {
    const ostrilo::Reader Reader(Case.Lang);
    EXPECT_EQ(Outcome([&] { return Reader.ReadDecimalText(Case.Text); }),
              Outcome([&] { return Reader.Read(Case.Text).DecimalText(); }))
        << Case.Text;
  }
}

TEST(OstriloReader, ReadsOrdinalsAsTheirDigitsAndTheirWords) {
  const struct {
    Language Lang;
    const char* Text;
    const char* Digits;
    const char* Canonical;
  } Cases[] = {
      {Language::EnglishUS, "twenty-first", "21st", "twenty first"},
      {Language::EnglishUS, "ONE HUNDREDTH", "100th", "one hundredth"},
      {Language::EnglishGB, "a thousand and twelfth", "1012th", "one thousand twelfth"},
      {Language::EnglishUS, "zeroth", "0th", "zeroth"},
      {Language::SerbianLatin, "dvadeset prva", "21.", "dvadeset prva"},
      {Language::SerbianLatin, "dvije hiljade i trece", "2003.", "dve hiljade treće"},
      {Language::SerbianLatin, "dvehiljaditi", "2000.", "dvehiljaditi"},
      {Language::SerbianLatin, "sesto", "6.", "šesto"},
      {Language::SerbianCyrillic, "тристахиљадита", "300000.", "тристахиљадита"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    const ostrilo::ReadResult Read = ostrilo::ReadWords(Case.Text, Case.Lang);
    EXPECT_TRUE(Read.IsOrdinal());
    EXPECT_EQ(Read.DecimalText(), Case.Digits);
    EXPECT_EQ(Read.Canonical(), Case.Canonical);
  }
  EXPECT_FALSE(ostrilo::ReadWords("twenty one", Language::EnglishUS).IsOrdinal());

  const auto Message = [](const char* Text, Language Lang) {
    try {
      (void)ostrilo::ReadWords(Text, Lang);
    } catch (const ostrilo::ReadError& Error) {
      return std::string(Error.what());
    }
    return std::string("read");
  };
  EXPECT_EQ(
      Message("first two", Language::EnglishUS),
      "'first two': word 1, 'first', cannot come before another word: only the last word may be ordinal");
  EXPECT_EQ(
      Message("zero point fifth", Language::EnglishUS),
      "'zero point fifth': word 3, 'fifth', cannot be ordinal in a fraction: an ordinal is a whole number");
  EXPECT_EQ(Message("dvadeset prvi", Language::Serbian),
            "'dvadeset prvi': word 2, 'prvi', is not a number word");
  EXPECT_EQ(Message("treći", Language::Serbian1250), "'treći': word 1, 'treći', is not a number word");
}

// Whatever Ordinal says reads back as OrdinalDigits and the same words, in
// every gender, for numbers over the whole range.
TEST(OstriloReader, ReadsBackEveryOrdinalOfTheSpeller) {
  std::mt19937_64 Random(20260317);
  std::uniform_int_distribution<std::int64_t> Any(0, std::numeric_limits<std::int64_t>::max());
  std::vector<std::int64_t> Numbers = {0,
                                       1,
                                       11,
                                       100,
                                       1000,
                                       2000,
                                       21000,
                                       300000,
                                       1000000,
                                       3000000000,
                                       std::numeric_limits<std::int64_t>::max()};
  for (int I = 0; I < 300; ++I) {
    // Random numbers, and the same rounded to an order, whose ordinal
    // Serbian writes as one word.
    const std::int64_t N = Any(Random);
    Numbers.push_back(N);
    Numbers.push_back(N / 1000000000 * 1000000000);
    Numbers.push_back((N % 999 + 1) * 1000);
    Numbers.push_back((N % 999 + 1) * 1000000000000000);
  }
  for (const Language Lang : ostrilo::Languages()) {
    if (!ostrilo::HasOrdinals(Lang)) continue;
    SCOPED_TRACE(ostrilo::LanguageTag(Lang));
    const ostrilo::Speller Speller(Lang);
    const ostrilo::Speller Heads(Lang, {.IgnoreOne = true});
    const ostrilo::Reader Reader(Lang);
    for (const ostrilo::Gender Gender :
         {ostrilo::Gender::Masculine, ostrilo::Gender::Feminine, ostrilo::Gender::Neuter}) {
      for (const std::int64_t N : Numbers) {
        for (const ostrilo::Speller* Writer : {&Speller, &Heads}) {
          const std::string Text = Writer->Ordinal(N, Gender);
          SCOPED_TRACE(Text);
          const ostrilo::ReadResult Read = Reader.Read(Text);
          EXPECT_TRUE(Read.IsOrdinal());
          EXPECT_EQ(Read.DecimalText(), Speller.OrdinalDigits(N));
          EXPECT_EQ(Read.Canonical(), Speller.Ordinal(N, Gender));
        }
      }
    }
  }
}

// Every reader of text skips the same blanks, spaces and tabs, before and
// after the text, and names the text without them. Around a number or a
// numeral (the first text of each reader but those of words, which take
// Unicode blanks between words too), any other character is read as a part
// of it.
TEST(OstriloBlanks, EveryTextIsReadWithoutTheBlanksAroundIt) {
  const ostrilo::Speller Speller(Language::EnglishUS);
  const ostrilo::Reader Reader(Language::EnglishUS);
  using TRead = std::function<std::string(std::string_view)>;
  const struct {
    const char* Name;
    TRead Read;
    std::vector<std::string> Texts;
    bool Words = false;
  } Readers[] = {
      {"Words",
       [&](std::string_view T) { return Speller.Words(T); },
       {"-12.5", "1e9", "12x", "9223372036854775808"}},
      {"ExtendedWords", [&](std::string_view T) { return Speller.ExtendedWords(T); }, {"0.1", "1e19", "nan"}},
      {"Amount", [&](std::string_view T) { return Speller.Amount(T); }, {"12.05", "1.234", "ten"}},
      {"Amount in EUR",
       [&](std::string_view T) { return Speller.Amount(T, ostrilo::Currency::EUR); },
       {"-3.1"}},
      {"ReadRoman",
       [](std::string_view T) {
         const ostrilo::RomanReading Read = ostrilo::ReadRoman(T);
         if (Read.Fault) throw ostrilo::Error("fault " + std::to_string(static_cast<int>(*Read.Fault)));
         return std::to_string(Read.Number);
       },
       {"xii", "XIIZ", "", std::string(2147484, 'M')}},
      {"Read",
       [&](std::string_view T) {
         const ostrilo::ReadResult Read = Reader.Read(T);
         return Read.DecimalText() + " " + Read.Canonical();
       },
       {"twenty-first", "seven tow", "", "two hundred and fifty-three"},
       true},
      {"ReadDecimalText",
       [&](std::string_view T) { return Reader.ReadDecimalText(T); },
       {"seven", "ten quintillion"},
       true},
      {"ReadWords",
       [](std::string_view T) { return ostrilo::ReadWords(T, Language::EnglishGB).DecimalText(); },
       {"a thousand"},
       true},
      {"ReadCardinal",
       [](std::string_view T) { return std::to_string(ostrilo::ReadCardinal(T)); },
       {"$FF", "-1", "1.5"}},
      {"ReadCardinal64",
       [](std::string_view T) { return std::to_string(ostrilo::ReadCardinal64(T)); },
       {"+42"}},
  };
  const auto Outcome = [](const TRead& Read, std::string_view Text) {
    try {
      return "= " + Read(Text);
    } catch (const ostrilo::ReadError& Error) {
      return std::string("read error ") + Error.what() + " " + Error.Word() + " " +
             std::to_string(Error.Position());
    } catch (const ostrilo::Error& Error) {
      return std::string("error ") + Error.what();
    }
  };
  for (const auto& [Name, Read, Texts, Words] : Readers) {
    for (const std::string& Text : Texts) {
      SCOPED_TRACE(std::string(Name) + " " + Text.substr(0, 20));
      const std::string Bare = Outcome(Read, Text);
      for (const std::string& Around : {" " + Text, Text + "\t", "\t  " + Text + " \t "})
        EXPECT_EQ(Outcome(Read, Around), Bare);
      // No other character is a blank: a line feed, a vertical tab, a
      // no-break space.
      if (Words || &Text != &Texts.front()) continue;
      ASSERT_TRUE(Bare.starts_with("= "));
      for (const std::string& Around : {Text + "\n", "\v" + Text, Text + "\xc2\xa0"})
        EXPECT_TRUE(Outcome(Read, Around).starts_with("error ")) << Around;
    }
  }
  EXPECT_EQ(ostrilo::WithoutBlanks(" \t x \ty\t "), "x \ty");
  EXPECT_EQ(ostrilo::WithoutBlanks(" \t "), "");
  try {
    (void)Speller.Words("\t 12x ");
    ADD_FAILURE();
  } catch (const ostrilo::Error& Error) {
    EXPECT_STREQ(Error.what(), "'12x' is not a valid number");
  }
}

TEST(OstriloSettings, NamesAsTheCommandsOptionsTakeThem) {
  for (const Language Lang : ostrilo::Languages())
    EXPECT_EQ(ostrilo::LanguageNamed(ostrilo::LanguageTag(Lang)), Lang);
  EXPECT_EQ(ostrilo::AmountStyleNamed("cheque"), ostrilo::AmountStyle::Cheque);
  EXPECT_EQ(ostrilo::AmountStyleNamed("words"), ostrilo::AmountStyle::Words);
  EXPECT_EQ(ostrilo::GenderNamed("neuter"), ostrilo::Gender::Neuter);
  EXPECT_EQ(ostrilo::GenderNamed("feminine"), ostrilo::Gender::Feminine);
  EXPECT_EQ(ostrilo::CurrencyNamed("BAM"), ostrilo::Currency::BAM);
  EXPECT_EQ(ostrilo::OrdinalLanguage(Language::SerbianLatin), Language::SerbianLatin);
  const struct {
    std::function<void()> Call;
    const char* Option;
    const char* Message;
  } Cases[] = {
      {[] { (void)ostrilo::LanguageNamed("sr-latn"); }, "language",
       "unknown language 'sr-latn' (en-US, en-GB, sr, sr-1250, sr-Latn, sr-Cyrl, hr, bs or bs-Cyrl)"},
      {[] { (void)ostrilo::LanguageNamed("\x1b"); }, "language",
       "unknown language '\\x1b' (en-US, en-GB, sr, sr-1250, sr-Latn, sr-Cyrl, hr, bs or bs-Cyrl)"},
      {[] { (void)ostrilo::AmountStyleNamed("Cheque"); }, "style",
       "unknown style 'Cheque' (words or cheque)"},
      {[] { (void)ostrilo::GenderNamed(""); }, "gender", "unknown gender '' (masculine, feminine or neuter)"},
      {[] { (void)ostrilo::CurrencyNamed("usd"); }, "currency",
       "unknown currency 'usd' (USD, EUR, GBP, RSD or BAM)"},
      {[] { (void)ostrilo::OrdinalLanguage(Language::Serbian1250); }, "language",
       "no ordinals in the tables of sr-1250 (ordinals are spoken in en-US, en-GB, sr-Latn, sr-Cyrl, hr, bs "
       "or bs-Cyrl)"},
  };
  for (const auto& Case : Cases) {
    try {
      Case.Call();
      ADD_FAILURE() << Case.Message;
    } catch (const ostrilo::OptionError& Error) {
      EXPECT_STREQ(Error.what(), Case.Message);
      EXPECT_EQ(Error.Option(), Case.Option);
    }
  }
}

TEST(OstriloCodepage, Windows1250BothWays) {
  std::string Defined;
  for (int Byte = 1; Byte < 256; ++Byte) {
    if (Byte != 0x81 && Byte != 0x83 && Byte != 0x88 && Byte != 0x90 && Byte != 0x98)
      Defined += static_cast<char>(Byte);
  }
  EXPECT_EQ(ostrilo::Utf8ToWindows1250(ostrilo::Windows1250ToUtf8(Defined)), Defined);
  EXPECT_EQ(ostrilo::Windows1250ToUtf8("\x8A\x9A\xC8\xE8\x80"), "ŠšČč€");
  EXPECT_THROW((void)ostrilo::Windows1250ToUtf8("\x81"), ostrilo::Error);
  for (const char* Text : {"минус", "\xff", "\xc3", "\xed\xa0\x80"})
    EXPECT_THROW((void)ostrilo::Utf8ToWindows1250(Text), ostrilo::Error) << Text;
}

}  // namespace
