#include "conversion/internal/LanguageTables.h"

namespace NumberConvertInternal {

// The English tables: the names are the same for both usages, the orders
// differ from 10^9 up.
const TNumberNames& EnglishNames() {
  static const TNumberNames Names = {
      {0, "zero", ""},     {1, "one", ""},        {2, "two", ""},       {3, "three", ""},
      {4, "four", ""},     {5, "five", ""},       {6, "six", ""},       {7, "seven", ""},
      {8, "eight", ""},    {9, "nine", ""},       {10, "ten", ""},      {11, "eleven", ""},
      {12, "twelve", ""},  {13, "thirteen", ""},  {14, "fourteen", ""}, {15, "fifteen", ""},
      {16, "sixteen", ""}, {17, "seventeen", ""}, {18, "eighteen", ""}, {19, "nineteen", ""},
      {20, "twenty", ""},  {30, "thirty", ""},    {40, "forty", ""},    {50, "fifty", ""},
      {60, "sixty", ""},   {70, "seventy", ""},   {80, "eighty", ""},   {90, "ninety", ""},
  };
  return Names;
}

const TNumberOrders& EnglishOrders(bool British) {
  static const TNumberOrders US = {
      {2, true, "hundred", "", "", ""},    {3, true, "thousand", "", "", ""},
      {6, false, "million", "", "", ""},   {9, true, "billion", "", "", ""},
      {12, false, "trillion", "", "", ""}, {15, true, "quadrillion", "", "", ""},
  };
  static const TNumberOrders GB = {
      {2, true, "hundred", "", "", ""},   {3, true, "thousand", "", "", ""},
      {6, false, "million", "", "", ""},  {9, true, "milliard", "", "", ""},
      {12, false, "billion", "", "", ""}, {15, true, "billiard", "", "", ""},
  };
  return British ? GB : US;
}

// The Serbian tables. Font selects the Windows-1250 bytes for c with caron
// (0xE8) and s with caron (0x9A) in place of plain c and s.
TNumberNames SerbianNames(bool Font) {
  const std::string C = Font ? "\xE8" : "c";
  const std::string S = Font ? "\x9A" : "s";
  return {
      {0, "nula", ""},           {1, "jedan", "jedna"},
      {2, "dva", "dve"},         {3, "tri", ""},
      {4, C + "etiri", ""},      {5, "pet", ""},
      {6, S + "est", ""},        {7, "sedam", ""},
      {8, "osam", ""},           {9, "devet", ""},
      {10, "deset", ""},         {11, "jedanaest", ""},
      {12, "dvanaest", ""},      {13, "trinaest", ""},
      {14, C + "etrnaest", ""},  {15, "petanest", ""},
      {16, S + "esnaest", ""},   {17, "sedamnaest", ""},
      {18, "osamnaest", ""},     {19, "devetnaest", ""},
      {20, "dvadeset", ""},      {30, "trideset", ""},
      {40, C + "etrdeset", ""},  {50, "pedeset", ""},
      {60, S + "ezdeset", ""},   {70, "sedamdeset", ""},
      {80, "osamdeset", ""},     {90, "devedeset", ""},
      {100, "sto", ""},          {200, "dvesto", "dvesta"},
      {300, "tristo", "trista"}, {400, C + "etirsto", ""},
      {500, "petsto", ""},       {600, S + "esto", ""},
      {700, "sedamsto", ""},     {800, "osamsto", ""},
      {900, "devetsto", ""},
  };
}

const TNumberOrders& SerbianOrders() {
  static const TNumberOrders Orders = {
      {3, true, "hiljadu", "hiljada", "hiljade", "hiljada"},
      {6, false, "milion", "milion", "miliona", "miliona"},
      {9, true, "milijardu", "milijarda", "milijarde", "milijardi"},
      {12, false, "bilion", "bilion", "biliona", "biliona"},
      {15, true, "bilijardu", "bilijarda", "bilijarde", "bilijardi"},
      {18, false, "trilion", "trilion", "triliona", "triliona"},
  };
  return Orders;
}

}  // namespace NumberConvertInternal
