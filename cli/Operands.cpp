#include "cli/Operands.h"

#include <limits>

#include "platform/core/Quote.h"
#include "platform/core/SysUtils.h"

namespace {

int HexDigitValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

[[noreturn]] void RaiseOutOfRange(const std::string& S, uint64_t Max) {
  throw Exception(QuoteForMessage(S) + " is out of range (0 to " + std::to_string(Max) + ")");
}

// StrToInt's message, with S quoted safely.
[[noreturn]] void RaiseNotAnInteger(const std::string& S) {
  throw EConvertError(QuoteForMessage(S) + " is not a valid integer value");
}

// S read with the integer rules of StrToInt (leading blanks; an optional sign
// and decimal digits, or a hexadecimal prefix and at most HexDigits
// significant digits, taken as an unsigned pattern), to a value from 0 to
// Max. Whether the text is an integer at all is settled before its range, so
// "-5x" is no integer and "-5" out of range.
uint64_t ReadWhole(const std::string& S, uint64_t Max, int HexDigits) {
  std::size_t I = 0;
  while (I < S.size() && S[I] == ' ') ++I;
  const bool Hex = (I < S.size() && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) ||
                   (I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X'));
  if (Hex) {
    I += S[I] == '0' ? 2 : 1;
    if (I == S.size()) RaiseNotAnInteger(S);
    uint64_t Pattern = 0;
    int Significant = 0;
    for (; I < S.size(); ++I) {
      const int Digit = HexDigitValue(S[I]);
      if (Digit < 0) RaiseNotAnInteger(S);
      if (Significant == 0 && Digit == 0) continue;
      if (++Significant > HexDigits) RaiseNotAnInteger(S);
      Pattern = (Pattern << 4) | static_cast<uint64_t>(Digit);
    }
    if (Pattern > Max) RaiseOutOfRange(S, Max);
    return Pattern;
  }
  const bool Negative = I < S.size() && S[I] == '-';
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
  if (I == S.size()) RaiseNotAnInteger(S);
  uint64_t Magnitude = 0;
  bool Beyond = false;  // past Max; the digits are still checked
  for (; I < S.size(); ++I) {
    if (S[I] < '0' || S[I] > '9') RaiseNotAnInteger(S);
    const auto Digit = static_cast<uint64_t>(S[I] - '0');
    if (Beyond || Magnitude > (Max - Digit) / 10) {
      Beyond = true;
    } else {
      Magnitude = Magnitude * 10 + Digit;
    }
  }
  if (Beyond || (Negative && Magnitude != 0)) RaiseOutOfRange(S, Max);
  return Magnitude;
}

}  // namespace

uint32_t ReadCardinal(const std::string& S) {
  return static_cast<uint32_t>(ReadWhole(S, std::numeric_limits<uint32_t>::max(), 8));
}

int64_t ReadCardinal64(const std::string& S) {
  return static_cast<int64_t>(ReadWhole(S, std::numeric_limits<int64_t>::max(), 16));
}

ostrilo::detail::TExtended ReadExtended(const std::string& S) {
  return ostrilo::detail::ReadExtended(S);
}
