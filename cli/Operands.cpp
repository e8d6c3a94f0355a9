#include "cli/Operands.h"

#include <limits>

#include "platform/core/Quote.h"
#include "platform/core/SysUtils.h"

namespace {

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

std::size_t SkipBlanks(const std::string& S) {
  std::size_t I = 0;
  while (I < S.size() && S[I] == ' ') ++I;
  return I;
}

bool IsHexadecimal(const std::string& S) {
  const std::size_t I = SkipBlanks(S);
  if (I < S.size() && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) return true;
  return I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X');
}

[[noreturn]] void RaiseOutOfRange(const std::string& S) {
  throw Exception(QuoteForMessage(S) + " is out of range (0 to 4294967295)");
}

// StrToInt's message, with S quoted safely.
[[noreturn]] void RaiseNotAnInteger(const std::string& S) {
  throw EConvertError(QuoteForMessage(S) + " is not a valid integer value");
}

}  // namespace

uint32_t ReadCardinal(const std::string& S) {
  int32_t Value = 0;
  try {
    Value = StrToInt(S);
  } catch (const EConvertError&) {
    // StrToInt refuses decimal integers beyond the signed range too: those
    // from 2^31 to 2^32 - 1 are read here, the rest are out of range. Text of
    // any other shape gets StrToInt's message.
    std::size_t I = SkipBlanks(S);
    const bool Negative = I < S.size() && S[I] == '-';
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
    if (I == S.size()) RaiseNotAnInteger(S);
    uint64_t Magnitude = 0;
    for (; I < S.size(); ++I) {
      if (!IsDigit(S[I])) RaiseNotAnInteger(S);
      if (Magnitude <= std::numeric_limits<uint32_t>::max()) Magnitude = Magnitude * 10 + (S[I] - '0');
    }
    if (Negative || Magnitude > std::numeric_limits<uint32_t>::max()) RaiseOutOfRange(S);
    return static_cast<uint32_t>(Magnitude);
  }
  if (Value < 0 && !IsHexadecimal(S)) RaiseOutOfRange(S);
  return static_cast<uint32_t>(Value);
}

TExtended ReadExtended(const std::string& S) {
  return ReadExtended(std::string_view(S));
}
