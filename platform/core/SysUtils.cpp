#include "platform/core/SysUtils.h"

namespace {

[[noreturn]] void RaiseNotAnInteger(const std::string& S) {
  throw EConvertError("'" + S + "' is not a valid integer value");
}

int HexDigitValue(unsigned char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

}  // namespace

int32_t StrToInt(const std::string& S) {
  std::size_t I = 0;
  const std::size_t Len = S.size();
  while (I < Len && S[I] == ' ') ++I;

  bool Hex = false;
  if (I < Len && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) {
    Hex = true;
    I += 1;
  } else if (I + 1 < Len && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X')) {
    Hex = true;
    I += 2;
  }

  if (Hex) {
    if (I == Len) RaiseNotAnInteger(S);
    uint32_t Pattern = 0;
    int Significant = 0;
    for (; I < Len; ++I) {
      const int Digit = HexDigitValue(static_cast<unsigned char>(S[I]));
      if (Digit < 0) RaiseNotAnInteger(S);
      if (Significant > 0 || Digit != 0) {
        if (++Significant > 8) RaiseNotAnInteger(S);
        Pattern = (Pattern << 4) | static_cast<uint32_t>(Digit);
      }
    }
    return static_cast<int32_t>(Pattern);
  }

  bool Negative = false;
  if (I < Len && (S[I] == '+' || S[I] == '-')) {
    Negative = S[I] == '-';
    ++I;
  }
  if (I == Len) RaiseNotAnInteger(S);
  // Magnitude in 64 bits; the bound check after each digit keeps it far from
  // wrapping, whatever the length of the text.
  const int64_t Limit = Negative ? int64_t{2147483648} : int64_t{2147483647};
  int64_t Magnitude = 0;
  for (; I < Len; ++I) {
    const unsigned char C = static_cast<unsigned char>(S[I]);
    if (C < '0' || C > '9') RaiseNotAnInteger(S);
    Magnitude = Magnitude * 10 + (C - '0');
    if (Magnitude > Limit) RaiseNotAnInteger(S);
  }
  return static_cast<int32_t>(Negative ? -Magnitude : Magnitude);
}

std::string UpperCase(std::string S) {
  for (char& C : S) {
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  }
  return S;
}
