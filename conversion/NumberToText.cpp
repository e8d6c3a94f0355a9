// The component TNumberToText and its published properties.
#include <cmath>
#include <memory>

#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "conversion/internal/Speaker.h"
#include "conversion/internal/SplitNumber.h"
#include "conversion/internal/TablesIndex.h"

using namespace ostrilo::detail;

TNumberToText::TNumberToText(TComponent* Owner) : TComponent(Owner) {
  SetLanguage(nlEnglishUS);
  FSeparator = " ";
  FIgnoreOne = false;
  FNumber = 0;
}

void TNumberToText::SetLanguage(TNumberLanguage Value) {
  FLanguage = Value;
  // nlCustom, and anything outside the enumeration, has no profile: the
  // tables stay.
  const ostrilo::detail::TProfile* Profile = ostrilo::detail::ProfileOf(Value);
  if (!Profile) return;
  // The words of the minus and the decimal separator have no letters the
  // historic tables write in another code page.
  FDecimalSeparator = Profile->Data.Words.DecimalSeparator;
  FMinusName = Profile->Data.Words.MinusName;
  FTables = Profile->EncodedTables();
}

const TNumberNames& TNumberToText::Names() const noexcept {
  return FTables->Names;
}

const TNumberOrders& TNumberToText::Orders() const noexcept {
  return FTables->Orders;
}

void TNumberToText::SetNames(TNumberNames Value) {
  Install(std::move(Value), FTables->Orders);
}

void TNumberToText::SetOrders(TNumberOrders Value) {
  Install(FTables->Names, std::move(Value));
}

void TNumberToText::Install(TNumberNames Names, TNumberOrders Orders) {
  FTables = std::make_shared<const ostrilo::detail::TTables>(std::move(Names), std::move(Orders), nullptr);
}

namespace {

bool Always(const TComponent&) {
  return true;
}

const TNumberToText& Words(const TComponent& C) {
  return static_cast<const TNumberToText&>(C);
}
TNumberToText& Words(TComponent& C) {
  return static_cast<TNumberToText&>(C);
}

}  // namespace

const TPublishedProperties& TNumberToText::PublishedProperties() const {
  static const TPublishedProperties Properties = {
      {"DecimalSeparator", [](const TComponent& C) { return Words(C).DecimalSeparator(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetDecimalSeparator(Text); }, Always},
      {"IgnoreOne", [](const TComponent& C) { return BooleanToText(Words(C).IgnoreOne()); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToBoolean(Text);
         if (!Value) RaiseInvalidPropertyValue(C, "IgnoreOne", Text);
         Words(C).SetIgnoreOne(*Value);
       },
       Always},
      {"Language",
       [](const TComponent& C) { return EnumerationToText(Words(C).Language(), NumberLanguageNames); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToEnumeration(Text, NumberLanguageNames);
         if (!Value || *Value < 0 || *Value > 255) RaiseInvalidPropertyValue(C, "Language", Text);
         Words(C).SetLanguage(static_cast<TNumberLanguage>(*Value));
       },
       Always},
      {"MinusName", [](const TComponent& C) { return Words(C).MinusName(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetMinusName(Text); }, Always},
      {"Number",
       [](const TComponent& C) { return ExtendedToText(static_cast<long double>(Words(C).Number())); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToExtended(Text);
         if (!Value) RaiseInvalidPropertyValue(C, "Number", Text);
         Words(C).SetNumber(static_cast<TExtended>(*Value));
       },
       [](const TComponent& C) {
         using std::signbit;
         const TExtended Number = Words(C).Number();
         return Number != TExtended(0) || signbit(Number);
       }},
      {"Separator", [](const TComponent& C) { return Words(C).Separator(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetSeparator(Text); }, Always},
      {"Text", [](const TComponent& C) { return Words(C).Text(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetText(Text); }, nullptr},
  };
  return Properties;
}

std::string TNumberToText::Text() const {
  const TSplitNumber Split = SplitNumber(FNumber);
  return Speak({FTables->Names, FTables->Orders, FTables->Index, FSeparator, FMinusName, FDecimalSeparator,
                FIgnoreOne},
               Split);
}

void TNumberToText::SetText(const std::string&) {
  throw Exception("TNumberToText.SetText() Unsupported feature.");
}
