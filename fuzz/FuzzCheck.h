// What the fuzz targets share: a check that stops the run with a message, so
// that libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Keeps a function out of libFuzzer's coverage instrumentation, for the
// harness's own loops over long texts. Other compilers (the corpus replays
// built by g++) have no such instrumentation and no such attribute.
#if defined(__clang__)
#define OSTRILO_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define OSTRILO_NO_COVERAGE
#endif

[[noreturn]] inline void FuzzFailure(const std::string& What) {
  std::fprintf(stderr, "\n*** fuzz check failed: %s\n", What.c_str());
  std::abort();
}

// Stops the run when Condition fails; the message is built only then.
#define FUZZ_REQUIRE(Condition, What)    \
  do {                                   \
    if (!(Condition)) FuzzFailure(What); \
  } while (false)

// The bytes of S, printable ones as they are and the others in hex, cut after
// Limit bytes, for messages.
inline std::string Shown(const std::string& S, std::size_t Limit = 200) {
  std::string Out = "\"";
  for (std::size_t I = 0; I < S.size() && I < Limit; ++I) {
    const unsigned char C = static_cast<unsigned char>(S[I]);
    if (C >= 0x20 && C < 0x7F && C != '\\' && C != '"') {
      Out += static_cast<char>(C);
    } else {
      char Hex[8];
      std::snprintf(Hex, sizeof Hex, "\\x%02X", C);
      Out += Hex;
    }
  }
  Out += "\"";
  if (S.size() > Limit) Out += "... (" + std::to_string(S.size()) + " bytes)";
  return Out;
}
