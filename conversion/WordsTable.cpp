// The word table of the reader: every form of every word of the tables, the
// language's own spellings beside them, folded (lower case, composed
// letters) and laid out for lookup by a hash taken while folding.
#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include "conversion/WordsReader.h"
#include "conversion/internal/Arithmetic.h"
#include "conversion/internal/WordsCompositions.h"
#include "conversion/internal/WordsFolding.h"
#include "platform/core/Utf8.h"

namespace {

using WordsReaderInternal::HashBasis;
using WordsReaderInternal::HashEnd;
using WordsReaderInternal::HashPrime;
using WordsReaderInternal::HasSeparator;
using WordsReaderInternal::Lower;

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

uint64_t HashOf(const char* Bytes, std::size_t Length) {
  uint64_t Hash = HashBasis;
  for (std::size_t I = 0; I < Length; ++I) Hash = (Hash ^ static_cast<unsigned char>(Bytes[I])) * HashPrime;
  return Hash;
}

// The Latin letters with diacritics that may be written without them, in
// lower case: in UTF-8, and in Windows-1250 (the single-byte tables), with
// the letters written in their place. đ is written dj or d.
struct TDiacritic {
  const char* Utf8;
  char Windows1250;
  const char* Plain[2];
};
constexpr TDiacritic Diacritics[] = {
    {"č", '\xE8', {"c", nullptr}}, {"ć", '\xE6', {"c", nullptr}}, {"š", '\x9A', {"s", nullptr}},
    {"ž", '\x9E', {"z", nullptr}}, {"đ", '\xF0', {"dj", "d"}},
};

bool HasDiacritic(std::string_view Key, bool Utf8) {
  return std::any_of(std::begin(Diacritics), std::end(Diacritics), [&](const TDiacritic& D) {
    return Utf8 ? Key.find(D.Utf8) != std::string_view::npos
                : Key.find(D.Windows1250) != std::string_view::npos;
  });
}

// Key with every letter of Diacritics written plain: đ as dj (Choice 0) or d
// (Choice 1).
std::string Plain(std::string_view Key, bool Utf8, int Choice) {
  std::string Result;
  for (std::size_t I = 0; I < Key.size();) {
    const TDiacritic* Found = nullptr;
    for (const TDiacritic& D : Diacritics) {
      if (Utf8 ? Key.substr(I, 2) == D.Utf8 : Key[I] == D.Windows1250) Found = &D;
    }
    if (!Found) {
      Result += Key[I++];
      continue;
    }
    Result += Found->Plain[Found->Plain[1] ? Choice : 0];
    I += Utf8 ? 2 : 1;
  }
  return Result;
}

// Word (UTF-8) in the tables' bytes: itself in UTF-8; in Windows-1250 with
// the letters of Diacritics written in their bytes, or empty where it has
// other letters beyond ASCII.
std::string InTablesBytes(std::string_view Word, bool Utf8) {
  if (Utf8) return std::string(Word);
  std::string Result;
  for (std::size_t I = 0; I < Word.size();) {
    if (static_cast<unsigned char>(Word[I]) < 0x80) {
      Result += Word[I++];
      continue;
    }
    const auto Found = std::find_if(std::begin(Diacritics), std::end(Diacritics),
                                    [&](const TDiacritic& D) { return Word.substr(I, 2) == D.Utf8; });
    if (Found == std::end(Diacritics)) return {};
    Result += Found->Windows1250;
    I += 2;
  }
  return Result;
}

// The spellings of Serbian that NumberToText's tables leave out, in either
// script. A family applies to tables whose word for 100 is its Hundred. The
// hundreds: the standard dvesta, trista, četiristo and šeststo (the words of
// SerbianStandardVocabulary); dvesto, tristo and šesto, as the program's own
// table writes them; četristo, heard and written beside četiristo; and the
// ijekavian dvjesta (dvjesto), with dvije for the feminine two. petnaest
// stands beside the historic table's petanest.
struct TSpelling {
  int64_t Value;
  const char* Words[4];
};
struct TFamily {
  const char* Hundred;
  const char* And;              // between two words of the integer part, as "and"
  const char* HundredNouns[3];  // the forms of "stotina", which a digit before them multiplies
  TSpelling Spellings[6];       // other spellings of the names of Value
};
constexpr TFamily Families[] = {
    {"sto",
     "i",
     {"stotina", "stotine", "stotinu"},
     {
         {2, {"dvije"}},
         {15, {"petnaest"}},
         {200, {"dvesta", "dvesto", "dvjesta", "dvjesto"}},
         {300, {"trista", "tristo"}},
         {400, {"četiristo", "četristo"}},
         {600, {"šeststo", "šesto"}},
     }},
    {"сто",
     "и",
     {"стотина", "стотине", "стотину"},
     {
         {2, {"двије"}},
         {15, {"петнаест"}},
         {200, {"двеста", "двесто", "двјеста", "двјесто"}},
         {300, {"триста", "тристо"}},
         {400, {"четиристо", "четристо"}},
         {600, {"шестсто", "шесто"}},
     }},
};

}  // namespace

namespace WordsReaderInternal {

TByteClasses ByteClasses(bool Utf8) {
  TByteClasses Classes{};
  Classes[static_cast<unsigned char>(' ')] = BlankByte;
  Classes[static_cast<unsigned char>('\t')] = BlankByte;
  Classes[static_cast<unsigned char>('-')] = HyphenByte;
  if (Utf8) {
    for (const unsigned char Lead : {0xC2, 0xE1, 0xE2, 0xE3}) Classes[Lead] = WideLead;
  } else {
    Classes[0xA0] = BlankByte;
    Classes[0x96] = HyphenByte;
    Classes[0x97] = HyphenByte;
  }
  return Classes;
}

bool HasSeparator(std::string_view Text, const TByteClasses& Classes) {
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const uint8_t Class = Classes[static_cast<unsigned char>(Text[I])];
    std::size_t Length = 0;
    if (Class == BlankByte || Class == HyphenByte ||
        (Class == WideLead && WideSeparator(Text, I, Length) != TSeparator::None))
      return true;
  }
  return false;
}

uint64_t Lower(std::string_view Word, char* Out, std::size_t& Length) {
  uint64_t Hash = HashBasis;
  std::size_t O = 0;
  for (std::size_t I = 0; I < Word.size(); ++I) {
    auto C = static_cast<unsigned char>(Word[I]);
    if (C < 0x80) {
      if (C >= 'A' && C <= 'Z') C += 'a' - 'A';
      Out[O++] = static_cast<char>(C);
      Hash = (Hash ^ C) * HashPrime;
      continue;
    }
    if (C >= 0xC2 && C <= 0xDF && I + 1 < Word.size()) {
      const auto Next = static_cast<unsigned char>(Word[I + 1]);
      if ((Next & 0xC0) == 0x80) {
        const uint32_t Code = ((C & 0x1Fu) << 6) | (Next & 0x3Fu);
        uint32_t Small = LowerCodePoint(Code);
        ++I;
        if (Code >= 0x300 && Code <= 0x36F && O > 0) {
          // A combining mark: with the letter before it (ASCII or two bytes),
          // the one letter they make, in that letter's place.
          const std::size_t Last =
              O >= 2 && (static_cast<unsigned char>(Out[O - 1]) & 0xC0) == 0x80 ? O - 2 : O - 1;
          const auto First = static_cast<unsigned char>(Out[Last]);
          uint32_t Base = 0x110000;
          if (Last == O - 1 && First < 0x80)
            Base = First;
          else if (Last == O - 2 && First >= 0xC2 && First <= 0xDF)
            Base = ((First & 0x1Fu) << 6) | (static_cast<unsigned char>(Out[O - 1]) & 0x3Fu);
          if (const uint32_t Composed = Base < 0x110000 ? WordsReaderInternal::Compose(Base, Code) : 0) {
            O = Last;
            Hash = HashOf(Out, O);
            Small = LowerCodePoint(Composed);
          }
        }
        C = static_cast<unsigned char>(0xC0 | (Small >> 6));
        Out[O++] = static_cast<char>(C);
        Hash = (Hash ^ C) * HashPrime;
        C = static_cast<unsigned char>(0x80 | (Small & 0x3F));
      }
    }
    Out[O++] = static_cast<char>(C);
    Hash = (Hash ^ C) * HashPrime;
  }
  Length = O;
  return HashEnd(Hash);
}

}  // namespace WordsReaderInternal

TWordsReader::TWordsReader(TNumberNames Names, TNumberOrders Orders, std::string MinusName,
                           std::string DecimalSeparator, const std::vector<std::string>& AndWords,
                           const std::vector<std::string>& OneWords, const TOrdinalSpeller* Ordinals)
    : FNames(std::move(Names)),
      FOrders(std::move(Orders)),
      FMinusName(std::move(MinusName)),
      FDecimalSeparator(std::move(DecimalSeparator)) {
  FUtf8 = IsUtf8(FMinusName) && IsUtf8(FDecimalSeparator);
  for (const TNumberName& Name : FNames) FUtf8 = FUtf8 && IsUtf8(Name.Name) && IsUtf8(Name.FeminineName);
  for (const TNumberOrder& Order : FOrders) {
    for (const std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
      FUtf8 = FUtf8 && IsUtf8(*Form);
  }
  FByteClasses = WordsReaderInternal::ByteClasses(FUtf8);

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
  const std::size_t Ordinal = Words.size();
  if (Ordinals) {
    for (const TOrdinalWord& Word : Ordinals->Words()) {
      if (Word.Order ? !std::binary_search(FExponents.begin(), FExponents.end(), Word.Value) : Word.Value < 0)
        continue;
      Add(Words, Word.Text,
          TEntry{Word.Order ? TKind::Order : TKind::Name, true, Word.Gender, 0, Word.Value, 0});
    }
  }
  AddVariants(Words);
  if (Ordinals && Ordinals->JoinsMultiplier()) {
    for (std::size_t I = Ordinal; I < Words.size(); ++I) {
      if (Words[I].Entry.Ordinal && Words[I].Entry.Kind == TKind::Order) FJoinedOrders.push_back(Words[I]);
    }
  }

  std::size_t Size = 16;
  while (Size < 2 * Words.size()) Size *= 2;
  FSlots.resize(Size);
  const auto SetSlack = [&](TEntry& Entry) {
    if (Entry.Kind != TKind::Name) return;
    const auto Next = std::upper_bound(Values.begin(), Values.end(), Entry.Value);
    Entry.Slack = Next == Values.end() ? std::numeric_limits<int64_t>::max() : *Next - Entry.Value;
  };
  for (TEntry& Twin : FTwins) SetSlack(Twin);
  for (TSlot& Word : Words) {
    SetSlack(Word.Entry);
    FLongest = std::max(FLongest, Word.Key.size());
    std::size_t I = Word.Hash & (Size - 1);
    while (!FSlots[I].Key.empty()) I = (I + 1) & (Size - 1);
    FSlots[I] = std::move(Word);
  }
}

namespace {

// The ordinals of Words' tables, where there are any.
std::optional<TOrdinalSpeller> OrdinalsOf(const TNumberToText& Words) {
  const bool English = Words.Language() == nlEnglishUS || Words.Language() == nlEnglishBritish;
  for (const TOrdinalRules Rules :
       {TOrdinalRules::English, TOrdinalRules::SerbianLatin, TOrdinalRules::SerbianCyrillic}) {
    if ((Rules == TOrdinalRules::English) != English) continue;
    TOrdinalSpeller Speller(Words, Rules);
    if (Speller.HasOrdinals()) return Speller;
  }
  return std::nullopt;
}

const TOrdinalSpeller* PointerTo(const std::optional<TOrdinalSpeller>& Speller) {
  return Speller ? &*Speller : nullptr;
}

}  // namespace

TWordsReader::TWordsReader(const TNumberToText& Words)
    : TWordsReader(Words.Names(), Words.Orders(), Words.MinusName(), Words.DecimalSeparator(),
                   Words.Language() == nlEnglishUS || Words.Language() == nlEnglishBritish
                       ? std::vector<std::string>{"and"}
                       : std::vector<std::string>{},
                   Words.Language() == nlEnglishUS || Words.Language() == nlEnglishBritish
                       ? std::vector<std::string>{"a"}
                       : std::vector<std::string>{},
                   PointerTo(OrdinalsOf(Words))) {}

void TWordsReader::AddVariants(std::vector<TSlot>& Words) {
  const bool WritesDiacritics =
      std::any_of(Words.begin(), Words.end(), [&](const TSlot& S) { return HasDiacritic(S.Key, FUtf8); });
  // A spelling of the family in the tables' bytes, and in plain letters
  // where the tables write none with diacritics.
  const auto AddSpelling = [&](const char* Word, TKind Kind, int64_t Value) {
    const std::string Bytes = InTablesBytes(Word, FUtf8);
    if (Bytes.empty()) return;
    if (WritesDiacritics || !HasDiacritic(Bytes, FUtf8)) {
      Add(Words, Bytes, Kind, Value);
      return;
    }
    for (const int Choice : {0, 1}) Add(Words, Plain(Bytes, FUtf8, Choice), Kind, Value);
  };
  const auto HasName = [&](int64_t Value) {
    return std::any_of(FNames.begin(), FNames.end(), [&](const TNumberName& N) { return N.Value == Value; });
  };
  const bool HasHundredOrder = std::binary_search(FExponents.begin(), FExponents.end(), 2);
  for (const TFamily& Family : Families) {
    std::string Hundred(InTablesBytes(Family.Hundred, FUtf8));
    const bool Applies =
        !Hundred.empty() && std::any_of(FNames.begin(), FNames.end(), [&](const TNumberName& N) {
          if (N.Value != 100) return false;
          for (const std::string* Name : {&N.Name, &N.FeminineName}) {
            std::string Key(Name->size(), '\0');
            std::size_t Length = 0;
            Lower(*Name, Key.data(), Length);
            Key.resize(Length);
            if (Key == Hundred) return true;
          }
          return false;
        });
    if (!Applies) continue;
    AddSpelling(Family.And, TKind::And, 0);
    if (!HasHundredOrder) {
      for (const char* Noun : Family.HundredNouns) AddSpelling(Noun, TKind::Hundred, 100);
    }
    for (const TSpelling& Spelling : Family.Spellings) {
      if (!HasName(Spelling.Value)) continue;
      for (const char* Word : Spelling.Words) {
        if (Word) AddSpelling(Word, TKind::Name, Spelling.Value);
      }
    }
  }
  // Every word with diacritics also without them.
  const std::size_t Count = Words.size();
  for (std::size_t I = 0; I < Count; ++I) {
    if (!HasDiacritic(Words[I].Key, FUtf8)) continue;
    const std::string Key = Words[I].Key;
    const TEntry Entry = Words[I].Entry;
    for (const int Choice : {0, 1}) Add(Words, Plain(Key, FUtf8, Choice), Entry);
  }
}

void TWordsReader::Add(std::vector<TSlot>& Words, const std::string& Word, TEntry Entry) {
  // A word with a separator in it could never be read as one word.
  if (Word.empty() || HasSeparator(Word, FByteClasses)) return;
  std::string Key(Word.size(), '\0');
  std::size_t Length = 0;
  const uint64_t Hash = Lower(Word, Key.data(), Length);
  Key.resize(Length);
  const auto Found =
      std::find_if(Words.begin(), Words.end(), [&Key](const TSlot& S) { return S.Key == Key; });
  if (Found == Words.end()) {
    Words.push_back(TSlot{std::move(Key), Hash, Entry});
    return;
  }
  // An ordinal that is also a cardinal word: the one is read as the last
  // word, the other before another.
  if (Found->Entry.Ordinal == Entry.Ordinal || Found->Entry.Twin != 0) return;
  TEntry Cardinal = Entry.Ordinal ? Found->Entry : Entry;
  if (Entry.Ordinal) Found->Entry = Entry;
  const auto Same = std::find_if(FTwins.begin(), FTwins.end(), [&](const TEntry& T) {
    return T.Kind == Cardinal.Kind && T.Value == Cardinal.Value;
  });
  if (Same == FTwins.end()) {
    FTwins.push_back(Cardinal);
    Found->Entry.Twin = static_cast<uint8_t>(FTwins.size());
  } else {
    Found->Entry.Twin = static_cast<uint8_t>(Same - FTwins.begin() + 1);
  }
}

const TWordsReader::TEntry* TWordsReader::Find(std::string_view Lower, uint64_t Hash) const {
  const std::size_t Mask = FSlots.size() - 1;
  for (std::size_t I = Hash & Mask;; I = (I + 1) & Mask) {
    const TSlot& Slot = FSlots[I];
    if (Slot.Key.empty()) return nullptr;
    if (Slot.Hash == Hash && Slot.Key == Lower) return &Slot.Entry;
  }
}

const TWordsReader::TEntry* TWordsReader::FindJoined(std::string_view Word, int64_t& Multiplier) const {
  if (FJoinedOrders.empty() || FExponents.empty()) return nullptr;
  std::string Key(Word.size(), '\0');
  std::size_t Length = 0;
  Lower(Word, Key.data(), Length);
  Key.resize(Length);
  const int64_t GroupLimit = NumberConvertInternal::PowersOfTen[FExponents.front()];
  for (const TSlot& Order : FJoinedOrders) {
    if (Key.size() <= Order.Key.size() || !Key.ends_with(Order.Key)) continue;
    const std::string_view Names(Key.data(), Key.size() - Order.Key.size());
    if (SplitNames(Names, 0, std::numeric_limits<int64_t>::max(), GroupLimit, Multiplier))
      return &Order.Entry;
  }
  return nullptr;
}

bool TWordsReader::SplitNames(std::string_view Folded, int64_t Group, int64_t Slack, int64_t GroupLimit,
                              int64_t& Value) const {
  if (Folded.empty()) {
    Value = Group;
    return Group > 0;
  }
  // Longer words first ("sedamnaest" before "sedam"), and back where the rest
  // does not split.
  for (std::size_t Length = std::min(FLongest, Folded.size()); Length > 0; --Length) {
    const std::string_view Part = Folded.substr(0, Length);
    const TEntry* Entry = Find(Part, HashEnd(HashOf(Part.data(), Part.size())));
    if (Entry && Entry->Ordinal) Entry = Entry->Twin != 0 ? &FTwins[Entry->Twin - 1u] : nullptr;
    if (!Entry || Entry->Kind != TKind::Name || Entry->Value == 0) continue;
    if (Group > 0 && Entry->Value >= Slack) continue;
    if (Group + Entry->Value >= GroupLimit) continue;
    const int64_t Next = Group == 0 ? Entry->Slack : std::min(Slack - Entry->Value, Entry->Slack);
    if (SplitNames(Folded.substr(Length), Group + Entry->Value, Next, GroupLimit, Value)) return true;
  }
  return false;
}

int32_t TWordsReader::NextExponent(int32_t E) const {
  const auto Above = std::upper_bound(FExponents.begin(), FExponents.end(), E);
  return Above == FExponents.end() ? 0 : *Above;
}
