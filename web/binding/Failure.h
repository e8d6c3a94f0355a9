// The failure of the last call of the binding. A call that fails gives an
// empty result and keeps its failure here for failed() and takeFailure(), so
// that no C++ exception and no JavaScript throw crosses the boundary and
// every C++ object is destroyed in the ordinary way; the module throws it.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "ostrilo/ostrilo.h"

namespace ostrilo::web {

struct TFailure {
  bool Failed = false;
  std::string Message;
  std::optional<std::pair<std::string, int>> Word;
  std::optional<std::string> Option;
};

// The failure of the last call, kept until it is taken. Inline, as every
// call asks for it.
inline TFailure& LastFailure() {
  static TFailure Instance;
  return Instance;
}

// Keeps Error as the last failure.
void Keep(const Error& Error);

// Runs Call and gives its result; a failure of the library gives Empty and is
// kept.
template <typename TCall, typename T = std::invoke_result_t<TCall>>
T Guarded(TCall&& Call, T Empty = T()) {
  TFailure& Failure = LastFailure();
  if (Failure.Failed) Failure = {};
  try {
    return std::forward<TCall>(Call)();
  } catch (const Error& Error) {
    Keep(Error);
    return Empty;
  }
}

}  // namespace ostrilo::web
