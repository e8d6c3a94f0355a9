// The quick way of words, for a language's own options (but IgnoreOne), which
// nearly every call uses: plain wasm functions over buffers in the module's
// memory, where embind would copy each string through its own marshalling and
// a call would cost as much as its words. The module writes a text's UTF-8
// into the buffer that QuickInput gives (kept from call to call until a
// longer text asks for another) and calls QuickWords, or hands a safe integer
// to QuickWholeWords as it is; it reads the words at the address left in the
// slot that QuickResultSlot gives. The words are written over one string,
// whose room serves the next call.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Failure.h"
#include "Spellers.h"

namespace {

using ostrilo::web::Spellers;

struct TQuick {
  std::string Input;
  std::string Result;
  std::uint32_t ResultAt = 0;
};

TQuick& Quick() {
  static TQuick Instance;
  return Instance;
}

// No byte of Text has its high bit set; eight bytes at a time.
bool IsAscii(std::string_view Text) {
  std::uint64_t High = 0;
  std::size_t I = 0;
  for (; I + 8 <= Text.size(); I += 8) {
    std::uint64_t Word;
    std::memcpy(&Word, Text.data() + I, 8);
    High |= Word;
  }
  for (; I < Text.size(); ++I) High |= static_cast<unsigned char>(Text[I]);
  return (High & 0x8080808080808080u) == 0;
}

// Runs Say, which writes the words over the string it is given, and gives
// the answer of the quick functions.
template <typename TSay>
int Answer(TSay&& Say) {
  TQuick& Q = Quick();
  if (!ostrilo::web::Guarded([&] {
        Say(Q.Result);
        return true;
      }))
    return -1;
  Q.ResultAt = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(Q.Result.data()));
  return static_cast<int>(2 * Q.Result.size() + IsAscii(Q.Result));
}

}  // namespace

extern "C" {

// A buffer of at least Size bytes for the text of QuickWords.
EMSCRIPTEN_KEEPALIVE char* QuickInput(std::size_t Size) {
  std::string& Buffer = Quick().Input;
  if (Buffer.size() < Size) Buffer.resize(Size);
  return Buffer.data();
}

// The slot where the quick functions leave the address of their words.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* QuickResultSlot() {
  return &Quick().ResultAt;
}

// The words of the first Size bytes of the input buffer, as words(...) writes
// them with the default options: twice their length in bytes, plus one where
// they are ASCII (which the module reads faster); or -1 for a failure kept for
// takeFailure.
EMSCRIPTEN_KEEPALIVE int QuickWords(int Lang, int IgnoreOne, int Extended, std::size_t Size) {
  const std::string_view Text(Quick().Input.data(), Size);
  return Answer([&](std::string& Out) {
    const ostrilo::Speller& Speller = Spellers().Own(Lang, IgnoreOne != 0);
    Out = Extended ? Speller.ExtendedWords(Text) : Speller.Words(Text);
  });
}

// The words of a whole number that the module has checked to be a safe
// integer of JavaScript (below 2^53 in magnitude), answered as QuickWords
// answers.
EMSCRIPTEN_KEEPALIVE int QuickWholeWords(int Lang, int IgnoreOne, double Number) {
  return Answer([&](std::string& Out) {
    Spellers().Own(Lang, IgnoreOne != 0).Words(static_cast<std::int64_t>(Number), Out);
  });
}

}  // extern "C"
