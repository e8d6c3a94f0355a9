// Numbers inside running text said in words, and the characters of words.
#include "conversion/text/TextScanner.h"

#include <exception>

#include "conversion/Profile.h"
#include "conversion/reader/Folding.h"
#include "conversion/reader/Tokenizer.h"

namespace ostrilo::detail::text {

namespace {

constexpr uint32_t NoChar = 0xFFFFFFFFu;
// The most words tried as one number; a longer run is read in parts.
constexpr std::size_t LongestRun = 48;

bool IsAsciiDigit(char C) {
  return C >= '0' && C <= '9';
}
bool IsAsciiAlnum(char C) {
  return IsAsciiDigit(C) || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

// A word of the text: [Begin, End), and its entry in the reader's table.
struct TWord {
  std::size_t Begin;
  std::size_t End;
  const reader::TEntry* Entry;
};

// Whether the character at At is part of a word, and its length; ASCII
// without decoding.
inline bool WordStep(std::string_view Text, std::size_t At, std::size_t& Length) {
  const char C = Text[At];
  if (static_cast<unsigned char>(C) < 0x80u) {
    Length = 1;
    return IsAsciiAlnum(C);
  }
  uint32_t Code = NoChar;
  Length = CharAt(Text, At, Code);
  return IsWordChar(Code);
}

// The next word from At on, with its entry; false where none is left.
bool NextWord(std::string_view Text, std::size_t& At, TWord& Word, const reader::TWordTable& Table) {
  std::size_t Length = 1;
  while (At < Text.size() && !WordStep(Text, At, Length)) At += Length;
  if (At >= Text.size()) return false;
  Word.Begin = At;
  while (At < Text.size() && WordStep(Text, At, Length)) At += Length;
  Word.End = At;
  reader::TTokenizer Tokens(Table, Text.substr(Word.Begin, Word.End - Word.Begin));
  reader::TToken Token{};
  try {
    Word.Entry = Tokens.Next(Token) ? Token.Entry : nullptr;
  } catch (const EWordsError&) {
    // Characters the reader takes for blanks alone are no number word.
    Word.Entry = nullptr;
  }
  return true;
}

// Whether the bytes between two words keep them in one number: blanks and at
// most one hyphen, nothing else.
bool JoinsWords(std::string_view Gap) {
  if (Gap.empty()) return false;
  int Hyphens = 0;
  for (std::size_t I = 0; I < Gap.size();) {
    const char C = Gap[I];
    if (C == ' ' || C == '\t') {
      ++I;
      continue;
    }
    if (C == '-') {
      ++Hyphens;
      ++I;
      continue;
    }
    std::size_t Length = 0;
    const reader::TSeparator Kind = reader::WideSeparator(Gap, I, Length);
    if (Kind == reader::TSeparator::Blank) {
      I += Length;
    } else if (Kind == reader::TSeparator::Hyphen) {
      ++Hyphens;
      I += Length;
    } else {
      return false;
    }
  }
  return Hyphens <= 1;
}

bool IsCardinalWord(const reader::TEntry* Entry) {
  return Entry &&
         (Entry->Kind == reader::TKind::Name || Entry->Kind == reader::TKind::Order ||
          Entry->Kind == reader::TKind::Hundred) &&
         (!Entry->Ordinal || Entry->Twin != 0);
}

// Whether a number may end with a word of this entry: not with an and-word,
// "a", the minus or the decimal word.
bool CanEnd(const reader::TEntry* Entry) {
  return Entry->Kind != reader::TKind::And && Entry->Kind != reader::TKind::One &&
         Entry->Kind != reader::TKind::Minus && Entry->Kind != reader::TKind::DecimalSeparator;
}

// Whether a number of one word is left a word.
bool StaysWord(const TReadNumber& Number, bool CardinalBeside, int64_t Threshold) {
  if (Number.Ordinal) return true;
  if (Number.Negative || Number.FractionDigits != 0) return false;
  if (Number.IntegerPart == 1 && !CardinalBeside) return true;
  return Number.IntegerPart < Threshold;
}

}  // namespace

std::size_t CharAt(std::string_view Text, std::size_t At, uint32_t& Code) {
  Code = NoChar;
  if (At >= Text.size()) return 1;
  const auto Byte = [&](std::size_t K) {
    return At + K < Text.size() ? static_cast<unsigned char>(Text[At + K]) : 0u;
  };
  const unsigned Lead = Byte(0);
  if (Lead < 0x80u) {
    Code = Lead;
    return 1;
  }
  std::size_t Length = 0;
  uint32_t Value = 0;
  uint32_t Least = 0;
  if (Lead >= 0xC2u && Lead <= 0xDFu) {
    Length = 2, Value = Lead & 0x1Fu, Least = 0x80;
  } else if (Lead >= 0xE0u && Lead <= 0xEFu) {
    Length = 3, Value = Lead & 0x0Fu, Least = 0x800;
  } else if (Lead >= 0xF0u && Lead <= 0xF4u) {
    Length = 4, Value = Lead & 0x07u, Least = 0x10000;
  } else {
    return 1;
  }
  for (std::size_t K = 1; K < Length; ++K) {
    const unsigned Next = Byte(K);
    if ((Next & 0xC0u) != 0x80u) return 1;
    Value = (Value << 6) | (Next & 0x3Fu);
  }
  if (Value < Least || Value > 0x10FFFFu || (Value >= 0xD800u && Value <= 0xDFFFu)) return 1;
  Code = Value;
  return Length;
}

bool IsWordChar(uint32_t Code) {
  if (Code < 0x80u) return IsAsciiAlnum(static_cast<char>(Code));
  if (Code == NoChar) return false;
  if (Code < 0xC0u || Code == 0xD7u || Code == 0xF7u) return false;  // Latin-1 signs and punctuation
  if (Code == 0x1680u) return false;                                 // the Ogham space mark, a blank
  if (Code < 0x2000u) return true;                                   // letters and marks up to Greek extended
  if (Code < 0x2C00u) return false;                                  // punctuation, symbols, arrows
  if (Code >= 0x2E00u && Code < 0x2E80u) return false;
  if (Code >= 0x3000u && Code < 0x3040u) return false;  // CJK blanks and punctuation
  if (Code >= 0xE000u && Code < 0xF900u) return false;  // private use
  if (Code >= 0xFE10u && Code < 0xFE70u) return false;  // vertical and small forms
  if (Code == 0xFEFFu) return false;
  if (Code >= 0xFF00u && Code < 0xFFF0u)  // full-width forms: their digits and letters only
    return (Code >= 0xFF10u && Code <= 0xFF19u) || (Code >= 0xFF21u && Code <= 0xFF3Au) ||
           (Code >= 0xFF41u && Code <= 0xFF5Au);
  return Code < 0xFFF0u || Code >= 0x10000u;
}

void TWordsScanner::Scan(std::string_view Text, std::vector<TWordsFound>& Found) const {
  const reader::TWordTable& Table = FReader.Table();
  std::size_t At = 0;
  TWord Word{};
  // The word before the current one, where it joins it as a number word.
  bool PreviousNumberWord = false;
  bool PreviousCardinal = false;
  std::size_t PreviousEnd = 0;
  bool Have = NextWord(Text, At, Word, Table);
  std::vector<TWord> Run;
  while (Have) {
    if (!Word.Entry) {
      PreviousNumberWord = PreviousCardinal = false;
      Have = NextWord(Text, At, Word, Table);
      continue;
    }
    // The number words that follow, joined.
    Run.assign(1, Word);
    std::size_t Scan = At;
    TWord Next{};
    bool HaveNext = false;
    while (Run.size() < LongestRun) {
      std::size_t Probe = Scan;
      HaveNext = NextWord(Text, Probe, Next, Table);
      if (!HaveNext || !Next.Entry || !JoinsWords(Text.substr(Run.back().End, Next.Begin - Run.back().End)))
        break;
      Run.push_back(Next);
      Scan = Probe;
    }
    // Words that can neither begin nor end a number are never tried there
    // (a failed reading costs an exception).
    while (!Run.empty() && !CanEnd(Run.back().Entry)) Run.pop_back();
    if (Word.Entry->Kind == reader::TKind::And) Run.clear();
    const bool Joined = PreviousNumberWord && JoinsWords(Text.substr(PreviousEnd, Word.Begin - PreviousEnd));
    std::size_t Taken = 0;  // words read as one number; 0 for none
    TReadNumber Number;
    const bool MinusAfterNumber = Joined && Word.Entry->Kind == reader::TKind::Minus;
    for (std::size_t Count = Run.size(); Count > 0 && !MinusAfterNumber; --Count) {
      try {
        Number = FReader.Read(Text.substr(Run[0].Begin, Run[Count - 1].End - Run[0].Begin));
      } catch (const std::exception&) {
        continue;
      }
      Taken = Count;
      break;
    }
    if (Taken == 1) {
      const bool CardinalBeside =
          (Joined && PreviousCardinal) || (Run.size() > 1 && IsCardinalWord(Run[1].Entry));
      if (StaysWord(Number, CardinalBeside, FThreshold)) Taken = 0;
    }
    if (Taken > 0) {
      const TWord& Last = Run[Taken - 1];
      Found.push_back({Run[0].Begin, Last.End - Run[0].Begin, Number});
      PreviousCardinal = IsCardinalWord(Last.Entry);
      PreviousEnd = Last.End;
      At = Last.End;
    } else {
      PreviousCardinal = IsCardinalWord(Word.Entry);
      PreviousEnd = Word.End;
      At = Word.End;
    }
    PreviousNumberWord = true;
    Have = NextWord(Text, At, Word, Table);
  }
}

}  // namespace ostrilo::detail::text
