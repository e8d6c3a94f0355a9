// The quick way of words, for a language's own options (but IgnoreOne), which
// nearly every call uses: plain wasm functions over buffers in the module's
// memory, where embind would copy each string through its own marshalling and
// a call would cost as much as its words. The module writes a text's UTF-8
// into the buffer that QuickInput gives (kept from call to call until a
// longer text asks for another) and calls QuickWords, or hands a safe integer
// to QuickWholeWords as it is; it reads the words at the address left in the
// slot that QuickResultSlot gives. The words are written over one string,
// whose room serves the next call. The words of a whole number mostly come
// as pieces instead (Speller::WordPieces), each with its number of
// TPieceIds: the module keeps a string for each and joins them, which costs
// far less than making a string of the bytes every time.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Failure.h"
#include "PieceIds.h"
#include "Spellers.h"

namespace {

using ostrilo::web::Spellers;

// More pieces than any whole number's words are made of.
constexpr std::size_t MaxPieces = 16;

struct TQuick {
  std::string Input;
  std::string Result;
  std::uint32_t ResultAt = 0;
  // The pieces of the last whole number, and for each: its number, then
  // where its bytes are and how many.
  std::string_view Views[MaxPieces];
  std::uint32_t Pieces[3 * MaxPieces] = {};
  ostrilo::web::TPieceIds PieceIds;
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

std::uint32_t Address(const char* Bytes) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(Bytes));
}

// The answer for the words left in the result string.
int WordsAnswer(const TQuick& Q) {
  return static_cast<int>(2 * Q.Result.size() + IsAscii(Q.Result));
}

// Runs Say, which writes the words over the string it is given or answers
// otherwise, and gives the answer of the quick functions.
template <typename TSay>
int Answer(TSay&& Say) {
  TQuick& Q = Quick();
  int Answered = -1;
  if (!ostrilo::web::Guarded([&] {
        Answered = Say(Q);
        return true;
      }))
    return -1;
  Q.ResultAt = Address(Q.Result.data());
  return Answered;
}

// The answer for the pieces of Number's words, -2 - their count; or 0 where
// they are not made of pieces, or a piece has no number.
int PiecesAnswer(TQuick& Q, const ostrilo::Speller& Speller, std::int64_t Number) {
  const std::size_t Count = Speller.WordPieces(Number, Q.Views);
  for (std::size_t I = 0; I < Count; ++I) {
    const std::string_view Piece = Q.Views[I];
    const std::uint32_t Id = Q.PieceIds.Of(Piece);
    if (Id == ostrilo::web::TPieceIds::None) return 0;
    Q.Pieces[3 * I] = Id;
    Q.Pieces[3 * I + 1] = Address(Piece.data());
    Q.Pieces[3 * I + 2] = static_cast<std::uint32_t>(Piece.size());
  }
  return Count == 0 ? 0 : -2 - static_cast<int>(Count);
}

}  // namespace

extern "C" {

// A buffer of at least Size bytes for the text of QuickWords.
EMSCRIPTEN_KEEPALIVE char* QuickInput(std::size_t Size) {
  std::string& Buffer = Quick().Input;
  if (Buffer.size() < Size) Buffer.resize(Size);
  return Buffer.data();
}

// Where QuickWholeWords leaves its pieces: three 32-bit words for each.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* QuickPieces() {
  return Quick().Pieces;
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
  return Answer([&](TQuick& Q) {
    const ostrilo::Speller& Speller = Spellers().Own(Lang, IgnoreOne != 0);
    Q.Result = Extended ? Speller.ExtendedWords(Text) : Speller.Words(Text);
    return WordsAnswer(Q);
  });
}

// The words of a whole number that the module has checked to be a safe
// integer of JavaScript (below 2^53 in magnitude): their pieces, answered
// -2 - their count, where they are made of pieces; else answered as
// QuickWords answers.
EMSCRIPTEN_KEEPALIVE int QuickWholeWords(int Lang, int IgnoreOne, double Number) {
  return Answer([&](TQuick& Q) {
    const ostrilo::Speller& Speller = Spellers().Own(Lang, IgnoreOne != 0);
    const auto Whole = static_cast<std::int64_t>(Number);
    if (const int Pieces = PiecesAnswer(Q, Speller, Whole); Pieces != 0) return Pieces;
    Speller.Words(Whole, Q.Result);
    return WordsAnswer(Q);
  });
}

}  // extern "C"
