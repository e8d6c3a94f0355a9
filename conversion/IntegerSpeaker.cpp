#include "conversion/internal/IntegerSpeaker.h"

#include "conversion/internal/Arithmetic.h"

void ostrilo::detail::RaisePowerFault(TNumberTablesIndex::TPowerFault Fault) {
  switch (Fault) {
    case TNumberTablesIndex::TPowerFault::None:
      return;
    case TNumberTablesIndex::TPowerFault::InvalidOp:
      NumberConvertInternal::RaiseInvalidOp();
    case TNumberTablesIndex::TPowerFault::Overflow:
      throw EOverflow("Floating-point overflow");
    case TNumberTablesIndex::TPowerFault::ZeroDivide:
      throw EZeroDivide("Division by zero");
  }
}

void ostrilo::detail::RaiseSpelledError(const TNumberTablesIndex::TError& Error) {
  if (Error.Assertion) throw EAssertionFailed(Error.Message);
  throw Exception(Error.Message);
}
