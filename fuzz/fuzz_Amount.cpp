// ReadAmount on arbitrary bytes, against a plain reference of the amount
// syntax, and AmountToText on every amount read. Checks:
//   - the reader accepts exactly what the reference accepts, raises only
//     EConvertError with the reference's message, and reads the same units
//     and cents (no wrong digit);
//   - in words style, in English and in both Serbian scripts, the words
//     before each noun read back (TWordsReader) to the units and the cents,
//     each noun has the form its count asks for, "minus" comes first exactly
//     for a negative amount, and the words before a feminine "para" end in
//     their feminine forms;
//   - in cheque style the cents stand as their two digits over 100, and a
//     negative amount raises EConvertError.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "conversion/Amount.h"
#include "conversion/NumberConvert.h"
#include "conversion/Profile.h"
#include "conversion/WordsReader.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/Quote.h"

using ostrilo::detail::AmountToText;
using ostrilo::detail::MoneyWords;
using ostrilo::detail::QuoteForMessage;
using ostrilo::detail::ReadAmount;
using ostrilo::detail::TAmount;
using ostrilo::detail::TAmountStyle;
using ostrilo::detail::TMoneyGrammar;
using ostrilo::detail::TMoneyNoun;
using ostrilo::detail::TMoneyWords;
using ostrilo::detail::TReadNumber;
using ostrilo::detail::TWordsReader;
using ostrilo::detail::UseVocabulary;
using ostrilo::detail::VocabularyOf;

namespace {

struct TExpected {
  std::string Error;
  TAmount Amount;
};

// [+-]digits[.d[d]] and nothing else; the digits compared as text against
// the greatest whole part.
TExpected Reference(const std::string& S) {
  // The message quotes the text as every message does; its quoting has tests
  // of its own.
  const std::string Quoted = QuoteForMessage(S);
  const std::string Invalid = Quoted + " is not a valid amount";
  std::size_t I = 0;
  bool Negative = false;
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) Negative = S[I++] == '-';
  const std::size_t Digits = S.find_first_not_of("0123456789", I);
  std::string Whole = S.substr(I, Digits == std::string::npos ? std::string::npos : Digits - I);
  if (Whole.empty()) return {Invalid, {}};
  std::string Cents;
  if (Digits != std::string::npos) {
    if (S[Digits] != '.') return {Invalid, {}};
    Cents = S.substr(Digits + 1);
    if (Cents.empty() || Cents.find_first_not_of("0123456789") != std::string::npos) return {Invalid, {}};
    if (Cents.size() > 2) return {Quoted + " has more than two decimals", {}};
  }
  Whole.erase(0, std::min(Whole.find_first_not_of('0'), Whole.size()));
  if (Whole.size() > 19 || (Whole.size() == 19 && Whole > "9223372036854775807"))
    return {Quoted + " is out of range (whole part -9223372036854775807 to 9223372036854775807)", {}};
  TExpected Expected;
  for (const char C : Whole) Expected.Amount.Units = Expected.Amount.Units * 10 + (C - '0');
  Cents.resize(2, '0');
  Expected.Amount.Cents = (Cents[0] - '0') * 10 + (Cents[1] - '0');
  Expected.Amount.Negative = Negative && (Expected.Amount.Units != 0 || Expected.Amount.Cents != 0);
  return Expected;
}

std::string Describe(const TAmount& A) {
  return "{Negative " + std::to_string(A.Negative) + ", Units " + std::to_string(A.Units) + ", Cents " +
         std::to_string(A.Cents) + "}";
}

// The form of a noun after Count, as the rule says it.
const std::string& ExpectedForm(TMoneyGrammar Grammar, const TMoneyNoun& Noun, int64_t Count) {
  if (Grammar == TMoneyGrammar::English) return Count == 1 ? Noun.One : Noun.Few;
  const int64_t LastTwo = Count % 100;
  if (LastTwo >= 5 && LastTwo <= 20) return Noun.Many;
  switch (Count % 10) {
    case 1:
      return Noun.One;
    case 2:
    case 3:
    case 4:
      return Noun.Few;
    default:
      return Noun.Many;
  }
}

struct TLanguage {
  std::unique_ptr<TNumberToText> Words;
  std::unique_ptr<TWordsReader> Reader;
  const TMoneyWords* Money;
  std::string FeminineOne, FeminineTwo;  // empty where the cents noun is not feminine
};

TLanguage MakeLanguage(ostrilo::Language Money, ostrilo::Currency Currency) {
  TLanguage L{std::make_unique<TNumberToText>(nullptr), nullptr, MoneyWords(Money, Currency), "", ""};
  if (Money != ostrilo::Language::EnglishUS) {
    const bool Cyrillic = Money == ostrilo::Language::SerbianCyrillic;
    UseVocabulary(*L.Words, VocabularyOf(Cyrillic ? ostrilo::Language::SerbianCyrillic
                                                  : ostrilo::Language::SerbianLatin));
    if (L.Money->Cents.Feminine) {
      L.FeminineOne = Cyrillic ? "једна" : "jedna";
      L.FeminineTwo = Cyrillic ? "две" : "dve";
    }
  }
  L.Reader = std::make_unique<TWordsReader>(*L.Words);
  return L;
}

std::vector<std::string> Split(const std::string& Text) {
  std::vector<std::string> Words;
  std::size_t Start = 0;
  while (Start <= Text.size()) {
    const std::size_t End = std::min(Text.find(' ', Start), Text.size());
    Words.push_back(Text.substr(Start, End - Start));
    Start = End + 1;
  }
  return Words;
}

std::string Join(const std::vector<std::string>& Words, std::size_t From, std::size_t To) {
  std::string Text;
  for (std::size_t I = From; I < To; ++I) Text += (I > From ? " " : "") + Words[I];
  return Text;
}

// The words of a count, from From up to its noun at To, read back; the noun
// checked.
void CheckCount(const TLanguage& L, const std::vector<std::string>& Words, std::size_t From, std::size_t To,
                const TMoneyNoun& Noun, int64_t Count, const std::string& Text) {
  FUZZ_REQUIRE(To < Words.size() && From < To, "no count before a noun in " + Shown(Text));
  const TReadNumber Read = L.Reader->Read(Join(Words, From, To));
  FUZZ_REQUIRE(!Read.Negative && Read.FractionDigits == 0 && Read.IntegerPart == Count,
               Shown(Text) + " says " + std::to_string(Read.IntegerPart) + ", not " + std::to_string(Count));
  FUZZ_REQUIRE(Words[To] == ExpectedForm(L.Money->Grammar, Noun, Count),
               Shown(Text) + ": the noun after " + std::to_string(Count) + " is " + Shown(Words[To]));
}

void CheckWords(const TLanguage& L, const TAmount& Amount) {
  const std::string Text = AmountToText(*L.Words, *L.Money, Amount, TAmountStyle::Words);
  const std::vector<std::string> Words = Split(Text);
  std::size_t At = 0;
  if (Amount.Negative) {
    FUZZ_REQUIRE(Words[0] == L.Words->MinusName(), "no minus before " + Shown(Text));
    At = 1;
  }
  const std::string& UnitsNoun = ExpectedForm(L.Money->Grammar, L.Money->Units, Amount.Units);
  // Number words never hold a noun: the first one is the units noun.
  std::size_t Noun = At;
  while (Noun < Words.size() && Words[Noun] != UnitsNoun) ++Noun;
  CheckCount(L, Words, At, Noun, L.Money->Units, Amount.Units, Text);
  if (Amount.Cents == 0) {
    FUZZ_REQUIRE(Noun + 1 == Words.size(), "words after the units noun in " + Shown(Text));
    return;
  }
  FUZZ_REQUIRE(Noun + 1 < Words.size() && Words[Noun + 1] == L.Money->And,
               "no " + L.Money->And + " in " + Shown(Text));
  CheckCount(L, Words, Noun + 2, Words.size() - 1, L.Money->Cents, Amount.Cents, Text);
  const int32_t Last = Amount.Cents % 10;
  const bool Teen = Amount.Cents / 10 == 1;
  if (!L.FeminineOne.empty() && !Teen && (Last == 1 || Last == 2)) {
    FUZZ_REQUIRE(Words[Words.size() - 2] == (Last == 1 ? L.FeminineOne : L.FeminineTwo),
                 "no feminine count before the cents noun in " + Shown(Text));
  }
}

void CheckCheque(const TLanguage& L, const TAmount& Amount) {
  std::string Text;
  try {
    Text = AmountToText(*L.Words, *L.Money, Amount, TAmountStyle::Cheque);
  } catch (const EConvertError& Error) {
    FUZZ_REQUIRE(Amount.Negative && Error.Message() == "a cheque takes no negative amount",
                 "a cheque of " + Describe(Amount) + " raised " + Shown(Error.Message()));
    return;
  }
  FUZZ_REQUIRE(!Amount.Negative, "a cheque of the negative " + Describe(Amount) + ": " + Shown(Text));
  const std::string Hundredths = std::string(1, static_cast<char>('0' + Amount.Cents / 10)) +
                                 static_cast<char>('0' + Amount.Cents % 10) + "/100";
  FUZZ_REQUIRE(Text.find(" " + Hundredths) != std::string::npos,
               "the cheque " + Shown(Text) + " lacks " + Hundredths);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  static const std::vector<TLanguage> Languages = [] {
    std::vector<TLanguage> All;
    All.push_back(MakeLanguage(ostrilo::Language::EnglishUS, ostrilo::Currency::GBP));
    All.push_back(MakeLanguage(ostrilo::Language::SerbianLatin, ostrilo::Currency::RSD));
    All.push_back(MakeLanguage(ostrilo::Language::SerbianCyrillic, ostrilo::Currency::EUR));
    return All;
  }();
  const std::string S(reinterpret_cast<const char*>(Data), Size);
  const TExpected Expected = Reference(S);
  TAmount Got;
  try {
    Got = ReadAmount(S);
  } catch (const EConvertError& Error) {
    FUZZ_REQUIRE(typeid(Error) == typeid(EConvertError), std::string("raised ") + typeid(Error).name());
    FUZZ_REQUIRE(Error.Message() == Expected.Error,
                 "ReadAmount raised " + Shown(Error.Message()) + ", the reference " +
                     (Expected.Error.empty() ? Describe(Expected.Amount) : Shown(Expected.Error)));
    return 0;
  }
  FUZZ_REQUIRE(Expected.Error.empty(),
               "ReadAmount read " + Shown(S) + " as " + Describe(Got) + "; the reference: " + Expected.Error);
  FUZZ_REQUIRE(Got == Expected.Amount, "ReadAmount read " + Shown(S) + " as " + Describe(Got) +
                                           ", the reference as " + Describe(Expected.Amount));
  for (const TLanguage& L : Languages) {
    CheckWords(L, Got);
    CheckCheque(L, Got);
  }
  return 0;
}
