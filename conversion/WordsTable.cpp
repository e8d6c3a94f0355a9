// The word table of the reader: every form of every word of the tables,
// folded to lower case and laid out for lookup by a hash taken while folding.
#include <algorithm>
#include <limits>

#include "conversion/WordsReader.h"
#include "conversion/internal/WordsFolding.h"

namespace {

// The lower-case letter of a code point of two UTF-8 bytes: Latin-1 letters,
// Latin Extended-A (č, ć, š, ž, đ, ...) and Cyrillic (including ђ, ј, љ, њ,
// ћ, џ); any other code point is its own.
uint32_t LowerCodePoint(uint32_t C) {
  if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return C + 0x20;
  if ((C >= 0x100 && C <= 0x137) || (C >= 0x14A && C <= 0x177)) return C | 1;
  if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E)) return C + (C & 1);
  if (C >= 0x400 && C <= 0x40F) return C + 0x50;
  if (C >= 0x410 && C <= 0x42F) return C + 0x20;
  return C;
}

}  // namespace

namespace WordsReaderInternal {

uint64_t Lower(std::string_view Word, char* Out) {
  uint64_t Hash = 14695981039346656037u;
  for (std::size_t I = 0; I < Word.size(); ++I) {
    auto C = static_cast<unsigned char>(Word[I]);
    if (C >= 'A' && C <= 'Z') C += 'a' - 'A';
    if (C >= 0xC2 && C <= 0xDF && I + 1 < Word.size()) {
      const auto Next = static_cast<unsigned char>(Word[I + 1]);
      if ((Next & 0xC0) == 0x80) {
        const uint32_t Small = LowerCodePoint(((C & 0x1Fu) << 6) | (Next & 0x3Fu));
        C = static_cast<unsigned char>(0xC0 | (Small >> 6));
        Out[I] = static_cast<char>(C);
        Hash = (Hash ^ C) * 1099511628211u;
        C = static_cast<unsigned char>(0x80 | (Small & 0x3F));
        ++I;
      }
    }
    Out[I] = static_cast<char>(C);
    Hash = (Hash ^ C) * 1099511628211u;
  }
  return Hash ^ (Hash >> 32);
}

}  // namespace WordsReaderInternal

using WordsReaderInternal::IsBlank;
using WordsReaderInternal::Lower;

TWordsReader::TWordsReader(TNumberNames Names, TNumberOrders Orders, std::string MinusName,
                           std::string DecimalSeparator, const std::vector<std::string>& AndWords,
                           const std::vector<std::string>& OneWords)
    : FNames(std::move(Names)),
      FOrders(std::move(Orders)),
      FMinusName(std::move(MinusName)),
      FDecimalSeparator(std::move(DecimalSeparator)) {
  std::vector<TSlot> Words;
  Add(Words, FMinusName, TKind::Minus, 0);
  Add(Words, FDecimalSeparator, TKind::DecimalSeparator, 0);
  for (const TNumberOrder& Order : FOrders) {
    // Only these powers of ten have 64-bit values; NumberToText fails on others.
    if (Order.Exponent < 1 || Order.Exponent > 18) continue;
    for (const std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
      Add(Words, *Form, TKind::Order, Order.Exponent);
    FExponents.push_back(Order.Exponent);
  }
  std::vector<int64_t> Values;
  for (const TNumberName& Name : FNames) {
    if (Name.Value < 0) continue;
    Add(Words, Name.Name, TKind::Name, Name.Value);
    Add(Words, Name.FeminineName, TKind::Name, Name.Value);
    if (Name.Value > 0) Values.push_back(Name.Value);
  }
  for (const std::string& Word : AndWords) Add(Words, Word, TKind::And, 0);
  for (const std::string& Word : OneWords) Add(Words, Word, TKind::One, 1);
  std::sort(Values.begin(), Values.end());
  std::sort(FExponents.begin(), FExponents.end());
  FExponents.erase(std::unique(FExponents.begin(), FExponents.end()), FExponents.end());

  std::size_t Size = 16;
  while (Size < 2 * Words.size()) Size *= 2;
  FSlots.resize(Size);
  for (TSlot& Word : Words) {
    if (Word.Entry.Kind == TKind::Name) {
      const auto Next = std::upper_bound(Values.begin(), Values.end(), Word.Entry.Value);
      Word.Entry.Slack =
          Next == Values.end() ? std::numeric_limits<int64_t>::max() : *Next - Word.Entry.Value;
    }
    FLongest = std::max(FLongest, Word.Key.size());
    std::size_t I = Word.Hash & (Size - 1);
    while (!FSlots[I].Key.empty()) I = (I + 1) & (Size - 1);
    FSlots[I] = std::move(Word);
  }
}

TWordsReader::TWordsReader(const TNumberToText& Words)
    : TWordsReader(Words.Names(), Words.Orders(), Words.MinusName(), Words.DecimalSeparator(),
                   Words.Language() == nlEnglishUS || Words.Language() == nlEnglishBritish
                       ? std::vector<std::string>{"and"}
                       : std::vector<std::string>{},
                   Words.Language() == nlEnglishUS || Words.Language() == nlEnglishBritish
                       ? std::vector<std::string>{"a"}
                       : std::vector<std::string>{}) {}

void TWordsReader::Add(std::vector<TSlot>& Words, const std::string& Word, TKind Kind, int64_t Value) const {
  // A word with a blank or a hyphen in it could never be read as one word.
  if (Word.empty() || std::any_of(Word.begin(), Word.end(), IsBlank)) return;
  std::string Key(Word.size(), '\0');
  const uint64_t Hash = Lower(Word, Key.data());
  if (std::none_of(Words.begin(), Words.end(), [&Key](const TSlot& S) { return S.Key == Key; }))
    Words.push_back(TSlot{std::move(Key), Hash, TEntry{Kind, Value, 0}});
}

const TWordsReader::TEntry* TWordsReader::Find(std::string_view Lower, uint64_t Hash) const {
  const std::size_t Mask = FSlots.size() - 1;
  for (std::size_t I = Hash & Mask;; I = (I + 1) & Mask) {
    const TSlot& Slot = FSlots[I];
    if (Slot.Key.empty()) return nullptr;
    if (Slot.Hash == Hash && Slot.Key == Lower) return &Slot.Entry;
  }
}

int32_t TWordsReader::NextExponent(int32_t E) const {
  const auto Above = std::upper_bound(FExponents.begin(), FExponents.end(), E);
  return Above == FExponents.end() ? 0 : *Above;
}
