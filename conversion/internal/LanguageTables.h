// The tables of the built-in languages, which SetLanguage installs.
#pragma once

#include "conversion/NumberConvert.h"

namespace NumberConvertInternal {

// The names are the same for US and British English.
const TNumberNames& EnglishNames();
// British selects the orders of British usage, which differ from 10^9 up.
const TNumberOrders& EnglishOrders(bool British);
// Font selects the Windows-1250 bytes for c and s with caron in place of
// plain c and s.
TNumberNames SerbianNames(bool Font);
const TNumberOrders& SerbianOrders();

}  // namespace NumberConvertInternal
