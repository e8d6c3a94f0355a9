// Numbers inside running text written in digits.
#include <string_view>

#include "conversion/Profile.h"
#include "conversion/text/TextScanner.h"

namespace ostrilo::detail::text {

namespace {

constexpr uint32_t NoChar = 0xFFFFFFFFu;

bool IsAsciiDigit(char C) {
  return C >= '0' && C <= '9';
}
bool IsAsciiLetter(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}
bool IsAsciiAlnum(char C) {
  return IsAsciiDigit(C) || IsAsciiLetter(C);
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

// Whether a code point is a small letter of the Latin or Cyrillic scripts as
// Serbian, Croatian and Bosnian write them: ASCII, Latin-1, Latin Extended-A
// (where each capital comes before its small letter, but from Ĺ to ň and
// from Ź to ž after it) and the basic Cyrillic ones.
bool IsSmallLetter(uint32_t Code) {
  if (Code >= 'a' && Code <= 'z') return true;
  if (Code >= 0x430u && Code <= 0x45Fu) return true;
  if (Code >= 0xDFu && Code <= 0xFFu) return Code != 0xF7u;
  if (Code < 0x100u || Code > 0x17Fu) return false;
  const bool CapitalOdd = (Code >= 0x139u && Code <= 0x148u) || (Code >= 0x179u && Code <= 0x17Eu);
  return CapitalOdd ? Code % 2 == 0 : Code % 2 == 1;
}

}  // namespace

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
          Same = Same && (IsAsciiLetter(Marker[K]) ? (Text[At + K] | 0x20) == (Marker[K] | 0x20)
                                                   : Text[At + K] == Marker[K]);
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
          const bool Small = IsSmallLetter(Code);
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
    // Groups of digits with only blanks between them ("+381 11 123") are one
    // code; an ordinal's marker already sets a number apart ("1st 2nd 3rd").
    if (!Ordinal && (BlanksThenDigit(Start == 0 ? Text.size() : Start - 1, -1) || BlanksThenDigit(End, 1)))
      Leave = true;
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
