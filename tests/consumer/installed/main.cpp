// Says a number, an amount and a numeral through the installed library, and
// reads words back; fails unless each is what the library promises.
#include <ostrilo/ostrilo.h>

#include <cstdio>
#include <string>

int main() {
  const ostrilo::Speller Cyrillic(ostrilo::Language::SerbianCyrillic);
  const std::string Results[] = {
      Cyrillic.Words(1234),
      ostrilo::Speller(ostrilo::Language::EnglishGB).Amount("101.01"),
      ostrilo::ToRoman(1994),
      ostrilo::ReadWords("two hundred and fifty-three", ostrilo::Language::EnglishUS).DecimalText(),
  };
  const std::string Expected[] = {"једна хиљада двеста тридесет четири", "one hundred and one pounds and one penny",
                                  "MCMXCIV", "253"};
  int Failures = 0;
  for (int I = 0; I < 4; ++I) {
    std::printf("%s\n", Results[I].c_str());
    Failures += Results[I] != Expected[I];
  }
  return Failures;
}
