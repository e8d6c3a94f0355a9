// TComponent: the base of the non-visual components a window owns. An owner
// keeps a list of the components it owns and frees them when it is freed; a
// component freed first leaves its owner's list.
//
// A component also lists its published properties, in declaration order, so
// that a form description can save and load it: each property reads as text,
// is written from text, and says whether a description keeps it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class TComponent;

// One published property. Read and Write convert to and from the property's
// text form; Write goes through the property's write operation, side effects
// included. Stored tells whether a form description keeps the current value;
// nullptr means never (a computed property).
struct TPublishedProperty {
  const char* Name;
  std::string (*Read)(const TComponent& Component);
  void (*Write)(TComponent& Component, const std::string& Text);
  bool (*Stored)(const TComponent& Component);
};
using TPublishedProperties = std::vector<TPublishedProperty>;

// The saved settings of one component: (property name, text) pairs.
using TPropertyValues = std::vector<std::pair<std::string, std::string>>;

class TComponent {
 public:
  explicit TComponent(TComponent* Owner);
  virtual ~TComponent();

  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const noexcept { return FOwner; }
  std::size_t ComponentCount() const noexcept { return FComponents.size(); }
  TComponent* Components(std::size_t Index) const { return FComponents.at(Index); }

  virtual std::string ClassName() const { return "TComponent"; }
  // The published properties in declaration order; a plain TComponent has none.
  virtual const TPublishedProperties& PublishedProperties() const;

 private:
  TComponent* FOwner;
  std::vector<TComponent*> FComponents;
};

// The stored properties of Component, in declaration order, as text.
TPropertyValues SaveComponent(const TComponent& Component);

// Applies saved settings to a constructed component: every name must be a
// published property of it, at most once (else Exception, and nothing is
// written); the values are then written in the properties' declaration order,
// whatever order Values lists them in, so a write with side effects can
// overwrite a value written before it. An unreadable value raises Exception
// "'<text>' is not a valid value for <class>.<property>."; an error of a write
// operation passes unchanged. Values written before a failing one stay.
void LoadComponent(TComponent& Component, const TPropertyValues& Values);

namespace ostrilo::detail {

// Raises the error LoadComponent reports for a text a property cannot take.
[[noreturn]] void RaiseInvalidPropertyValue(const TComponent& Component, const char* Property,
                                            const std::string& Text);

// Text forms of property values. Each reader gives nothing for a text that is
// not exactly a value of its kind.

// "true" or "false"; read in any letter case.
std::string BooleanToText(bool Value);
std::optional<bool> TextToBoolean(const std::string& Text);

// Decimal digits, no sign.
std::string CardinalToText(uint32_t Value);
std::optional<uint32_t> TextToCardinal(const std::string& Text);

// A hexadecimal float ("0x8p-3", "-0x0p+0"): every finite value, negative zero
// and the infinities come back bit for bit. A NaN is written "nan" or "-nan" and
// comes back as the quiet NaN of that sign, without its payload. The 80-bit
// encodings no arithmetic produces come back as the arithmetic reads them: a
// pseudo-denormal as the normal number of its value, an unnormal, pseudo-NaN or
// pseudo-infinity as a NaN. Reading also takes decimal text, taken to the
// nearest; a finite text beyond the range fails.
std::string ExtendedToText(long double Value);
std::optional<long double> TextToExtended(const std::string& Text);

// The enumerator's name, or the ordinal in decimal for a value without one;
// reading takes either.
std::string EnumerationToText(int Value, std::span<const char* const> Names);
std::optional<int> TextToEnumeration(const std::string& Text, std::span<const char* const> Names);

}  // namespace ostrilo::detail
