// The front door's catalogues: blanks, languages, currencies and the other
// settings by name, Roman numerals and the Windows-1250 code page.
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "conversion/Profile.h"
#include "conversion/RomanReader.h"
#include "conversion/Windows1250.h"
#include "ostrilo/internal/Engine.h"
#include "ostrilo/ostrilo.h"
#include "platform/core/Quote.h"

namespace ostrilo {
using ostrilo::detail::QuoteForMessage;

namespace {

struct CurrencyEntry {
  Currency Code;
  std::string_view Name;
};
constexpr std::array<CurrencyEntry, 5> CurrencyTable = {{
    {Currency::USD, "USD"},
    {Currency::EUR, "EUR"},
    {Currency::GBP, "GBP"},
    {Currency::RSD, "RSD"},
    {Currency::BAM, "BAM"},
}};
// "A, B or C".
template <typename TItems, typename TName>
std::string ListOf(const TItems& Items, TName Name) {
  std::string List;
  std::size_t I = 0;
  for (const auto& Item : Items) {
    List += I == 0 ? "" : I + 1 == std::size(Items) ? " or " : ", ";
    List += Name(Item);
    ++I;
  }
  return List;
}

// The value named Name among the entries, or OptionError "unknown Option
// 'Name' (list)".
template <typename TValue, std::size_t Count>
TValue Named(const std::array<std::pair<TValue, std::string_view>, Count>& Names, std::string_view Name,
             const char* Option) {
  for (const auto& [Value, Entry] : Names)
    if (Entry == Name) return Value;
  throw OptionError("unknown " + std::string(Option) + " " + QuoteForMessage(Name) + " (" +
                        ListOf(Names, [](const auto& Entry) { return Entry.second; }) + ")",
                    Option);
}

}  // namespace

std::string_view WithoutBlanks(std::string_view Text) noexcept {
  const std::size_t Begin = Text.find_first_not_of(" \t");
  if (Begin == std::string_view::npos) return {};
  return Text.substr(Begin, Text.find_last_not_of(" \t") - Begin + 1);
}

std::span<const Language> Languages() noexcept {
  return detail::AllLanguages();
}

std::optional<Language> ParseLanguage(std::string_view Tag) noexcept {
  for (const Language Lang : detail::AllLanguages())
    if (detail::ProfileOf(Lang).Data.Tag == Tag) return Lang;
  return std::nullopt;
}

std::string_view LanguageTag(Language Lang) noexcept {
  return detail::ProfileOf(Lang).Data.Tag;
}

std::optional<Currency> ParseCurrency(std::string_view Code) noexcept {
  for (const auto& Entry : CurrencyTable)
    if (Entry.Name == Code) return Entry.Code;
  return std::nullopt;
}

std::string_view CurrencyCode(Currency Code) noexcept {
  for (const auto& Entry : CurrencyTable)
    if (Entry.Code == Code) return Entry.Name;
  return {};
}

std::span<const Currency> Currencies(Language Lang) noexcept {
  return detail::ProfileOf(Lang).Currencies;
}

Currency DefaultCurrency(Language Lang) noexcept {
  return detail::ProfileOf(Lang).Data.DefaultCurrency;
}

Currency AmountCurrency(Language Lang, std::string_view Code) {
  if (Code.empty()) return DefaultCurrency(Lang);
  const Currency Found = CurrencyNamed(Code);
  const auto Known = Currencies(Lang);
  for (const Currency C : Known)
    if (C == Found) return C;
  throw OptionError("no words for the currency " + std::string(Code) + " in " +
                        std::string(LanguageTag(Lang)) + " (" + ListOf(Known, CurrencyCode) + ")",
                    "currency");
}

bool HasOrdinals(Language Lang) noexcept {
  return detail::ProfileOf(Lang).HasOrdinals();
}

std::string NoOrdinalsMessage(Language Lang) {
  if (HasOrdinals(Lang)) return {};
  std::vector<Language> Spoken;
  const std::span<const Language> All = Languages();
  std::copy_if(All.begin(), All.end(), std::back_inserter(Spoken), HasOrdinals);
  return "no ordinals in the tables of " + std::string(LanguageTag(Lang)) + " (ordinals are spoken in " +
         ListOf(Spoken, LanguageTag) + ")";
}

Language LanguageNamed(std::string_view Tag) {
  if (const auto Found = ParseLanguage(Tag)) return *Found;
  throw OptionError(
      "unknown language " + QuoteForMessage(Tag) + " (" + ListOf(Languages(), LanguageTag) + ")", "language");
}

Currency CurrencyNamed(std::string_view Code) {
  if (const auto Found = ParseCurrency(Code)) return *Found;
  throw OptionError("unknown currency " + QuoteForMessage(Code) + " (" +
                        ListOf(CurrencyTable, [](const CurrencyEntry& Entry) { return Entry.Name; }) + ")",
                    "currency");
}

AmountStyle AmountStyleNamed(std::string_view Name) {
  static constexpr std::array<std::pair<AmountStyle, std::string_view>, 2> Names = {{
      {AmountStyle::Words, "words"},
      {AmountStyle::Cheque, "cheque"},
  }};
  return Named(Names, Name, "style");
}

Gender GenderNamed(std::string_view Name) {
  static constexpr std::array<std::pair<Gender, std::string_view>, 3> Names = {{
      {Gender::Masculine, "masculine"},
      {Gender::Feminine, "feminine"},
      {Gender::Neuter, "neuter"},
  }};
  return Named(Names, Name, "gender");
}

Language OrdinalLanguage(Language Lang) {
  if (HasOrdinals(Lang)) return Lang;
  throw OptionError(NoOrdinalsMessage(Lang), "language");
}

std::string ToRoman(std::uint32_t Number) {
  return NumberToRoman(Number);
}

RomanReading ReadRoman(std::string_view Numeral) noexcept {
  const std::string_view Text = WithoutBlanks(Numeral);
  bool Invalid = false;
  const int32_t Number = RomanToNumber(std::string(Text), Invalid);
  if (!Invalid) return {Number, std::nullopt};
  // The reader also refuses a text of Roman letters alone, when its value
  // does not fit a signed 32-bit number.
  const bool LettersOnly =
      std::all_of(Text.begin(), Text.end(), [](char C) { return RomanLetterValue(C) != 0; });
  return {0, LettersOnly ? RomanFault::TooGreat : RomanFault::NotALetter};
}

std::optional<std::int32_t> FromRoman(std::string_view Numeral) noexcept {
  const RomanReading Read = ReadRoman(Numeral);
  if (Read.Fault) return std::nullopt;
  return Read.Number;
}

std::string Utf8ToWindows1250(std::string_view Text) {
  return internal::Translating([&] { return detail::Utf8ToWindows1250(Text); });
}

std::string Windows1250ToUtf8(std::string_view Text) {
  return internal::Translating([&] { return detail::Windows1250ToUtf8(Text); });
}

namespace internal {

void UseLanguage(TNumberToText& Words, Language Lang) {
  const detail::TProfile& Profile = detail::ProfileOf(Lang);
  Words.SetLanguage(Profile.Data.Historic);
  Words.SetTables(Profile.Tables());
  Words.SetDecimalSeparator(Profile.Data.Words.DecimalSeparator);
  Words.SetMinusName(Profile.Data.Words.MinusName);
}

std::string Naming(std::string_view Operand, const std::string& Message) {
  return QuoteForMessage(Operand) + ": " + Message;
}

}  // namespace internal

}  // namespace ostrilo
