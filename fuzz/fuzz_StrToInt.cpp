// StrToInt on arbitrary bytes: the only error it may raise is EConvertError
// "'<text>' is not a valid integer value", exactly when a plain reference
// reading of the same rules rejects the text; otherwise both agree.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>

#include "fuzz/FuzzCheck.h"
#include "platform/core/SysUtils.h"

namespace {

// The rules, read straight: blanks, then "$", "x", "X", "0x" or "0X" and one or
// more hexadecimal digits of which at most eight are significant (a 32-bit
// pattern), or an optional sign and one or more decimal digits within the
// signed 32-bit range. Nothing may follow. Digits are compared as text, so no
// arithmetic can overflow whatever the length.
std::optional<int32_t> Reference(const std::string& S) {
  std::size_t I = S.find_first_not_of(' ');
  if (I == std::string::npos) return std::nullopt;
  std::string Rest = S.substr(I);

  const auto IsDigits = [](const std::string& Digits, const char* Alphabet) {
    return !Digits.empty() && Digits.find_first_not_of(Alphabet) == std::string::npos;
  };
  const auto Significant = [](const std::string& Digits) {
    const std::size_t First = Digits.find_first_not_of('0');
    return First == std::string::npos ? std::string() : Digits.substr(First);
  };

  std::string Hex;
  bool IsHex = true;
  if (Rest.starts_with("$") || Rest.starts_with("x") || Rest.starts_with("X")) {
    Hex = Rest.substr(1);
  } else if (Rest.starts_with("0x") || Rest.starts_with("0X")) {
    Hex = Rest.substr(2);
  } else {
    IsHex = false;
  }
  if (IsHex) {
    if (!IsDigits(Hex, "0123456789abcdefABCDEF")) return std::nullopt;
    const std::string Digits = Significant(Hex);
    if (Digits.size() > 8) return std::nullopt;
    uint32_t Pattern = 0;
    for (const char C : Digits) {
      const int Value = C <= '9' ? C - '0' : (C | 0x20) - 'a' + 10;
      Pattern = Pattern * 16 + static_cast<uint32_t>(Value);
    }
    return static_cast<int32_t>(Pattern);
  }

  bool Negative = false;
  if (Rest.starts_with("+") || Rest.starts_with("-")) {
    Negative = Rest[0] == '-';
    Rest = Rest.substr(1);
  }
  if (!IsDigits(Rest, "0123456789")) return std::nullopt;
  const std::string Digits = Significant(Rest);
  const std::string Limit = Negative ? "2147483648" : "2147483647";
  if (Digits.size() > Limit.size() || (Digits.size() == Limit.size() && Digits > Limit)) return std::nullopt;
  int64_t Magnitude = 0;
  for (const char C : Digits) Magnitude = Magnitude * 10 + (C - '0');
  return static_cast<int32_t>(Negative ? -Magnitude : Magnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string S(reinterpret_cast<const char*>(Data), Size);
  const std::optional<int32_t> Expected = Reference(S);
  try {
    const int32_t Got = StrToInt(S);
    FUZZ_REQUIRE(Expected.has_value(), "StrToInt accepted " + Shown(S) + " as " + std::to_string(Got));
    FUZZ_REQUIRE(Got == *Expected, "StrToInt read " + Shown(S) + " as " + std::to_string(Got) +
                                       ", the reference as " + std::to_string(*Expected));
  } catch (const EConvertError& E) {
    FUZZ_REQUIRE(typeid(E) == typeid(EConvertError), std::string("StrToInt raised ") + typeid(E).name());
    FUZZ_REQUIRE(!Expected.has_value(), "StrToInt rejected " + Shown(S) + ", the reference reads " +
                                            std::to_string(Expected.value_or(0)));
    FUZZ_REQUIRE(E.Message() == "'" + S + "' is not a valid integer value",
                 "StrToInt's message for " + Shown(S) + " is " + Shown(E.Message()));
  } catch (const std::exception& E) {
    FuzzFailure(std::string("StrToInt raised ") + typeid(E).name() + ": " + E.what());
  }
  return 0;
}
