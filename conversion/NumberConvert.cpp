#include "conversion/NumberConvert.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

int NajvecaManjaIliJednaka(uint32_t N) {
  for (int I = 0; I < 12; ++I) {
    if (RomanValues[I + 1] > N) {
      if (RomanValues[I] > N) throw Exception("NajvecaManjaIliJednaka(): 'max' je premali.");
      return I;
    }
  }
  return 12;
}

std::string NumberToRoman(uint32_t N) {
  // The run of M is written at once; what is left is below 1000 and takes at
  // most fifteen characters (DCCCLXXXVIII).
  const uint32_t Thousands = N / 1000;
  std::string Result;
  Result.reserve(Thousands + 15);
  Result.assign(Thousands, 'M');
  N %= 1000;
  while (N > 0) {
    const int I = NajvecaManjaIliJednaka(N);
    Result += RomanNumerals[I];
    N -= RomanValues[I];
  }
  return Result;
}

void TNumberToRoman::SetRomanNumber(const std::string&) {
  throw Exception("TNumberToRoman.SetRomanNumber() Unsupported feature.");
}

namespace {

bool Always(const TComponent&) {
  return true;
}

const TNumberToRoman& Roman(const TComponent& C) {
  return static_cast<const TNumberToRoman&>(C);
}
TNumberToRoman& Roman(TComponent& C) {
  return static_cast<TNumberToRoman&>(C);
}

}  // namespace

const TPublishedProperties& TNumberToRoman::PublishedProperties() const {
  static const TPublishedProperties Properties = {
      {"Number", [](const TComponent& C) { return CardinalToText(Roman(C).Number()); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToCardinal(Text);
         if (!Value) RaiseInvalidPropertyValue(C, "Number", Text);
         Roman(C).SetNumber(*Value);
       },
       Always},
      {"RomanNumber", [](const TComponent& C) { return Roman(C).RomanNumber(); },
       [](TComponent& C, const std::string& Text) { Roman(C).SetRomanNumber(Text); }, nullptr},
  };
  return Properties;
}

// ---------------------------------------------------------------------------
// Numbers to words

namespace {

[[noreturn]] void RaiseInvalidOp() {
  throw EInvalidOp("Invalid floating-point operation");
}
[[noreturn]] void RaiseIntOverflow() {
  throw EIntOverflow("Integer overflow");
}

// No text may grow beyond this: custom tables can ask for absurd repetitions
// (a names table holding only 1 spells 10^18 as 10^18 words).
constexpr std::size_t MaxTextLength = std::size_t{1} << 28;

[[noreturn]] void RaiseTextTooLong() {
  throw Exception("NumberToText() Text is too long.");
}

constexpr int64_t PowersOfTen[19] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000};

// Appends the words of one reading to Text, Separator between every two
// non-empty words; an empty word leaves no trace.
class TSpeaker {
 public:
  TSpeaker(const TNumberNames& Names, const TNumberOrders& Orders, const TNumberTablesIndex& Index,
           const std::string& Separator, std::string& Text)
      : FNames(Names), FOrders(Orders), FIndex(Index), FSeparator(Separator), FText(Text) {}

  void Word(const std::string& W) {
    if (W.empty()) return;
    const std::size_t Gap = FText.empty() ? 0 : FSeparator.size();
    if (W.size() > MaxTextLength || FText.size() + Gap + W.size() > MaxTextLength) RaiseTextTooLong();
    if (Gap) FText += FSeparator;
    FText += W;
  }

  void Words(const std::string& W, uint64_t Count) {
    if (W.empty() || Count == 0) return;
    uint64_t Needed = 0;
    if (__builtin_mul_overflow(Count, static_cast<uint64_t>(W.size()) + FSeparator.size(), &Needed) ||
        Needed > MaxTextLength)
      RaiseTextTooLong();
    for (uint64_t I = 0; I < Count; ++I) Word(W);
  }

  // The Name of the last row whose Value is the digit D (0..9); empty if none.
  const std::string& DigitName(int D) const {
    const std::size_t Row = FIndex.LastDigitRow[static_cast<std::size_t>(D)];
    return Row == TNumberTablesIndex::NoRow ? Empty() : FNames[Row].Name;
  }

  // Spells N >= 0: the greatest order not above N with its multiplier and its
  // remainder, or, below every order, the names table taken greedily.
  void Integer(bool Feminine, bool IgnoreOne, int64_t N) {
    for (const auto& Step : FIndex.OrderSteps) {
      if (Step.Power > N) continue;
      const int64_t M = N / Step.Power;
      const int64_t R = N % Step.Power;
      const TNumberOrder& Order = FOrders[Step.Row];
      const std::string* W = &OrderForm(Order, M, IgnoreOne);
      if (W->empty()) W = &Order.NameOne;
      if (W->empty()) W = &Order.NameAlone;
      if (W->empty())
        throw Exception("NumberToText() Name of the order " + IntToStr(Order.Exponent) + " is not set.");
      if (!(M == 1 && IgnoreOne)) Integer(Order.Feminine, IgnoreOne, M);
      Word(*W);
      Integer(false, false, R);
      return;
    }
    const auto& Steps = FIndex.NameSteps;
    while (N > 0) {
      auto It = std::upper_bound(Steps.begin(), Steps.end(), N,
                                 [](int64_t Value, const auto& Step) { return Value < Step.Value; });
      if (It == Steps.begin()) return;  // nothing names what is left: it goes unspoken
      --It;
      const int64_t Count = N / It->Value;
      N %= It->Value;
      const TNumberName& Row = FNames[It->Row];
      const std::string& W = Feminine && !Row.FeminineName.empty() ? Row.FeminineName : Row.Name;
      if (W.empty()) throw EAssertionFailed("Assertion failure (NumberConvert, line 285)");
      Words(W, static_cast<uint64_t>(Count));
    }
  }

 private:
  static const std::string& Empty() {
    static const std::string Nothing;
    return Nothing;
  }

  static const std::string& OrderForm(const TNumberOrder& Order, int64_t M, bool IgnoreOne) {
    const int64_t LastTwo = M % 100;
    const int64_t Last = M % 10;
    if (LastTwo >= 5 && LastTwo <= 20) return Order.NameMany;
    if (Last == 1 && M == 1 && IgnoreOne) return Order.NameAlone;
    if (Last == 1) return Order.NameOne;
    if (Last >= 2 && Last <= 4) return Order.NameFew;
    return Order.NameMany;
  }

  const TNumberNames& FNames;
  const TNumberOrders& FOrders;
  const TNumberTablesIndex& FIndex;
  const std::string& FSeparator;
  std::string& FText;
};

void Speak(TSpeaker& Speaker, const TNumberTablesIndex& Index, const std::string& MinusName,
           int64_t IntegerPart, const std::string& DecimalSeparator, int64_t FractionDigits,
           int32_t FractionZeros, bool IgnoreOne) {
  if (IntegerPart == 0) {
    Speaker.Word(Speaker.DigitName(0));
  } else {
    if (IntegerPart < 0) {
      Speaker.Word(MinusName);
      if (__builtin_sub_overflow(int64_t{0}, IntegerPart, &IntegerPart)) RaiseIntOverflow();
    }
    // Every spelling of an integer computes the power of every order row.
    switch (Index.PowerFault) {
      case TNumberTablesIndex::TPowerFault::None:
        break;
      case TNumberTablesIndex::TPowerFault::InvalidOp:
        RaiseInvalidOp();
      case TNumberTablesIndex::TPowerFault::Overflow:
        throw EOverflow("Floating-point overflow");
      case TNumberTablesIndex::TPowerFault::ZeroDivide:
        throw EZeroDivide("Division by zero");
    }
    Speaker.Integer(false, IgnoreOne, IntegerPart);
  }
  if (FractionDigits < 0) throw Exception("NumberToText() Fraction can't be less then zero.");
  if (FractionDigits > 0) {
    Speaker.Word(DecimalSeparator);
    if (FractionZeros > 0) Speaker.Words(Speaker.DigitName(0), static_cast<uint64_t>(FractionZeros));
    int Digits[19];
    int Count = 0;
    for (; FractionDigits > 0; FractionDigits /= 10) Digits[Count++] = static_cast<int>(FractionDigits % 10);
    while (Count > 0) Speaker.Word(Speaker.DigitName(Digits[--Count]));
  }
}

// The value of an 80-bit pattern as the arithmetic sees it. Infinities, NaNs
// and the patterns the floating-point unit rejects as operands (unnormals,
// pseudo-infinities, pseudo-NaNs) raise EInvalidOp; a pseudo-denormal gives
// the value the unit reads in it.
long double FiniteValue(long double Number) {
#if defined(__x86_64__) || defined(__i386__)
  uint64_t Significand;
  uint16_t SignExponent;
  std::memcpy(&Significand, &Number, sizeof Significand);
  std::memcpy(&SignExponent, reinterpret_cast<const unsigned char*>(&Number) + sizeof Significand,
              sizeof SignExponent);
  const unsigned Exponent = SignExponent & 0x7FFFu;
  const bool IntegerBit = (Significand >> 63) != 0;
  if (Exponent == 0x7FFFu || (Exponent != 0 && !IntegerBit)) RaiseInvalidOp();
  if (Exponent == 0) {
    const long double Magnitude = std::ldexp(static_cast<long double>(Significand), -16445);
    return (SignExponent & 0x8000u) ? -Magnitude : Magnitude;
  }
  return Number;
#else
  if (!std::isfinite(Number)) RaiseInvalidOp();
  return Number;
#endif
}

struct TSplitNumber {
  int64_t IntegerPart;
  int64_t FractionDigits;
  int32_t FractionZeros;
  bool MinusBeforeZero;  // a Number between -1 and 0: the minus word goes before "zero"
};

// Splits Number, every step in the extended format, each taken to the nearest.
TSplitNumber SplitNumber(long double Number) {
  const long double X = FiniteValue(Number);
  const long double Whole = std::trunc(X);
  if (!(Whole >= -0x1p63L && Whole < 0x1p63L)) RaiseInvalidOp();
  int64_t IntegerPart = static_cast<int64_t>(Whole);
  long double F = std::fabs(X - Whole);  // exact
  int32_t FractionZeros = 0;
  constexpr long double Tolerance = 1e-12L;
  while (F > 0 && 10 * F - 1 < -Tolerance) {
    F = 10 * F;
    ++FractionZeros;  // at most some 4950 times: F is at least 2^-16445
  }
  // To the nearest, ties to even, in the default rounding mode.
  int64_t Scaled = std::llrint(F * 1e12L);
  if (Scaled == PowersOfTen[12]) {
    // Twelve nines rounded up: the fraction becomes a whole unit, away from zero.
    IntegerPart = CarryIntoIntegerPart(IntegerPart, X < 0);
    Scaled = 0;
  }
  return {IntegerPart, StripTrailingZeros(Scaled), FractionZeros, X < 0 && IntegerPart == 0};
}

// The English tables: the names are the same for both usages, the orders
// differ from 10^9 up.
const TNumberNames& EnglishNames() {
  static const TNumberNames Names = {
      {0, "zero", ""},     {1, "one", ""},        {2, "two", ""},       {3, "three", ""},
      {4, "four", ""},     {5, "five", ""},       {6, "six", ""},       {7, "seven", ""},
      {8, "eight", ""},    {9, "nine", ""},       {10, "ten", ""},      {11, "eleven", ""},
      {12, "twelve", ""},  {13, "thirteen", ""},  {14, "fourteen", ""}, {15, "fifteen", ""},
      {16, "sixteen", ""}, {17, "seventeen", ""}, {18, "eighteen", ""}, {19, "nineteen", ""},
      {20, "twenty", ""},  {30, "thirty", ""},    {40, "forty", ""},    {50, "fifty", ""},
      {60, "sixty", ""},   {70, "seventy", ""},   {80, "eighty", ""},   {90, "ninety", ""},
  };
  return Names;
}

const TNumberOrders& EnglishOrders(bool British) {
  static const TNumberOrders US = {
      {2, true, "hundred", "", "", ""},    {3, true, "thousand", "", "", ""},
      {6, false, "million", "", "", ""},   {9, true, "billion", "", "", ""},
      {12, false, "trillion", "", "", ""}, {15, true, "quadrillion", "", "", ""},
  };
  static const TNumberOrders GB = {
      {2, true, "hundred", "", "", ""},   {3, true, "thousand", "", "", ""},
      {6, false, "million", "", "", ""},  {9, true, "milliard", "", "", ""},
      {12, false, "billion", "", "", ""}, {15, true, "billiard", "", "", ""},
  };
  return British ? GB : US;
}

// The Serbian tables. Font selects the Windows-1250 bytes for c with caron
// (0xE8) and s with caron (0x9A) in place of plain c and s.
TNumberNames SerbianNames(bool Font) {
  const std::string C = Font ? "\xE8" : "c";
  const std::string S = Font ? "\x9A" : "s";
  return {
      {0, "nula", ""},           {1, "jedan", "jedna"},
      {2, "dva", "dve"},         {3, "tri", ""},
      {4, C + "etiri", ""},      {5, "pet", ""},
      {6, S + "est", ""},        {7, "sedam", ""},
      {8, "osam", ""},           {9, "devet", ""},
      {10, "deset", ""},         {11, "jedanaest", ""},
      {12, "dvanaest", ""},      {13, "trinaest", ""},
      {14, C + "etrnaest", ""},  {15, "petanest", ""},
      {16, S + "esnaest", ""},   {17, "sedamnaest", ""},
      {18, "osamnaest", ""},     {19, "devetnaest", ""},
      {20, "dvadeset", ""},      {30, "trideset", ""},
      {40, C + "etrdeset", ""},  {50, "pedeset", ""},
      {60, S + "ezdeset", ""},   {70, "sedamdeset", ""},
      {80, "osamdeset", ""},     {90, "devedeset", ""},
      {100, "sto", ""},          {200, "dvesto", "dvesta"},
      {300, "tristo", "trista"}, {400, C + "etirsto", ""},
      {500, "petsto", ""},       {600, S + "esto", ""},
      {700, "sedamsto", ""},     {800, "osamsto", ""},
      {900, "devetsto", ""},
  };
}

const TNumberOrders& SerbianOrders() {
  static const TNumberOrders Orders = {
      {3, true, "hiljadu", "hiljada", "hiljade", "hiljada"},
      {6, false, "milion", "milion", "miliona", "miliona"},
      {9, true, "milijardu", "milijarda", "milijarde", "milijardi"},
      {12, false, "bilion", "bilion", "biliona", "biliona"},
      {15, true, "bilijardu", "bilijarda", "bilijarde", "bilijardi"},
      {18, false, "trilion", "trilion", "triliona", "triliona"},
  };
  return Orders;
}

}  // namespace

int64_t StripTrailingZeros(int64_t X) {
  while (X != 0 && X % 10 == 0) X /= 10;
  return X;
}

int64_t CarryIntoIntegerPart(int64_t IntegerPart, bool Negative) {
  int64_t Result;
  if (__builtin_add_overflow(IntegerPart, Negative ? -1 : 1, &Result)) RaiseIntOverflow();
  return Result;
}

void TNumberTablesIndex::IndexNames(const TNumberNames& Names) {
  NameSteps.clear();
  LastDigitRow.fill(NoRow);
  for (std::size_t Row = 0; Row < Names.size(); ++Row) {
    const int32_t Value = Names[Row].Value;
    if (Value >= 0 && Value <= 9) LastDigitRow[static_cast<std::size_t>(Value)] = Row;
    if (Value > 0) NameSteps.push_back({Value, Row});
  }
  // Stable: among equal Values the first row stays in front and is kept.
  std::stable_sort(NameSteps.begin(), NameSteps.end(),
                   [](const TNameStep& A, const TNameStep& B) { return A.Value < B.Value; });
  NameSteps.erase(std::unique(NameSteps.begin(), NameSteps.end(),
                              [](const TNameStep& A, const TNameStep& B) { return A.Value == B.Value; }),
                  NameSteps.end());
}

void TNumberTablesIndex::IndexOrders(const TNumberOrders& Orders) {
  OrderSteps.clear();
  PowerFault = TPowerFault::None;
  for (std::size_t Row = 0; Row < Orders.size(); ++Row) {
    const int32_t Exponent = Orders[Row].Exponent;
    if (Exponent < 0 || Exponent > 18) {
      // 10^Exponent has no 64-bit value: below 0 it converts to 0 and the
      // division by it fails; above 18 the conversion fails, or, beyond the
      // extended range, the power itself.
      if (PowerFault == TPowerFault::None)
        PowerFault = Exponent < 0                 ? TPowerFault::ZeroDivide
                     : Exponent > LDBL_MAX_10_EXP ? TPowerFault::Overflow
                                                  : TPowerFault::InvalidOp;
      continue;
    }
    if (Exponent == 0) continue;  // its multiplier is the number itself: never chosen
    const int64_t Power = PowersOfTen[Exponent];
    const bool Seen = std::any_of(OrderSteps.begin(), OrderSteps.end(),
                                  [Power](const TOrderStep& Step) { return Step.Power == Power; });
    if (!Seen) OrderSteps.push_back({Power, Row});
  }
  std::sort(OrderSteps.begin(), OrderSteps.end(),
            [](const TOrderStep& A, const TOrderStep& B) { return A.Power > B.Power; });
}

std::string NumberToText(const TNumberNames& Names, const TNumberOrders& Orders, const std::string& MinusName,
                         int64_t IntegerPart, const std::string& DecimalSeparator, int64_t FractionDigits,
                         int32_t FractionZeros, const std::string& Separator, bool IgnoreOne) {
  TNumberTablesIndex Index;
  Index.IndexNames(Names);
  Index.IndexOrders(Orders);
  std::string Text;
  TSpeaker Speaker(Names, Orders, Index, Separator, Text);
  Speak(Speaker, Index, MinusName, IntegerPart, DecimalSeparator, FractionDigits, FractionZeros, IgnoreOne);
  return Text;
}

TNumberToText::TNumberToText(TComponent* Owner) : TComponent(Owner) {
  SetLanguage(nlEnglishUS);
  FSeparator = " ";
  FIgnoreOne = false;
  FNumber = 0;
}

void TNumberToText::SetLanguage(TNumberLanguage Value) {
  FLanguage = Value;
  switch (Value) {
    case nlEnglishUS:
    case nlEnglishBritish:
      FDecimalSeparator = "point";
      FMinusName = "minus";
      SetNames(EnglishNames());
      SetOrders(EnglishOrders(Value == nlEnglishBritish));
      break;
    case nlSerbian:
    case nlSerbianFont:
      FDecimalSeparator = "zarez";
      FMinusName = "minus";
      SetNames(SerbianNames(Value == nlSerbianFont));
      SetOrders(SerbianOrders());
      break;
    default:  // nlCustom, and anything outside the enumeration: the tables stay
      break;
  }
}

void TNumberToText::SetNames(TNumberNames Value) {
  TNumberTablesIndex Index = FIndex;
  Index.IndexNames(Value);
  FNames = std::move(Value);
  FIndex = std::move(Index);
}

void TNumberToText::SetOrders(TNumberOrders Value) {
  TNumberTablesIndex Index = FIndex;
  Index.IndexOrders(Value);
  FOrders = std::move(Value);
  FIndex = std::move(Index);
}

namespace {

const TNumberToText& Words(const TComponent& C) {
  return static_cast<const TNumberToText&>(C);
}
TNumberToText& Words(TComponent& C) {
  return static_cast<TNumberToText&>(C);
}

}  // namespace

const TPublishedProperties& TNumberToText::PublishedProperties() const {
  static const TPublishedProperties Properties = {
      {"DecimalSeparator", [](const TComponent& C) { return Words(C).DecimalSeparator(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetDecimalSeparator(Text); }, Always},
      {"IgnoreOne", [](const TComponent& C) { return BooleanToText(Words(C).IgnoreOne()); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToBoolean(Text);
         if (!Value) RaiseInvalidPropertyValue(C, "IgnoreOne", Text);
         Words(C).SetIgnoreOne(*Value);
       },
       Always},
      {"Language",
       [](const TComponent& C) { return EnumerationToText(Words(C).Language(), NumberLanguageNames); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToEnumeration(Text, NumberLanguageNames);
         if (!Value || *Value < 0 || *Value > 255) RaiseInvalidPropertyValue(C, "Language", Text);
         Words(C).SetLanguage(static_cast<TNumberLanguage>(*Value));
       },
       Always},
      {"MinusName", [](const TComponent& C) { return Words(C).MinusName(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetMinusName(Text); }, Always},
      {"Number", [](const TComponent& C) { return ExtendedToText(Words(C).Number()); },
       [](TComponent& C, const std::string& Text) {
         const auto Value = TextToExtended(Text);
         if (!Value) RaiseInvalidPropertyValue(C, "Number", Text);
         Words(C).SetNumber(*Value);
       },
       [](const TComponent& C) { return Words(C).Number() != 0 || std::signbit(Words(C).Number()); }},
      {"Separator", [](const TComponent& C) { return Words(C).Separator(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetSeparator(Text); }, Always},
      {"Text", [](const TComponent& C) { return Words(C).Text(); },
       [](TComponent& C, const std::string& Text) { Words(C).SetText(Text); }, nullptr},
  };
  return Properties;
}

std::string TNumberToText::Text() const {
  const TSplitNumber Split = SplitNumber(FNumber);
  std::string Result;
  Result.reserve(160);
  TSpeaker Speaker(FNames, FOrders, FIndex, FSeparator, Result);
  if (Split.MinusBeforeZero) Speaker.Word(FMinusName);
  Speak(Speaker, FIndex, FMinusName, Split.IntegerPart, FDecimalSeparator, Split.FractionDigits,
        Split.FractionZeros, FIgnoreOne);
  return Result;
}

void TNumberToText::SetText(const std::string&) {
  throw Exception("TNumberToText.SetText() Unsupported feature.");
}
