// The front door's catalogues: languages, currencies, Roman numerals and the
// Windows-1250 code page.
#include <array>
#include <vector>

#include "conversion/Profile.h"
#include "conversion/RomanReader.h"
#include "conversion/Windows1250.h"
#include "ostrilo/internal/Engine.h"
#include "ostrilo/ostrilo.h"
#include "platform/core/Quote.h"

namespace ostrilo {

namespace {

struct CurrencyEntry {
  Currency Code;
  std::string_view Name;
};
constexpr std::array<CurrencyEntry, 4> CurrencyTable = {{
    {Currency::USD, "USD"},
    {Currency::EUR, "EUR"},
    {Currency::GBP, "GBP"},
    {Currency::RSD, "RSD"},
}};
}  // namespace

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
  const auto Found = ParseCurrency(Code);
  if (!Found)
    throw OptionError("unknown currency " + QuoteForMessage(Code) + " (USD, EUR, GBP or RSD)", "currency");
  const auto Known = Currencies(Lang);
  for (const Currency C : Known)
    if (C == *Found) return C;
  std::string List;
  for (std::size_t I = 0; I < Known.size(); ++I) {
    List += I == 0 ? "" : I + 1 == Known.size() ? " or " : ", ";
    List += CurrencyCode(Known[I]);
  }
  throw OptionError("no words for the currency " + std::string(Code) + " in " +
                        std::string(LanguageTag(Lang)) + " (" + List + ")",
                    "currency");
}

bool HasOrdinals(Language Lang) noexcept {
  return detail::ProfileOf(Lang).HasOrdinals();
}

std::string NoOrdinalsMessage(Language Lang) {
  if (HasOrdinals(Lang)) return {};
  std::vector<std::string_view> Tags;
  for (const Language Other : Languages())
    if (HasOrdinals(Other)) Tags.push_back(LanguageTag(Other));
  std::string List;
  for (std::size_t I = 0; I < Tags.size(); ++I) {
    List += I == 0 ? "" : I + 1 == Tags.size() ? " or " : ", ";
    List += Tags[I];
  }
  return "no ordinals in the tables of " + std::string(LanguageTag(Lang)) + " (ordinals are spoken in " +
         List + ")";
}

std::string ToRoman(std::uint32_t Number) {
  return NumberToRoman(Number);
}

std::optional<std::int32_t> FromRoman(std::string_view Numeral) noexcept {
  bool Invalid = false;
  const int32_t Number = RomanToNumber(std::string(Numeral), Invalid);
  if (Invalid) return std::nullopt;
  return Number;
}

std::string Utf8ToWindows1250(std::string_view Text) {
  return internal::Translating([&] { return ::Utf8ToWindows1250(Text); });
}

std::string Windows1250ToUtf8(std::string_view Text) {
  return internal::Translating([&] { return ::Windows1250ToUtf8(Text); });
}

namespace internal {

void UseLanguage(TNumberToText& Words, Language Lang) {
  const detail::TProfile& Profile = detail::ProfileOf(Lang);
  Words.SetLanguage(Profile.Data.Historic);
  Words.SetTables(Profile.Tables);
  Words.SetDecimalSeparator(Profile.Data.Words.DecimalSeparator);
  Words.SetMinusName(Profile.Data.Words.MinusName);
}

std::string Naming(std::string_view Operand, const std::string& Message) {
  return QuoteForMessage(Operand) + ": " + Message;
}

}  // namespace internal

}  // namespace ostrilo
