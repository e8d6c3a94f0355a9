#include "conversion/reader/Variants.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/Windows1250.h"
#include "conversion/reader/Spellings.h"
#include "platform/core/Utf8.h"

namespace ostrilo::detail::reader {

namespace {

// Word (UTF-8) in the tables' bytes: itself in UTF-8; in Windows-1250 its
// bytes there, or empty where the code page lacks one of its letters.
std::string InTablesBytes(std::string_view Word, bool Utf8) {
  if (Utf8) return std::string(Word);
  std::string Result;
  for (std::size_t I = 0; I < Word.size();) {
    const TUtf8Sequence Sequence = DecodeUtf8(Word, I);
    const std::optional<char> Byte = Sequence.Length == 0 ? std::nullopt : Windows1250Byte(Sequence.Code);
    if (!Byte) return {};
    Result += *Byte;
    I += Sequence.Length;
  }
  return Result;
}

// A letter with diacritics in the tables' bytes, and its plain spellings.
struct TLetter {
  std::string Bytes;
  const TPlainLetter* Plain;
};

class TPlainSpeller {
 public:
  TPlainSpeller(std::span<const TPlainLetter> Letters, bool Utf8) {
    for (const TPlainLetter& Letter : Letters) {
      std::string Bytes = InTablesBytes(Letter.Letter, Utf8);
      if (!Bytes.empty()) FLetters.push_back(TLetter{std::move(Bytes), &Letter});
    }
  }

  bool HasDiacritic(std::string_view Key) const {
    return std::any_of(FLetters.begin(), FLetters.end(),
                       [&](const TLetter& L) { return Key.find(L.Bytes) != std::string_view::npos; });
  }

  // Key with every letter written plain: đ as dj (Choice 0) or d (Choice 1).
  std::string Plain(std::string_view Key, int Choice) const {
    std::string Result;
    for (std::size_t I = 0; I < Key.size();) {
      const auto Found = std::find_if(FLetters.begin(), FLetters.end(),
                                      [&](const TLetter& L) { return Key.substr(I).starts_with(L.Bytes); });
      if (Found == FLetters.end()) {
        Result += Key[I++];
        continue;
      }
      const TPlainLetter& Letter = *Found->Plain;
      Result += Letter.Plain[Letter.Plain[1] ? Choice : 0];
      I += Found->Bytes.size();
    }
    return Result;
  }

 private:
  std::vector<TLetter> FLetters;
};

}  // namespace

void AddSpellingVariants(TWordList& Words, const TNumberNames& Names, bool HasHundredOrder, bool Utf8,
                         const TReaderWords& Extra) {
  const TPlainSpeller Plain(Extra.PlainLetters, Utf8);
  const bool WritesDiacritics = std::any_of(Words.Words.begin(), Words.Words.end(),
                                            [&](const TWord& W) { return Plain.HasDiacritic(W.Key); });
  // A spelling of a family in the tables' bytes, and in plain letters where
  // the tables write none with diacritics.
  const auto AddSpelling = [&](const char* Word, TKind Kind, int64_t Value) {
    const std::string Bytes = InTablesBytes(Word, Utf8);
    if (Bytes.empty()) return;
    if (WritesDiacritics || !Plain.HasDiacritic(Bytes)) {
      Words.Add(Bytes, Kind, Value);
      return;
    }
    for (const int Choice : {0, 1}) Words.Add(Plain.Plain(Bytes, Choice), Kind, Value);
  };
  const auto HasName = [&](int64_t Value) {
    return std::any_of(Names.begin(), Names.end(), [&](const TNumberName& N) { return N.Value == Value; });
  };
  // The orders of the tables are the cardinal order words gathered so far.
  const auto HasOrder = [&](int64_t Exponent) {
    return std::any_of(Words.Words.begin(), Words.Words.end(), [&](const TWord& W) {
      return W.Entry.Kind == TKind::Order && !W.Entry.Ordinal && W.Entry.Value == Exponent;
    });
  };
  if (const TSpellingFamily* Family = Extra.Spellings) {
    AddSpelling(Family->And, TKind::And, 0);
    if (!HasHundredOrder) {
      for (const char* Noun : Family->HundredNouns) AddSpelling(Noun, TKind::Hundred, 100);
    }
    for (const TSpelling& Spelling : Family->Spellings) {
      if (!HasName(Spelling.Value)) continue;
      for (const char* Word : Spelling.Words) {
        if (Word) AddSpelling(Word, TKind::Name, Spelling.Value);
      }
    }
    for (const TSpelling& Spelling : Family->Orders) {
      if (!HasOrder(Spelling.Value)) continue;
      for (const char* Word : Spelling.Words) {
        if (Word) AddSpelling(Word, TKind::Order, Spelling.Value);
      }
    }
  }
  const std::size_t Count = Words.Words.size();
  for (std::size_t I = 0; I < Count; ++I) {
    if (!Plain.HasDiacritic(Words.Words[I].Key)) continue;
    const std::string Key = Words.Words[I].Key;
    const TEntry Entry = Words.Words[I].Entry;
    for (const int Choice : {0, 1}) Words.Add(Plain.Plain(Key, Choice), Entry);
  }
}

}  // namespace ostrilo::detail::reader
