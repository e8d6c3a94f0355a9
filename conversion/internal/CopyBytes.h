// The byte copy of the words writers: most words and groups of words are
// short, and a call to memcpy for each costs more than the copy, above all in
// WebAssembly, where memcpy is a function of the C library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ostrilo::detail {

// Copies N bytes; copies of up to 64 take no call: two overlapping halves.
// (Group words of the high orders, "seven hundred seventy seven quadrillion",
// pass 32 bytes.)
inline void CopyBytes(char* To, const char* From, std::size_t N) {
  if (N > 64) {
    std::memcpy(To, From, N);
  } else if (N > 32) {  // the first and the last 32 bytes, overlapping
    uint64_t Head[4], Tail[4];
    std::memcpy(Head, From, 32);
    std::memcpy(Tail, From + N - 32, 32);
    std::memcpy(To, Head, 32);
    std::memcpy(To + N - 32, Tail, 32);
  } else if (N > 16) {  // four words of 8 bytes, the last two overlapping
    uint64_t A, B, C, D;
    std::memcpy(&A, From, 8);
    std::memcpy(&B, From + 8, 8);
    std::memcpy(&C, From + N - 16, 8);
    std::memcpy(&D, From + N - 8, 8);
    std::memcpy(To, &A, 8);
    std::memcpy(To + 8, &B, 8);
    std::memcpy(To + N - 16, &C, 8);
    std::memcpy(To + N - 8, &D, 8);
  } else if (N >= 8) {  // two overlapping words of 8 bytes
    uint64_t Head, Tail;
    std::memcpy(&Head, From, 8);
    std::memcpy(&Tail, From + N - 8, 8);
    std::memcpy(To, &Head, 8);
    std::memcpy(To + N - 8, &Tail, 8);
  } else if (N >= 4) {
    uint32_t Head, Tail;
    std::memcpy(&Head, From, 4);
    std::memcpy(&Tail, From + N - 4, 4);
    std::memcpy(To, &Head, 4);
    std::memcpy(To + N - 4, &Tail, 4);
  } else {
    for (std::size_t I = 0; I < N; ++I) To[I] = From[I];
  }
}

}  // namespace ostrilo::detail
