// The front door's catalogues: languages, currencies, Roman numerals and the
// Windows-1250 code page.
#include <array>

#include "conversion/RomanReader.h"
#include "conversion/SerbianStandard.h"
#include "conversion/Windows1250.h"
#include "ostrilo/internal/Engine.h"
#include "ostrilo/ostrilo.h"
#include "platform/core/Quote.h"

namespace ostrilo {

namespace {

struct LanguageEntry {
  Language Lang;
  std::string_view Tag;
};
constexpr std::array<LanguageEntry, 6> LanguageTable = {{
    {Language::EnglishUS, "en-US"},
    {Language::EnglishGB, "en-GB"},
    {Language::Serbian, "sr"},
    {Language::Serbian1250, "sr-1250"},
    {Language::SerbianLatin, "sr-Latn"},
    {Language::SerbianCyrillic, "sr-Cyrl"},
}};
constexpr std::array<Language, 6> AllLanguages = {Language::EnglishUS,    Language::EnglishGB,
                                                  Language::Serbian,      Language::Serbian1250,
                                                  Language::SerbianLatin, Language::SerbianCyrillic};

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
constexpr std::array<Currency, 3> EnglishCurrencies = {Currency::USD, Currency::EUR, Currency::GBP};
constexpr std::array<Currency, 3> SerbianCurrencies = {Currency::RSD, Currency::EUR, Currency::USD};

bool IsEnglish(Language Lang) {
  return Lang == Language::EnglishUS || Lang == Language::EnglishGB;
}

}  // namespace

std::span<const Language> Languages() noexcept {
  return AllLanguages;
}

std::optional<Language> ParseLanguage(std::string_view Tag) noexcept {
  for (const auto& Entry : LanguageTable)
    if (Entry.Tag == Tag) return Entry.Lang;
  return std::nullopt;
}

std::string_view LanguageTag(Language Lang) noexcept {
  for (const auto& Entry : LanguageTable)
    if (Entry.Lang == Lang) return Entry.Tag;
  return {};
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
  if (IsEnglish(Lang)) return EnglishCurrencies;
  return SerbianCurrencies;
}

Currency DefaultCurrency(Language Lang) noexcept {
  switch (Lang) {
    case Language::EnglishUS:
      return Currency::USD;
    case Language::EnglishGB:
      return Currency::GBP;
    default:
      return Currency::RSD;
  }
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
  return Lang != Language::Serbian && Lang != Language::Serbian1250;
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
  switch (Lang) {
    case Language::EnglishUS:
      return Words.SetLanguage(nlEnglishUS);
    case Language::EnglishGB:
      return Words.SetLanguage(nlEnglishBritish);
    case Language::Serbian:
      return Words.SetLanguage(nlSerbian);
    case Language::Serbian1250: {
      Words.SetLanguage(nlSerbianFont);
      TNumberNames Names = Words.Names();
      for (TNumberName& Name : Names) {
        Name.Name = ::Windows1250ToUtf8(Name.Name);
        Name.FeminineName = ::Windows1250ToUtf8(Name.FeminineName);
      }
      TNumberOrders Orders = Words.Orders();
      for (TNumberOrder& Order : Orders) {
        for (std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
          *Form = ::Windows1250ToUtf8(*Form);
      }
      Words.SetNames(std::move(Names));
      Words.SetOrders(std::move(Orders));
      Words.SetMinusName(::Windows1250ToUtf8(Words.MinusName()));
      Words.SetDecimalSeparator(::Windows1250ToUtf8(Words.DecimalSeparator()));
      return;
    }
    case Language::SerbianLatin:
      return UseVocabulary(Words, SerbianStandardVocabulary(TSerbianScript::Latin));
    case Language::SerbianCyrillic:
      return UseVocabulary(Words, SerbianStandardVocabulary(TSerbianScript::Cyrillic));
  }
}

TMoneyLanguage MoneyLanguageOf(Language Lang) {
  switch (Lang) {
    case Language::EnglishUS:
      return TMoneyLanguage::English;
    case Language::EnglishGB:
      return TMoneyLanguage::EnglishBritish;
    case Language::SerbianCyrillic:
      return TMoneyLanguage::SerbianCyrillic;
    default:
      return TMoneyLanguage::SerbianLatin;
  }
}

TCurrency EngineCurrency(Currency Code) {
  switch (Code) {
    case Currency::USD:
      return TCurrency::USD;
    case Currency::EUR:
      return TCurrency::EUR;
    case Currency::GBP:
      return TCurrency::GBP;
    case Currency::RSD:
      break;
  }
  return TCurrency::RSD;
}

std::string Naming(std::string_view Operand, const std::string& Message) {
  return QuoteForMessage(Operand) + ": " + Message;
}

}  // namespace internal

}  // namespace ostrilo
