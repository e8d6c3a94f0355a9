#include "platform/core/Classes.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/SysUtils.h"

TComponent::TComponent(TComponent* Owner) : FOwner(Owner) {
  if (FOwner) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
  // Free the owned components last-created first; each one's destructor takes
  // itself out of this list, so pop before deleting.
  while (!FComponents.empty()) {
    TComponent* Child = FComponents.back();
    FComponents.pop_back();
    Child->FOwner = nullptr;
    delete Child;
  }
  if (FOwner) std::erase(FOwner->FComponents, this);
}

const TPublishedProperties& TComponent::PublishedProperties() const {
  static const TPublishedProperties None;
  return None;
}

TPropertyValues SaveComponent(const TComponent& Component) {
  TPropertyValues Values;
  for (const TPublishedProperty& Property : Component.PublishedProperties())
    if (Property.Stored && Property.Stored(Component))
      Values.emplace_back(Property.Name, Property.Read(Component));
  return Values;
}

void LoadComponent(TComponent& Component, const TPropertyValues& Values) {
  const TPublishedProperties& Properties = Component.PublishedProperties();
  // Which saved value goes to which property, checked before anything is written.
  std::vector<const std::string*> Given(Properties.size(), nullptr);
  for (const auto& [Name, Text] : Values) {
    const auto It = std::find_if(Properties.begin(), Properties.end(),
                                 [&Wanted = Name](const TPublishedProperty& P) { return Wanted == P.Name; });
    if (It == Properties.end())
      throw Exception(Component.ClassName() + " has no published property '" + Name + "'.");
    const auto Index = static_cast<std::size_t>(It - Properties.begin());
    if (Given[Index]) throw Exception(Component.ClassName() + "." + Name + " is given more than once.");
    Given[Index] = &Text;
  }
  for (std::size_t I = 0; I < Properties.size(); ++I)
    if (Given[I]) Properties[I].Write(Component, *Given[I]);
}

namespace ostrilo::detail {

void RaiseInvalidPropertyValue(const TComponent& Component, const char* Property, const std::string& Text) {
  throw Exception("'" + Text + "' is not a valid value for " + Component.ClassName() + "." + Property + ".");
}

std::string BooleanToText(bool Value) {
  return Value ? "true" : "false";
}

std::optional<bool> TextToBoolean(const std::string& Text) {
  const std::string Upper = UpperCase(Text);
  if (Upper == "TRUE") return true;
  if (Upper == "FALSE") return false;
  return std::nullopt;
}

std::string CardinalToText(uint32_t Value) {
  return IntToStr(Value);
}

std::optional<uint32_t> TextToCardinal(const std::string& Text) {
  uint32_t Value = 0;
  const char* End = Text.data() + Text.size();
  if (Text.empty() || Text[0] < '0' || Text[0] > '9') return std::nullopt;
  const auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
  if (Ec != std::errc() || Ptr != End) return std::nullopt;
  return Value;
}

std::string ExtendedToText(long double Value) {
  // Every C library writes values alike, but not all keep a NaN's sign or
  // know the x87 encodings no arithmetic makes (an unnormal: a biased
  // exponent with the integer bit clear), which glibc writes as NaNs.
  bool NotANumber = std::isnan(Value);
  if constexpr (std::numeric_limits<long double>::digits == 64) {
    unsigned char Bytes[sizeof(long double)];
    std::memcpy(Bytes, &Value, sizeof Bytes);
    const unsigned Exponent = (Bytes[9] & 0x7Fu) << 8 | Bytes[8];
    NotANumber |= Exponent != 0 && (Bytes[7] & 0x80u) == 0;
  }
  if (NotANumber) return std::signbit(Value) ? "-nan" : "nan";
  char Buffer[64];
  const int Length = std::snprintf(Buffer, sizeof Buffer, "%La", Value);
  return std::string(Buffer, static_cast<std::size_t>(Length));
}

std::optional<long double> TextToExtended(const std::string& Text) {
  if (Text.empty() || Text[0] == ' ' || (Text[0] >= '\t' && Text[0] <= '\r')) return std::nullopt;
  errno = 0;
  char* End = nullptr;
  const long double Value = std::strtold(Text.c_str(), &End);
  if (End != Text.c_str() + Text.size()) return std::nullopt;
  // ERANGE also reports a tiny result, which is a value like any other.
  if (errno == ERANGE && std::isinf(Value)) return std::nullopt;
  // A NaN keeps the sign written before it, which not every C library's
  // strtold gives it.
  if (std::isnan(Value)) return std::copysign(Value, Text[0] == '-' ? -1.0L : 1.0L);
  return Value;
}

std::string EnumerationToText(int Value, std::span<const char* const> Names) {
  if (Value >= 0 && static_cast<std::size_t>(Value) < Names.size())
    return Names[static_cast<std::size_t>(Value)];
  return IntToStr(Value);
}

std::optional<int> TextToEnumeration(const std::string& Text, std::span<const char* const> Names) {
  for (std::size_t I = 0; I < Names.size(); ++I)
    if (Text == Names[I]) return static_cast<int>(I);
  int Value = 0;
  const char* End = Text.data() + Text.size();
  const auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
  if (Text.empty() || Ec != std::errc() || Ptr != End) return std::nullopt;
  return Value;
}

}  // namespace ostrilo::detail
