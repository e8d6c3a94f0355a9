// Ostrilo's library: numbers in words, amounts of money, Roman numerals, and
// number words read back. Standard C++ only.
//
//   #include <ostrilo/ostrilo.h>
//
//   const ostrilo::Speller Cyrillic(ostrilo::Language::SerbianCyrillic);
//   Cyrillic.Words(1234);            // "једна хиљада двеста тридесет четири"
//   Cyrillic.Amount("21.01");        // "двадесет један динар и једна пара"
//   ostrilo::ToRoman(1994);          // "MCMXCIV"
//   ostrilo::ReadWords("two hundred and fifty-three", ostrilo::Language::EnglishGB).DecimalText();  // "253"
//
// Text is UTF-8 throughout, in every language: the Windows-1250 bytes of the
// program's own Serbian table come only from Utf8ToWindows1250.
//
// Errors: every function that can fail on its input raises ostrilo::Error (or
// a kind of it below), whose what() is the message that ostrilo-convert prints
// for the same input. Input text in a message is quoted safely: control
// characters and invalid UTF-8 are escaped, and a long text is cut.
//
// Blanks: every function that reads a text (a number, an amount, a numeral,
// words) skips the blanks before and after it, as WithoutBlanks does, and a
// message quotes the text without them.
//
// Threads: a Speller or a Reader is made once and never changes; any number
// of threads may use one at the same time.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ostrilo {

// ---------------------------------------------------------------------------
// Errors

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Why words read as no number: one kind for each of the messages a
// ReadError can carry.
enum class ReadFault {
  NoWords,          // "no words"
  HyphenFirst,      // "a hyphen cannot begin the number"
  HyphenLast,       // "a hyphen cannot end the number"
  UnknownWord,      // "word 2, 'tow', is not a number word"
  CannotBegin,      // "word 1, 'and', cannot begin the number"
  CannotFollow,     // "word 2, 'two', cannot follow 'seven'"
  CannotEnd,        // "word 3, 'and', cannot end the number"
  OutOfRange,       // "word 4, 'quadrillion', puts the number out of range (...)"
  FractionTooLong,  // "word 20, 'one', makes the fraction longer than 18 significant digits"
  OrdinalNotLast,   // "word 1, 'first', cannot come before another word: only the last word may be ordinal"
  OrdinalNotWhole,  // "word 3, 'fifth', cannot be ordinal in a fraction: ...", "... after the minus: ..."
};

// Words that read as no number: Fault is the kind of fault, Word the word at
// fault as it was given, and Position its number among the words (1 for the
// first), as the message says; Word and Position are empty and 0 where the
// fault is no single word (NoWords, HyphenFirst, HyphenLast).
class ReadError : public Error {
 public:
  ReadError(const std::string& Message, ReadFault Fault, std::string Word, int Position)
      : Error(Message), FFault(Fault), FWord(std::move(Word)), FPosition(Position) {}
  [[nodiscard]] ReadFault Fault() const noexcept { return FFault; }
  [[nodiscard]] const std::string& Word() const noexcept { return FWord; }
  [[nodiscard]] int Position() const noexcept { return FPosition; }

 private:
  ReadFault FFault;
  std::string FWord;
  int FPosition;
};

// A setting the language cannot take, such as an option word with no form in
// Windows-1250 or a currency it has no words for. Option names the setting as
// ostrilo-convert's option does ("separator", "decimal-separator", "minus",
// "currency").
class OptionError : public Error {
 public:
  OptionError(const std::string& Message, std::string Option) : Error(Message), FOption(std::move(Option)) {}
  [[nodiscard]] const std::string& Option() const noexcept { return FOption; }

 private:
  std::string FOption;
};

// ---------------------------------------------------------------------------
// Blanks

// Text without the blanks (spaces and tabs) before and after it.
[[nodiscard]] std::string_view WithoutBlanks(std::string_view Text) noexcept;

// ---------------------------------------------------------------------------
// Languages and currencies

// US and British English (British with the long scale: "milliard"), the
// program's own Serbian table in plain ASCII ("sr") and with its Windows-1250
// letters ("sr-1250"), standard Serbian in Latin and Cyrillic script, standard
// Croatian, and standard Bosnian in Latin and Cyrillic script.
enum class Language {
  EnglishUS,
  EnglishGB,
  Serbian,
  Serbian1250,
  SerbianLatin,
  SerbianCyrillic,
  Croatian,
  Bosnian,
  BosnianCyrillic
};

// All nine, in the order above.
[[nodiscard]] std::span<const Language> Languages() noexcept;
// "en-US", "en-GB", "sr", "sr-1250", "sr-Latn", "sr-Cyrl", "hr", "bs",
// "bs-Cyrl", as written (the case counts); nullopt for any other tag.
[[nodiscard]] std::optional<Language> ParseLanguage(std::string_view Tag) noexcept;
[[nodiscard]] std::string_view LanguageTag(Language Lang) noexcept;

enum class Currency { USD, EUR, GBP, RSD, BAM };

// "USD", "EUR", "GBP", "RSD", "BAM"; nullopt for any other code.
[[nodiscard]] std::optional<Currency> ParseCurrency(std::string_view Code) noexcept;
[[nodiscard]] std::string_view CurrencyCode(Currency Code) noexcept;
// The currencies Language has words for: USD, EUR and GBP in English, RSD,
// EUR and USD in Serbian, EUR and USD in Croatian, BAM, EUR and USD in
// Bosnian.
[[nodiscard]] std::span<const Currency> Currencies(Language Lang) noexcept;
// USD in en-US, GBP in en-GB, RSD in every Serbian, EUR in Croatian, BAM in
// both Bosnian.
[[nodiscard]] Currency DefaultCurrency(Language Lang) noexcept;
// The currency that Code names for amounts in Lang, DefaultCurrency for an
// empty Code. Raises OptionError for an unknown code and for one of a
// currency that Lang has no words for.
[[nodiscard]] Currency AmountCurrency(Language Lang, std::string_view Code);

// ---------------------------------------------------------------------------
// Roman numerals

// The numeral with the subtractive pairs; every full thousand is one M, so
// there is no upper limit. 0 gives "".
[[nodiscard]] std::string ToRoman(std::uint32_t Number);
// A binary float would be cut to its whole part.
template <std::floating_point TFloat>
std::string ToRoman(TFloat) = delete;

// Why a text is no Roman numeral.
enum class RomanFault {
  NotALetter,  // a character that is no Roman letter, a blank within the text too
  TooGreat     // Roman letters only, worth more than 2147483647
};

// A numeral read, or the reason it does not read.
struct RomanReading {
  std::int32_t Number = 0;          // 0 where Fault is set
  std::optional<RomanFault> Fault;  // unset for a numeral
};

// The number of a numeral, read leniently: either case, and any letter worth
// less than the one after it is subtracted ("IIII" is 4, "IC" 99); Fault for
// text with anything but Roman letters and for a value beyond 2147483647. An
// empty text is 0.
[[nodiscard]] RomanReading ReadRoman(std::string_view Numeral) noexcept;
// ReadRoman's number; nullopt where it gives a Fault.
[[nodiscard]] std::optional<std::int32_t> FromRoman(std::string_view Numeral) noexcept;

// Whole numbers as ostrilo-convert's roman and ordinal read their operands:
// an optional sign and decimal digits, or one of the hexadecimal prefixes
// "$", "x", "X", "0x", "0X" and up to eight (ReadCardinal) or sixteen
// (ReadCardinal64) significant digits, taken as an unsigned pattern. Raises
// Error "'Text' is not a valid integer value" for text that is no such
// integer, and "'Text' is out of range (0 to 4294967295)" (or 0 to
// 9223372036854775807) for one outside the range, "-5" among them.
[[nodiscard]] std::uint32_t ReadCardinal(std::string_view Text);
[[nodiscard]] std::int64_t ReadCardinal64(std::string_view Text);

// ---------------------------------------------------------------------------
// Numbers and amounts in words

enum class AmountStyle {
  Words,  // "one thousand two hundred thirty four dollars and fifty six cents"
  Cheque  // "one thousand two hundred thirty four and 56/100 dollars"
};

// The words of a Speller beside the language's numbers. An empty word is
// left out, with no separator for it: Minus = "" writes "five" for -5.
struct SpellOptions {
  std::string Separator = " ";  // between two words
  bool IgnoreOne = false;       // "thousand", not "one thousand", at the head
  std::optional<std::string> DecimalSeparator =
      std::nullopt;  // unset: the language's own ("point", "zarez", "зарез")
  std::optional<std::string> Minus = std::nullopt;  // unset: the language's own ("minus", "минус")
};

// The gender of a Serbian, Croatian or Bosnian ordinal, which agrees with
// its noun; English ordinals have none.
enum class Gender { Masculine, Feminine, Neuter };

// Whether Speller::Ordinal speaks Lang: en-US, en-GB, sr-Latn, sr-Cyrl, hr,
// bs and bs-Cyrl (the program's own sr and sr-1250 tables have no ordinals).
[[nodiscard]] bool HasOrdinals(Language Lang) noexcept;
// Why Lang has no ordinals, as every part of Ostrilo words it ("no ordinals
// in the tables of sr (ordinals are spoken in en-US, en-GB, sr-Latn, sr-Cyrl,
// hr, bs or bs-Cyrl)"); empty where HasOrdinals is true.
[[nodiscard]] std::string NoOrdinalsMessage(Language Lang);

// The settings by the names that ostrilo-convert's options take. Each raises
// OptionError, with the message ostrilo-convert prints and the option's name
// ("language", "style", "gender"), for any other name.
[[nodiscard]] Language LanguageNamed(std::string_view Tag);         // as LanguageTag writes it
[[nodiscard]] AmountStyle AmountStyleNamed(std::string_view Name);  // "words", "cheque"
[[nodiscard]] Gender GenderNamed(std::string_view Name);            // "masculine", "feminine", "neuter"
// Lang, where HasOrdinals; OptionError for "language" elsewhere.
[[nodiscard]] Language OrdinalLanguage(Language Lang);

// The case of a Serbian year: the nominative names it ("2026. godina"), the
// genitive dates ("2026. godine"). English years have one form.
enum class Case { Nominative, Genitive };

// Whether Speller::Year speaks Lang: en-US, en-GB, sr-Latn and sr-Cyrl.
[[nodiscard]] bool HasYears(Language Lang) noexcept;
// "nominative", "genitive"; OptionError for "case" for any other name.
[[nodiscard]] Case CaseNamed(std::string_view Name);
// Lang, where HasYears; OptionError for "language" elsewhere, with the
// message of NoOrdinalsMessage where Lang has no ordinals.
[[nodiscard]] Language YearLanguage(Language Lang);
// A whole number as ostrilo-convert's year reads it: an optional sign and
// decimal digits. Raises Error "'Text' is not a valid integer value", and
// "'Text' is out of range (-9223372036854775807 to 9223372036854775807)".
[[nodiscard]] std::int64_t ReadInteger64(std::string_view Text);

class Speller {
 public:
  // Raises OptionError for sr-1250 option words that Windows-1250 cannot
  // write.
  explicit Speller(Language Lang, SpellOptions Options = {});
  ~Speller();
  Speller(Speller&&) noexcept;
  Speller& operator=(Speller&&) noexcept;

  // Decimal text read digit for digit: an optional sign, digits with an
  // optional point, an optional exponent ("-12.5", "1e9", "1.5e-3"); the
  // fraction to twelve significant digits, a tie rounded to even; the whole
  // part from -9223372036854775807 to 9223372036854775807. Raises Error.
  [[nodiscard]] std::string Words(std::string_view DecimalText) const;
  // The number alone; raises Error only for -9223372036854775808.
  [[nodiscard]] std::string Words(std::int64_t Number) const;
  // The same words written over Out, whose room is kept: a caller that says
  // many numbers into one string allocates for almost none of them. Out is
  // unchanged where it raises.
  void Words(std::int64_t Number, std::string& Out) const;
  // A binary float would be cut to its whole part: pass decimal text.
  template <std::floating_point TFloat>
  std::string Words(TFloat) const = delete;
  // Decimal text taken to the nearest value of the 80-bit extended format
  // first, as the program's windows read it (so "0.1" keeps the binary
  // fraction's digits to twelve significant ones). Raises Error.
  [[nodiscard]] std::string ExtendedWords(std::string_view DecimalText) const;

  // An amount of money: an optional sign, digits, and a point with one or
  // two digits ("12", "12.5", "12.05"), with its nouns in the forms the
  // numbers ask for, in the currency of Code (as AmountCurrency takes it: {}
  // or "" is the language's own). The options but DecimalSeparator apply.
  // Raises Error for the amount, OptionError for the currency.
  [[nodiscard]] std::string Amount(std::string_view AmountText, std::string_view Code = {},
                                   AmountStyle Style = AmountStyle::Words) const;
  // The same in the currency Code. A template, so that {} (which would make
  // Currency{}, USD) never picks it.
  template <std::same_as<Currency> TCurrency>
  [[nodiscard]] std::string Amount(std::string_view AmountText, TCurrency Code,
                                   AmountStyle Style = AmountStyle::Words) const {
    return AmountIn(AmountText, Code, Style);
  }

  // The ordinal of Number: its words with the last made ordinal ("twenty
  // first", "one hundredth", "dvadeset prvi", "dvehiljaditi"), in the
  // Separator and IgnoreOne of the options; Gender applies to Serbian. Raises
  // Error for a negative number, and where HasOrdinals is false.
  [[nodiscard]] std::string Ordinal(std::int64_t Number, Gender Gender = Gender::Masculine) const;
  // The ordinal in digits: "21st", "112th" in English, "21." in Serbian.
  // Raises as Ordinal does.
  [[nodiscard]] std::string OrdinalDigits(std::int64_t Number) const;
  template <std::floating_point TFloat>
  std::string Ordinal(TFloat, Gender = Gender::Masculine) const = delete;
  template <std::floating_point TFloat>
  std::string OrdinalDigits(TFloat) const = delete;

  // The year Number in words, in the Separator and Minus of the options.
  // English says a year of four digits in pairs as ICU's year rules do
  // ("nineteen eighty four", "nineteen oh five", "twenty one hundred"), any
  // other as its cardinal ("two thousand five"; en-GB "two thousand and
  // five"). Serbian says the feminine ordinal without a leading one
  // ("hiljadu devetsto devedeset deveta"), in Which ("... šeste" in the
  // genitive). Raises Error where HasYears is false, for a Serbian year
  // below 0, and for -9223372036854775808.
  [[nodiscard]] std::string Year(std::int64_t Number, Case Which = Case::Nominative) const;
  template <std::floating_point TFloat>
  std::string Year(TFloat, Case = Case::Nominative) const = delete;

 private:
  [[nodiscard]] std::string AmountIn(std::string_view AmountText, Currency Code, AmountStyle Style) const;

  struct Impl;
  std::unique_ptr<const Impl> FImpl;
};

// ---------------------------------------------------------------------------
// Number words read back

// A number read from words: in decimal digits ("-0.5", "1000000.000001",
// "253"; up to 18 significant fraction digits), and in the words a Speller of
// the language with the default options writes for those digits. An ordinal
// ("twenty first", "dvadeset prva") is given as Speller::OrdinalDigits
// writes it ("21st", "21."), so that it never passes for a cardinal, and in
// the words of Speller::Ordinal in the gender and case read ("twenty first",
// "dvadeset prva", "dvadeset šeste"). A year said in pairs of digits
// ("nineteen eighty four") is its number, in the words of Speller::Year.
class ReadResult {
 public:
  ReadResult(std::string DecimalText, std::string Canonical, bool Ordinal = false)
      : FDecimalText(std::move(DecimalText)), FCanonical(std::move(Canonical)), FOrdinal(Ordinal) {}
  [[nodiscard]] const std::string& DecimalText() const noexcept { return FDecimalText; }
  [[nodiscard]] const std::string& Canonical() const noexcept { return FCanonical; }
  [[nodiscard]] bool IsOrdinal() const noexcept { return FOrdinal; }

 private:
  std::string FDecimalText;
  std::string FCanonical;
  bool FOrdinal;
};

// Reads what a Speller of the language writes, with or without IgnoreOne,
// and is lenient in spelling, never in structure: any letter case, blanks
// and hyphens between words, in English "and" between words and "a" for one
// before an order, in Serbian any gender and plural form. Also the Unicode
// blanks and dashes between words (U+2212 before the first word is the
// minus), letters written with combining marks, Serbian spellings without
// diacritics ("cetiri", "dj" or "d" for "đ") and with "i" between words, a
// fraction without a whole part ("point five") and 11 to 99 hundreds
// ("nineteen hundred and five").
// Ordinals, in the languages where HasOrdinals is true, as Speller::Ordinal
// writes them in any gender and with the same leniency: only the last word
// may be ordinal ("word 1, 'first', cannot come before another word: ..."),
// and never after the minus or in a fraction. Serbian also takes a round
// order written together with its multiplier ("dvehiljaditi") or apart
// ("dve hiljaditi"), and reads the Serbian "šesto" as the last word as the
// neuter sixth, before another word as 600; the Croatian and Bosnian
// "šesto", which words writes for 600, is 600 as the last word too where the
// words before it allow ("tisuću šesto"), else the neuter sixth ("dvadeset
// šesto"). Croatian and Bosnian are read as Serbian is, with the ekavian
// "dve" and "dvesta" too, and "hiljada" and "milion" beside Croatian
// "tisuća" and "milijun", and the other way round in Bosnian. The feminine
// genitive ("dvadeset šeste") is read too ("treće" stays the neuter). Where
// the words are no cardinal, an English year as Speller::Year says it in
// pairs ("nineteen oh five", "fifty fifty"; "twenty one" stays 21).
class Reader {
 public:
  explicit Reader(Language Lang);
  ~Reader();
  Reader(Reader&&) noexcept;
  Reader& operator=(Reader&&) noexcept;

  // Raises ReadError naming the first word at fault, and Error where the
  // number is out of range.
  [[nodiscard]] ReadResult Read(std::string_view Text) const;
  // Read(Text).DecimalText() alone, without the time of writing the
  // canonical words. Raises as Read does.
  [[nodiscard]] std::string ReadDecimalText(std::string_view Text) const;

 private:
  struct Impl;
  std::unique_ptr<const Impl> FImpl;
};

// Reads Text with a Reader of Lang made once for the whole program.
[[nodiscard]] ReadResult ReadWords(std::string_view Text, Language Lang);

// ---------------------------------------------------------------------------
// Numbers in running text

// A number found in a text: Text.substr(Position, Length) in bytes. Words and
// Digits are the number in both ways: for a number found in words, Words as
// it stands in the text and Digits as ToDigits writes it ("21", "21st",
// "21.", "-3.5", "1984"); for one found in digits, Digits as it stands and
// Words as ToWords writes it. Value is its value in decimal digits, an
// ordinal's without the marker ("21").
struct TextNumber {
  std::size_t Position = 0;
  std::size_t Length = 0;
  std::string Words;
  std::string Digits;
  std::string Value;
  bool Ordinal = false;
};

struct TextOptions {
  // ToDigits leaves any number below Threshold written as one word ("seven"
  // stays for 10; "twenty one" is 21 whatever the threshold).
  std::int64_t Threshold = 0;
};

// Numbers inside running UTF-8 text, both ways. Every byte that is not part
// of a number converted comes out as it went in: blanks, line ends,
// punctuation, other scripts, and bytes that are no UTF-8. The text is taken
// as it is: blanks around it are kept, not skipped.
//
// In words: the longest run of words that reads as one number (as Reader
// reads it) becomes its digits, from the left; words are joined into a number
// only by blanks and at most one hyphen, so punctuation and line ends end it
// and stay ("Twenty three." gives "23."; "seven two five" gives "7 2 5").
// Ordinals keep their marker ("twenty first" gives "21st", "dvadeset prvi"
// "21."). A number of one word stays a word where it is an ordinal ("first",
// "the sixth one"), where it is one ("no one", "jedan") and no cardinal word
// stands right beside it, and where it is below Options.Threshold. Any case
// of the words is read.
//
// In digits: decimal digits, with a fraction after the language's decimal
// mark ("3.5" in English, "3,5" in Serbian, Croatian and Bosnian), a minus
// sign ('-' or U+2212) in front where no letter or digit stands before it, and
// an ordinal's marker ("21st"; "21." before a blank and a small letter), in
// the words of a Speller with the default options. Left as they are: digits
// within a word or code ("A4", "v2", "007"), groups joined by punctuation
// ("2026-12-17", "10:30", "1,000"), digits after a plus sign or beside other
// digits with only blanks between ("+381 11 123"), and numbers beyond the
// range of Speller::Words.
class TextConverter {
 public:
  explicit TextConverter(Language Lang, TextOptions Options = {});
  ~TextConverter();
  TextConverter(TextConverter&&) noexcept;
  TextConverter& operator=(TextConverter&&) noexcept;

  // The numbers in words that ToDigits converts, left to right.
  [[nodiscard]] std::vector<TextNumber> NumbersInWords(std::string_view Text) const;
  // The numbers in digits that ToWords converts, left to right.
  [[nodiscard]] std::vector<TextNumber> NumbersInDigits(std::string_view Text) const;
  [[nodiscard]] std::string ToDigits(std::string_view Text) const;
  [[nodiscard]] std::string ToWords(std::string_view Text) const;

 private:
  struct Impl;
  std::unique_ptr<const Impl> FImpl;
};

// ---------------------------------------------------------------------------
// The Windows-1250 code page

// Raise Error for text that cannot be written in the other set.
[[nodiscard]] std::string Utf8ToWindows1250(std::string_view Text);
[[nodiscard]] std::string Windows1250ToUtf8(std::string_view Text);

}  // namespace ostrilo
