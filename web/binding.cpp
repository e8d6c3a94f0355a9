// The library's front door (ostrilo/ostrilo.h) for JavaScript, through embind.
// The ES module in package/ checks and fills in the arguments and turns a
// failure into a thrown Error; here every call returns either its result or an
// object { error, word?, position?, option? }, so that no C++ exception and no
// JavaScript throw crosses the boundary and every C++ object is destroyed in
// the ordinary way.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <malloc.h>

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ostrilo/ostrilo.h"

using emscripten::val;

namespace {

val Failure(const ostrilo::Error& Error) {
  val Result = val::object();
  Result.set("error", std::string(Error.what()));
  if (const auto* Read = dynamic_cast<const ostrilo::ReadError*>(&Error)) {
    Result.set("word", Read->Word());
    Result.set("position", Read->Position());
  } else if (const auto* Option = dynamic_cast<const ostrilo::OptionError*>(&Error)) {
    Result.set("option", Option->Option());
  }
  return Result;
}

// Runs Call, which gives a val, and hands back the failure of the library in
// its place.
template <typename TCall>
val Guarded(TCall&& Call) {
  try {
    return std::forward<TCall>(Call)();
  } catch (const ostrilo::Error& Error) {
    return Failure(Error);
  }
}

std::optional<std::string> OptionalText(const val& Options, const char* Name) {
  const val Value = Options[Name];
  if (Value.isUndefined() || Value.isNull()) return std::nullopt;
  return Value.as<std::string>();
}

// The options object of the ES module: language (a tag the module has
// checked), separator, ignoreOne, decimalSeparator and minus (null for the
// language's own).
ostrilo::Language LanguageOf(const val& Options) {
  return ostrilo::ParseLanguage(Options["language"].as<std::string>()).value_or(ostrilo::Language::EnglishUS);
}

ostrilo::SpellOptions SpellOptionsOf(const val& Options) {
  ostrilo::SpellOptions Spell;
  Spell.Separator = OptionalText(Options, "separator").value_or(" ");
  Spell.IgnoreOne = Options["ignoreOne"].as<bool>();
  Spell.DecimalSeparator = OptionalText(Options, "decimalSeparator");
  Spell.Minus = OptionalText(Options, "minus");
  return Spell;
}

// Spellers made once for each language and set of options a page uses, as
// the library intends; a page that keeps changing its options (a separator
// typed letter by letter) would grow the cache without end, so it is emptied
// when it is full.
class TSpellers {
 public:
  const ostrilo::Speller& Get(ostrilo::Language Lang, const ostrilo::SpellOptions& Options) {
    std::string Key;
    Key += static_cast<char>('0' + static_cast<int>(Lang));
    Key += Options.IgnoreOne ? '1' : '0';
    const auto Add = [&Key](const std::optional<std::string>& Text) {
      Key += Text ? std::to_string(Text->size()) + ':' + *Text : std::string("-");
      Key += '|';
    };
    Add(Options.Separator);
    Add(Options.DecimalSeparator);
    Add(Options.Minus);
    const auto Found = FSpellers.find(Key);
    if (Found != FSpellers.end()) return Found->second;
    if (FSpellers.size() >= MaxSpellers) FSpellers.clear();
    return FSpellers.emplace(std::move(Key), ostrilo::Speller(Lang, Options)).first->second;
  }

 private:
  static constexpr std::size_t MaxSpellers = 32;
  std::map<std::string, ostrilo::Speller> FSpellers;
};

TSpellers& Spellers() {
  static TSpellers Instance;
  return Instance;
}

val ToRoman(double Number) {
  return val(ostrilo::ToRoman(static_cast<std::uint32_t>(Number)));
}

val FromRoman(const std::string& Numeral) {
  const std::optional<std::int32_t> Number = ostrilo::FromRoman(Numeral);
  return Number ? val(*Number) : val::null();
}

val Words(const std::string& Text, const val& Options) {
  return Guarded([&] {
    const ostrilo::Speller& Speller = Spellers().Get(LanguageOf(Options), SpellOptionsOf(Options));
    return val(Options["extended"].as<bool>() ? Speller.ExtendedWords(Text) : Speller.Words(Text));
  });
}

// Amounts take the options of words but the decimal separator.
val Amount(const std::string& Text, const val& Options) {
  return Guarded([&] {
    ostrilo::SpellOptions Spell = SpellOptionsOf(Options);
    Spell.DecimalSeparator.reset();
    const ostrilo::Language Lang = LanguageOf(Options);
    const ostrilo::Speller& Speller = Spellers().Get(Lang, Spell);
    const ostrilo::Currency Code =
        ostrilo::AmountCurrency(Lang, OptionalText(Options, "currency").value_or(""));
    const auto Style = Options["style"].as<std::string>() == "cheque" ? ostrilo::AmountStyle::Cheque
                                                                      : ostrilo::AmountStyle::Words;
    return val(Speller.Amount(Text, Code, Style));
  });
}

// Number is the decimal text of a whole number that the module has checked to
// be one from 0 to 2^63 - 1 (or a negative one, which the library refuses).
val Ordinal(const std::string& Number, const val& Options) {
  return Guarded([&] {
    std::int64_t Value = 0;
    const auto [End, Fault] = std::from_chars(Number.data(), Number.data() + Number.size(), Value);
    if (Fault != std::errc() || End != Number.data() + Number.size())
      throw ostrilo::Error("'" + Number + "' is not a whole number");
    ostrilo::SpellOptions Spell = SpellOptionsOf(Options);
    Spell.DecimalSeparator.reset();
    Spell.Minus.reset();
    const ostrilo::Speller& Speller = Spellers().Get(LanguageOf(Options), Spell);
    if (Options["digits"].as<bool>()) return val(Speller.OrdinalDigits(Value));
    const std::string Gender = Options["gender"].as<std::string>();
    const auto Kind = Gender == "feminine" ? ostrilo::Gender::Feminine
                      : Gender == "neuter" ? ostrilo::Gender::Neuter
                                           : ostrilo::Gender::Masculine;
    return val(Speller.Ordinal(Value, Kind));
  });
}

val ReadNumber(const std::string& Text, const val& Options) {
  return Guarded([&] {
    const ostrilo::ReadResult Read = ostrilo::ReadWords(Text, LanguageOf(Options));
    val Result = val::object();
    Result.set("decimal", Read.DecimalText());
    Result.set("canonical", Read.Canonical());
    return Result;
  });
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
  emscripten::function("readNumber", &ReadNumber);
  emscripten::function("languages", &Languages);
  emscripten::function("currencies", &Currencies);
  emscripten::function("hasOrdinals", &HasOrdinals);
  emscripten::function("heapInUse", &HeapInUse);
}
