// The form a counted word takes after its count, one rule for the order words
// of the tables and the nouns of an amount.
#pragma once

#include <cstdint>

namespace ostrilo::detail {

enum class TCountForm : uint8_t { One, Few, Many };

// Many when the last two digits of Count are 5 to 20; else One after a last
// digit 1, Few after 2 to 4, Many after the rest (a negative Count: Many).
inline TCountForm CountForm(int64_t Count) {
  if (Count < 0) return TCountForm::Many;
  const auto LastTwo = static_cast<uint64_t>(Count) % 100;
  const auto Last = LastTwo % 10;
  if (LastTwo >= 5 && LastTwo <= 20) return TCountForm::Many;
  if (Last == 1) return TCountForm::One;
  if (Last >= 2 && Last <= 4) return TCountForm::Few;
  return TCountForm::Many;
}

}  // namespace ostrilo::detail
