// TWordsReader over any text in every built-in language. The first byte picks
// the language; after the second byte comes either the text itself (second
// byte even) or, when it is odd, pairs of bytes each naming one word of the
// language's vocabulary and the blanks, hyphens and letter case around it.
// When the second byte is 3 modulo 4, the bytes after it are a number instead:
// NumberToText says it (IgnoreOne as one of its bits says), in upper case as
// another says, and it must read back; without IgnoreOne, the reader's
// canonical words for it must be the same words.
// Checks:
//   - only Exception escapes, with one of the reader's messages;
//   - a number read lies in the 64-bit range, its fraction is at most 18
//     significant digits without a trailing zero, and zero has no sign;
//   - the words NumberToText says for it, with and without IgnoreOne, read
//     back to the same number, and for a whole number these are the words
//     the component's Text says.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "conversion/NumberConvert.h"
#include "conversion/SerbianStandard.h"
#include "conversion/WordsReader.h"
#include "fuzz/FuzzCheck.h"

namespace {

struct TLanguage {
  std::unique_ptr<TNumberToText> Words;
  std::unique_ptr<TWordsReader> Reader;
  std::vector<std::string> Vocabulary;
};

// en-US, en-GB, sr, sr-1250 (its own bytes), and standard Serbian in Latin
// and in Cyrillic script (UTF-8).
std::vector<TLanguage> MakeLanguages() {
  std::vector<TLanguage> Languages;
  for (int Index = 0; Index < 6; ++Index) {
    TLanguage L;
    L.Words = std::make_unique<TNumberToText>(nullptr);
    if (Index < 4)
      L.Words->SetLanguage(static_cast<TNumberLanguage>(Index));
    else
      UseVocabulary(*L.Words,
                    SerbianStandardVocabulary(Index == 4 ? TSerbianScript::Latin : TSerbianScript::Cyrillic));
    L.Reader = std::make_unique<TWordsReader>(*L.Words);
    L.Vocabulary = {L.Words->MinusName(), L.Words->DecimalSeparator(), "and", "a", "", "x"};
    for (const TNumberName& Name : L.Words->Names()) {
      L.Vocabulary.push_back(Name.Name);
      if (!Name.FeminineName.empty()) L.Vocabulary.push_back(Name.FeminineName);
    }
    for (const TNumberOrder& Order : L.Words->Orders()) {
      for (const std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
        L.Vocabulary.push_back(*Form);
    }
    Languages.push_back(std::move(L));
  }
  return Languages;
}

std::string Describe(const TReadNumber& N) {
  return "{Negative " + std::to_string(N.Negative) + ", IntegerPart " + std::to_string(N.IntegerPart) +
         ", FractionDigits " + std::to_string(N.FractionDigits) + ", FractionZeros " +
         std::to_string(N.FractionZeros) + "}";
}

bool IsReaderMessage(const std::string& M) {
  return M == "no words" || M == "a hyphen cannot begin the number" ||
         M == "a hyphen cannot end the number" || M.starts_with("word ");
}

// Text of words from pairs of bytes: a word, then how it stands.
std::string Assemble(const TLanguage& L, const uint8_t* Data, std::size_t Size) {
  static const char* const Gaps[] = {" ", " ", " ", "-", "  ", "\t", " - ", ""};
  std::string Text;
  for (std::size_t I = 0; I + 1 < Size; I += 2) {
    std::string Word = L.Vocabulary[Data[I] % L.Vocabulary.size()];
    const uint8_t How = Data[I + 1];
    if (How & 0x10) {
      for (char& C : Word)
        if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    } else if ((How & 0x20) && !Word.empty() && Word[0] >= 'a' && Word[0] <= 'z') {
      Word[0] = static_cast<char>(Word[0] - 'a' + 'A');
    }
    if (I > 0 || (How & 0x40)) Text += Gaps[How & 7];
    Text += Word;
  }
  return Text;
}

TReadNumber ReadBack(const TLanguage& L, const std::string& Text, const TReadNumber& Read, const char* What) {
  try {
    return L.Reader->Read(Text);
  } catch (const Exception& E) {
    FuzzFailure(std::string("the ") + What + " words " + Shown(Text) + " of " + Describe(Read) +
                " do not read back: " + E.Message());
  }
}

// The number of 18 bytes: the magnitude of the integer part (8), the digits
// of the fraction (8), its leading zeros (1) and the sign and IgnoreOne (1).
void CheckNumber(const TLanguage& L, const uint8_t* Data, std::size_t Size) {
  uint8_t Bytes[18] = {};
  std::memcpy(Bytes, Data, std::min(Size, sizeof Bytes));
  TReadNumber Number;
  uint64_t Integer;
  uint64_t Fraction;
  std::memcpy(&Integer, Bytes, 8);
  std::memcpy(&Fraction, Bytes + 8, 8);
  // Whole numbers of every length, not only long ones.
  Number.IntegerPart = static_cast<int64_t>((Integer >> 1) >> (Bytes[17] >> 2));
  Number.FractionDigits = static_cast<int64_t>(Fraction % 1000000000000u);
  while (Number.FractionDigits % 10 == 0 && Number.FractionDigits != 0) Number.FractionDigits /= 10;
  Number.FractionZeros = Number.FractionDigits == 0 ? 0 : Bytes[16] % 8;
  Number.Negative = (Bytes[17] & 1) && (Number.IntegerPart != 0 || Number.FractionDigits != 0);
  const bool IgnoreOne = Bytes[17] & 2;
  std::string Text =
      NumberToText(L.Words->Names(), L.Words->Orders(), L.Words->MinusName(),
                   Number.Negative ? -Number.IntegerPart : Number.IntegerPart, L.Words->DecimalSeparator(),
                   Number.FractionDigits, Number.FractionZeros, " ", IgnoreOne);
  if (Number.Negative && Number.IntegerPart == 0) Text = L.Words->MinusName() + " " + Text;
  if (!IgnoreOne) {
    const std::string Canonical = L.Reader->CanonicalText(Number);
    FUZZ_REQUIRE(Canonical == Text, "the canonical words of " + Describe(Number) + " are " +
                                        Shown(Canonical) + ", NumberToText says " + Shown(Text));
  }
  if (Bytes[16] & 0x80) {
    for (char& C : Text)
      if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  }
  FUZZ_REQUIRE(ReadBack(L, Text, Number, "spoken") == Number,
               "the words " + Shown(Text) + " of " + Describe(Number) + " read back differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  static const std::vector<TLanguage> Languages = MakeLanguages();
  if (Size < 2) return 0;
  const TLanguage& L = Languages[Data[0] % Languages.size()];
  if (Data[1] % 4 == 3) {
    CheckNumber(L, Data + 2, Size - 2);
    return 0;
  }
  const std::string Text = Data[1] % 2 == 0 ? std::string(reinterpret_cast<const char*>(Data) + 2, Size - 2)
                                            : Assemble(L, Data + 2, Size - 2);
  TReadNumber Read;
  try {
    Read = L.Reader->Read(Text);
  } catch (const Exception& E) {
    FUZZ_REQUIRE(typeid(E) == typeid(Exception) && IsReaderMessage(E.Message()),
                 "reading " + Shown(Text) + " raised " + Shown(E.Message()));
    return 0;
  } catch (const std::exception& E) {
    FuzzFailure("reading " + Shown(Text) + " raised " + typeid(E).name() + ": " + E.what());
  }

  FUZZ_REQUIRE(Read.IntegerPart >= 0 && Read.FractionDigits >= 0 &&
                   Read.FractionDigits < 1000000000000000000 && Read.FractionZeros >= 0 &&
                   (Read.FractionDigits == 0 || Read.FractionDigits % 10 != 0) &&
                   (Read.FractionDigits != 0 || Read.FractionZeros == 0) &&
                   (Read.Negative == false || Read.IntegerPart != 0 || Read.FractionDigits != 0),
               Shown(Text) + " reads as " + Describe(Read));

  const std::string Canonical = L.Reader->CanonicalText(Read);
  FUZZ_REQUIRE(ReadBack(L, Canonical, Read, "canonical") == Read,
               "the canonical words " + Shown(Canonical) + " of " + Shown(Text) + " read back differently");
  // What the component says with IgnoreOne.
  const int64_t Signed = Read.Negative ? -Read.IntegerPart : Read.IntegerPart;
  std::string Heads =
      NumberToText(L.Words->Names(), L.Words->Orders(), L.Words->MinusName(), Signed,
                   L.Words->DecimalSeparator(), Read.FractionDigits, Read.FractionZeros, " ", true);
  if (Read.Negative && Read.IntegerPart == 0) Heads = L.Words->MinusName() + " " + Heads;
  FUZZ_REQUIRE(ReadBack(L, Heads, Read, "IgnoreOne") == Read,
               "the IgnoreOne words " + Shown(Heads) + " of " + Shown(Text) + " read back differently");
  if (Read.FractionDigits == 0) {
    // Text itself, for a number the extended format holds exactly.
    L.Words->SetNumber(static_cast<long double>(Signed));
    const std::string Spoken = L.Words->Text();
    FUZZ_REQUIRE(Spoken == Canonical, "Text says " + Shown(Spoken) + " where the canonical words are " +
                                          Shown(Canonical) + " (" + Shown(Text) + ")");
  }
  return 0;
}
