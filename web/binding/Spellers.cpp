#include "Spellers.h"

#include <utility>

namespace ostrilo::web {

Language LanguageAt(int Index) {
  return Languages()[static_cast<std::size_t>(Index)];
}

const Speller& TSpellers::Get(int Lang, const SpellOptions& Options) {
  if (Options.Separator == " " && !Options.DecimalSeparator && !Options.Minus)
    return Own(Lang, Options.IgnoreOne);
  std::string Key;
  Key += static_cast<char>('0' + Lang);
  Key += Options.IgnoreOne ? '1' : '0';
  const auto Add = [&Key](const std::optional<std::string>& Text) {
    Key += Text ? std::to_string(Text->size()) + ':' + *Text : std::string("-");
    Key += '|';
  };
  Add(Options.Separator);
  Add(Options.DecimalSeparator);
  Add(Options.Minus);
  const auto Found = FOthers.find(Key);
  if (Found != FOthers.end()) return Found->second;
  if (FOthers.size() >= MaxOthers) FOthers.clear();
  return FOthers.emplace(std::move(Key), Speller(LanguageAt(Lang), Options)).first->second;
}

}  // namespace ostrilo::web
