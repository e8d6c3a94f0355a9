// TNumberToText under any sequence of writes (any 80-bit pattern as Number, any
// settings, any Language byte, tables with any Exponents, Values and words)
// and reads of Text. Each read is checked against a reference that follows the
// reading rules step by step over the whole tables, with no index:
//   - the text equals the reference's, or the error is of the reference's kind
//     (and, for the general Exception, has its message);
//   - only Exception, EAssertionFailed, EInvalidOp, EIntOverflow, EZeroDivide
//     and EOverflow ever escape;
//   - a read changes no property and neither table, and a second read gives
//     the same text.
// Readings whose text would pass MaxReferenceText bytes are not made: tables
// that break the rules of the built-in ones can ask for 10^18 words.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <typeinfo>
#include <variant>

#include "conversion/NumberConvert.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr std::size_t MaxReferenceText = std::size_t{1} << 16;

// Everything a read may look at, and must leave as it was.
struct TState {
  TNumberLanguage Language;
  std::string Separator;
  bool IgnoreOne;
  std::string DecimalSeparator;
  std::string MinusName;
  unsigned char Number[10];
  TNumberNames Names;
  TNumberOrders Orders;
};

TState Snapshot(const TNumberToText& C) {
  TState S{C.Language(), C.Separator(), C.IgnoreOne(), C.DecimalSeparator(), C.MinusName(),
           {},           C.Names(),     C.Orders()};
  const long double Number = C.Number();
  std::memcpy(S.Number, &Number, sizeof S.Number);
  return S;
}

bool SameNames(const TNumberNames& A, const TNumberNames& B) {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I) {
    if (A[I].Value != B[I].Value || A[I].Name != B[I].Name || A[I].FeminineName != B[I].FeminineName)
      return false;
  }
  return true;
}

bool SameOrders(const TNumberOrders& A, const TNumberOrders& B) {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I) {
    if (A[I].Exponent != B[I].Exponent || A[I].Feminine != B[I].Feminine ||
        A[I].NameAlone != B[I].NameAlone || A[I].NameOne != B[I].NameOne || A[I].NameFew != B[I].NameFew ||
        A[I].NameMany != B[I].NameMany)
      return false;
  }
  return true;
}

std::string Differences(const TState& A, const TState& B) {
  std::string D;
  if (A.Language != B.Language) D += " Language";
  if (A.Separator != B.Separator) D += " Separator";
  if (A.IgnoreOne != B.IgnoreOne) D += " IgnoreOne";
  if (A.DecimalSeparator != B.DecimalSeparator) D += " DecimalSeparator";
  if (A.MinusName != B.MinusName) D += " MinusName";
  if (std::memcmp(A.Number, B.Number, sizeof A.Number) != 0) D += " Number";
  if (!SameNames(A.Names, B.Names)) D += " Names";
  if (!SameOrders(A.Orders, B.Orders)) D += " Orders";
  return D;
}

std::string Describe(const TState& S) {
  std::string D = "Language " + std::to_string(S.Language) + ", Separator " + Shown(S.Separator) +
                  ", IgnoreOne " + std::to_string(S.IgnoreOne) + ", DecimalSeparator " +
                  Shown(S.DecimalSeparator) + ", MinusName " + Shown(S.MinusName) + ", Number bytes";
  for (const unsigned char B : S.Number) D += " " + std::to_string(B);
  long double Number;
  std::memcpy(&Number, S.Number, sizeof S.Number);
  char Value[64];
  std::snprintf(Value, sizeof Value, " (%.21Lg)", Number);
  D += Value;
  D += "\n  names:";
  for (const auto& Row : S.Names)
    D += " {" + std::to_string(Row.Value) + " " + Shown(Row.Name) + " " + Shown(Row.FeminineName) + "}";
  D += "\n  orders:";
  for (const auto& Row : S.Orders)
    D += " {" + std::to_string(Row.Exponent) + " " + std::to_string(Row.Feminine) + " " +
         Shown(Row.NameAlone) + " " + Shown(Row.NameOne) + " " + Shown(Row.NameFew) + " " +
         Shown(Row.NameMany) + "}";
  return D;
}

// ---------------------------------------------------------------------------
// The reference reading

enum class TKind { General, AssertionFailed, InvalidOp, IntOverflow, ZeroDivide, Overflow };

const char* KindName(TKind Kind) {
  switch (Kind) {
    case TKind::General:
      return "Exception";
    case TKind::AssertionFailed:
      return "EAssertionFailed";
    case TKind::InvalidOp:
      return "EInvalidOp";
    case TKind::IntOverflow:
      return "EIntOverflow";
    case TKind::ZeroDivide:
      return "EZeroDivide";
    case TKind::Overflow:
      return "EOverflow";
  }
  return "?";
}

// The kind of an error the component raised; false for any other type.
bool KindOf(const Exception& E, TKind& Kind) {
  const std::type_info& T = typeid(E);
  if (T == typeid(Exception))
    Kind = TKind::General;
  else if (T == typeid(EAssertionFailed))
    Kind = TKind::AssertionFailed;
  else if (T == typeid(EInvalidOp))
    Kind = TKind::InvalidOp;
  else if (T == typeid(EIntOverflow))
    Kind = TKind::IntOverflow;
  else if (T == typeid(EZeroDivide))
    Kind = TKind::ZeroDivide;
  else if (T == typeid(EOverflow))
    Kind = TKind::Overflow;
  else
    return false;
  return true;
}

struct TRaised {
  TKind Kind;
  std::string Message;  // checked for the general Exception only
};
struct TTooLong {};

class TReference {
 public:
  explicit TReference(const TState& S) : S(S) {}

  std::string Text() {
    long double Number;
    std::memcpy(&Number, S.Number, sizeof S.Number);
    // One operation of the floating-point unit on Number: the unit refuses the
    // patterns it cannot take as operands (their result is a NaN) and reads a
    // pseudo-denormal as its value.
    volatile long double Zero = 0.0L;
    const long double X = Number + Zero;
    if (!std::isfinite(X)) throw TRaised{TKind::InvalidOp, ""};
    const long double Whole = std::trunc(X);
    if (!(Whole >= -0x1p63L && Whole < 0x1p63L)) throw TRaised{TKind::InvalidOp, ""};
    int64_t IntegerPart = static_cast<int64_t>(Whole);
    long double F = std::fabs(X - Whole);
    int32_t FractionZeros = 0;
    while (F > 0 && 10.0L * F - 1.0L < -1e-12L) {
      F = 10.0L * F;
      ++FractionZeros;
    }
    const long double Scaled = std::nearbyint(F * 1e12L);
    int64_t FractionDigits = static_cast<int64_t>(Scaled);
    if (Scaled == 1e12L) {
      // Twelve nines rounded up: the component carries a whole unit away from zero.
      if (__builtin_add_overflow(IntegerPart, X < 0 ? -1 : 1, &IntegerPart))
        throw TRaised{TKind::IntOverflow, ""};
      FractionDigits = 0;
    }
    while (FractionDigits != 0 && FractionDigits % 10 == 0) FractionDigits /= 10;
    std::string T = NumberToText(IntegerPart, FractionDigits, FractionZeros);
    if (X < 0 && IntegerPart == 0) T = Joined(S.MinusName, T);
    return T;
  }

 private:
  std::string Joined(const std::string& A, const std::string& B) const {
    if (B.empty()) return A;
    if (A.empty()) return B;
    if (A.size() + S.Separator.size() + B.size() > MaxReferenceText) throw TTooLong{};
    return A + S.Separator + B;
  }
  // T := JoinWords(T, B), in place.
  void Join(std::string& T, const std::string& B) const {
    if (B.empty()) return;
    if (T.size() + S.Separator.size() + B.size() > MaxReferenceText) throw TTooLong{};
    if (!T.empty()) T += S.Separator;
    T += B;
  }

  // Count times T := JoinWords(T, W), for a W that is not empty.
  void Repeat(std::string& T, const std::string& W, int64_t Count) const {
    if (Count <= 0) return;
    const std::size_t Step = S.Separator.size() + W.size();
    if (static_cast<uint64_t>(Count) > MaxReferenceText / Step + 1) throw TTooLong{};
    for (int64_t I = 0; I < Count; ++I) Join(T, W);
  }

  std::string NameOfValue(int64_t V) const {
    std::string Name;
    for (const auto& Row : S.Names)
      if (Row.Value == V) Name = Row.Name;
    return Name;
  }

  std::string NumberToText(int64_t IntegerPart, int64_t FractionDigits, int32_t FractionZeros) const {
    std::string T;
    if (IntegerPart == 0) {
      T = NameOfValue(0);
    } else {
      if (IntegerPart < 0) {
        T = S.MinusName;
        if (IntegerPart == std::numeric_limits<int64_t>::min()) throw TRaised{TKind::IntOverflow, ""};
        IntegerPart = -IntegerPart;
      }
      Join(T, IntegerToText(false, S.IgnoreOne, IntegerPart));
    }
    if (FractionDigits > 0) {
      std::string D;
      for (; FractionDigits > 0; FractionDigits /= 10) D = Joined(NameOfValue(FractionDigits % 10), D);
      // The zero words in front, built in one string rather than by
      // thousands of copies of D.
      std::string Zeros;
      const std::string Z = NameOfValue(0);
      if (!Z.empty()) Repeat(Zeros, Z, FractionZeros);
      D = Joined(Zeros, D);
      D = Joined(S.DecimalSeparator, D);
      Join(T, D);
    }
    return T;
  }

  std::string IntegerToText(bool Feminine, bool IgnoreOne, int64_t N) const {
    std::string T;
    int64_t M = N;
    int64_t R = 0;
    const TNumberOrder* Chosen = nullptr;
    for (const auto& Row : S.Orders) {
      const long double Power = std::pow(10.0L, static_cast<long double>(Row.Exponent));
      if (std::isinf(Power)) throw TRaised{TKind::Overflow, ""};
      if (!(Power < 0x1p63L)) throw TRaised{TKind::InvalidOp, ""};
      const int64_t P = static_cast<int64_t>(Power);
      if (P == 0) throw TRaised{TKind::ZeroDivide, ""};
      const int64_t Q = N / P;
      if (Q > 0 && Q < M) {
        M = Q;
        R = N % P;
        Chosen = &Row;
      }
    }
    if (Chosen) {
      const std::string* W;
      if (M % 100 >= 5 && M % 100 <= 20)
        W = &Chosen->NameMany;
      else if (M % 10 == 1 && M == 1 && IgnoreOne)
        W = &Chosen->NameAlone;
      else if (M % 10 == 1)
        W = &Chosen->NameOne;
      else if (M % 10 >= 2 && M % 10 <= 4)
        W = &Chosen->NameFew;
      else
        W = &Chosen->NameMany;
      if (W->empty()) W = &Chosen->NameOne;
      if (W->empty()) W = &Chosen->NameAlone;
      if (W->empty())
        throw TRaised{TKind::General, "NumberToText() Name of the order " + std::to_string(Chosen->Exponent) +
                                          " is not set."};
      if (!(M == 1 && IgnoreOne)) Join(T, IntegerToText(Chosen->Feminine, IgnoreOne, M));
      Join(T, *W);
      Join(T, IntegerToText(false, false, R));
      return T;
    }
    while (N > 0) {
      const TNumberName* Best = nullptr;
      for (const auto& Row : S.Names)
        if (Row.Value > 0 && Row.Value <= N && (!Best || Row.Value > Best->Value)) Best = &Row;
      if (!Best) break;
      // The same row is the greatest one not above N until N drops below it.
      const int64_t Count = N / Best->Value;
      N -= Count * Best->Value;
      const std::string& W = Feminine && !Best->FeminineName.empty() ? Best->FeminineName : Best->Name;
      if (W.empty()) throw TRaised{TKind::AssertionFailed, ""};
      Repeat(T, W, Count);
    }
    return T;
  }

  const TState& S;
};

// ---------------------------------------------------------------------------
// Inputs

std::string Word(FuzzedDataProvider& In) {
  static const char* const Words[] = {"",     "one",  "two",  "zero", "hundred", "thousand", "jedna", "dve",
                                      "nula", "\xE8", "\x9A", " ",    "-",       "point",    "minus", "a"};
  if (In.ConsumeBool()) return Words[In.ConsumeIntegralInRange<std::size_t>(0, std::size(Words) - 1)];
  return In.ConsumeRandomLengthString(16);
}

int32_t Value(FuzzedDataProvider& In) {
  switch (In.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return In.ConsumeIntegralInRange(0, 20);
    case 1:
      return 10 * In.ConsumeIntegralInRange(0, 10);
    case 2:
      return 100 * In.ConsumeIntegralInRange(0, 10);
    case 3:
      return In.ConsumeIntegralInRange(-3, 3);
    default:
      return In.ConsumeIntegral<int32_t>();
  }
}

int32_t Exponent(FuzzedDataProvider& In) {
  switch (In.ConsumeIntegralInRange(0, 3)) {
    case 0:
    case 1:
      return In.ConsumeIntegralInRange(0, 19);
    case 2:
      return In.PickValueInArray({-1, -5000, 4932, 4933, 100});
    default:
      return In.ConsumeIntegral<int32_t>();
  }
}

TNumberNames Names(FuzzedDataProvider& In) {
  TNumberNames Rows(In.ConsumeIntegralInRange<std::size_t>(0, 24));
  for (auto& Row : Rows) {
    Row.Value = Value(In);
    Row.Name = Word(In);
    Row.FeminineName = In.ConsumeBool() ? Word(In) : "";
  }
  return Rows;
}

TNumberOrders Orders(FuzzedDataProvider& In) {
  TNumberOrders Rows(In.ConsumeIntegralInRange<std::size_t>(0, 8));
  for (auto& Row : Rows) {
    Row.Exponent = Exponent(In);
    Row.Feminine = In.ConsumeBool();
    Row.NameAlone = Word(In);
    Row.NameOne = Word(In);
    Row.NameFew = Word(In);
    Row.NameMany = Word(In);
  }
  return Rows;
}

long double Number(FuzzedDataProvider& In) {
  switch (In.ConsumeIntegralInRange(0, 4)) {
    case 0: {  // any 80-bit pattern
      unsigned char Bytes[sizeof(long double)] = {};
      for (int I = 0; I < 10; ++I) Bytes[I] = In.ConsumeIntegral<unsigned char>();
      long double Pattern;
      std::memcpy(&Pattern, Bytes, sizeof Pattern);
      return Pattern;
    }
    case 1:
      return static_cast<long double>(In.ConsumeIntegral<int64_t>());
    case 2:  // a decimal fraction
      return static_cast<long double>(In.ConsumeIntegral<int64_t>()) /
             std::pow(10.0L, static_cast<long double>(In.ConsumeIntegralInRange(0, 40)));
    case 3:
      return In.ConsumeIntegralInRange<int64_t>(-2000, 2000) + In.ConsumeProbability<long double>();
    default:
      return In.PickValueInArray<long double>(
          {0.0L, -0.0L, 0x1p63L, -0x1p63L, 0x1p63L - 1, 0.99999999999996L, -0.99999999999996L, 1e-15L, 0.05L,
           1.1L, -0.5L, std::numeric_limits<long double>::denorm_min(),
           std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()});
  }
}

// OSTRILO_FUZZ_VERBOSE=1 prints every reading, to see what an input does.
const bool Verbose = std::getenv("OSTRILO_FUZZ_VERBOSE") != nullptr;

void CheckRead(const TNumberToText& C) {
  const TState Before = Snapshot(C);
  if (Verbose) {
    std::fprintf(stderr, "read: %s\n", Describe(Before).c_str());
    try {
      std::fprintf(stderr, "  -> %s\n", Shown(C.Text()).c_str());
    } catch (const std::exception& E) {
      std::fprintf(stderr, "  -> raised %s %s\n", typeid(E).name(), E.what());
    }
  }
  std::variant<std::string, TRaised, TTooLong> Expected;
  try {
    Expected = TReference(Before).Text();
  } catch (const TRaised& Raised) {
    Expected = Raised;
  } catch (const TTooLong& TooLong) {
    return;  // too long to read here
  }

  try {
    const std::string Text = C.Text();
    const TState After = Snapshot(C);
    FUZZ_REQUIRE(Differences(Before, After).empty(),
                 "reading Text changed" + Differences(Before, After) + "\n  " + Describe(Before));
    FUZZ_REQUIRE(C.Text() == Text, "two reads of Text differ\n  " + Describe(Before));
    if (const auto* Raised = std::get_if<TRaised>(&Expected)) {
      FuzzFailure("Text read " + Shown(Text) + " where the reference raises " + KindName(Raised->Kind) + " " +
                  Raised->Message + "\n  " + Describe(Before));
    }
    const std::string& Want = std::get<std::string>(Expected);
    FUZZ_REQUIRE(Text == Want,
                 "Text read " + Shown(Text) + ", the reference " + Shown(Want) + "\n  " + Describe(Before));
  } catch (const Exception& E) {
    TKind Kind;
    FUZZ_REQUIRE(KindOf(E, Kind), std::string("Text raised ") + typeid(E).name() + ": " + E.Message());
    const TState After = Snapshot(C);
    FUZZ_REQUIRE(Differences(Before, After).empty(),
                 "a failed read of Text changed" + Differences(Before, After) + "\n  " + Describe(Before));
    if (const auto* Want = std::get_if<std::string>(&Expected)) {
      FuzzFailure(std::string("Text raised ") + KindName(Kind) + " " + Shown(E.Message()) +
                  ", the reference reads " + Shown(*Want) + "\n  " + Describe(Before));
    }
    const TRaised& Raised = std::get<TRaised>(Expected);
    FUZZ_REQUIRE(Kind == Raised.Kind, std::string("Text raised ") + KindName(Kind) + " " +
                                          Shown(E.Message()) + ", the reference " + KindName(Raised.Kind) +
                                          "\n  " + Describe(Before));
    if (Kind == TKind::General) {
      FUZZ_REQUIRE(E.Message() == Raised.Message,
                   "Text raised " + Shown(E.Message()) + ", the reference " + Shown(Raised.Message));
    }
    if (Kind == TKind::AssertionFailed) {
      FUZZ_REQUIRE(E.Message().find("Assertion failure") != std::string::npos,
                   "the assertion failure reads " + Shown(E.Message()));
    }
  } catch (const std::exception& E) {
    FuzzFailure(std::string("Text raised ") + typeid(E).name() + ": " + E.what() + "\n  " + Describe(Before));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  FuzzedDataProvider In(Data, Size);
  TNumberToText C(nullptr);
  for (int Step = 0; Step < 128 && In.remaining_bytes() > 0; ++Step) {
    switch (In.ConsumeIntegralInRange(0, 9)) {
      case 0:
        C.SetLanguage(static_cast<TNumberLanguage>(In.ConsumeIntegral<uint8_t>()));
        break;
      case 1:
        C.SetSeparator(Word(In));
        break;
      case 2:
        C.SetIgnoreOne(In.ConsumeBool());
        break;
      case 3:
        C.SetDecimalSeparator(Word(In));
        break;
      case 4:
        C.SetMinusName(Word(In));
        break;
      case 5:
        C.SetNames(Names(In));
        break;
      case 6:
        C.SetOrders(Orders(In));
        break;
      case 7: {
        const TState Before = Snapshot(C);
        try {
          C.SetText(Word(In));
          FuzzFailure("writing Text did not fail");
        } catch (const Exception& E) {
          FUZZ_REQUIRE(
              typeid(E) == typeid(Exception) && E.Message() == "TNumberToText.SetText() Unsupported feature.",
              "writing Text raised " + Shown(E.Message()));
        }
        FUZZ_REQUIRE(Differences(Before, Snapshot(C)).empty(),
                     "writing Text changed" + Differences(Before, Snapshot(C)));
        break;
      }
      case 8:
        C.SetNumber(Number(In));
        break;
      default:
        CheckRead(C);
        break;
    }
  }
  C.SetNumber(Number(In));
  CheckRead(C);
  return 0;
}
