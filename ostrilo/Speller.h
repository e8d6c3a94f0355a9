// Ostrilo's library: numbers, amounts, ordinals and years in words. Include
// ostrilo/ostrilo.h, which gives the whole library.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ostrilo/Basics.h"

namespace ostrilo {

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
[[nodiscard]] Currency CurrencyNamed(std::string_view Code);        // as CurrencyCode writes it
// Lang, where HasOrdinals; OptionError for "language" elsewhere.
[[nodiscard]] Language OrdinalLanguage(Language Lang);

// The case of a Serbian year: the nominative names it ("2026. godina"), the
// genitive dates ("2026. godine"). English years have one form.
enum class Case { Nominative, Genitive };

// Whether Speller::Year speaks Lang: every language with ordinals.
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
  // The same words as the pieces they are made of, in order, without a
  // byte copied: views of text the library keeps for as long as the program
  // runs, whose concatenation is Words(Number). Gives how many it put in
  // Pieces, or 0 where the words are not made of such pieces alone (zero and
  // negative numbers, the words of IgnoreOne or of a separator of the
  // options) or need more room: take Words then. Never raises.
  [[nodiscard]] std::size_t WordPieces(std::int64_t Number,
                                       std::span<std::string_view> Pieces) const noexcept;
  // A binary float would be cut to its whole part: pass decimal text.
  template <std::floating_point TFloat>
  std::string Words(TFloat) const = delete;
  template <std::floating_point TFloat>
  std::size_t WordPieces(TFloat, std::span<std::string_view>) const = delete;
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

}  // namespace ostrilo
