// ostrilo-convert as a user runs it: the built program is started with
// arguments and standard input, and its output is compared byte for byte with
// what the conversion unit and the Roman numeral reader give.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "conversion/Amount.h"
#include "conversion/DecimalText.h"
#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "conversion/RomanReader.h"
#include "ostrilo/ostrilo.h"

using ostrilo::detail::MoneyWords;

using ostrilo::detail::AmountToText;
using ostrilo::detail::DecimalNumberToText;
using ostrilo::detail::ReadDecimalText;
using ostrilo::detail::TAmount;
using ostrilo::detail::TAmountStyle;
using ostrilo::detail::TMoneyWords;
using ostrilo::detail::UseVocabulary;
using ostrilo::detail::VocabularyOf;

// POSIX leaves it to the program to declare environ. Both spawning helpers pass it on, so the
// child runs in the environment of the test process itself.
extern char** environ;

namespace {

// What one run left behind. Out stays empty when standard output was sent to a path, since the
// temporary file is then read back with nothing in it. An exit code is 0 to 255, so the starting
// value of -1 cannot be mistaken for one.
struct TResult {
  std::string Out;
  std::string Err;
  int Status = -1;
};

// Takes over File and closes it, so the caller must not use it again. The rewind is needed after a
// run: the child wrote through a descriptor that shares its offset with File, which leaves the
// position at the end. Text is appended by count, so zero bytes in the output survive.
std::string ReadAll(std::FILE* File) {
  std::string Text;
  std::rewind(File);
  char Buffer[1 << 16];
  std::size_t Count;
  while ((Count = std::fread(Buffer, 1, sizeof Buffer, File)) > 0) Text.append(Buffer, Count);
  std::fclose(File);
  return Text;
}

// Runs the program with Args and Input as standard input. Standard output
// goes to StdoutPath when one is given, else it is captured.
TResult Convert(const std::vector<std::string>& Args, const std::string& Input = "",
                const char* StdoutPath = nullptr) {
  // Temporary files stand in for pipes, so the child can write megabytes to either stream without
  // blocking while this process sits in waitpid. A full pipe that nobody reads would leave both
  // waiting for good. A tmpfile disappears once it is closed.
  std::FILE* In = std::tmpfile();
  std::FILE* Out = std::tmpfile();
  std::FILE* Err = std::tmpfile();
  std::fwrite(Input.data(), 1, Input.size(), In);
  // The child reads the descriptor and not this process's stdio buffer, so the bytes must be
  // flushed first. The offset is shared as well: without the rewind the child would start at the
  // end and see empty input.
  std::fflush(In);
  std::rewind(In);

  // The actions are carried out in the child, in the order they are added, before the program
  // starts. The descriptors of the test process stay as they are.
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, fileno(In), STDIN_FILENO);
  if (StdoutPath) {
    // Opened by the child as its standard output. There is no O_CREAT, so the path must already
    // exist and the mode of 0 has no effect.
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, StdoutPath, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&Actions, fileno(Out), STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&Actions, fileno(Err), STDERR_FILENO);
  // The argument list is the program path, then Args, then the null pointer that ends it. The
  // casts are there because posix_spawn takes pointers to non-const char. The pointers borrow from
  // Args, which must outlive the spawn.
  std::vector<char*> Argv{const_cast<char*>(OSTRILO_CONVERT)};
  for (const std::string& Arg : Args) Argv.push_back(const_cast<char*>(Arg.c_str()));
  Argv.push_back(nullptr);

  TResult Result;
  pid_t Child;
  // posix_spawn returns the error number itself instead of setting errno, so 0 is the one value
  // that means success. The path is used as given, without a search through PATH.
  EXPECT_EQ(posix_spawn(&Child, OSTRILO_CONVERT, &Actions, nullptr, Argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&Actions);
  int Status = 0;
  // The wait comes before the output is read, because the files are complete only when the child
  // has ended.
  EXPECT_EQ(waitpid(Child, &Status, 0), Child);
  // A child killed by a signal has no exit code. This check makes such a run fail with the raw
  // status, since the value taken from it on the next line would mean nothing.
  EXPECT_TRUE(WIFEXITED(Status)) << "status " << Status;
  Result.Status = WEXITSTATUS(Status);
  // In is closed here, while Out and Err are closed by ReadAll, so all three temporary files are
  // released in each run.
  std::fclose(In);
  Result.Out = ReadAll(Out);
  Result.Err = ReadAll(Err);
  return Result;
}

// Head is taken by value, so the caller's list is left alone and calls can be nested.
// With(With({"words"}, Options), With({"--"}, Operands)) gives words, the options, the double dash
// and then the operands.
std::vector<std::string> With(std::vector<std::string> Head, const std::vector<std::string>& Tail) {
  Head.insert(Head.end(), Tail.begin(), Tail.end());
  return Head;
}

// ---------------------------------------------------------------------------
// roman

TEST(OstriloConvertRoman, WritesTheNumeralOfEveryOperandAsTheWriterDoes) {
  // Number is written by hand and not parsed from Operand, so the reading of each notation is
  // checked on its own. The library supplies just the numeral for it.
  struct TCase {
    std::string Operand;
    uint32_t Number;
  };
  // Several rows reach one number by different notations: 42 comes from leading blanks, leading
  // zeros, and the hexadecimal prefixes $, x and 0X in either case of digit. The last rows sit at
  // the signed and unsigned 32-bit limits, where a reader using the wrong type would fail.
  const std::vector<TCase> Cases = {
      {"1", 1},
      {"4", 4},
      {"1994", 1994},
      {"3999", 3999},
      {"4000", 4000},
      {"10000", 10000},
      {"0", 0},
      {"-0", 0},
      {"+7", 7},
      {"   42", 42},
      {"0042", 42},
      {"$2A", 42},
      {"x2a", 42},
      {"0X2A", 42},
      {"2147483647", 2147483647u},  // the signed limit of StrToInt
      {"2147483648", 2147483648u},  // beyond it, still a valid unsigned number
      {"$80000000", 2147483648u},   // a hexadecimal pattern is read unsigned
      {"4294967295", 4294967295u},
      {"$FFFFFFFF", 4294967295u},
  };
  std::vector<std::string> Operands;
  std::string Expected;
  // Arguments and expected output grow in the same loop, so line n of the output belongs to
  // operand n.
  for (const TCase& Case : Cases) {
    Operands.push_back(Case.Operand);
    Expected += NumberToRoman(Case.Number) + "\n";
  }
  const TResult R = Convert(With({"roman"}, Operands));
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Err, "");
  EXPECT_TRUE(R.Out == Expected) << "output differs from NumberToRoman";  // megabytes of M
}

// A bad operand sets the exit status to 1 but does not stop the run: of eleven operands three are
// converted and eight reported, each in its order. A decimal integer that is too large is a range
// error however long it is, while the nine hexadecimal digits of $100000000 are refused as no
// valid integer.
TEST(OstriloConvertRoman, ReportsEachBadOperandAndConvertsTheOthers) {
  const TResult R = Convert({"roman", "-1", "7", "4294967296", "abc", "", "42 ", "$100000000", "-2147483649",
                             "99999999999999999999", "12", "1e3"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "VII\nXLII\nXII\n");  // the blank after 42 is skipped
  EXPECT_EQ(R.Err,
            "ostrilo-convert: roman: '-1' is out of range (0 to 4294967295)\n"
            "ostrilo-convert: roman: '4294967296' is out of range (0 to 4294967295)\n"
            "ostrilo-convert: roman: 'abc' is not a valid integer value\n"
            "ostrilo-convert: roman: '' is not a valid integer value\n"
            "ostrilo-convert: roman: '$100000000' is not a valid integer value\n"
            "ostrilo-convert: roman: '-2147483649' is out of range (0 to 4294967295)\n"
            "ostrilo-convert: roman: '99999999999999999999' is out of range (0 to 4294967295)\n"
            "ostrilo-convert: roman: '1e3' is not a valid integer value\n");
}

// ---------------------------------------------------------------------------
// decimal

const std::vector<std::string> ValidNumerals = {"",        "XIV",  "xiv",   "iv",         "XLIX",   "CDXLIV",
                                                "MCMXCIV", "IIII", "IC",    "IM",         "VX",     "IIX",
                                                "IVX",     "LC",   "MMMMM", "MMMMMMMMMM", "mCmXcIv"};

// The expected text comes from RomanToNumber, which takes lower case, the empty text and irregular
// forms such as IIX. Both runs get the same list, so plain and canonical output must agree on the
// number.
TEST(OstriloConvertDecimal, WritesWhatTheLenientReaderReads) {
  std::string Plain;
  std::string Canonical;
  for (const std::string& Numeral : ValidNumerals) {
    // Set to true beforehand, so the assertion below passes only if the reader itself has cleared
    // the flag.
    bool Invalid = true;
    const int32_t Number = RomanToNumber(Numeral, Invalid);
    ASSERT_FALSE(Invalid) << Numeral;
    Plain += IntToStr(Number) + "\n";
    // The canonical line is the number, a blank and the numeral. For the empty text the number is
    // 0, whose numeral is empty, so the line ends in the blank: "0 ".
    Canonical += IntToStr(Number) + " " + NumberToRoman(static_cast<uint32_t>(Number)) + "\n";
  }
  const TResult R = Convert(With({"decimal"}, ValidNumerals));
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Err, "");
  EXPECT_EQ(R.Out, Plain);
  const TResult C = Convert(With({"decimal", "--canonical"}, ValidNumerals));
  EXPECT_EQ(C.Status, 0);
  EXPECT_EQ(C.Out, Canonical);
}

// The expectations are spelled out here and do not come from the library. The option stands
// between operands and still applies to IIII in front of it, so options must be gathered before
// the first conversion. IC is read as 100 - 1 and written back as XCIX.
TEST(OstriloConvertDecimal, CanonicalWritesTheCorrectNumeralAfterTheNumber) {
  const TResult R = Convert({"decimal", "IIII", "--canonical", "IC", "xiv", ""});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out, "4 IV\n99 XCIX\n14 XIV\n0 \n");
}

// A blank inside a numeral is an error, while one after it is not: 'X I' is refused and 'XIV '
// gives 14. Digits such as 12 are no numeral either, although other subcommands read them.
TEST(OstriloConvertDecimal, ReportsTextThatIsNoRomanNumeral) {
  const TResult R = Convert({"decimal", "XIIZ", "X I", "XIV ", "12", "X"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "14\n10\n");  // the blank after XIV is skipped
  EXPECT_EQ(R.Err,
            "ostrilo-convert: decimal: 'XIIZ' is not a valid Roman numeral\n"
            "ostrilo-convert: decimal: 'X I' is not a valid Roman numeral\n"
            "ostrilo-convert: decimal: '12' is not a valid Roman numeral\n");
}

// The first line is the greatest signed 32-bit value: 2147483 times M is 2147483000, and DCXLVII
// adds 647 to make 2147483647. The second line has one more M in place of DCXLVII, worth
// 2147484000, and so passes the limit. Its length is 2147483 + 1 = 2147484 bytes, the count that
// the message must give.
TEST(OstriloConvertDecimal, ReportsANumeralBeyondTheSigned32BitRange) {
  // Megabytes long: too long for one argument, so the numerals come as lines.
  const std::string Thousands(2147483, 'M');
  const TResult R = Convert({"decimal"}, Thousands + "DCXLVII\n" + Thousands + "M\n");
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "2147483647\n");
  // The message quotes the first 80 letters and says how long the line was.
  EXPECT_EQ(R.Err, "ostrilo-convert: decimal: line 2: '" + Thousands.substr(0, 80) +
                       "...' (2147484 bytes) is worth more than 2147483647\n");
}

// ---------------------------------------------------------------------------
// words

struct TWordsSetup {
  // The options as given to the program. The other fields say the same thing in terms of the
  // library, and the two must be kept in step by hand: a setting changed on one side alone makes
  // the comparison fail.
  std::vector<std::string> Options;
  TNumberLanguage Language = nlEnglishUS;
  bool IgnoreOne = false;
  // Without a value the language keeps its own word. An empty string is a value, and replaces the
  // word by nothing, which is what "--minus" followed by an empty argument must do.
  std::optional<std::string> Separator, DecimalSeparator, MinusName;
  std::optional<ostrilo::Language> Standard = {};  // standard Serbian under nlCustom
};

// The range is the same on both sides of zero, so the least 64-bit integer, -9223372036854775808,
// lies outside it. The messages of words and of amount both end in this text.
const std::string WholePartRange = "(whole part -9223372036854775807 to 9223372036854775807)";

// The result line that the library gives for the operand, or the error line:
// read digit for digit, or with Extended through the component's Number, which
// it refuses only beyond the whole part's range.
std::string LibraryWords(const TWordsSetup& Setup, const std::string& Operand, long double Number,
                         bool Extended) {
  // The order of the calls matters: language, then vocabulary, then the single words. The
  // separator, the decimal separator and the minus word are thereby laid over what the language
  // brings, which is also the result expected when --decimal-separator comes before --language on
  // the command line.
  TNumberToText Words(nullptr);
  Words.SetLanguage(Setup.Language);
  if (Setup.Standard) UseVocabulary(Words, VocabularyOf(*Setup.Standard));
  Words.SetIgnoreOne(Setup.IgnoreOne);
  if (Setup.Separator) Words.SetSeparator(*Setup.Separator);
  if (Setup.DecimalSeparator) Words.SetDecimalSeparator(*Setup.DecimalSeparator);
  if (Setup.MinusName) Words.SetMinusName(*Setup.MinusName);
  // The extended path speaks this long double. The other path parses Operand again and works from
  // its digits, so it does not inherit the rounding of a binary float.
  Words.SetNumber(Number);
  // An EConvertError carries its own wording, which is put behind the program's prefix. Any other
  // exception of the library is taken as a number beyond the range and worded here. The result is
  // thus one line in either case, with the prefix marking an error.
  try {
    return Extended ? Words.Text() : DecimalNumberToText(Words, ReadDecimalText(Operand));
  } catch (const EConvertError& Error) {
    return "ostrilo-convert: words: " + Error.Message();
  } catch (const Exception&) {
    return "ostrilo-convert: words: '" + Operand + "' is out of range " + WholePartRange;
  }
}

// Runs the whole list of numbers through eleven setups, each read digit by digit and then with
// --extended, which makes 22 runs of the program. The library, set up in the same way, gives the
// expected text.
TEST(OstriloConvertWords, WritesWhatTheLibrarySaysUnderEverySetting) {
  struct TNumber {
    std::string Operand;
    // The number as --extended should read it. HUGE_VALL goes with 1e99999, which is too large for
    // a long double and turns into infinity when read. 9223372036854775807.0L needs a 64-bit
    // significand to be held exactly: with 53 bits it would round up to 9223372036854775808 and
    // leave the range.
    long double Value;
  };
  const std::vector<TNumber> Numbers = {
      {"0", 0.0L},
      {"1", 1.0L},
      {"21", 21.0L},
      {"100", 100.0L},
      {"1001", 1001.0L},
      {"22000", 22000.0L},
      {"123456", 123456.0L},
      {"1000000", 1e6L},
      {"1e9", 1e9L},
      {"1E12", 1e12L},
      {"1000000000000000", 1e15L},
      {"1e18", 1e18L},
      {"9223372036854775807", 9223372036854775807.0L},
      {"-5", -5.0L},
      {"-0", -0.0L},
      {"-0.5", -0.5L},
      {"2.05", 2.05L},
      {"0.1", 0.1L},
      {"1.1", 1.1L},
      {".5", 0.5L},
      {"7.", 7.0L},
      {"2.50", 2.5L},
      {"0.000001", 1e-6L},
      {"0.123456789012345", 0.123456789012345L},
      {"  3.14159", 3.14159L},
      {"+12.5e-1", 1.25L},
      // where the extended float and the digits part
      {"82586.001", 82586.001L},
      {"-1000000000.123", -1000000000.123L},
      {"0.9999999999995", 0.9999999999995L},
      {"1.5e-3", 1.5e-3L},
      // out of range
      {"9223372036854775808", 9223372036854775808.0L},
      {"-9223372036854775808", -9223372036854775808.0L},
      {"1e30", 1e30L},
      {"1e99999", HUGE_VALL},
  };
  // The rows mix "--option value" with "--option=value" and put the options in different orders,
  // so the parsing is tested along with the words. The sr-1250 row has --raw, because the library
  // gives Windows-1250 bytes there and the program would otherwise turn them into UTF-8.
  const std::vector<TWordsSetup> Setups = {
      {{}, nlEnglishUS, false, {}, {}, {}},
      {{"--language", "en-GB"}, nlEnglishBritish, false, {}, {}, {}},
      {{"--language=en-GB", "--ignore-one"}, nlEnglishBritish, true, {}, {}, {}},
      {{"--language", "sr"}, nlSerbian, false, {}, {}, {}},
      {{"--ignore-one", "--language", "sr"}, nlSerbian, true, {}, {}, {}},
      {{"--language", "sr-1250", "--raw"}, nlSerbianFont, false, {}, {}, {}},
      {{"--language", "sr-Latn", "--ignore-one"},
       nlCustom,
       true,
       {},
       {},
       {},
       ostrilo::Language::SerbianLatin},
      {{"--language", "sr-Cyrl", "--minus", "neg"},
       nlCustom,
       false,
       {},
       {},
       "neg",
       ostrilo::Language::SerbianCyrillic},
      {{"--separator", "-", "--minus=neg", "--decimal-separator", "dot"},
       nlEnglishUS,
       false,
       "-",
       "dot",
       "neg"},
      // The language is applied first, whatever the order of the options.
      {{"--decimal-separator", "comma", "--language", "en-GB"}, nlEnglishBritish, false, {}, "comma", {}},
      {{"--separator=", "--minus", "", "--decimal-separator="}, nlEnglishUS, false, "", "", ""},
  };
  std::vector<std::string> Operands;
  for (const TNumber& Number : Numbers) Operands.push_back(Number.Operand);
  for (const bool Extended : {false, true}) {
    for (const TWordsSetup& Setup : Setups) {
      std::string Out;
      std::string Err;
      for (const TNumber& Number : Numbers) {
        // LibraryWords gives a result or a message, and the prefix tells which. Each goes to the
        // text of the stream on which the program must write it, in the order of the operands.
        const std::string Line = LibraryWords(Setup, Number.Operand, Number.Value, Extended);
        (Line.starts_with("ostrilo-convert: ") ? Err : Out) += Line + "\n";
      }
      std::vector<std::string> Options = Setup.Options;
      if (Extended) Options.push_back("--extended");
      // The double dash ends the options, so what follows is taken as an operand whatever it
      // begins with.
      const TResult R = Convert(With(With({"words"}, Options), With({"--"}, Operands)));
      const std::string Where = ::testing::PrintToString(Options);
      // The status is 1 in each run, since the list ends with four numbers that are out of range
      // under any setup.
      EXPECT_EQ(R.Status, 1) << Where;
      EXPECT_EQ(R.Out, Out) << Where;
      EXPECT_EQ(R.Err, Err) << Where;
      // Fixes the number of refusals at four: 9223372036854775808, its negative, 1e30 and 1e99999.
      // Comparing with the library alone would not notice if both sides began to refuse a number
      // that can be spoken.
      EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 4) << Where;
    }
  }
}

// Without --extended the digits of the operand count. 0.1234567890135 has thirteen decimals and is
// rounded to twelve, ending in 014. The last operand keeps its .5 next to a 19-digit whole part,
// which a 64-bit significand could not hold together.
TEST(OstriloConvertWords, ReadsTheDigitsAsWrittenUnlessExtended) {
  const TResult R = Convert({"words", "82586.001", "0.1234567890135", "9223372036854775807.5"});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(
      R.Out,
      "eighty two thousand five hundred eighty six point zero zero one\n"
      "zero point one two three four five six seven eight nine zero one four\n"
      "nine thousand two hundred twenty three quadrillion three hundred seventy two trillion thirty six "
      "billion eight hundred fifty four million seven hundred seventy five thousand eight hundred seven "
      "point five\n");
  // The nearest extended float to 82586.001 lies a little below it, so its decimals are spoken as
  // 000999999999998. This is the difference between the two ways of reading, and it is expected
  // here.
  const TResult E = Convert({"words", "--extended", "82586.001"});
  EXPECT_EQ(E.Status, 0);
  EXPECT_EQ(
      E.Out,
      "eighty two thousand five hundred eighty six point zero zero zero nine nine nine nine nine nine nine "
      "nine nine nine nine eight\n");
}

// Covers the agreement of number and noun. 21000 and 301000 end in one before the scale word and
// take the singular hiljada with the feminine jedna, while 5000000000 takes the form milijardi
// that follows five.
TEST(OstriloConvertWords, StandardSerbianInLatinAndCyrillic) {
  const TResult C = Convert({"words", "--language", "sr-Cyrl", "1234", "-0.5"});
  EXPECT_EQ(C.Status, 0);
  EXPECT_EQ(C.Out, "једна хиљада двеста тридесет четири\nминус нула зарез пет\n");
  const TResult L = Convert({"words", "--language=sr-Latn", "21000", "301000", "5000000000", "15", "1.5"});
  EXPECT_EQ(L.Status, 0);
  EXPECT_EQ(L.Out,
            "dvadeset jedna hiljada\ntrista jedna hiljada\npet milijardi\npetnaest\njedan zarez pet\n");
}

// The literals are broken after each escape because a hexadecimal escape in C++ runs on for as
// long as hexadecimal digits follow. Written in one piece, "\x8D" followed by "etiri" would take
// the e as a further digit.
TEST(OstriloConvertWords, Serbian1250IsWrittenInUtf8UnlessRaw) {
  // 4 and 60000 begin with the letters that Windows-1250 holds as 0xE8 and 0x9A.
  const TResult R = Convert({"words", "--language", "sr-1250", "4", "60000", "1000"});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out,
            "\xC4\x8D"
            "etiri\n\xC5\xA1"
            "ezdeset hiljada\njedna hiljada\n");
  // With --raw the same two words keep their single bytes, 0xE8 and 0x9A, so this output is not
  // valid UTF-8.
  const TResult Raw = Convert({"words", "--language", "sr-1250", "--raw", "4", "60000"});
  EXPECT_EQ(Raw.Out,
            "\xE8"
            "etiri\n\x9A"
            "ezdeset hiljada\n");
}

// The option words go through the same conversion as the output, in the other direction. The minus
// word, the separator and the number word are joined as č, middle dot and šest, and come out in
// UTF-8 again.
TEST(OstriloConvertWords, Serbian1250TakesTheOptionWordsInUtf8) {
  // U+00B7 (middle dot) is 0xB7 in Windows-1250; U+2192 (arrow) is not there.
  const TResult R =
      Convert({"words", "--language", "sr-1250", "--separator", "\xC2\xB7", "--minus", "\xC4\x8D", "-6"});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out,
            "\xC4\x8D\xC2\xB7\xC5\xA1"
            "est\n");
  // A word that Windows-1250 cannot hold is a fault of the command line, not of an operand: the
  // status is 2 and even the valid 6 is not converted.
  const TResult Bad = Convert({"words", "--language", "sr-1250", "--separator", "\xE2\x86\x92", "6"});
  EXPECT_EQ(Bad.Status, 2);
  EXPECT_EQ(Bad.Out, "");
  // Only the start of the message is compared, so the rest of its wording is left open here.
  EXPECT_TRUE(Bad.Err.starts_with("ostrilo-convert: --separator: '\xE2\x86\x92' cannot be written in "))
      << Bad.Err;
  // Raw takes the option bytes as they are.
  const TResult Raw =
      Convert({"words", "--language", "sr-1250", "--raw", "--separator", "\xE2\x86\x92", "-6"});
  EXPECT_EQ(Raw.Out,
            "minus\xE2\x86\x92\x9A"
            "est\n");
}

// The valid 9 in front shows that the run goes on past errors. The list holds texts that a looser
// reader would take: 0x1p3 is a hexadecimal float to strtod, 12abc begins with a number, and
// infinit and nana come close to the names of non-finite values. The double dash is needed for
// --5, which would otherwise look like an option.
TEST(OstriloConvertWords, RefusesTextThatIsNoDecimalNumber) {
  const std::vector<std::string> Bad = {"",    "abc", "0x1p3", "1e", "1e+", "1.2.3", "12abc",   "7 7",
                                        "--5", "+-5", ".",     "-.", "1,5", "e5",    "infinit", "nana"};
  const TResult R = Convert(With({"words", "--", "9"}, Bad));
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "nine\n");
  std::string Expected;
  for (const std::string& Text : Bad)
    Expected += "ostrilo-convert: words: '" + Text + "' is not a valid number\n";
  EXPECT_EQ(R.Err, Expected);
}

// Three outcomes are kept apart: a number that can be spoken, one beyond the range, and one that
// is not finite. 9223372036854775807 is spoken with either sign, and one step further out is
// refused. The names nan, inf and infinity count in any case and with a sign, and get a message of
// their own.
TEST(OstriloConvertWords, SaysWhatIsWrongWithANumberItCannotSpeak) {
  const TResult R =
      Convert({"words", "9223372036854775808", "1", "-9223372036854775808", "9223372036854775807",
               "-9223372036854775807", "1e19", "-1e99999", "nan", "INF", "-Infinity", " +inf"});
  EXPECT_EQ(R.Status, 1);
  const std::string Greatest =
      "nine thousand two hundred twenty three quadrillion three hundred seventy two trillion thirty six "
      "billion "
      "eight hundred fifty four million seven hundred seventy five thousand eight hundred seven";
  EXPECT_EQ(R.Out, "one\n" + Greatest + "\nminus " + Greatest + "\n");
  std::string Expected;
  // The out-of-range operands come before the non-finite ones on the command line, so two loops
  // one after the other give the messages in the right order.
  for (const char* Operand : {"9223372036854775808", "-9223372036854775808", "1e19", "-1e99999"})
    Expected +=
        std::string("ostrilo-convert: words: '") + Operand + "' is out of range " + WholePartRange + "\n";
  // The last operand is given as " +inf" but quoted without its blank, since blanks around an
  // operand are dropped before the message is made.
  for (const char* Operand : {"nan", "INF", "-Infinity", "+inf"})
    Expected += std::string("ostrilo-convert: words: '") + Operand + "' is not a finite number\n";
  EXPECT_EQ(R.Err, Expected);
}

// ---------------------------------------------------------------------------
// number

// Windows-1250 words in UTF-8: the only bytes of the Serbian tables beyond
// ASCII are č (0xE8) and š (0x9A).
std::string Utf8(const std::string& Text) {
  std::string Out;
  // Both sides of each comparison are of type char, so the test holds whether char is signed or
  // not. Bytes other than the two replaced are copied as they are, which suits ASCII. A further
  // letter in the tables would need a branch of its own here.
  for (const char C : Text) {
    if (C == '\xE8')
      Out += "\xC4\x8D";
    else if (C == '\x9A')
      Out += "\xC5\xA1";
    else
      Out += C;
  }
  return Out;
}

// A round trip: the library speaks each value and the program must read the digits back. A value
// is written twice, once in full and once without the leading one, as in "one thousand" and
// "thousand", and both lines must give the same number.
TEST(OstriloConvertNumber, ReadsBackWhatWordsWritesInEveryLanguage) {
  // Digits is kept as text beside Value, so the expected output does not depend on how a long
  // double would be printed. The last two rows are the ends of the range.
  const struct {
    long double Value;
    const char* Digits;
  } Numbers[] = {
      {0, "0"},
      {1, "1"},
      {21, "21"},
      {115, "115"},
      {1001, "1001"},
      {22000, "22000"},
      {1e6L, "1000000"},
      {1e9L, "1000000000"},
      {1e18L, "1000000000000000000"},
      {-5, "-5"},
      {-0.5L, "-0.5"},
      {2.05L, "2.05"},
      {3.14159L, "3.14159"},
      {1e-6L, "0.000001"},
      {60004, "60004"},
      {9223372036854775807.0L, "9223372036854775807"},
      {-9223372036854775807.0L, "-9223372036854775807"},
  };
  const struct {
    const char* Option;
    TNumberLanguage Language;
    std::optional<ostrilo::Language> Standard;  // a standard language under nlCustom
  } Languages[] = {{"en-US", nlEnglishUS, {}},
                   {"en-GB", nlEnglishBritish, {}},
                   {"sr", nlSerbian, {}},
                   {"sr-1250", nlSerbianFont, {}},
                   {"sr-Latn", nlCustom, ostrilo::Language::SerbianLatin},
                   {"sr-Cyrl", nlCustom, ostrilo::Language::SerbianCyrillic},
                   {"hr", nlCustom, ostrilo::Language::Croatian},
                   {"bs", nlCustom, ostrilo::Language::Bosnian},
                   {"bs-Cyrl", nlCustom, ostrilo::Language::BosnianCyrillic}};
  for (const auto& Language : Languages) {
    TNumberToText Words(nullptr);
    Words.SetLanguage(Language.Language);
    // A second component that differs from Words in one setting, IgnoreOne. Both get the same
    // language and vocabulary, or the two lines of a value would no longer be in the same
    // language.
    TNumberToText Heads(nullptr);
    Heads.SetLanguage(Language.Language);
    if (Language.Standard) {
      UseVocabulary(Words, VocabularyOf(*Language.Standard));
      UseVocabulary(Heads, VocabularyOf(*Language.Standard));
    }
    Heads.SetIgnoreOne(true);
    std::string Input;
    std::string Expected;
    std::string Canonical;
    for (const auto& Number : Numbers) {
      Words.SetNumber(Number.Value);
      Heads.SetNumber(Number.Value);
      // The library gives Windows-1250 bytes for this language, while the program reads and writes
      // UTF-8, so both the input and the expected text are converted first.
      const bool Windows1250 = Language.Language == nlSerbianFont;
      const std::string Text = Windows1250 ? Utf8(Words.Text()) : Words.Text();
      const std::string Digits = Number.Digits;
      Input += Text + "\n" + (Windows1250 ? Utf8(Heads.Text()) : Heads.Text()) + "\n";
      Expected += Digits + "\n" + Digits + "\n";
      // The canonical line shows the full form for both input lines: "thousand" is answered with
      // "1000 one thousand". That is why Text is used twice and the text of Heads not at all.
      Canonical += Digits + " " + Text + "\n" + Digits + " " + Text + "\n";
    }
    const TResult R = Convert({"number", "--language", Language.Option}, Input);
    EXPECT_EQ(R.Status, 0) << Language.Option;
    EXPECT_EQ(R.Err, "") << Language.Option;
    EXPECT_EQ(R.Out, Expected) << Language.Option;
    const TResult C = Convert({"number", "--canonical", "--language", Language.Option}, Input);
    EXPECT_EQ(C.Out, Canonical) << Language.Option;
  }
}

// The reader takes more forms than the writer makes. "and", hyphens, capitals, an article for one
// and a missing one are accepted, and the canonical words come back without them: "A Thousand"
// gives "1000 one thousand". In Serbian a wrong agreement is read as well and put right, so "dva
// hiljada" comes back as "dve hiljade".
TEST(OstriloConvertNumber, CanonicalWritesTheWordsAsWordsDoes) {
  const TResult R =
      Convert({"number", "--canonical", "two hundred and fifty-three", "A Thousand", "hundred and twenty"});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out, "253 two hundred fifty three\n1000 one thousand\n120 one hundred twenty\n");
  const TResult S =
      Convert({"number", "--canonical", "--language", "sr", "dva hiljada", "pet hiljade", "hiljadu"});
  EXPECT_EQ(S.Out, "2000 dve hiljade\n5000 pet hiljada\n1000 jedna hiljada\n");
  // Windows-1250 letters in UTF-8, in either case.
  const TResult U = Convert({"number", "--canonical", "--language", "sr-1250",
                             "\xC4\x8C"
                             "etrnaest",
                             "\xC5\xA0"
                             "EST"});
  EXPECT_EQ(U.Status, 0);
  EXPECT_EQ(U.Out,
            "14 \xC4\x8D"
            "etrnaest\n6 \xC5\xA1"
            "est\n");
}

// An ordinal is recognised by its last word and written as digits with a mark: 21st in English,
// 21. in Serbian, where the feminine prva is read too. "twenty one" stays a plain 21. An ordinal
// word before another word is an error, which names the word and its place.
TEST(OstriloConvertNumber, WritesAnOrdinalInItsDigitForm) {
  const TResult R = Convert({"number", "--canonical", "twenty-first", "twenty one", "first two"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "21st twenty first\n21 twenty one\n");
  EXPECT_EQ(
      R.Err,
      "ostrilo-convert: number: 'first two': word 1, 'first', cannot come before another word: only the "
      "last word may be ordinal\n");
  const TResult S = Convert({"number", "--language", "sr-Latn"}, "dvadeset prva\ndvehiljaditi\n");
  EXPECT_EQ(S.Status, 0);
  EXPECT_EQ(S.Out, "21.\n2000.\n");
}

// The message names the first word that does not fit, counted from 1. "ten thousand quadrillion"
// fails at word 3, because 10^4 times 10^15 is 10^19 and the limit is about 9.22 times 10^18. An
// empty text, a dangling "and" and a leading hyphen have messages of their own.
TEST(OstriloConvertNumber, ReportsEachTextItCannotReadAndReadsTheOthers) {
  const TResult R = Convert({"number", "seven two five", "one", "", "thousand thousand", "seven tow",
                             "ten thousand quadrillion", "two hundred and", "-five"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "1\n");
  EXPECT_EQ(R.Err,
            "ostrilo-convert: number: 'seven two five': word 2, 'two', cannot follow 'seven'\n"
            "ostrilo-convert: number: '': no words\n"
            "ostrilo-convert: number: 'thousand thousand': word 2, 'thousand', cannot follow 'thousand'\n"
            "ostrilo-convert: number: 'seven tow': word 2, 'tow', is not a number word\n"
            "ostrilo-convert: number: 'ten thousand quadrillion': word 3, 'quadrillion', puts the number out "
            "of range (-9223372036854775807 to 9223372036854775807)\n"
            "ostrilo-convert: number: 'two hundred and': word 3, 'and', cannot end the number\n"
            "ostrilo-convert: number: '-five': a hyphen cannot begin the number\n");
  // četiri is a number word in sr-1250 and sr-Latn but not in the table of sr, so it is refused
  // here. The text comes from standard input, and the message therefore gives the line as well as
  // the word.
  const TResult S = Convert({"number", "--language", "sr"},
                            "dva\n\xC4\x8D"
                            "etiri\n");
  EXPECT_EQ(S.Status, 1);
  EXPECT_EQ(S.Out, "2\n");
  EXPECT_EQ(S.Err,
            "ostrilo-convert: number: line 2: '\xC4\x8D"
            "etiri': word 1, '\xC4\x8D"
            "etiri', is not a number word\n");
}

// ---------------------------------------------------------------------------
// amount

TEST(OstriloConvertAmount, SpeaksEachAmountInTheLanguageAndCurrencyGiven) {
  // The currency follows the language unless --currency names one: dollars for en-US, pounds for
  // en-GB, dinars for Serbian, euros for hr and marks for bs. Cents are left out when they are
  // zero, but a zero whole part is spoken, as in "zero dollars and fifty cents". The cheque style
  // writes the fraction even for 00.
  const struct {
    std::vector<std::string> Options;
    std::vector<std::string> Amounts;
    std::string Out;
  } Cases[] = {
      {{},
       {"1234.56", "1", "0.5", "-12.05"},
       "one thousand two hundred thirty four dollars and fifty six cents\none dollar\n"
       "zero dollars and fifty cents\nminus twelve dollars and five cents\n"},
      {{"--language", "en-GB"}, {"1.01", "2"}, "one pound and one penny\ntwo pounds\n"},
      {{"--currency=EUR"}, {"1.01"}, "one euro and one cent\n"},
      {{"--language", "sr-Latn"},
       {"1234.56", "21", "0.22"},
       "jedna hiljada dvesta trideset četiri dinara i pedeset šest para\ndvadeset jedan dinar\n"
       "nula dinara i dvadeset dve pare\n"},
      {{"--language", "sr-Latn", "--currency", "EUR"}, {"5.05"}, "pet evra i pet centi\n"},
      {{"--currency", "USD", "--language", "sr-Cyrl"}, {"2.21"}, "два долара и двадесет један цент\n"},
      {{"--language", "sr-Cyrl"},
       {"1234.56"},
       "једна хиљада двеста тридесет четири динара и педесет шест пара\n"},
      {{"--language", "sr"}, {"15.02"}, "petanest dinara i dve pare\n"},
      {{"--language", "sr-1250"},
       {"4.14"},
       "\xC4\x8D"
       "etiri dinara i \xC4\x8D"
       "etrnaest para\n"},
      {{"--language", "sr-1250", "--raw"},
       {"4"},
       "\xE8"
       "etiri dinara\n"},
      {{"--ignore-one"}, {"1000.01"}, "thousand dollars and one cent\n"},
      {{"--style", "cheque"},
       {"1234.56", "1", "-0"},
       "one thousand two hundred thirty four and 56/100 dollars\none and 00/100 dollars\n"
       "zero and 00/100 dollars\n"},
      {{"--style=cheque", "--language", "sr-Latn"},
       {"1234.56"},
       "jedna hiljada dvesta trideset četiri dinara i 56/100\n"},
      {{"--style", "words"}, {"3"}, "three dollars\n"},
      {{"--language", "hr"},
       {"1", "2", "5", "0.01", "0.02", "0.05"},
       "jedan euro\ndva eura\npet eura\nnula eura i jedan cent\nnula eura i dva centa\nnula eura i pet "
       "centi\n"},
      {{"--language", "hr", "--style", "cheque", "--currency", "USD"},
       {"2000.5"},
       "dvije tisuće dolara i 50/100\n"},
      {{"--language", "bs"},
       {"2", "5.21"},
       "dvije konvertibilne marke\npet konvertibilnih maraka i dvadeset jedan fening\n"},
      {{"--language", "bs-Cyrl", "--currency", "EUR"}, {"21.02"}, "двадесет један еуро и два цента\n"},
  };
  for (const auto& Case : Cases) {
    // No double dash is put in, so the negative amounts also show that an argument with a single
    // hyphen is taken as an operand.
    const TResult R = Convert(With(With({"amount"}, Case.Options), Case.Amounts));
    const std::string Where = ::testing::PrintToString(Case.Options);
    EXPECT_EQ(R.Status, 0) << Where;
    EXPECT_EQ(R.Err, "") << Where;
    EXPECT_EQ(R.Out, Case.Out) << Where;
  }
}

// An amount is read more strictly than a number for words: no exponent, no trailing point, no
// comma, and at most two decimals. 12.345 is reported and not rounded. The range applies to the
// whole part alone, so 9223372036854775807.99 is accepted.
TEST(OstriloConvertAmount, ReportsEachBadAmountAndConvertsTheOthers) {
  const TResult R = Convert({"amount", "--", "12.345", "1", "12,5", "1e3", "12.", "1 000", "abc", "",
                             "9223372036854775808", "9223372036854775807.99", "-5"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(
      R.Out,
      "one dollar\n"
      "nine thousand two hundred twenty three quadrillion three hundred seventy two trillion thirty six "
      "billion eight hundred fifty four million seven hundred seventy five thousand eight hundred seven "
      "dollars and ninety nine cents\n"
      "minus five dollars\n");
  EXPECT_EQ(R.Err,
            "ostrilo-convert: amount: '12.345' has more than two decimals\n"
            "ostrilo-convert: amount: '12,5' is not a valid amount\n"
            "ostrilo-convert: amount: '1e3' is not a valid amount\n"
            "ostrilo-convert: amount: '12.' is not a valid amount\n"
            "ostrilo-convert: amount: '1 000' is not a valid amount\n"
            "ostrilo-convert: amount: 'abc' is not a valid amount\n"
            "ostrilo-convert: amount: '' is not a valid amount\n"
            "ostrilo-convert: amount: '9223372036854775808' is out of range " +
                WholePartRange + "\n");
  const TResult Cheque = Convert({"amount", "--style", "cheque"}, "-1\n2\n");
  EXPECT_EQ(Cheque.Status, 1);
  EXPECT_EQ(Cheque.Out, "two and 00/100 dollars\n");
  EXPECT_EQ(Cheque.Err, "ostrilo-convert: amount: line 1: '-1': a cheque takes no negative amount\n");
}

TEST(OstriloConvertAmount, ConvertsOneLinePerLineOfStandardInput) {
  std::string Input;
  std::string Expected;
  TNumberToText Words(nullptr);
  UseVocabulary(Words, VocabularyOf(ostrilo::Language::SerbianCyrillic));
  // Fetched once for the whole loop. The pointer is dereferenced without a check, so the pair must
  // be one that has words: EUR is among the currencies that the program lists for sr-Cyrl.
  const TMoneyWords& Money = *MoneyWords(ostrilo::Language::SerbianCyrillic, ostrilo::Currency::EUR);
  // Steps of 97 cents up to 3000 euros give 3093 amounts. As 97 and 100 have no common factor, the
  // cents run through all values from 00 to 99, and with them all the noun forms.
  for (int64_t Cents = 0; Cents < 300000; Cents += 97) {
    const TAmount Amount = {false, Cents / 100, static_cast<int32_t>(Cents % 100)};
    // Adding 100 and dropping the first digit pads the cents to two places: 3104 cents are 31
    // units and 4 cents, 104 becomes "04", and the line reads 31.04. The lines end in CR LF, and
    // the CR must not count as part of the amount.
    Input += std::to_string(Amount.Units) + "." + std::to_string(100 + Amount.Cents).substr(1) + "\r\n";
    Expected += AmountToText(Words, Money, Amount, TAmountStyle::Words) + "\n";
  }
  const TResult R = Convert({"amount", "--language", "sr-Cyrl", "--currency", "EUR"}, Input);
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Err, "");
  // EXPECT_TRUE on the comparison keeps a failure readable. EXPECT_EQ would print both texts in
  // full, thousands of lines each.
  EXPECT_TRUE(R.Out == Expected) << R.Out.substr(0, 200);
}

// ---------------------------------------------------------------------------
// ordinal

TEST(OstriloConvertOrdinal, MakesTheLastWordOrdinalInEachLanguageAndGender) {
  // Only the last spoken word becomes ordinal: 2021 is "two thousand twenty first". A Serbian
  // round number becomes a single word, so 2000 is "dvehiljaditi". --ignore-one drops a one at the
  // head but not further in, and 1100 gives "thousand one hundredth". In en-GB the scale is long,
  // so 10^9 is a milliardth and 10^12 a billionth.
  const struct {
    std::vector<std::string> Options;
    std::vector<std::string> Numbers;
    std::string Out;
  } Cases[] = {
      {{},
       {"0", "1", "2", "3", "12", "20", "21", "100", "101", "1000000", "2021"},
       "zeroth\nfirst\nsecond\nthird\ntwelfth\ntwentieth\ntwenty first\none hundredth\none hundred first\n"
       "one millionth\ntwo thousand twenty first\n"},
      {{"--ignore-one"},
       {"100", "1100", "2100"},
       "hundredth\nthousand one hundredth\ntwo thousand one hundredth\n"},
      // The long scale; English has no gender.
      {{"--language", "en-GB", "--gender", "feminine"},
       {"1000000000", "1000000000000", "40"},
       "one milliardth\none billionth\nfortieth\n"},
      {{"--language", "sr-Latn"},
       {"1", "3", "2021", "2000", "300000", "1000", "4"},
       "prvi\ntreći\ndve hiljade dvadeset prvi\ndvehiljaditi\ntristahiljaditi\nhiljaditi\nčetvrti\n"},
      {{"--language", "sr-Latn", "--gender", "masculine"}, {"2021"}, "dve hiljade dvadeset prvi\n"},
      {{"--language", "sr-Latn", "--gender=feminine"},
       {"1", "3", "2021", "2000"},
       "prva\ntreća\ndve hiljade dvadeset prva\ndvehiljadita\n"},
      {{"--gender", "neuter", "--language", "sr-Latn"},
       {"1", "3", "2021", "1001", "2000000000"},
       "prvo\ntreće\ndve hiljade dvadeset prvo\njedna hiljada prvo\ndvemilijardito\n"},
      {{"--language", "sr-Latn", "--ignore-one"}, {"1100"}, "hiljadu stoti\n"},
      {{"--language", "sr-Cyrl"}, {"2021", "1000000"}, "две хиљаде двадесет први\nмилионити\n"},
      {{"--language", "sr-Cyrl", "--gender", "feminine"}, {"2021"}, "две хиљаде двадесет прва\n"},
      {{"--language", "hr", "--gender", "neuter"},
       {"3", "21", "1000", "2000", "1000000"},
       "treće\ndvadeset prvo\ntisućito\ndvijetisućito\nmilijunto\n"},
      {{"--language", "bs", "--gender", "feminine"},
       {"2021", "2000"},
       "dvije hiljade dvadeset prva\ndvijehiljadita\n"},
      {{"--language", "bs-Cyrl"}, {"200", "1000"}, "двјестоти\nхиљадити\n"},
  };
  for (const auto& Case : Cases) {
    const TResult R = Convert(With(With({"ordinal"}, Case.Options), Case.Numbers));
    const std::string Where = ::testing::PrintToString(Case.Options);
    EXPECT_EQ(R.Status, 0) << Where;
    EXPECT_EQ(R.Err, "") << Where;
    EXPECT_EQ(R.Out, Case.Out) << Where;
  }
}

TEST(OstriloConvertOrdinal, DigitsTakeTheEnglishSuffixOrASerbianFullStop) {
  // The list is chosen for the English suffix. The last digit decides it, as in 21st, 22nd and
  // 23rd, except when the last two digits are 11, 12 or 13. So 111, 112, 113 and 211 take th,
  // while 101 and 1001 take st.
  const std::vector<std::string> Numbers = {"0",   "1",    "2",   "3",   "4",   "11",  "12",
                                            "13",  "21",   "22",  "23",  "101", "111", "112",
                                            "113", "1000", "102", "211", "1001"};
  const std::string English =
      "0th\n1st\n2nd\n3rd\n4th\n11th\n12th\n13th\n21st\n22nd\n23rd\n101st\n111th\n112th\n113th\n1000th\n"
      "102nd\n211th\n1001st\n";
  // The Serbian, Croatian and Bosnian digit form is the number with a full stop, whatever the
  // gender, so one expected text serves all four of those cases.
  std::string Serbian;
  for (const std::string& Number : Numbers) Serbian += Number + ".\n";
  const struct {
    std::vector<std::string> Options;
    std::string Out;
  } Cases[] = {
      {{"--digits"}, English},
      {{"--language", "en-GB", "--digits", "--ignore-one"}, English},
      {{"--digits", "--language", "sr-Latn", "--gender", "feminine"}, Serbian},
      {{"--language", "sr-Cyrl", "--digits"}, Serbian},
      {{"--language", "hr", "--digits"}, Serbian},
      {{"--digits", "--language", "bs-Cyrl", "--gender", "neuter"}, Serbian},
  };
  for (const auto& Case : Cases) {
    const TResult R = Convert(With(With({"ordinal"}, Case.Options), Numbers));
    const std::string Where = ::testing::PrintToString(Case.Options);
    EXPECT_EQ(R.Status, 0) << Where;
    EXPECT_EQ(R.Err, "") << Where;
    EXPECT_EQ(R.Out, Case.Out) << Where;
  }
}

// 21 is written as hexadecimal 15 with each prefix, with blanks, with a plus sign and with leading
// zeros. The last operand has 20 hexadecimal digits but is still 21, so it is the value and not
// the number of digits that must fit. $7FFFFFFFFFFFFFFF is the greatest value allowed.
TEST(OstriloConvertOrdinal, ReadsItsNumbersAsRomanDoesOverThe64BitRange) {
  const TResult R = Convert({"ordinal", "--digits", "--", "$15", "x15", "0X15", "   21", "+21", "0021", "-0",
                             "9223372036854775807", "$7FFFFFFFFFFFFFFF", "0x00000000000000000015"});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Err, "");
  EXPECT_EQ(R.Out,
            "21st\n21st\n21st\n21st\n21st\n21st\n0th\n9223372036854775807th\n9223372036854775807th\n21st\n");
}

TEST(OstriloConvertOrdinal, ReportsEachBadNumberAndConvertsTheOthers) {
  // Two messages are told apart. $8000000000000000 fits into 64 bits and is merely out of range,
  // while $10000000000000000 does not fit and is called no valid integer. A decimal number that is
  // too long remains a range error, and so does a negative one, but -5x is no integer at all.
  const TResult R = Convert({"ordinal", "--", "-1", "2", "1.5", "abc", "", "9223372036854775808", "3",
                             "$8000000000000000", "$10000000000000000", "99999999999999999999",
                             "-9223372036854775808", "1e3", "-5x", "0x", "21 "});
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "second\nthird\ntwenty first\n");  // the blank after 21 is skipped
  const std::string Range = " is out of range (0 to 9223372036854775807)\n";
  const std::string NotInteger = " is not a valid integer value\n";
  EXPECT_EQ(R.Err, "ostrilo-convert: ordinal: '-1'" + Range +                       //
                       "ostrilo-convert: ordinal: '1.5'" + NotInteger +             //
                       "ostrilo-convert: ordinal: 'abc'" + NotInteger +             //
                       "ostrilo-convert: ordinal: ''" + NotInteger +                //
                       "ostrilo-convert: ordinal: '9223372036854775808'" + Range +  //
                       "ostrilo-convert: ordinal: '$8000000000000000'" + Range +    //
                       "ostrilo-convert: ordinal: '$10000000000000000'" + NotInteger +
                       "ostrilo-convert: ordinal: '99999999999999999999'" + Range +
                       "ostrilo-convert: ordinal: '-9223372036854775808'" + Range +
                       "ostrilo-convert: ordinal: '1e3'" + NotInteger +  //
                       "ostrilo-convert: ordinal: '-5x'" + NotInteger +  //
                       "ostrilo-convert: ordinal: '0x'" + NotInteger);
  const TResult S = Convert({"ordinal", "--language", "sr-Latn"}, "3\r\n-3\nthird\n4");
  EXPECT_EQ(S.Status, 1);
  EXPECT_EQ(S.Out, "treći\nčetvrti\n");
  EXPECT_EQ(S.Err, "ostrilo-convert: ordinal: line 2: '-3'" + Range +
                       "ostrilo-convert: ordinal: line 3: 'third'" + NotInteger);
}

// Numbers of every length from 1 to 19 digits, evenly, with both ends of the
// range.
std::vector<int64_t> RandomOrdinalNumbers(std::mt19937_64& Random, int Count) {
  // Both ends of the range are put in first, so they are part of the result for any Count, even
  // one below 2.
  std::vector<int64_t> Numbers = {0, std::numeric_limits<int64_t>::max()};
  // The length is drawn first and then a number of that length. A single draw over the whole range
  // would give 19 digits in about nine cases out of ten, and short numbers would hardly occur.
  std::uniform_int_distribution<int> Length(1, 19);
  while (static_cast<int>(Numbers.size()) < Count) {
    const int Digits = Length(Random);
    // Low becomes the least number with that many digits and High the greatest: for 3 digits, 100
    // and 999. With 19 digits Low * 10 would overflow, so the greatest 64-bit value is used
    // instead. With one digit the draw starts at 0 and not at 1.
    int64_t Low = 1;
    for (int I = 1; I < Digits; ++I) Low *= 10;
    const int64_t High = Digits == 19 ? std::numeric_limits<int64_t>::max() : Low * 10 - 1;
    Numbers.push_back(std::uniform_int_distribution<int64_t>(Digits == 1 ? 0 : Low, High)(Random));
  }
  return Numbers;
}

TEST(OstriloConvertOrdinal, SaysWhatTheLibrarySaysForRandomNumbersFromStandardInput) {
  // The fixed seed makes the engine give the same sequence in each run, so a failure can be
  // repeated. The program and the library get the same 3000 numbers under all twelve setups.
  std::mt19937_64 Random(20260101);
  const std::vector<int64_t> Numbers = RandomOrdinalNumbers(Random, 3000);
  std::string Input;
  for (const int64_t Number : Numbers) Input += std::to_string(Number) + "\n";
  const struct {
    ostrilo::Language Language;
    ostrilo::Gender Gender;
    bool IgnoreOne;
    bool Digits;
  } Setups[] = {
      {ostrilo::Language::EnglishUS, ostrilo::Gender::Masculine, false, false},
      {ostrilo::Language::EnglishUS, ostrilo::Gender::Masculine, true, false},
      {ostrilo::Language::EnglishUS, ostrilo::Gender::Masculine, false, true},
      {ostrilo::Language::EnglishGB, ostrilo::Gender::Neuter, false, false},
      {ostrilo::Language::EnglishGB, ostrilo::Gender::Masculine, true, false},
      {ostrilo::Language::SerbianLatin, ostrilo::Gender::Masculine, false, false},
      {ostrilo::Language::SerbianLatin, ostrilo::Gender::Feminine, false, false},
      {ostrilo::Language::SerbianLatin, ostrilo::Gender::Neuter, true, false},
      {ostrilo::Language::SerbianLatin, ostrilo::Gender::Masculine, false, true},
      {ostrilo::Language::SerbianCyrillic, ostrilo::Gender::Masculine, true, false},
      {ostrilo::Language::SerbianCyrillic, ostrilo::Gender::Feminine, false, false},
      {ostrilo::Language::SerbianCyrillic, ostrilo::Gender::Neuter, false, false},
  };
  // Indexed by the value of the Gender enumerator, so the names must stand in the order of that
  // enumeration. Otherwise the program would be asked for one gender and the library for another.
  const char* GenderNames[] = {"masculine", "feminine", "neuter"};
  for (const auto& Setup : Setups) {
    // The expected text comes from the public Speller, with --ignore-one matched by its option.
    // OrdinalDigits takes no gender, yet the program is given --gender in each run and must accept
    // it beside --digits.
    const ostrilo::Speller Speller(Setup.Language, {.IgnoreOne = Setup.IgnoreOne});
    std::string Expected;
    for (const int64_t Number : Numbers)
      Expected +=
          (Setup.Digits ? Speller.OrdinalDigits(Number) : Speller.Ordinal(Number, Setup.Gender)) + "\n";
    std::vector<std::string> Args = {"ordinal", "--language",
                                     std::string(ostrilo::LanguageTag(Setup.Language)), "--gender",
                                     GenderNames[static_cast<int>(Setup.Gender)]};
    if (Setup.IgnoreOne) Args.push_back("--ignore-one");
    if (Setup.Digits) Args.push_back("--digits");
    const TResult R = Convert(Args, Input);
    const std::string Where = ::testing::PrintToString(Args);
    EXPECT_EQ(R.Status, 0) << Where;
    EXPECT_EQ(R.Err, "") << Where;
    EXPECT_TRUE(R.Out == Expected) << Where << "\n" << R.Out.substr(0, 300);
  }
}

// ---------------------------------------------------------------------------
// year

TEST(OstriloConvertYear, SaysYearsInEachLanguageAndCase) {
  // An English year from 1000 on is split into pairs, 19 and 84, with "oh" before a single digit
  // and "hundred" for 00. 2000 and 2005 are spoken as plain numbers, as are years below 1000 or
  // with five digits, and negative ones. In Serbian the year is a feminine ordinal, and --case
  // changes its last word: šesta becomes šeste.
  const struct {
    std::vector<std::string> Options;
    std::vector<std::string> Years;
    std::string Out;
  } Cases[] = {
      {{},
       {"1984", "1905", "1900", "2000", "2005", "2017", "2100", "2105", "999", "10000", "-44", "+7", " 0042"},
       "nineteen eighty four\nnineteen oh five\nnineteen hundred\ntwo thousand\ntwo thousand five\n"
       "twenty seventeen\ntwenty one hundred\ntwenty one oh five\nnine hundred ninety nine\nten thousand\n"
       "minus forty four\nseven\nforty two\n"},
      // English takes no case.
      {{"--language", "en-GB", "--case", "genitive"},
       {"2005", "1005", "1984", "2100"},
       "two thousand and five\none thousand and five\nnineteen eighty four\ntwenty one hundred\n"},
      {{"--language", "sr-Latn"},
       {"1999", "2000", "2001", "2026"},
       "hiljadu devetsto devedeset deveta\ndvehiljadita\ndve hiljade prva\ndve hiljade dvadeset šesta\n"},
      {{"--language=sr-Latn", "--case=genitive"},
       {"2026", "1999", "2000", "3"},
       "dve hiljade dvadeset šeste\nhiljadu devetsto devedeset devete\ndvehiljadite\ntreće\n"},
      {{"--case", "nominative", "--language", "sr-Cyrl"}, {"2026"}, "две хиљаде двадесет шеста\n"},
  };
  for (const auto& Case : Cases) {
    const TResult R = Convert(With(With({"year"}, Case.Options), With({"--"}, Case.Years)));
    const std::string Where = ::testing::PrintToString(Case.Options);
    EXPECT_EQ(R.Status, 0) << Where;
    EXPECT_EQ(R.Err, "") << Where;
    EXPECT_EQ(R.Out, Case.Out) << Where;
  }
}

// year reads decimal numbers only: $7C0 would be 1984 in hexadecimal, which roman and ordinal
// accept in that notation, but here it is no valid integer. The range goes below zero, unlike that
// of ordinal, and leaves out the least 64-bit value.
TEST(OstriloConvertYear, ReportsEachBadYearAndConvertsTheOthers) {
  const TResult R = Convert({"year", "--", "abc", "1984", "1.5", "", "$7C0", "9223372036854775808",
                             "-9223372036854775808", "2005"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "nineteen eighty four\ntwo thousand five\n");
  const std::string Range = " is out of range (-9223372036854775807 to 9223372036854775807)\n";
  const std::string NotInteger = " is not a valid integer value\n";
  EXPECT_EQ(R.Err, "ostrilo-convert: year: 'abc'" + NotInteger +                 //
                       "ostrilo-convert: year: '1.5'" + NotInteger +             //
                       "ostrilo-convert: year: ''" + NotInteger +                //
                       "ostrilo-convert: year: '$7C0'" + NotInteger +            //
                       "ostrilo-convert: year: '9223372036854775808'" + Range +  //
                       "ostrilo-convert: year: '-9223372036854775808'" + Range);
  // -3 is a valid year and passes the reading, but Serbian years are ordinals, and those start at
  // 0. The message therefore comes from a later step and gives the number without quotes.
  const TResult S = Convert({"year", "--language", "sr-Latn", "--case", "genitive"}, "2026\r\n-3\n1");
  EXPECT_EQ(S.Status, 1);
  EXPECT_EQ(S.Out, "dve hiljade dvadeset šeste\nprve\n");
  EXPECT_EQ(S.Err,
            "ostrilo-convert: year: line 2: -3 has no ordinal: ordinals are of whole numbers from 0 to "
            "9223372036854775807\n");
}

// Every year from 1 to 9999 in each language and case, written by year and
// read back by number, one per line.
TEST(OstriloConvertYear, NumberReadsBackWhatYearWrites) {
  // Built once and given to year in all eight combinations of language and case.
  std::string Input;
  for (int Year = 1; Year <= 9999; ++Year) Input += std::to_string(Year) + "\n";
  for (const char* Language : {"en-US", "en-GB", "sr-Latn", "sr-Cyrl"}) {
    // Serbian years are ordinals, which number writes with a full stop, while English years are
    // read back as plain numbers: 1984 against 1984. with the stop. The expected text is the same
    // for both cases, so it is made once per language.
    const bool Serbian = std::string(Language).starts_with("sr");
    std::string Expected;
    for (int Year = 1; Year <= 9999; ++Year) Expected += std::to_string(Year) + (Serbian ? ".\n" : "\n");
    for (const char* Case : {"nominative", "genitive"}) {
      SCOPED_TRACE(std::string(Language) + " " + Case);
      const TResult Written = Convert({"year", "--language", Language, "--case", Case}, Input);
      // An assertion, because the output of this run is the input of the next one, and a failure
      // here would only cause misleading ones after it.
      ASSERT_EQ(Written.Status, 0);
      const TResult Read = Convert({"number", "--language", Language}, Written.Out);
      EXPECT_EQ(Read.Err, "");
      EXPECT_TRUE(Read.Out == Expected) << Read.Out.substr(0, 300);
    }
  }
}

// ---------------------------------------------------------------------------
// standard input

TEST(OstriloConvertStream, ConvertsOneLinePerLineOfStandardInput) {
  // One run handles 14286 lines, the multiples of 7 below 100000. Both subcommands get the same
  // input, and the component is set to British English to match the option of the second run.
  std::string Input;
  std::string Roman;
  std::string Words;
  TNumberToText Component(nullptr);
  Component.SetLanguage(nlEnglishBritish);
  for (uint32_t N = 0; N < 100000; N += 7) {
    Input += std::to_string(N) + "\n";
    Roman += NumberToRoman(N) + "\n";
    Component.SetNumber(N);
    Words += Component.Text() + "\n";
  }
  const TResult R = Convert({"roman"}, Input);
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Err, "");
  EXPECT_TRUE(R.Out == Roman);
  const TResult W = Convert({"words", "--language", "en-GB"}, Input);
  EXPECT_EQ(W.Status, 0);
  EXPECT_TRUE(W.Out == Words);
}

// The CR before a line feed is not part of the line. An empty line is still a line and gets an
// answer, here 0 with its empty numeral, whereas input without any bytes has no lines and gives no
// output and status 0.
TEST(OstriloConvertStream, TakesCrLfAndALastLineWithoutLineFeed) {
  const TResult R = Convert({"decimal", "--canonical"}, "iiii\r\n\nXC\r\nmcm");
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out, "4 IV\n0 \n90 XC\n1900 MCM\n");
  EXPECT_EQ(Convert({"roman"}, "").Out, "");
  EXPECT_EQ(Convert({"roman"}, "").Status, 0);
}

TEST(OstriloConvertStream, ReportsBadLinesByNumberAndGoesOn) {
  const TResult R = Convert({"roman"}, "1\nabc\n3\n-1\n5\n");
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "I\nIII\nV\n");
  EXPECT_EQ(R.Err,
            "ostrilo-convert: roman: line 2: 'abc' is not a valid integer value\n"
            "ostrilo-convert: roman: line 4: '-1' is out of range (0 to 4294967295)\n");
  const TResult W = Convert({"words"}, "1e30\n2\n");
  EXPECT_EQ(W.Out, "two\n");
  EXPECT_EQ(W.Err, "ostrilo-convert: words: line 1: '1e30' is out of range " + WholePartRange + "\n");
}

// /dev/full can be opened like a normal file, but a write to it fails with "no space left". The
// program must therefore notice a failure that may show up only when its buffer is flushed, and
// report it once for the whole run.
TEST(OstriloConvertStream, ReportsAFailedWriteWithStatusOne) {
  const TResult R = Convert({"roman"}, "1\n2\n", "/dev/full");
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Err, "ostrilo-convert: write error: No space left on device\n");
}

// Runs the program with its standard input and output on pipes, as a
// coprocess: each line is written only once the answer to the one before has
// arrived. Returns the answers, "<timeout>" for one that did not come within
// five seconds while the input was still open.
std::vector<std::string> Coprocess(const std::vector<std::string>& Args,
                                   const std::vector<std::string>& Lines) {
  // In each pair, index 0 is the end to read from and index 1 the end to write to. Standard error
  // is not redirected, so messages of the child appear among those of the test.
  int ToChild[2], FromChild[2];
  EXPECT_EQ(pipe(ToChild), 0);
  EXPECT_EQ(pipe(FromChild), 0);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, ToChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&Actions, FromChild[1], STDOUT_FILENO);
  // The child must not keep the ends that belong to the test. If it held the writing end of its
  // own input, it would never see the end of that input and the final waitpid would not return.
  posix_spawn_file_actions_addclose(&Actions, ToChild[1]);
  posix_spawn_file_actions_addclose(&Actions, FromChild[0]);
  std::vector<char*> Argv{const_cast<char*>(OSTRILO_CONVERT)};
  for (const std::string& Arg : Args) Argv.push_back(const_cast<char*>(Arg.c_str()));
  Argv.push_back(nullptr);
  pid_t Child;
  EXPECT_EQ(posix_spawn(&Child, OSTRILO_CONVERT, &Actions, nullptr, Argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&Actions);
  // The same holds the other way round: with its copy of the child's output end closed, the test
  // reads the end of the file once the child is gone, instead of waiting for more.
  close(ToChild[0]);
  close(FromChild[1]);

  std::vector<std::string> Answers;
  // Bytes that have arrived but not yet been handed out. A read may stop in the middle of an
  // answer or bring more than one, so what follows the line feed is kept for the next line.
  std::string Pending;
  for (const std::string& Line : Lines) {
    const std::string Sent = Line + "\n";
    EXPECT_EQ(write(ToChild[1], Sent.data(), Sent.size()), static_cast<ssize_t>(Sent.size()));
    std::size_t Feed;
    // Reads only while no complete line is waiting. When the loop is left by the break, Feed still
    // holds npos, and that is how the code after it recognises a missing answer.
    while ((Feed = Pending.find('\n')) == std::string::npos) {
      pollfd Answer{FromChild[0], POLLIN, 0};
      char Buffer[256];
      ssize_t Count = 0;
      // The five seconds apply to each wait, so they start again after every piece that arrives. A
      // timeout, a closed pipe and a read error are treated alike, as an answer that did not come.
      if (poll(&Answer, 1, 5000) <= 0 || (Count = read(FromChild[0], Buffer, sizeof Buffer)) <= 0) break;
      Pending.append(Buffer, static_cast<std::size_t>(Count));
    }
    if (Feed == std::string::npos) {
      Answers.push_back("<timeout>");
      // The remaining lines are not sent, so the answers end with the marker and cannot equal the
      // list that the test expects.
      break;
    }
    Answers.push_back(Pending.substr(0, Feed));
    Pending.erase(0, Feed + 1);
  }
  // Closing the input tells the child to finish, so it has to come before the waitpid, which would
  // otherwise wait for a child that is itself waiting for input.
  close(ToChild[1]);
  close(FromChild[0]);
  int Status = 0;
  waitpid(Child, &Status, 0);
  return Answers;
}

// Output to a pipe is normally held back until a buffer is full. Answers can arrive one at a time
// only if the program flushes after each line, which matters to a caller that keeps it running.
// Both a writing and a reading subcommand are tried.
TEST(OstriloConvertStream, AnswersEachLineBeforeWaitingForTheNext) {
  EXPECT_EQ(Coprocess({"words"}, {"5", "6", "-7.5"}),
            (std::vector<std::string>{"five", "six", "minus seven point five"}));
  EXPECT_EQ(Coprocess({"number", "--language", "sr-Latn"}, {"dvadeset dva", "sto"}),
            (std::vector<std::string>{"22", "100"}));
}

// ---------------------------------------------------------------------------
// text as users give it

TEST(OstriloConvertText, QuotesUserTextSafelyInEveryMessage) {
  struct TCase {
    std::vector<std::string> Args;
    std::string Input;
    std::string Err;
  };
  // A terminal would take these bytes as orders, to change the window title and to clear the
  // screen. In a message each control byte must appear as visible text instead: the bell, byte 7,
  // is shown as \x07, while the printable characters between stay as they are.
  const std::string Escape = "\x1b]0;PWNED\a\x1b[2J";
  const std::string Quoted = "'\\x1b]0;PWNED\\x07\\x1b[2J'";
  // The inputs with a zero byte are built with an explicit length, since the constructor would
  // otherwise stop at that byte: 7, zero, 8, 0xFF and the line feed make 5. In the last row the
  // literal is split so that the 2 is not read as part of the octal escape before it. A zero byte
  // is shown as \0 and a byte that is not UTF-8 as \xff.
  const std::vector<TCase> Cases = {
      {{"words", Escape}, "", "ostrilo-convert: words: " + Quoted + " is not a valid number\n"},
      {{"words"}, Escape + "\n", "ostrilo-convert: words: line 1: " + Quoted + " is not a valid number\n"},
      {{"roman", Escape}, "", "ostrilo-convert: roman: " + Quoted + " is not a valid integer value\n"},
      {{"decimal", Escape}, "", "ostrilo-convert: decimal: " + Quoted + " is not a valid Roman numeral\n"},
      {{"amount", Escape}, "", "ostrilo-convert: amount: " + Quoted + " is not a valid amount\n"},
      {{"number", Escape},
       "",
       "ostrilo-convert: number: " + Quoted + ": word 1, " + Quoted + ", is not a number word\n"},
      {{"words", "--language", Escape, "1"},
       "",
       "ostrilo-convert: unknown language " + Quoted +
           " (en-US, en-GB, sr, sr-1250, sr-Latn, sr-Cyrl, hr, bs or bs-Cyrl)\nTry 'ostrilo-convert --help' "
           "for more "
           "information.\n"},
      {{"words"},
       std::string("7\0"
                   "8\xff\n",
                   5),
       "ostrilo-convert: words: line 1: '7\\08\\xff' is not a valid number\n"},
      {{"roman"},
       std::string("1\0"
                   "2\n",
                   4),
       "ostrilo-convert: roman: line 1: '1\\02' is not a valid integer value\n"},
  };
  for (const TCase& Case : Cases) {
    const TResult R = Convert(Case.Args, Case.Input);
    EXPECT_EQ(R.Err, Case.Err);
    // The status is not compared exactly, because the rows mix bad operands, which give 1, with a
    // bad language name, which gives 2.
    EXPECT_NE(R.Status, 0);
  }
  // A line of 50 MB is quoted by its head and its length.
  const std::string Long(50 * 1024 * 1024, '7');
  // The leading x makes the line invalid. The line has 50 * 1024 * 1024 + 1 = 52428801 bytes, and
  // the quoted head of 80 is the x with 79 sevens.
  const TResult R = Convert({"words"}, "x" + Long + "\n");
  EXPECT_EQ(R.Err, "ostrilo-convert: words: line 1: 'x" + Long.substr(0, 79) +
                       "...' (52428801 bytes) is not a valid number\n");
}

TEST(OstriloConvertText, SkipsBlanksAroundEveryOperandAndAByteOrderMarkFirst) {
  // The UTF-8 form of the byte order mark, which some editors put at the start of a file. It may
  // be followed by blanks, which are then skipped as well, and it is accepted on the command line
  // as well as in standard input.
  const std::string Mark = "\xEF\xBB\xBF";
  struct TCase {
    std::vector<std::string> Args;
    std::string Input;
    std::string Out;
  };
  const std::vector<TCase> Cases = {
      {{"words", " 7 ", "\t-2.5\t"}, "", "seven\nminus two point five\n"},
      {{"amount", " 7 ", "1.5 "}, "", "seven dollars\none dollar and fifty cents\n"},
      {{"decimal", " VII", "XL\t"}, "", "7\n40\n"},
      {{"roman", "7 "}, "", "VII\n"},
      {{"number", " seven "}, "", "7\n"},
      {{"words", Mark + "7", "8"}, "", "seven\neight\n"},
      {{"decimal"}, Mark + " XIV \r\n IV\n", "14\n4\n"},
      {{"amount", "--language", "sr-Latn"}, Mark + "21.01\n", "dvadeset jedan dinar i jedna para\n"},
  };
  for (const TCase& Case : Cases) {
    const TResult R = Convert(Case.Args, Case.Input);
    EXPECT_EQ(R.Out, Case.Out) << Case.Args.front();
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Status, 0);
  }
  // Only the first operand may carry the mark.
  EXPECT_EQ(Convert({"words", "7", Mark + "8"}).Err,
            "ostrilo-convert: words: '" + Mark + "8' is not a valid number\n");
}

// One rule for the program and the library: an operand with blanks around it
// gives what the library gives for the same text, and a message names it as
// the library does.
TEST(OstriloConvertText, SkipsTheBlanksThatTheLibrarySkips) {
  // The lambdas in the table hold references to these two objects, so they are declared before it
  // and live until the test ends.
  const ostrilo::Speller Speller(ostrilo::Language::EnglishUS);
  const ostrilo::Reader Reader(ostrilo::Language::EnglishUS);
  const struct {
    const char* Command;
    // The subcommands match library calls of different kinds, so each row wraps its own call into
    // one signature: text in, text out, with an ostrilo::Error thrown for text it refuses.
    std::function<std::string(const std::string&)> Library;
    std::vector<std::string> Operands;
  } Cases[] = {
      {"roman",
       [](const std::string& T) { return ostrilo::ToRoman(ostrilo::ReadCardinal(T)); },
       {"\t 12 \t", " -1 "}},
      {"words",
       [&](const std::string& T) { return Speller.Words(T); },
       {" \t-2.5\t", "\t1.5x ", "\v7", "7\xc2\xa0"}},
      {"amount", [&](const std::string& T) { return Speller.Amount(T); }, {"1.5 \t", " 1.234"}},
      {"number",
       [&](const std::string& T) { return Reader.ReadDecimalText(T); },
       {" \tseven ", " seven tow\t"}},
      {"ordinal",
       [&](const std::string& T) { return Speller.Ordinal(ostrilo::ReadCardinal64(T)); },
       {" 21\t", "\t1.5 "}},
  };
  for (const auto& Case : Cases) {
    // For texts such as a vertical tab before the 7 or a no-break space after it, no result is
    // fixed here. The test asks only that the program and the library decide alike.
    for (const std::string& Operand : Case.Operands) {
      SCOPED_TRACE(std::string(Case.Command) + " '" + Operand + "'");
      std::string Expected;
      // The message of the library, put behind the program's name and the subcommand, must be
      // exactly what the program prints. Wording changed on one side alone would fail here.
      try {
        Expected = Case.Library(Operand) + "\n";
      } catch (const ostrilo::Error& Error) {
        Expected = std::string("ostrilo-convert: ") + Case.Command + ": " + Error.what() + "\n";
      }
      const TResult R = Convert({Case.Command, Operand});
      // The status picks the stream to compare. If the program succeeds where the library throws,
      // or the reverse, a result is set against a message and the two differ.
      EXPECT_EQ(R.Status == 0 ? R.Out : R.Err, Expected);
    }
  }
}

// ---------------------------------------------------------------------------
// text

// Running text through the program: what the library's TextConverter gives
// for the whole text, with every other byte as it was, from standard input
// and from files.
TEST(OstriloConvertText, ConvertsRunningTextAsTheLibraryDoes) {
  // The sample mixes numbers in words, digits, ordinals, dates, times and a phone number with CR
  // LF, an empty line, bytes that are not UTF-8 and a last line without a line feed. Everything
  // outside the converted numbers must come through unchanged.
  const std::string Text =
      "I paid twenty one dollars on the twenty first of May.\r\n"
      "Twenty three. five thousand, six hundred; no one, \xff\xfe two\n"
      "\n"
      "3.5 kg, -2 degrees, A4, 2026-12-17 at 10:30, 21st and +381 11 123";
  for (const char* Direction : {"--to-digits", "--to-words"}) {
    const ostrilo::TextConverter Converter(ostrilo::Language::EnglishUS);
    const std::string Wanted =
        std::string(Direction) == "--to-digits" ? Converter.ToDigits(Text) : Converter.ToWords(Text);
    const TResult R = Convert({"text", Direction}, Text);
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Out, Wanted) << Direction;
  }
  // From here on the results are spelled out, so a mistake shared by the program and the library
  // would still be seen. In the Serbian text the lone "jedan" stays a word while "dvadeset prvi"
  // becomes 21., and with a threshold of 10 "seven" stays while "twenty one" is converted.
  EXPECT_EQ(Convert({"text", "--to-digits"}, "Twenty three.\r\nfive thousand, six hundred").Out,
            "23.\r\n5000, 600");
  EXPECT_EQ(Convert({"text", "--to-words"}, "I paid 21 dollars on the 21st.\n").Out,
            "I paid twenty one dollars on the twenty first.\n");
  EXPECT_EQ(Convert({"text", "--to-digits", "--language", "sr-Latn"}, "dvadeset prvi put, jedan put\n").Out,
            "21. put, jedan put\n");
  EXPECT_EQ(Convert({"text", "--to-words", "--language", "sr-Latn"}, "3,5 kg, 21. decembar\n").Out,
            "tri zarez pet kg, dvadeset prvi decembar\n");
  EXPECT_EQ(Convert({"text", "--to-digits", "--threshold=10"}, "seven dogs and twenty one cats").Out,
            "seven dogs and 21 cats");
  // Text without a number to convert must come back byte for byte in both directions. It holds
  // broken UTF-8 sequences, a Cyrillic letter and "one's", in which the one is not a number to be
  // replaced.
  const std::string NoNumbers = "Nothing to see\r\nhere, \xc3\x28 \xe2\x82 \xd0\xb8 one's own\n\n";
  EXPECT_EQ(Convert({"text", "--to-digits"}, NoNumbers).Out, NoNumbers);
  EXPECT_EQ(Convert({"text", "--to-words"}, NoNumbers).Out, NoNumbers);
}

TEST(OstriloConvertText, ReadsFilesInTurnAndReportsThoseItCannotOpen) {
  // mkstemp writes the name it has chosen over the six X's, so these must be arrays that can be
  // written to and not pointers to literals.
  char First[] = "/tmp/ostrilo-text-XXXXXX";
  char Second[] = "/tmp/ostrilo-text-XXXXXX";
  const int A = mkstemp(First);
  const int B = mkstemp(Second);
  ASSERT_GE(A, 0);
  ASSERT_GE(B, 0);
  ASSERT_EQ(write(A, "twenty\n", 7), 7);
  ASSERT_EQ(write(B, "one hundred", 11), 11);
  close(A);
  close(B);
  // The arguments are taken in turn, with "-" standing for standard input. Nothing is put between
  // them: the second file has no line feed at its end, so its 100 and the 2 from standard input
  // meet as 1002. They are still two numbers, as "one hundred" and "two" are not read across the
  // boundary. The missing file costs status 1, and the others are converted.
  const TResult R = Convert({"text", "--to-digits", First, "/nonexistent/text", Second, "-"}, "two");
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "20\n1002");
  EXPECT_EQ(R.Err, "ostrilo-convert: text: /nonexistent/text: No such file or directory\n");
  std::remove(First);
  std::remove(Second);
}

// A line of several megabytes is converted in pieces that end after a blank
// behind punctuation, so no number is cut; its output is that of the whole.
TEST(OstriloConvertText, ConvertsALongLineInPiecesWithoutCuttingANumber) {
  std::string Text;
  std::string Wanted;
  // Builds about 3 MB without a single line feed. Every seventh phrase holds a number of seven
  // words, and all phrases end in a comma and a blank, so there are many places to cut. A cut
  // inside a number would leave two smaller numbers in the output in place of 5621.
  for (int I = 0; Text.size() < (std::size_t{3} << 20); ++I) {
    Text += I % 7 == 0 ? "five thousand six hundred and twenty one sheep, " : "and some words here, ";
    Wanted += I % 7 == 0 ? "5621 sheep, " : "and some words here, ";
  }
  const TResult R = Convert({"text", "--to-digits"}, Text);
  EXPECT_EQ(R.Status, 0);
  // On failure only the sizes are printed, because the texts themselves are too long to be of use.
  EXPECT_TRUE(R.Out == Wanted) << R.Out.size() << " bytes, " << Wanted.size() << " wanted";
}

// ---------------------------------------------------------------------------
// command line

TEST(OstriloConvertUsage, WrongCommandLinesExitWithTwoAndConvertNothing) {
  // Message is the part that differs between the rows. The program's name in front and the hint at
  // --help behind are added in the loop.
  struct TCase {
    std::vector<std::string> Args;
    std::string Message;
  };
  // Options are checked against the subcommand, so one that exists elsewhere is still unknown
  // here. Names are compared with their case, which makes usd, Cheque and sr-latn errors. A
  // currency is checked against the language, wherever --language stands, and the message lists
  // the ones that would do.
  const std::vector<TCase> Cases = {
      {{}, "missing subcommand (roman, decimal, words, number, amount, ordinal, year or text)"},
      {{"text", "-"}, "text needs --to-digits or --to-words"},
      {{"text", "--to-words", "--to-digits"}, "--to-digits and --to-words cannot go together"},
      {{"text", "--to-digits", "--threshold", "ten"}, "--threshold: 'ten' is not a valid integer value"},
      {{"text", "--to-words", "--threshold"}, "option '--threshold' needs an argument"},
      {{"words", "--to-words", "1"}, "unknown option '--to-words' of words"},
      {{"year", "--language", "sr", "1"},
       "no ordinals in the tables of sr (ordinals are spoken in en-US, en-GB, sr-Latn, sr-Cyrl, hr, bs or "
       "bs-Cyrl)"},
      {{"year", "--case", "dative", "1"}, "unknown case 'dative' (nominative or genitive)"},
      {{"year", "1", "--case"}, "option '--case' needs an argument"},
      {{"ordinal", "--case", "genitive", "1"}, "unknown option '--case' of ordinal"},
      {{"year", "--gender", "feminine", "1"}, "unknown option '--gender' of year"},
      {{"numeral", "1"}, "unknown subcommand 'numeral'"},
      {{"-h"}, "unknown subcommand '-h'"},
      {{"--verbose"}, "unknown option '--verbose'"},
      {{"roman", "1", "--canonical"}, "unknown option '--canonical' of roman"},
      {{"decimal", "--language", "sr", "X"}, "unknown option '--language' of decimal"},
      {{"words", "1", "--separator"}, "option '--separator' needs an argument"},
      {{"words", "--language"}, "option '--language' needs an argument"},
      {{"words", "--language", "de", "1"},
       "unknown language 'de' (en-US, en-GB, sr, sr-1250, sr-Latn, sr-Cyrl, hr, bs or bs-Cyrl)"},
      {{"amount", "--language", "sr-latn", "1"},
       "unknown language 'sr-latn' (en-US, en-GB, sr, sr-1250, sr-Latn, sr-Cyrl, hr, bs or bs-Cyrl)"},
      {{"words", "--currency", "EUR", "1"}, "unknown option '--currency' of words"},
      {{"amount", "--separator", "-", "1"}, "unknown option '--separator' of amount"},
      {{"amount", "--extended", "1"}, "unknown option '--extended' of amount"},
      {{"roman", "--raw", "1"}, "unknown option '--raw' of roman"},
      {{"amount", "--currency", "usd", "1"}, "unknown currency 'usd' (USD, EUR, GBP, RSD or BAM)"},
      {{"amount", "--currency", "RSD", "1"}, "no words for the currency RSD in en-US (USD, EUR or GBP)"},
      {{"amount", "--language", "en-GB", "--currency=RSD", "1"},
       "no words for the currency RSD in en-GB (USD, EUR or GBP)"},
      {{"amount", "--currency", "GBP", "--language", "sr-Cyrl", "1"},
       "no words for the currency GBP in sr-Cyrl (RSD, EUR or USD)"},
      {{"amount", "--style", "Cheque", "1"}, "unknown style 'Cheque' (words or cheque)"},
      {{"amount", "1", "--style"}, "option '--style' needs an argument"},
      {{"words", "--ignore-one=yes", "1"}, "option '--ignore-one' takes no argument"},
      {{"decimal", "--canonical=1", "X"}, "option '--canonical' takes no argument"},
      {{"number", "--raw", "one"}, "unknown option '--raw' of number"},
      {{"number", "--language", "sr-Latin", "one"},
       "unknown language 'sr-Latin' (en-US, en-GB, sr, sr-1250, sr-Latn, sr-Cyrl, hr, bs or bs-Cyrl)"},
      {{"ordinal", "--language", "sr", "1"},
       "no ordinals in the tables of sr (ordinals are spoken in en-US, en-GB, sr-Latn, sr-Cyrl, hr, bs or "
       "bs-Cyrl)"},
      {{"ordinal", "1", "--language=sr-1250", "--digits"},
       "no ordinals in the tables of sr-1250 (ordinals are spoken in en-US, en-GB, sr-Latn, sr-Cyrl, hr, bs "
       "or bs-Cyrl)"},
      {{"ordinal", "--language", "sr-Latn", "--gender", "x", "1"},
       "unknown gender 'x' (masculine, feminine or neuter)"},
      {{"ordinal", "--gender", "Feminine", "1"}, "unknown gender 'Feminine' (masculine, feminine or neuter)"},
      {{"ordinal", "1", "--gender"}, "option '--gender' needs an argument"},
      {{"ordinal", "--digits=yes", "1"}, "option '--digits' takes no argument"},
      {{"ordinal", "--separator", "-", "1"}, "unknown option '--separator' of ordinal"},
      {{"words", "--gender", "feminine", "1"}, "unknown option '--gender' of words"},
      {{"roman", "--digits", "1"}, "unknown option '--digits' of roman"},
  };
  for (const TCase& Case : Cases) {
    const TResult R = Convert(Case.Args);
    EXPECT_EQ(R.Status, 2) << Case.Message;
    // Many rows hold a valid operand, some in front of the faulty option, as in roman 1
    // --canonical. The empty output shows that the whole command line is checked before anything
    // is converted.
    EXPECT_EQ(R.Out, "") << Case.Message;
    EXPECT_EQ(R.Err,
              "ostrilo-convert: " + Case.Message + "\nTry 'ostrilo-convert --help' for more information.\n");
  }
}

// After the subcommand an argument with one hyphen is an operand, so -5 needs no double dash.
// Behind the double dash even --language is one, and it is reported as a bad number with status 1,
// not as a wrong command line with status 2.
TEST(OstriloConvertUsage, OperandsMayLookLikeShortOptionsAndFollowDoubleDash) {
  const TResult R = Convert({"words", "-5", "--", "--language", "-0.5"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "minus five\nminus zero point five\n");
  EXPECT_EQ(R.Err, "ostrilo-convert: words: '--language' is not a valid number\n");
}

TEST(OstriloConvertUsage, TheHelpAndTheManualPageDescribeEveryOption) {
  std::FILE* Page = std::fopen(OSTRILO_MAN_PAGE, "rb");
  // An assertion, because ReadAll would go on to use the null pointer.
  ASSERT_NE(Page, nullptr);
  const std::string Manual = ReadAll(Page);
  const std::string Help = Convert({"--help"}).Out;
  // Driven by the option table of the program itself, so an option added there without a word in
  // the help text and the manual page fails this test.
  for (const TOptionEntry& Option : OptionTable()) {
    std::string Roff;  // as the page writes it: "\-\-decimal\-separator"
    for (const char C : std::string(Option.Name)) Roff += C == '-' ? "\\-" : std::string(1, C);
    EXPECT_NE(Manual.find(Roff), std::string::npos) << Option.Name;
    // The two blanks select the entry in the list of options. In the usage lines an option comes
    // after a bracket, which is looked for separately below.
    EXPECT_NE(Help.find(std::string("  ") + Option.Name), std::string::npos) << Option.Name;
    for (const TSubcommand Subcommand : Option.Subcommands) {
      // The usage line of each subcommand that takes it names it.
      const std::size_t Usage = Help.find(std::string("ostrilo-convert ") + SubcommandName(Subcommand) + " ");
      ASSERT_NE(Usage, std::string::npos);
      // The text up to the next mention of the program belongs to this subcommand. The search
      // starts one character on, or it would find the same place again. After the last one Next is
      // npos, and substr then takes everything to the end of the text.
      const std::size_t Next = Help.find("ostrilo-convert ", Usage + 1);
      EXPECT_NE(Help.substr(Usage, Next - Usage).find(std::string("[") + Option.Name), std::string::npos)
          << Option.Name << " of " << SubcommandName(Subcommand);
    }
  }
}

// Every language of the library by its tag, in the help text and on the
// manual page as it writes a tag there ("bs\-Cyrl").
TEST(OstriloConvertUsage, TheHelpAndTheManualPageNameEveryLanguage) {
  std::FILE* Page = std::fopen(OSTRILO_MAN_PAGE, "rb");
  ASSERT_NE(Page, nullptr);
  const std::string Manual = ReadAll(Page);
  const std::string Help = Convert({"--help"}).Out;
  // Fixes the number of languages, so the loop cannot pass by going over a list that is empty or
  // too short.
  ASSERT_EQ(ostrilo::Languages().size(), 9u);
  for (const ostrilo::Language Lang : ostrilo::Languages()) {
    const std::string Tag(ostrilo::LanguageTag(Lang));
    std::string Roff;
    for (const char C : Tag) Roff += C == '-' ? "\\-" : std::string(1, C);
    // The tag must have a delimiter on both sides. Without it "bs" would be found inside "bs-Cyrl"
    // and the test would pass even if the shorter tag were missing. The search in the manual page
    // ends in a line feed for the same reason.
    const std::regex InHelp("[ (]" + Tag + "[ ,)\n]");
    EXPECT_TRUE(std::regex_search(Help, InHelp)) << Tag;
    EXPECT_NE(Manual.find(".B " + Roff + "\n"), std::string::npos) << Roff;
  }
}

TEST(OstriloConvertUsage, HelpAndVersion) {
  // --help takes precedence wherever it stands. abc would be a bad operand of roman, and RSD has
  // no words in en-US, yet both command lines print the help text with status 0 and no message.
  for (const std::vector<std::string>& Args : {std::vector<std::string>{"--help"},
                                               {"words", "1", "--help"},
                                               {"roman", "--help", "abc"},
                                               {"amount", "--currency", "RSD", "--help"}}) {
    const TResult R = Convert(Args);
    EXPECT_EQ(R.Status, 0);
    EXPECT_TRUE(R.Out.starts_with("Usage: ostrilo-convert roman [N...]\n")) << R.Out;
    EXPECT_NE(R.Out.find("ostrilo-convert amount [--language L] [--currency C]\n"
                         "                              [--style words|cheque]"),
              std::string::npos);
    EXPECT_EQ(R.Err, "");
  }
  // The expected version comes from a macro set when the test is built, so the program and the
  // test must be built from the same project settings.
  const TResult V = Convert({"--version"});
  EXPECT_EQ(V.Status, 0);
  EXPECT_EQ(V.Out, std::string("ostrilo-convert ") + OSTRILO_VERSION + "\n");
  // The version is the project's, in the four numbers of its project() call.
  EXPECT_TRUE(std::regex_match(OSTRILO_VERSION, std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << OSTRILO_VERSION;
}

}  // namespace
