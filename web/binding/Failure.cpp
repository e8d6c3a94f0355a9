#include "Failure.h"

namespace ostrilo::web {

void Keep(const Error& Error) {
  TFailure& Failure = LastFailure();
  Failure.Failed = true;
  Failure.Message = Error.what();
  if (const auto* Read = dynamic_cast<const ReadError*>(&Error)) {
    Failure.Word.emplace(Read->Word(), Read->Position());
  } else if (const auto* Option = dynamic_cast<const OptionError*>(&Error)) {
    Failure.Option = Option->Option();
  }
}

}  // namespace ostrilo::web
