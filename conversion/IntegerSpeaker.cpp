#include "conversion/internal/IntegerSpeaker.h"

#include "conversion/internal/Arithmetic.h"

namespace ostrilo::detail {

void RaisePowerFault(TNumberTablesIndex::TPowerFault Fault) {
  switch (Fault) {
    case TNumberTablesIndex::TPowerFault::None:
      return;
    case TNumberTablesIndex::TPowerFault::InvalidOp:
      ostrilo::detail::RaiseInvalidOp();
    case TNumberTablesIndex::TPowerFault::Overflow:
      throw EOverflow("Floating-point overflow");
    case TNumberTablesIndex::TPowerFault::ZeroDivide:
      throw EZeroDivide("Division by zero");
  }
}

void RaiseSpelledError(const TNumberTablesIndex::TError& Error) {
  if (Error.Assertion) throw EAssertionFailed(Error.Message);
  throw Exception(Error.Message);
}

}  // namespace ostrilo::detail
