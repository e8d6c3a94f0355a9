// TWordsReader over any text in every built-in language. The first byte picks
// the language; after the second byte comes either the text itself (second
// byte even) or, when it is odd, pairs of bytes each naming one word of the
// language's vocabulary (with the language's other spellings, the words
// without diacritics and the U+2212 minus sign) and the blanks, hyphens,
// wide separators, letter case and combining marks around and in it.
// When the second byte is 3 modulo 4, the bytes after it are a number instead:
// NumberToText says it (IgnoreOne as one of its bits says), in upper case, with
// no-break spaces, with its letters decomposed or without diacritics as others
// say, and it must read back; without IgnoreOne, the reader's canonical words
// for it must be the same words.
// Checks:
//   - only EWordsError escapes, with one of the reader's messages, which names
//     the word (as it stands in the text) and the number its parts give;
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
#include "conversion/Profile.h"
#include "conversion/WordsReader.h"
#include "conversion/reader/Compositions.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/Quote.h"

using ostrilo::detail::EWordsError;
using ostrilo::detail::QuoteForMessage;
using ostrilo::detail::TCase;
using ostrilo::detail::TGender;
using ostrilo::detail::TReadNumber;
using ostrilo::detail::TWordsReader;
using ostrilo::detail::UseVocabulary;
using ostrilo::detail::VocabularyOf;

namespace {

struct TLanguage {
  std::unique_ptr<TNumberToText> Words;
  std::unique_ptr<TWordsReader> Reader;
  std::vector<std::string> Vocabulary;
  bool Utf8 = true;  // else Windows-1250
};

// The tables of nlSerbianFont in UTF-8, whose only bytes beyond ASCII are č
// (0xE8) and š (0x9A).
std::string FromWindows1250(const std::string& Text) {
  std::string Out;
  for (const char C : Text) {
    if (C == '\xE8')
      Out += "\xC4\x8D";
    else if (C == '\x9A')
      Out += "\xC5\xA1";
    else
      Out += C;
  }
  return Out;
}

void UseSerbian1250InUtf8(TNumberToText& Words) {
  Words.SetLanguage(nlSerbianFont);
  TNumberNames Names = Words.Names();
  for (TNumberName& Name : Names) {
    Name.Name = FromWindows1250(Name.Name);
    Name.FeminineName = FromWindows1250(Name.FeminineName);
  }
  TNumberOrders Orders = Words.Orders();
  for (TNumberOrder& Order : Orders) {
    for (std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
      *Form = FromWindows1250(*Form);
  }
  Words.SetNames(std::move(Names));
  Words.SetOrders(std::move(Orders));
}

// Text with č, ć, š, ž and đ (in either case) written without diacritics.
std::string Plain(const std::string& Text) {
  static const struct {
    const char* Letter;
    const char* Plain;
  } Letters[] = {{"\xC4\x8D", "c"},  {"\xC4\x8C", "C"}, {"\xC4\x87", "c"}, {"\xC4\x86", "C"},
                 {"\xC5\xA1", "s"},  {"\xC5\xA0", "S"}, {"\xC5\xBE", "z"}, {"\xC5\xBD", "Z"},
                 {"\xC4\x91", "dj"}, {"\xC4\x90", "Dj"}};
  std::string Out;
  for (std::size_t I = 0; I < Text.size();) {
    bool Found = false;
    for (const auto& L : Letters) {
      if (Text.compare(I, 2, L.Letter) == 0) {
        Out += L.Plain;
        I += 2;
        Found = true;
        break;
      }
    }
    if (!Found) Out += Text[I++];
  }
  return Out;
}

// The letters of UTF-8 Text that have a canonical decomposition written as
// their base letter and combining marks.
void AppendDecomposed(std::string& Out, uint32_t Code) {
  for (const ostrilo::detail::reader::TComposition& C : ostrilo::detail::reader::Compositions) {
    if (C.Composed == Code) {
      AppendDecomposed(Out, C.Base);
      AppendDecomposed(Out, C.Mark);
      return;
    }
  }
  if (Code < 0x80) {
    Out += static_cast<char>(Code);
  } else {
    Out += static_cast<char>(0xC0 | (Code >> 6));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

std::string Decomposed(const std::string& Text) {
  std::string Out;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const auto C = static_cast<unsigned char>(Text[I]);
    if (C >= 0xC2 && C <= 0xDF && I + 1 < Text.size() && (Text[I + 1] & 0xC0) == 0x80) {
      AppendDecomposed(Out, ((C & 0x1Fu) << 6) | (static_cast<unsigned char>(Text[I + 1]) & 0x3Fu));
      ++I;
    } else {
      Out += Text[I];
    }
  }
  return Out;
}

// en-US, en-GB, sr, sr-1250 (its own bytes), standard Serbian in Latin and
// in Cyrillic script (UTF-8), and sr-1250 in UTF-8 as ostrilo-convert reads
// it.
std::vector<TLanguage> MakeLanguages() {
  std::vector<TLanguage> Languages;
  for (int Index = 0; Index < 7; ++Index) {
    TLanguage L;
    L.Words = std::make_unique<TNumberToText>(nullptr);
    if (Index < 4)
      L.Words->SetLanguage(static_cast<TNumberLanguage>(Index));
    else if (Index == 6)
      UseSerbian1250InUtf8(*L.Words);
    else
      UseVocabulary(*L.Words, VocabularyOf(Index == 4 ? ostrilo::Language::SerbianLatin
                                                      : ostrilo::Language::SerbianCyrillic));
    L.Utf8 = Index != 3;
    L.Reader = std::make_unique<TWordsReader>(*L.Words);
    L.Vocabulary = {L.Words->MinusName(),
                    L.Words->DecimalSeparator(),
                    "and",
                    "a",
                    "",
                    "x",
                    "\xE2\x88\x92",
                    "i",
                    "\xD0\xB8",
                    "stotine",
                    "stotinu",
                    "dvesto",
                    "dvjesta",
                    "\xD1\x81\xD1\x82\xD0\xBE\xD1\x82\xD0\xB8\xD0\xBD\xD0\xB0"};  // −, и, стотина
    for (const TNumberName& Name : L.Words->Names()) {
      L.Vocabulary.push_back(Name.Name);
      if (!Name.FeminineName.empty()) L.Vocabulary.push_back(Name.FeminineName);
    }
    for (const TNumberOrder& Order : L.Words->Orders()) {
      for (const std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
        L.Vocabulary.push_back(*Form);
    }
    for (std::size_t I = 0, Count = L.Vocabulary.size(); I < Count; ++I) {
      std::string Word = Plain(L.Vocabulary[I]);
      if (Word != L.Vocabulary[I]) L.Vocabulary.push_back(std::move(Word));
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

// The reader's error: one of its messages, whose word and number are those
// of the error's parts, and the word one of Text.
void CheckError(const std::string& Text, const EWordsError& E) {
  const std::string& M = E.Message();
  const bool Alone =
      M == "no words" || M == "a hyphen cannot begin the number" || M == "a hyphen cannot end the number";
  FUZZ_REQUIRE(Alone == (E.Position() == 0) && (!Alone || E.Word().empty()),
               "reading " + Shown(Text) + " raised " + Shown(M) + " at word " + std::to_string(E.Position()));
  if (Alone) return;
  FUZZ_REQUIRE(
      M.starts_with("word " + std::to_string(E.Position()) + ", " + QuoteForMessage(E.Word()) + ", ") &&
          !E.Word().empty() && Text.find(E.Word()) != std::string::npos,
      "reading " + Shown(Text) + " raised " + Shown(M) + " naming " + Shown(E.Word()) + " as word " +
          std::to_string(E.Position()));
}

// Text of words from pairs of bytes: a word, then how it stands (the gap
// before it, its case, and in UTF-8 its letters decomposed).
std::string Assemble(const TLanguage& L, const uint8_t* Data, std::size_t Size) {
  static const char* const Gaps[] = {" ", " ", " ", "-", "  ", "\t", " - ", "",
                                     // no-break, thin and ideographic spaces, en and em dashes, minus sign,
                                     // hyphen, and a no-break space among blanks
                                     "\xC2\xA0", "\xE2\x80\x89", "\xE3\x80\x80", "\xE2\x80\x93",
                                     "\xE2\x80\x94", "\xE2\x88\x92", "\xE2\x80\x90", " \xC2\xA0 "};
  static const char* const Windows1250Gaps[] = {"\xA0", "\xA0", "\xA0", "\x96",
                                                "\x97", "-",    "\x96", " \xA0 "};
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
    if ((How & 0x80) && L.Utf8) Word = Decomposed(Word);
    if (I > 0 || (How & 0x40)) {
      const unsigned Gap = How & 15;
      Text += Gap < 8 ? Gaps[Gap] : L.Utf8 ? Gaps[Gap] : Windows1250Gaps[Gap - 8];
    }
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
// of the fraction (8), its leading zeros and how the words are written (1),
// and the sign and IgnoreOne (1).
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
  if (Bytes[16] & 0x08) {
    // No-break spaces between the words.
    const std::string Space = L.Utf8 ? "\xC2\xA0" : "\xA0";
    std::string Spaced;
    for (const char C : Text) Spaced += C == ' ' ? Space : std::string(1, C);
    Text = std::move(Spaced);
  }
  if (L.Utf8 && (Bytes[16] & 0x10)) Text = Decomposed(Text);
  if (L.Utf8 && (Bytes[16] & 0x20)) Text = Plain(Text);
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
  } catch (const EWordsError& E) {
    FUZZ_REQUIRE(typeid(E) == typeid(EWordsError), "reading " + Shown(Text) + " raised " + typeid(E).name());
    CheckError(Text, E);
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
  // An ordinal is a whole number from 0 up; the words below are those of its
  // cardinal.
  FUZZ_REQUIRE(!Read.Ordinal || (!Read.Negative && Read.FractionDigits == 0),
               Shown(Text) + " reads as an ordinal " + Describe(Read));
  Read.Ordinal = false;
  Read.Gender = TGender::Masculine;
  Read.Case = TCase::Nominative;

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
