// Integer helpers and error raisers shared by the files of the conversion
// unit. Not part of its public header.
#pragma once

#include <cstdint>

#include "platform/core/SysUtils.h"

namespace ostrilo::detail {

[[noreturn]] inline void RaiseInvalidOp() {
  throw EInvalidOp("Invalid floating-point operation");
}
[[noreturn]] inline void RaiseIntOverflow() {
  throw EIntOverflow("Integer overflow");
}

constexpr int64_t PowersOfTen[19] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000};

}  // namespace ostrilo::detail
