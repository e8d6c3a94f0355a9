#include "conversion/reader/Tokenizer.h"

#include <algorithm>

#include "conversion/WordsReader.h"

namespace ostrilo::detail::reader {

namespace {

constexpr TEntry MinusSignEntry{TKind::Minus, false, TGender::Masculine, 0, 0, 0};

[[noreturn]] void FailAlone(TWordsFault Fault, const char* Message) {
  throw EWordsError(Message, Fault, std::string(), 0);
}

}  // namespace

TTokenizer::TTokenizer(const TWordTable& Table, std::string_view Text, bool CardinalLast)
    : FTable(Table), FText(Text), FCardinalLast(CardinalLast) {
  if (FTable.Longest() > sizeof FBuffer) {
    FLong.resize(FTable.Longest());
    FFolded = FLong.data();
  }
}

bool TTokenizer::Next(TToken& Token) {
  const bool MinusSign = SkipSeparators();
  if (FAt == FText.size() && !MinusSign) {
    if (FCount == 0) FailAlone(TWordsFault::NoWords, "no words");
    if (FHyphenBefore) FailAlone(TWordsFault::HyphenLast, "a hyphen cannot end the number");
    return false;
  }
  const std::size_t Start = FAt;
  const TEntry* Entry = nullptr;
  if (MinusSign) {
    std::size_t Length = 0;
    WideSeparator(FText, FAt, Length);
    FAt += Length;
    Entry = &MinusSignEntry;
  } else {
    Entry = ScanWord();
  }
  if (FCount == 0 && FHyphenBefore) FailAlone(TWordsFault::HyphenFirst, "a hyphen cannot begin the number");
  FHyphenBefore = false;
  Token.Word = FText.substr(Start, FAt - Start);
  Token.Position = ++FCount;
  Token.JoinedMultiplier = 0;
  if (!Entry) Entry = FTable.FindJoined(Token.Word, Token.JoinedMultiplier);
  // Ordinal as the last word, its cardinal twin before another.
  if (Entry && Entry->Twin != 0) {
    const bool Last = OnlySeparatorsFrom(FAt);
    if (!Last || (FCardinalLast && FTable.CardinalFirst(*Entry))) {
      FTookCardinalLast = Last;
      Entry = &FTable.Twin(*Entry);
    }
  }
  Token.Entry = Entry;
  return true;
}

bool TTokenizer::IsSeparatorAt(std::size_t At) const {
  const uint8_t Class = FTable.ByteClasses()[static_cast<unsigned char>(FText[At])];
  std::size_t Length = 0;
  return Class == BlankByte || Class == HyphenByte ||
         (Class == WideLead && WideSeparator(FText, At, Length) != TSeparator::None);
}

bool TTokenizer::SkipSeparators() {
  const TByteClasses& Classes = FTable.ByteClasses();
  std::size_t I = FAt;
  bool MinusSign = false;
  for (; I < FText.size(); ++I) {
    const uint8_t Class = Classes[static_cast<unsigned char>(FText[I])];
    if (Class == WordByte) break;
    if (Class == WideLead) {
      std::size_t Length = 0;
      const TSeparator Kind = WideSeparator(FText, I, Length);
      if (Kind == TSeparator::None) break;
      if (Kind == TSeparator::MinusSign && FCount == 0) {
        MinusSign = true;
        break;
      }
      FHyphenBefore |= Kind != TSeparator::Blank;
      I += Length - 1;
      continue;
    }
    FHyphenBefore |= Class == HyphenByte;
  }
  FAt = I;
  return MinusSign;
}

bool TTokenizer::OnlySeparatorsFrom(std::size_t At) const {
  while (At < FText.size() && IsSeparatorAt(At)) {
    std::size_t Length = 1;
    if (FTable.ByteClasses()[static_cast<unsigned char>(FText[At])] == WideLead)
      WideSeparator(FText, At, Length);
    At += Length;
  }
  return At == FText.size();
}

const TEntry* TTokenizer::ScanWord() {
  const std::string_view Text = FText;
  const std::size_t Size = Text.size();
  const std::size_t Longest = FTable.Longest();
  char* const Folded = FFolded;
  const std::size_t Start = FAt;
  // A word of ASCII letters (the bytes from '.' to DEL: no separator is
  // among them) up to the longest of the table is folded and hashed as it is
  // scanned, as Fold would.
  const std::size_t Limit = Start + std::min(Longest, Size - Start);
  uint64_t Hash = HashBasis;
  std::size_t I = Start;
  for (; I < Limit; ++I) {
    auto C = static_cast<unsigned char>(Text[I]);
    if (static_cast<unsigned>(C - '.') > 0x7Fu - '.') break;
    if (static_cast<unsigned>(C - 'A') < 26u) C += 'a' - 'A';
    Folded[I - Start] = static_cast<char>(C);
    Hash = HashStep(Hash, C);
  }
  if (I == Size || IsSeparatorAt(I)) {
    FAt = I;
    return FTable.Find(std::string_view(Folded, I - Start), HashEnd(Hash));
  }

  // Any other word: to its end, then folded whole.
  while (I < Size && !IsSeparatorAt(I)) ++I;
  FAt = I;
  const std::string_view Word = Text.substr(Start, I - Start);
  std::size_t Length = 0;
  if (Word.size() <= Longest) {
    const uint64_t WordHash = Fold(Word, Folded, Length);
    return FTable.Find(std::string_view(Folded, Length), WordHash);
  }
  if (FTable.Utf8() && Word.find_first_of("\xCC\xCD") != std::string_view::npos) {
    // Perhaps a word of the table with its letters decomposed.
    std::string Decomposed(Word.size(), '\0');
    const uint64_t WordHash = Fold(Word, Decomposed.data(), Length);
    if (Length <= Longest) return FTable.Find(std::string_view(Decomposed.data(), Length), WordHash);
  }
  return nullptr;
}

}  // namespace ostrilo::detail::reader
