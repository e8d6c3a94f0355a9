// The spellers of the binding: one for each language and set of options a
// page uses, made at its first call and serving every later one, the quick
// way of words and the calls through embind alike.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ostrilo/ostrilo.h"

namespace ostrilo::web {

// The module passes a language as its place in Languages().
Language LanguageAt(int Index);

// The language's own options (with or without IgnoreOne), which nearly every
// call uses, have places of their own, found without a key and kept for
// good. The others are found by their key; a page that keeps changing its
// options (a separator typed letter by letter) would grow them without end,
// so they are dropped when there are too many.
class TSpellers {
 public:
  const Speller& Get(int Lang, const SpellOptions& Options);

  // The speller of the language's own options.
  const Speller& Own(int Lang, bool IgnoreOne) {
    std::optional<Speller>& Found = FOwn[(IgnoreOne ? FOwn.size() / 2 : 0) + static_cast<std::size_t>(Lang)];
    if (!Found) Found.emplace(LanguageAt(Lang), SpellOptions{.IgnoreOne = IgnoreOne});
    return *Found;
  }

 private:
  static constexpr std::size_t MaxOthers = 32;
  std::vector<std::optional<Speller>> FOwn = std::vector<std::optional<Speller>>(2 * Languages().size());
  std::map<std::string, Speller> FOthers;
};

// The one cache of the module. Inline, as every call asks for it.
inline TSpellers& Spellers() {
  static TSpellers Instance;
  return Instance;
}

}  // namespace ostrilo::web
