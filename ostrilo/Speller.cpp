// Numbers and amounts in words through the front door: the tables and their
// lookups are made once, when the speller is.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "conversion/Amount.h"
#include "conversion/DecimalText.h"
#include "conversion/Ordinal.h"
#include "conversion/Profile.h"
#include "conversion/ReadExtended.h"
#include "conversion/Windows1250.h"
#include "conversion/Year.h"
#include "conversion/internal/Speaker.h"
#include "conversion/internal/SplitNumber.h"
#include "conversion/internal/TablesIndex.h"
#include "ostrilo/internal/Engine.h"
#include "ostrilo/ostrilo.h"
#include "platform/core/SysUtils.h"

namespace ostrilo {
using ostrilo::detail::RaiseWholePartOutOfRange;
using ostrilo::detail::ReadAmount;
using ostrilo::detail::ReadDecimalText;
using ostrilo::detail::TAmount;
using ostrilo::detail::TAmountSpeller;
using ostrilo::detail::TAmountStyle;
using ostrilo::detail::TCase;
using ostrilo::detail::TDecimalNumber;
using ostrilo::detail::TGender;
using ostrilo::detail::TNumberVocabulary;
using ostrilo::detail::TOrdinalSpeller;

using ostrilo::detail::Speak;
using ostrilo::detail::TSplitNumber;

struct Speller::Impl {
  Impl(const detail::TProfile& Of, std::string Between, bool NoOne, std::string Minus, std::string Decimal)
      : Profile(Of),
        Separator(std::move(Between)),
        IgnoreOne(NoOne),
        MinusName(std::move(Minus)),
        DecimalSeparator(std::move(Decimal)) {}

  const detail::TProfile& Profile;
  std::string Separator;
  bool IgnoreOne;
  std::string MinusName;
  std::string DecimalSeparator;
  // The profile's tables and lookups, shared by every speller of the
  // language.
  const detail::TTables& Tables = *Profile.Tables();
  // One for each currency of the language, in the order of Currencies.
  std::vector<TAmountSpeller> Amounts;
  TOrdinalSpeller Ordinals{Profile, Separator, IgnoreOne};
  detail::TYearSpeller Years{Profile, Separator, MinusName};

  ostrilo::detail::TWording Wording() const {
    return {Tables.Names, Tables.Orders, Tables.Index, Separator, MinusName, DecimalSeparator, IgnoreOne};
  }

  // Number in words, given back or, where Out is given, written over it; an
  // error names the operand that OperandText() gives, made only then.
  template <typename TOperand, typename... TOut>
  auto Speak(TOperand OperandText, const TSplitNumber& Number, TOut&... Out) const {
    try {
      return ostrilo::detail::Speak(Wording(), Number, Out...);
    } catch (const std::exception& Failure) {
      throw Error(internal::Naming(OperandText(), Failure.what()));
    }
  }
};

namespace {

// Option words of sr-1250 must have a Windows-1250 form, as its raw bytes are
// written with them.
std::string Checked(Language Lang, std::string Word, const char* Option) {
  if (detail::ProfileOf(Lang).Data.Encoding != detail::TEncoding::Windows1250) return Word;
  try {
    (void)detail::Utf8ToWindows1250(Word);
  } catch (const std::exception& Failure) {
    throw OptionError(Failure.what(), Option);
  }
  return Word;
}

}  // namespace

Speller::Speller(Language Lang, SpellOptions Options) : FImpl(nullptr) {
  const detail::TProfile& Profile = detail::ProfileOf(Lang);
  const TNumberVocabulary& Words = Profile.Data.Words;
  std::string Separator = Checked(Lang, std::move(Options.Separator), "separator");
  std::string DecimalSeparator =
      Options.DecimalSeparator ? Checked(Lang, std::move(*Options.DecimalSeparator), "decimal-separator")
                               : Words.DecimalSeparator;
  std::string MinusName = Options.Minus ? Checked(Lang, std::move(*Options.Minus), "minus") : Words.MinusName;
  auto Made = std::make_unique<Impl>(Profile, std::move(Separator), Options.IgnoreOne, std::move(MinusName),
                                     std::move(DecimalSeparator));
  for (const Currency Code : Profile.Currencies)
    Made->Amounts.emplace_back(Profile.Tables(), Made->Separator, Made->MinusName, Made->IgnoreOne,
                               *Profile.Money(Code));
  FImpl = std::move(Made);
}

Speller::~Speller() = default;
Speller::Speller(Speller&&) noexcept = default;
Speller& Speller::operator=(Speller&&) noexcept = default;

std::string Speller::Words(std::string_view Text) const {
  const std::string_view DecimalText = WithoutBlanks(Text);
  const TDecimalNumber Number = internal::Translating([&] { return ReadDecimalText(DecimalText); });
  const int64_t Whole = Number.Negative ? -Number.IntegerPart : Number.IntegerPart;
  return FImpl->Speak([&] { return DecimalText; },
                      {Whole, Number.FractionDigits, Number.FractionZeros,
                       ostrilo::detail::MinusBeforeZero(Number.Negative, Number.IntegerPart)});
}

namespace {

void RefuseLowest(std::int64_t Number) {
  if (Number == std::numeric_limits<int64_t>::min())
    internal::Translating([&] { RaiseWholePartOutOfRange(IntToStr(Number)); });
}

}  // namespace

std::string Speller::Words(std::int64_t Number) const {
  RefuseLowest(Number);
  return FImpl->Speak([&] { return IntToStr(Number); }, {Number, 0, 0, false});
}

void Speller::Words(std::int64_t Number, std::string& Out) const {
  RefuseLowest(Number);
  FImpl->Speak([&] { return IntToStr(Number); }, {Number, 0, 0, false}, Out);
}

std::size_t Speller::WordPieces(std::int64_t Number, std::span<std::string_view> Pieces) const noexcept {
  // Zero and the minus word are words of their own, not pieces.
  if (Number <= 0) return 0;
  try {
    return ostrilo::detail::SpeakPieces(FImpl->Wording(), {Number, 0, 0, false}, Pieces);
  } catch (const std::exception&) {
    return 0;  // Words raises the same
  }
}

std::string Speller::ExtendedWords(std::string_view Text) const {
  const std::string_view DecimalText = WithoutBlanks(Text);
  const TExtended Number = internal::Translating([&] { return detail::ReadExtended(DecimalText); });
  TSplitNumber Split{};
  try {
    Split = ostrilo::detail::SplitNumber(Number);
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
  return AmountIn(
      AmountText,
      Code.empty() ? FImpl->Profile.Data.DefaultCurrency : AmountCurrency(FImpl->Profile.Lang(), Code),
      Style);
}

std::string Speller::AmountIn(std::string_view Text, Currency Code, AmountStyle Style) const {
  const std::string_view AmountText = WithoutBlanks(Text);
  const std::vector<Currency>& Known = FImpl->Profile.Currencies;
  const auto Found = std::find(Known.begin(), Known.end(), Code);
  if (Found == Known.end()) (void)AmountCurrency(FImpl->Profile.Lang(), CurrencyCode(Code));  // raises
  const TAmount Value = internal::Translating([&] { return ReadAmount(std::string(AmountText)); });
  try {
    return FImpl->Amounts[static_cast<std::size_t>(Found - Known.begin())].Text(
        Value, Style == AmountStyle::Cheque ? TAmountStyle::Cheque : TAmountStyle::Words);
  } catch (const std::exception& Failure) {
    throw Error(internal::Naming(AmountText, Failure.what()));
  }
}

namespace {

[[noreturn]] void RaiseNoOrdinals(Language Lang) {
  throw Error(NoOrdinalsMessage(Lang));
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
  if (!FImpl->Ordinals.HasOrdinals()) RaiseNoOrdinals(FImpl->Profile.Lang());
  return internal::Translating([&] { return FImpl->Ordinals.Text(Number, EngineGender(Which)); });
}

std::string Speller::Year(std::int64_t Number, Case Which) const {
  if (!FImpl->Years.HasYears()) throw Error(detail::NoYearsMessage(FImpl->Profile.Lang()));
  if (Number == std::numeric_limits<int64_t>::min())
    internal::Translating([&] { RaiseWholePartOutOfRange(IntToStr(Number)); });
  return internal::Translating([&] {
    return FImpl->Years.Text(Number, Which == Case::Genitive ? TCase::Genitive : TCase::Nominative);
  });
}

std::string Speller::OrdinalDigits(std::int64_t Number) const {
  const auto& Grammar = FImpl->Profile.Data.Ordinals;
  if (!Grammar) RaiseNoOrdinals(FImpl->Profile.Lang());
  return internal::Translating([&] { return detail::OrdinalDigits(Number, *Grammar); });
}

}  // namespace ostrilo
