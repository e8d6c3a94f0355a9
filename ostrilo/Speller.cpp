// Numbers and amounts in words through the front door: the tables and their
// lookups are made once, when the speller is.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "conversion/Amount.h"
#include "conversion/DecimalText.h"
#include "conversion/Extended.h"
#include "conversion/Ordinal.h"
#include "conversion/Windows1250.h"
#include "conversion/internal/Speaker.h"
#include "conversion/internal/SplitNumber.h"
#include "conversion/internal/TablesIndex.h"
#include "ostrilo/internal/Engine.h"
#include "ostrilo/ostrilo.h"
#include "platform/core/SysUtils.h"

namespace ostrilo {

using NumberConvertInternal::Speak;
using NumberConvertInternal::TSplitNumber;

struct Speller::Impl {
  Language Lang;
  // The component holds the tables and the option words; it never changes
  // once the speller is made, so the index may point into its tables.
  TNumberToText Words{nullptr};
  std::unique_ptr<const TNumberTablesIndex> Index;
  // One for each currency of the language, in the order of Currencies.
  std::vector<TAmountSpeller> Amounts;
  std::optional<TOrdinalSpeller> Ordinals;
  TOrdinalRules Rules = TOrdinalRules::English;

  NumberConvertInternal::TWording Wording() const {
    return {Words.Names(),     Words.Orders(),           *Index,           Words.Separator(),
            Words.MinusName(), Words.DecimalSeparator(), Words.IgnoreOne()};
  }

  // Number in words; an error names the operand that OperandText() gives,
  // made only then.
  template <typename TOperand>
  std::string Speak(TOperand OperandText, const TSplitNumber& Number) const {
    try {
      return NumberConvertInternal::Speak(Wording(), Number);
    } catch (const std::exception& Failure) {
      throw Error(internal::Naming(OperandText(), Failure.what()));
    }
  }
};

namespace {

// Option words of sr-1250 must have a Windows-1250 form, as its raw bytes are
// written with them.
const std::string& Checked(Language Lang, const std::string& Word, const char* Option) {
  if (Lang != Language::Serbian1250) return Word;
  try {
    (void)::Utf8ToWindows1250(Word);
  } catch (const std::exception& Failure) {
    throw OptionError(Failure.what(), Option);
  }
  return Word;
}

}  // namespace

Speller::Speller(Language Lang, SpellOptions Options) : FImpl(nullptr) {
  auto Made = std::make_unique<Impl>();
  Made->Lang = Lang;
  TNumberToText& Words = Made->Words;
  internal::UseLanguage(Words, Lang);
  Words.SetSeparator(Checked(Lang, Options.Separator, "separator"));
  Words.SetIgnoreOne(Options.IgnoreOne);
  if (Options.DecimalSeparator)
    Words.SetDecimalSeparator(Checked(Lang, *Options.DecimalSeparator, "decimal-separator"));
  if (Options.Minus) Words.SetMinusName(Checked(Lang, *Options.Minus, "minus"));
  auto Index = std::make_unique<TNumberTablesIndex>(Words.Names(), Words.Orders(), true);
  Index->RenderSpellings(Words.Separator());
  Made->Index = std::move(Index);
  const TMoneyLanguage Money = internal::MoneyLanguageOf(Lang);
  for (const Currency Code : Currencies(Lang)) {
    const TMoneyWords& Nouns = *MoneyWords(Money, internal::EngineCurrency(Code));
    if (Made->Amounts.empty()) {
      Made->Amounts.emplace_back(Words, Nouns);
    } else {
      Made->Amounts.emplace_back(Made->Amounts.front(), Nouns);
    }
  }
  if (HasOrdinals(Lang)) {
    Made->Rules = Lang == Language::SerbianLatin      ? TOrdinalRules::SerbianLatin
                  : Lang == Language::SerbianCyrillic ? TOrdinalRules::SerbianCyrillic
                                                      : TOrdinalRules::English;
    Made->Ordinals.emplace(Words, Made->Rules);
  }
  FImpl = std::move(Made);
}

Speller::~Speller() = default;
Speller::Speller(Speller&&) noexcept = default;
Speller& Speller::operator=(Speller&&) noexcept = default;

std::string Speller::Words(std::string_view DecimalText) const {
  const TDecimalNumber Number = internal::Translating([&] { return ReadDecimalText(DecimalText); });
  const int64_t Whole = Number.Negative ? -Number.IntegerPart : Number.IntegerPart;
  return FImpl->Speak([&] { return DecimalText; },
                      {Whole, Number.FractionDigits, Number.FractionZeros,
                       ostrilo::detail::MinusBeforeZero(Number.Negative, Number.IntegerPart)});
}

std::string Speller::Words(std::int64_t Number) const {
  if (Number == std::numeric_limits<int64_t>::min())
    internal::Translating([&] { RaiseWholePartOutOfRange(IntToStr(Number)); });
  return FImpl->Speak([&] { return IntToStr(Number); }, {Number, 0, 0, false});
}

std::string Speller::ExtendedWords(std::string_view DecimalText) const {
  const TExtended Number = internal::Translating([&] { return ReadExtended(DecimalText); });
  TSplitNumber Split{};
  try {
    Split = NumberConvertInternal::SplitNumber(Number);
    if (Split.IntegerPart == std::numeric_limits<int64_t>::min()) throw EIntOverflow("");
  } catch (const EInvalidOp&) {
    // An integer part beyond the signed 64-bit range (an overflowing
    // exponent gives an infinity), -2^63 included, and a fraction whose
    // carry passes it.
    internal::Translating([&] { RaiseWholePartOutOfRange(DecimalText); });
  } catch (const EIntOverflow&) {
    internal::Translating([&] { RaiseWholePartOutOfRange(DecimalText); });
  }
  return FImpl->Speak([&] { return DecimalText; }, Split);
}

std::string Speller::Amount(std::string_view AmountText, std::string_view Code, AmountStyle Style) const {
  return Amount(AmountText, AmountCurrency(FImpl->Lang, Code), Style);
}

std::string Speller::Amount(std::string_view AmountText, Currency Code, AmountStyle Style) const {
  const auto Known = Currencies(FImpl->Lang);
  const auto Found = std::find(Known.begin(), Known.end(), Code);
  if (Found == Known.end()) (void)AmountCurrency(FImpl->Lang, CurrencyCode(Code));  // raises
  const TAmount Value = internal::Translating([&] { return ReadAmount(std::string(AmountText)); });
  try {
    return FImpl->Amounts[static_cast<std::size_t>(Found - Known.begin())].Text(
        Value, Style == AmountStyle::Cheque ? TAmountStyle::Cheque : TAmountStyle::Words);
  } catch (const std::exception& Failure) {
    throw Error(internal::Naming(AmountText, Failure.what()));
  }
}

namespace {

[[noreturn]] void RaiseNoOrdinals() {
  std::string Tags;
  for (const Language Lang : Languages()) {
    if (!HasOrdinals(Lang)) continue;
    Tags += (Tags.empty() ? "" : ", ") + std::string(LanguageTag(Lang));
  }
  throw Error("no ordinals in this language's tables (ordinals are spoken in " + Tags + ")");
}

TGender EngineGender(Gender Which) {
  switch (Which) {
    case Gender::Feminine:
      return TGender::Feminine;
    case Gender::Neuter:
      return TGender::Neuter;
    case Gender::Masculine:
      break;
  }
  return TGender::Masculine;
}

}  // namespace

std::string Speller::Ordinal(std::int64_t Number, Gender Which) const {
  if (!FImpl->Ordinals) RaiseNoOrdinals();
  return internal::Translating([&] { return FImpl->Ordinals->Text(Number, EngineGender(Which)); });
}

std::string Speller::OrdinalDigits(std::int64_t Number) const {
  if (!FImpl->Ordinals) RaiseNoOrdinals();
  return internal::Translating([&] { return ::OrdinalDigits(Number, FImpl->Rules); });
}

}  // namespace ostrilo
