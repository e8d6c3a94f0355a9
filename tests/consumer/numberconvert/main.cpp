// Uses both components of the conversion unit through the parent's link.
#include <cstdio>
#include <string>

#include "conversion/NumberConvert.h"

int main() {
  TNumberToText Words(nullptr);
  Words.SetNumber(1994);
  const std::string Roman = NumberToRoman(1994);
  const std::string Text = Words.Text();
  std::printf("%s, %s\n", Roman.c_str(), Text.c_str());
  return Roman == "MCMXCIV" && Text == "one thousand nine hundred ninety four" ? 0 : 1;
}
