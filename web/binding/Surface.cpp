// The library's front door (ostrilo/ostrilo.h) for JavaScript, through embind:
// every call of the module but the quick way of words. The ES module in
// package/ checks the JavaScript types of the arguments, fills in the
// defaults and throws a kept failure; every value is judged here, operands as
// text and settings by their names, so that each message is the one
// ostrilo-convert prints for the same input. Options come as plain
// arguments, not as an object, which each call would have to read property
// by property. A new call is a function here and its line in
// EMSCRIPTEN_BINDINGS at the end.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Failure.h"
#include "Spellers.h"
#include "ostrilo/ostrilo.h"

namespace {

using emscripten::val;
using ostrilo::web::Guarded;
using ostrilo::web::LanguageAt;
using ostrilo::web::Spellers;

bool Failed() {
  return ostrilo::web::LastFailure().Failed;
}

// { error, word?, position?, option? } of the last call's failure, which is
// then forgotten.
val TakeFailure() {
  ostrilo::web::TFailure Failure = std::exchange(ostrilo::web::LastFailure(), {});
  val Result = val::object();
  Result.set("error", Failure.Message);
  if (Failure.Word) {
    Result.set("word", Failure.Word->first);
    Result.set("position", Failure.Word->second);
  }
  if (Failure.Option) Result.set("option", *Failure.Option);
  return Result;
}

// The place of the language Tag in Languages(); -1 for a tag of no language,
// whose failure is kept.
int LanguageIndex(const std::string& Tag) {
  return Guarded(
      [&] {
        const ostrilo::Language Lang = ostrilo::LanguageNamed(Tag);
        const auto All = ostrilo::Languages();
        return static_cast<int>(std::find(All.begin(), All.end(), Lang) - All.begin());
      },
      -1);
}

// An option word that is unset (the language's own) comes as Has = false.
std::optional<std::string> Optional(bool Has, const std::string& Text) {
  return Has ? std::optional<std::string>(Text) : std::nullopt;
}

// Number is the text of the operand, read as ostrilo-convert's roman reads
// it.
std::string ToRoman(const std::string& Number) {
  return Guarded([&] { return ostrilo::ToRoman(ostrilo::ReadCardinal(Number)); });
}

val FromRoman(const std::string& Numeral) {
  const std::optional<std::int32_t> Number = ostrilo::FromRoman(Numeral);
  return Number ? val(*Number) : val::null();
}

std::string Words(const std::string& Text, int Lang, const std::string& Separator, bool IgnoreOne,
                  bool HasDecimalSeparator, const std::string& DecimalSeparator, bool HasMinus,
                  const std::string& Minus, bool Extended) {
  return Guarded([&] {
    const ostrilo::SpellOptions Options{Separator, IgnoreOne, Optional(HasDecimalSeparator, DecimalSeparator),
                                        Optional(HasMinus, Minus)};
    const ostrilo::Speller& Speller = Spellers().Get(Lang, Options);
    return Extended ? Speller.ExtendedWords(Text) : Speller.Words(Text);
  });
}

// Amounts take the options of words but the decimal separator; an empty Code
// is the language's own currency, Style "words" or "cheque". The settings are
// judged before the amount, as ostrilo-convert judges its options before its
// operands.
std::string Amount(const std::string& Text, int Lang, const std::string& Separator, bool IgnoreOne,
                   bool HasMinus, const std::string& Minus, const std::string& Code,
                   const std::string& Style) {
  return Guarded([&] {
    const ostrilo::AmountStyle Shape = ostrilo::AmountStyleNamed(Style);
    const ostrilo::Currency Currency = ostrilo::AmountCurrency(LanguageAt(Lang), Code);
    const ostrilo::SpellOptions Options{Separator, IgnoreOne, std::nullopt, Optional(HasMinus, Minus)};
    return Spellers().Get(Lang, Options).Amount(Text, Currency, Shape);
  });
}

// Number is the text of the operand, read as ostrilo-convert's ordinal reads
// it; Gender is the name of one.
std::string Ordinal(const std::string& Number, int Lang, const std::string& Separator, bool IgnoreOne,
                    const std::string& Gender, bool Digits) {
  return Guarded([&] {
    const ostrilo::Gender Which = ostrilo::GenderNamed(Gender);
    (void)ostrilo::OrdinalLanguage(LanguageAt(Lang));
    const std::int64_t Value = ostrilo::ReadCardinal64(Number);
    const ostrilo::Speller& Speller = Spellers().Get(Lang, {Separator, IgnoreOne});
    return Digits ? Speller.OrdinalDigits(Value) : Speller.Ordinal(Value, Which);
  });
}

// Number is the text of the operand, read as ostrilo-convert's year reads it;
// Case is the name of one.
std::string Year(const std::string& Number, int Lang, const std::string& Case) {
  return Guarded([&] {
    const ostrilo::Case Which = ostrilo::CaseNamed(Case);
    (void)ostrilo::YearLanguage(LanguageAt(Lang));
    const std::int64_t Value = ostrilo::ReadInteger64(Number);
    return Spellers().Own(Lang, false).Year(Value, Which);
  });
}

val ReadNumber(const std::string& Text, int Lang) {
  return Guarded(
      [&] {
        const ostrilo::ReadResult Read = ostrilo::ReadWords(Text, LanguageAt(Lang));
        val Result = val::object();
        Result.set("decimal", Read.DecimalText());
        Result.set("canonical", Read.Canonical());
        return Result;
      },
      val::null());
}

// The converter of running text in a language with a threshold: the last
// one asked for is kept, as calls in a row mostly ask for the same.
const ostrilo::TextConverter& TextConverterFor(int Lang, double Threshold) {
  static std::optional<ostrilo::TextConverter> Kept;
  static int KeptLanguage = -1;
  static double KeptThreshold = -1;
  if (!Kept || KeptLanguage != Lang || KeptThreshold != Threshold) {
    Kept.emplace(LanguageAt(Lang), ostrilo::TextOptions{static_cast<std::int64_t>(Threshold)});
    KeptLanguage = Lang;
    KeptThreshold = Threshold;
  }
  return *Kept;
}

std::string TextToDigits(const std::string& Text, int Lang, double Threshold) {
  return Guarded([&] { return TextConverterFor(Lang, Threshold).ToDigits(Text); });
}

std::string TextToWords(const std::string& Text, int Lang) {
  return Guarded([&] { return TextConverterFor(Lang, 0).ToWords(Text); });
}

// UTF-16 code units of the UTF-8 bytes Text[From, To): one for each
// character, two for one beyond U+FFFF.
double Utf16Units(std::string_view Text, std::size_t From, std::size_t To) {
  double Units = 0;
  for (std::size_t I = From; I < To; ++I) {
    const auto Byte = static_cast<unsigned char>(Text[I]);
    if ((Byte & 0xC0u) != 0x80u) Units += Byte >= 0xF0u ? 2 : 1;
  }
  return Units;
}

// [{ position, length, index, size, words, digits, value, ordinal }] of the
// numbers in words (InWords) or in digits: position and length in the UTF-8
// bytes of the text, index and size in its UTF-16 code units, as JavaScript
// strings count them.
val NumbersInText(const std::string& Text, int Lang, bool InWords, double Threshold) {
  return Guarded(
      [&] {
        const ostrilo::TextConverter& Converter = TextConverterFor(Lang, InWords ? Threshold : 0);
        const std::vector<ostrilo::TextNumber> Numbers =
            InWords ? Converter.NumbersInWords(Text) : Converter.NumbersInDigits(Text);
        val Result = val::array();
        std::size_t Byte = 0;
        double Index = 0;
        for (const ostrilo::TextNumber& Number : Numbers) {
          Index += Utf16Units(Text, Byte, Number.Position);
          Byte = Number.Position;
          val Found = val::object();
          Found.set("position", static_cast<double>(Number.Position));
          Found.set("length", static_cast<double>(Number.Length));
          Found.set("index", Index);
          Found.set("size", Utf16Units(Text, Number.Position, Number.Position + Number.Length));
          Found.set("words", Number.Words);
          Found.set("digits", Number.Digits);
          Found.set("value", Number.Value);
          Found.set("ordinal", Number.Ordinal);
          Result.call<void>("push", Found);
        }
        return Result;
      },
      val::null());
}

// The tags of the languages, in the library's order.
val Languages() {
  val Tags = val::array();
  for (const ostrilo::Language Lang : ostrilo::Languages())
    Tags.call<void>("push", std::string(ostrilo::LanguageTag(Lang)));
  return Tags;
}

// The currency codes that a language has words for, its default first.
val Currencies(const std::string& Tag) {
  val Codes = val::array();
  const std::optional<ostrilo::Language> Lang = ostrilo::ParseLanguage(Tag);
  if (!Lang) return Codes;
  const ostrilo::Currency Default = ostrilo::DefaultCurrency(*Lang);
  Codes.call<void>("push", std::string(ostrilo::CurrencyCode(Default)));
  for (const ostrilo::Currency Code : ostrilo::Currencies(*Lang))
    if (Code != Default) Codes.call<void>("push", std::string(ostrilo::CurrencyCode(Code)));
  return Codes;
}

bool HasOrdinals(const std::string& Tag) {
  const std::optional<ostrilo::Language> Lang = ostrilo::ParseLanguage(Tag);
  return Lang && ostrilo::HasOrdinals(*Lang);
}

// The bytes of the heap in use, by which the tests see that calls free what
// they allocate.
double HeapInUse() {
  return static_cast<double>(mallinfo().uordblks);
}

}  // namespace

EMSCRIPTEN_BINDINGS(ostrilo) {
  emscripten::function("toRoman", &ToRoman);
  emscripten::function("fromRoman", &FromRoman);
  emscripten::function("words", &Words);
  emscripten::function("amount", &Amount);
  emscripten::function("ordinal", &Ordinal);
  emscripten::function("year", &Year);
  emscripten::function("readNumber", &ReadNumber);
  emscripten::function("textToDigits", &TextToDigits);
  emscripten::function("textToWords", &TextToWords);
  emscripten::function("numbersInText", &NumbersInText);
  emscripten::function("languages", &Languages);
  emscripten::function("languageIndex", &LanguageIndex);
  emscripten::function("currencies", &Currencies);
  emscripten::function("hasOrdinals", &HasOrdinals);
  emscripten::function("heapInUse", &HeapInUse);
  emscripten::function("failed", &Failed);
  emscripten::function("takeFailure", &TakeFailure);
}
