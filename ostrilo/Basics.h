// Ostrilo's library: what every part of it shares, the errors, blanks,
// languages and currencies, Roman numerals and the Windows-1250 code page.
// Include ostrilo/ostrilo.h, which gives the whole library.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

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
// The Windows-1250 code page

// Raise Error for text that cannot be written in the other set.
[[nodiscard]] std::string Utf8ToWindows1250(std::string_view Text);
[[nodiscard]] std::string Windows1250ToUtf8(std::string_view Text);

}  // namespace ostrilo
