#include "conversion/reader/WordTable.h"

#include <algorithm>
#include <limits>

#include "conversion/internal/Arithmetic.h"
#include "conversion/reader/Variants.h"
#include "platform/core/Utf8.h"

namespace ostrilo::detail::reader {

namespace {

bool TablesAreUtf8(const TNumberNames& Names, const TNumberOrders& Orders, const std::string& MinusName,
                   const std::string& DecimalSeparator) {
  bool Utf8 = IsUtf8(MinusName) && IsUtf8(DecimalSeparator);
  for (const TNumberName& Name : Names) Utf8 = Utf8 && IsUtf8(Name.Name) && IsUtf8(Name.FeminineName);
  for (const TNumberOrder& Order : Orders) {
    for (const std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
      Utf8 = Utf8 && IsUtf8(*Form);
  }
  return Utf8;
}

}  // namespace

void TWordList::Add(std::string_view Word, TEntry Entry) {
  if (Word.empty() || HasSeparator(Word, Classes)) return;
  std::string Key(Word.size(), '\0');
  std::size_t Length = 0;
  const uint64_t Hash = Fold(Word, Key.data(), Length);
  Key.resize(Length);
  const auto Found =
      std::find_if(Words.begin(), Words.end(), [&Key](const TWord& W) { return W.Key == Key; });
  if (Found == Words.end()) {
    Words.push_back(TWord{std::move(Key), Hash, Entry});
    return;
  }
  // An ordinal that is also a cardinal word: the one is read as the last
  // word, the other before another.
  if (Found->Entry.Ordinal == Entry.Ordinal || Found->Entry.Twin != 0) return;
  const bool CardinalFirst = Entry.Ordinal;
  TEntry Cardinal = Entry.Ordinal ? Found->Entry : Entry;
  if (Entry.Ordinal) Found->Entry = Entry;
  std::size_t Same = 0;
  while (Same < Twins.size() && !(Twins[Same].Kind == Cardinal.Kind && Twins[Same].Value == Cardinal.Value &&
                                  CardinalsFirst[Same] == CardinalFirst))
    ++Same;
  if (Same == Twins.size()) {
    Twins.push_back(Cardinal);
    CardinalsFirst.push_back(CardinalFirst);
  }
  Found->Entry.Twin = static_cast<uint8_t>(Same + 1);
}

TWordTable::TWordTable(const TNumberNames& Names, const TNumberOrders& Orders, const std::string& MinusName,
                       const std::string& DecimalSeparator, const TReaderWords& Extra,
                       const TOrdinalSpeller* Ordinals)
    : FUtf8(TablesAreUtf8(Names, Orders, MinusName, DecimalSeparator)),
      FByteClasses(reader::ByteClasses(FUtf8)) {
  TWordList List(FByteClasses);
  List.Add(MinusName, TKind::Minus, 0);
  List.Add(DecimalSeparator, TKind::DecimalSeparator, 0);
  for (const TNumberOrder& Order : Orders) {
    // Only these powers of ten have 64-bit values; NumberToText fails on others.
    if (Order.Exponent < 1 || Order.Exponent > 18) continue;
    for (const std::string* Form : {&Order.NameAlone, &Order.NameOne, &Order.NameFew, &Order.NameMany})
      List.Add(*Form, TKind::Order, Order.Exponent);
    FExponents.push_back(Order.Exponent);
  }
  for (const TNumberName& Name : Names) {
    if (Name.Value < 0) continue;
    List.Add(Name.Name, TKind::Name, Name.Value);
    List.Add(Name.FeminineName, TKind::Name, Name.Value);
  }
  for (const std::string& Word : Extra.AndWords) List.Add(Word, TKind::And, 0);
  for (const std::string& Word : Extra.OneWords) List.Add(Word, TKind::One, 1);
  std::sort(FExponents.begin(), FExponents.end());
  FExponents.erase(std::unique(FExponents.begin(), FExponents.end()), FExponents.end());
  if (!FExponents.empty()) FGroupLimit = ostrilo::detail::PowersOfTen[FExponents.front()];
  const std::size_t FirstOrdinal = List.Words.size();
  if (Ordinals) {
    for (const TOrdinalWord& Word : Ordinals->Words()) {
      if (Word.Order ? !std::binary_search(FExponents.begin(), FExponents.end(), Word.Value) : Word.Value < 0)
        continue;
      List.Add(Word.Text, TEntry{Word.Order ? TKind::Order : TKind::Name, true, Word.Gender, 0, Word.Value, 0,
                                 Word.Case});
    }
  }
  AddSpellingVariants(List, Names, std::binary_search(FExponents.begin(), FExponents.end(), 2), FUtf8, Extra);
  if (Ordinals && Ordinals->JoinsMultiplier()) {
    for (std::size_t I = FirstOrdinal; I < List.Words.size(); ++I) {
      const TWord& Word = List.Words[I];
      if (Word.Entry.Ordinal && Word.Entry.Kind == TKind::Order) FJoinedOrders.push_back(Word);
    }
  }
  LayOut(List, Names);
}

void TWordTable::LayOut(TWordList& List, const TNumberNames& Names) {
  std::vector<int64_t> Values;
  for (const TNumberName& Name : Names) {
    if (Name.Value > 0) Values.push_back(Name.Value);
  }
  std::sort(Values.begin(), Values.end());
  const auto SetSlack = [&](TEntry& Entry) {
    if (Entry.Kind != TKind::Name) return;
    const auto Next = std::upper_bound(Values.begin(), Values.end(), Entry.Value);
    Entry.Slack = Next == Values.end() ? std::numeric_limits<int64_t>::max() : *Next - Entry.Value;
  };
  FTwins = std::move(List.Twins);
  FCardinalsFirst = std::move(List.CardinalsFirst);
  for (TEntry& Twin : FTwins) SetSlack(Twin);

  std::size_t Size = 16;
  while (Size < 2 * List.Words.size()) Size *= 2;
  FSlots.resize(Size);
  for (TWord& Word : List.Words) {
    SetSlack(Word.Entry);
    FLongest = std::max(FLongest, Word.Key.size());
    std::size_t I = Word.Hash & (Size - 1);
    while (!FSlots[I].Key.empty()) I = (I + 1) & (Size - 1);
    FSlots[I] = std::move(Word);
  }
}

const TEntry* TWordTable::Find(std::string_view Folded, uint64_t Hash) const {
  const std::size_t Mask = FSlots.size() - 1;
  for (std::size_t I = Hash & Mask;; I = (I + 1) & Mask) {
    const TWord& Slot = FSlots[I];
    if (Slot.Key.empty()) return nullptr;
    if (Slot.Hash == Hash && Slot.Key == Folded) return &Slot.Entry;
  }
}

const TEntry* TWordTable::FindJoined(std::string_view Word, int64_t& Multiplier) const {
  if (FJoinedOrders.empty() || FExponents.empty()) return nullptr;
  const std::string Key = Folded(Word);
  for (const TWord& Order : FJoinedOrders) {
    if (Key.size() <= Order.Key.size() || !Key.ends_with(Order.Key)) continue;
    const std::string_view Names(Key.data(), Key.size() - Order.Key.size());
    if (SplitNames(Names, 0, std::numeric_limits<int64_t>::max(), Multiplier)) return &Order.Entry;
  }
  return nullptr;
}

bool TWordTable::SplitNames(std::string_view Folded, int64_t Group, int64_t Slack, int64_t& Value) const {
  if (Folded.empty()) {
    Value = Group;
    return Group > 0;
  }
  // Longer words first ("sedamnaest" before "sedam"), and back where the rest
  // does not split.
  for (std::size_t Length = std::min(FLongest, Folded.size()); Length > 0; --Length) {
    const std::string_view Part = Folded.substr(0, Length);
    const TEntry* Entry = Find(Part, HashOf(Part));
    if (Entry && Entry->Ordinal) Entry = Entry->Twin != 0 ? &Twin(*Entry) : nullptr;
    if (!Entry || Entry->Kind != TKind::Name || Entry->Value == 0) continue;
    if (Group > 0 && Entry->Value >= Slack) continue;
    if (Group + Entry->Value >= FGroupLimit) continue;
    const int64_t Next = Group == 0 ? Entry->Slack : std::min(Slack - Entry->Value, Entry->Slack);
    if (SplitNames(Folded.substr(Length), Group + Entry->Value, Next, Value)) return true;
  }
  return false;
}

int32_t TWordTable::NextExponent(int32_t E) const {
  const auto Above = std::upper_bound(FExponents.begin(), FExponents.end(), E);
  return Above == FExponents.end() ? 0 : *Above;
}

}  // namespace ostrilo::detail::reader
