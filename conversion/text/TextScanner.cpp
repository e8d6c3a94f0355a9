// Numbers inside running text, in words and in digits.
#include "conversion/text/TextScanner.h"

#include <array>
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

// The code point that ends right before At; NoChar where none does.
uint32_t CharBefore(std::string_view Text, std::size_t At) {
  if (At == 0) return NoChar;
  std::size_t Begin = At - 1;
  while (Begin > 0 && At - Begin < 4 && (static_cast<unsigned char>(Text[Begin]) & 0xC0u) == 0x80u) --Begin;
  uint32_t Code = NoChar;
  if (Begin + CharAt(Text, Begin, Code) != At) return NoChar;
  return Code;
}

bool WordCharAt(std::string_view Text, std::size_t At) {
  uint32_t Code = NoChar;
  CharAt(Text, At, Code);
  return At < Text.size() && IsWordChar(Code);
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
  Word.Entry = Tokens.Next(Token) ? Token.Entry : nullptr;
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

TDigitsScanner::TDigitsScanner(const TProfile& Profile)
    : FMark(Profile.Data.DecimalMark), FOrdinals(Profile.Data.Ordinals ? &*Profile.Data.Ordinals : nullptr) {}

void TDigitsScanner::Scan(std::string_view Text, std::vector<TDigitsFound>& Found) const {
  const auto DigitAt = [&](std::size_t I) { return I < Text.size() && IsAsciiDigit(Text[I]); };
  const auto BlanksThenDigit = [&](std::size_t I, int Step) {
    // From I, over blanks in the direction Step, to a digit.
    bool Blank = false;
    while (I < Text.size() && (Text[I] == ' ' || Text[I] == '\t')) {
      Blank = true;
      if (Step < 0 && I == 0) return false;
      I = Step < 0 ? I - 1 : I + 1;
    }
    return Blank && DigitAt(I);
  };
  std::size_t At = 0;
  while (At < Text.size()) {
    if (!IsAsciiDigit(Text[At])) {
      ++At;
      continue;
    }
    const std::size_t Begin = At;
    while (DigitAt(At)) ++At;
    const std::size_t IntegerEnd = At;
    std::size_t End = At;
    bool Leave = At - Begin > 19 || (Text[Begin] == '0' && At - Begin > 1);
    // Before the digits: a sign, or what joins them to a word or a group.
    std::size_t Start = Begin;
    bool Negative = false;
    const uint32_t Before = CharBefore(Text, Begin);
    if (IsWordChar(Before) || Before == '+') {
      Leave = true;
    } else if (Before == '-' || Before == 0x2212u) {
      const std::size_t Sign = Begin - (Before == '-' ? 1 : 3);
      const uint32_t Outside = CharBefore(Text, Sign);
      if (IsWordChar(Outside) || Outside == '+' || Outside == '-') {
        Leave = true;
      } else {
        Negative = true;
        Start = Sign;
      }
    } else if (Before != NoChar &&
               std::string_view(".,:/_").find(static_cast<char>(Before)) != std::string_view::npos) {
      Leave = Leave || IsAsciiAlnum(Begin >= 2 ? Text[Begin - 2] : ' ');
    }
    // The fraction.
    std::size_t FractionBegin = End;
    if (End + 1 < Text.size() && Text[End] == FMark && DigitAt(End + 1)) {
      FractionBegin = End + 1;
      End = FractionBegin;
      while (DigitAt(End)) ++End;
      Leave = Leave || End - FractionBegin > 12;
    }
    // After the digits: an ordinal's marker, or what joins them to more.
    bool Ordinal = false;
    int64_t Integer = 0;
    if (FOrdinals && FractionBegin == At && !Negative && At - Begin <= 18) {
      for (std::size_t I = Begin; I < At; ++I) Integer = Integer * 10 + (Text[I] - '0');
      const int Last = Text[At - 1] - '0';
      const bool Teen = At - Begin >= 2 && Text[At - 2] == '1' && Last >= 1 && Last <= 3;
      const std::string_view Marker = Teen ? FOrdinals->TeenSuffix : FOrdinals->DigitSuffixes[Last];
      if (!Marker.empty() && Text.size() - At >= Marker.size()) {
        bool Same = true;
        for (std::size_t K = 0; K < Marker.size(); ++K)
          Same = Same && (Text[At + K] | 0x20) == (Marker[K] | 0x20) &&
                 IsAsciiAlnum(Marker[K]) == IsAsciiAlnum(Text[At + K]);
        const std::size_t After = At + Marker.size();
        if (Same && IsAsciiAlnum(Marker[0])) {
          Ordinal = !WordCharAt(Text, After);
        } else if (Same) {
          // A marker of punctuation is also a full stop: an ordinal only
          // before a blank and a small letter ("21. decembar").
          std::size_t I = After;
          while (I < Text.size() && Text[I] == ' ') ++I;
          uint32_t Code = NoChar;
          CharAt(Text, I, Code);
          const bool Small =
              (Code >= 'a' && Code <= 'z') || (Code >= 0x430u && Code <= 0x45Fu) ||
              (Code >= 0xDFu && Code <= 0xFFu && Code != 0xF7u) ||
              (Code >= 0x100u && Code <= 0x17Fu &&
               ((Code >= 0x139u && Code <= 0x148u) || (Code >= 0x179u && Code <= 0x17Eu) ? Code % 2 == 0
                                                                                         : Code % 2 == 1));
          Ordinal = I > After && Small;
        }
        if (Ordinal) End = After;
      }
    }
    if (!Ordinal) {
      const char Next = End < Text.size() ? Text[End] : ' ';
      if (WordCharAt(Text, End)) Leave = true;
      if (std::string_view("-:/_").find(Next) != std::string_view::npos && End + 1 < Text.size() &&
          IsAsciiAlnum(Text[End + 1]))
        Leave = true;
      if ((Next == '.' || Next == ',') && DigitAt(End + 1)) Leave = true;
    }
    if (BlanksThenDigit(Start == 0 ? Text.size() : Start - 1, -1) || BlanksThenDigit(End, 1)) Leave = true;
    At = End;
    if (Leave) {
      while (At < Text.size() && (IsAsciiDigit(Text[At]) || WordCharAt(Text, At))) ++At;
      continue;
    }
    std::string Decimal = Negative ? "-" : "";
    Decimal.append(Text.substr(Begin, IntegerEnd - Begin));
    if (FractionBegin != IntegerEnd) {
      Decimal += '.';
      Decimal.append(Text.substr(FractionBegin, End - FractionBegin));
    }
    Found.push_back({Start, End - Start, std::move(Decimal), Ordinal, Integer});
  }
}

}  // namespace ostrilo::detail::text
