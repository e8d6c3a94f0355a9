// Exceptions and the integer <-> text routines of the run-time library the
// program is written against. Plain C++: no toolkit header may appear here.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <exception>
#include <string>

// The general error: every error the program raises itself is one of these,
// or of one of the distinct kinds below.
class Exception : public std::exception {
 public:
  explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
  const std::string& Message() const noexcept { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

// A failed assertion: the message names "Assertion failure", the unit and the line.
class EAssertionFailed : public Exception {
 public:
  using Exception::Exception;
};

// Text that is not an integer.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Integer arithmetic that would leave its range.
class EIntOverflow : public Exception {
 public:
  using Exception::Exception;
};

// An invalid floating-point operation, such as converting an out-of-range
// float to an integer.
class EInvalidOp : public Exception {
 public:
  using Exception::Exception;
};

// Division by zero.
class EZeroDivide : public Exception {
 public:
  using Exception::Exception;
};

// A floating-point result beyond the range of its type.
class EOverflow : public Exception {
 public:
  using Exception::Exception;
};

// Reads S as a signed 32-bit integer: leading blanks, then either decimal
// digits with an optional sign, or one of the prefixes "$", "x", "X", "0x",
// "0X" with up to eight significant hexadecimal digits taken as a 32-bit
// pattern. Nothing may follow the digits. Any other text raises
// EConvertError "'S' is not a valid integer value".
int32_t StrToInt(const std::string& S);

// Decimal digits of Value, with a minus sign when negative.
template <std::integral T>
std::string IntToStr(T Value) {
  char Buffer[24];
  auto [End, Ec] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  (void)Ec;  // 24 characters hold every 64-bit value
  return std::string(Buffer, End);
}

// S with the ASCII letters a to z turned into capitals; every other byte is kept.
std::string UpperCase(std::string S);
