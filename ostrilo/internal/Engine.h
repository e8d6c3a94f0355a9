// What the library's front door shares between its files: the engine set up
// for a language, and the engine's errors turned into the front door's.
#pragma once

#include <string>
#include <string_view>

#include "conversion/Amount.h"
#include "conversion/NumberConvert.h"
#include "ostrilo/ostrilo.h"

namespace ostrilo::internal {

// Makes Words speak Lang in UTF-8: its profile's tables (shared; sr-1250's
// letters in UTF-8, its Language still nlSerbianFont, sr-Latn and sr-Cyrl
// under nlCustom), its decimal separator and its minus word. Separator and
// IgnoreOne stay.
void UseLanguage(TNumberToText& Words, Language Lang);

// Runs Work; an engine error it raises leaves as Error with the same message,
// or, with Operand, with the quoted operand and a colon before it.
template <typename TWork>
auto Translating(TWork Work) -> decltype(Work()) {
  try {
    return Work();
  } catch (const ostrilo::Error&) {
    throw;
  } catch (const std::exception& Failure) {
    throw Error(Failure.what());
  }
}

// "'Operand': Message", the operand quoted safely.
std::string Naming(std::string_view Operand, const std::string& Message);

}  // namespace ostrilo::internal
