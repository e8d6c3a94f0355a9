#include "conversion/RomanReader.h"

#include <algorithm>
#include <array>
#include <limits>

#include "conversion/RomanReaderPaths.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define OSTRILO_ROMAN_READER_X86 1
#endif

using ostrilo::detail::TRomanReaderPath;

namespace {

// Indexed by the byte as unsigned, so bytes of 0x80 and above are plain
// entries of value 0.
constexpr std::array<int16_t, 256> LetterValues = [] {
  std::array<int16_t, 256> Table{};
  const auto Set = [&Table](char Upper, int16_t Value) {
    Table[static_cast<unsigned char>(Upper)] = Value;
    Table[static_cast<unsigned char>(Upper - 'A' + 'a')] = Value;
  };
  Set('I', 1);
  Set('V', 5);
  Set('X', 10);
  Set('L', 50);
  Set('C', 100);
  Set('D', 500);
  Set('M', 1000);
  return Table;
}();

}  // namespace

int RomanLetterValue(char C) {
  return LetterValues[static_cast<unsigned char>(C)];
}

namespace {

// What a path finds in a text: the signed sum of its letters by the reading
// rule, and whether some byte is no letter. A run of subtracted letters rises
// strictly and ends below the letter added after it, so the sum is never
// negative; 64 bits hold it for any text that fits in memory.
struct TReading {
  int64_t Sum = 0;
  bool NonLetter = false;
};

// Letter by letter through the table over Text[Begin..End); Text[End] is
// readable (the next letter, or the terminating zero, which has value 0 as
// the end of the text must).
inline TReading TableSum(const unsigned char* Text, std::size_t Begin, std::size_t End) {
  TReading Result;
  for (std::size_t I = Begin; I < End; ++I) {
    const int32_t Value = LetterValues[Text[I]];
    Result.NonLetter |= Value == 0;
    Result.Sum += Value < LetterValues[Text[I + 1]] ? -Value : Value;
  }
  return Result;
}

// A letter's value by plain comparisons rather than the table, so that the
// block loop below vectorises: 16-bit lanes hold every value.
inline int16_t ComparedValue(unsigned char C) {
  const unsigned char Lower = C | 0x20;  // only 'I' and 'i' (and so on) meet here
  int16_t Value = 0;
  Value |= -static_cast<int16_t>(Lower == 'i') & 1;
  Value |= -static_cast<int16_t>(Lower == 'v') & 5;
  Value |= -static_cast<int16_t>(Lower == 'x') & 10;
  Value |= -static_cast<int16_t>(Lower == 'l') & 50;
  Value |= -static_cast<int16_t>(Lower == 'c') & 100;
  Value |= -static_cast<int16_t>(Lower == 'd') & 500;
  Value |= -static_cast<int16_t>(Lower == 'm') & 1000;
  return Value;
}

// Letters summed in 32 bits at a time by the portable path: at most 1000 each.
constexpr std::size_t BlockLength = std::size_t{1} << 20;

// The signed sum of the letters Text[Begin..End), at most BlockLength of
// them, and whether one of them is no letter; Text[End] is readable.
int32_t SumBlock(const unsigned char* Text, std::size_t Begin, std::size_t End, bool& AnyZero) {
  int32_t Sum = 0;
  int16_t Zeros = 0;
  for (std::size_t I = Begin; I < End; ++I) {
    const int16_t Value = ComparedValue(Text[I]);
    const int16_t Next = ComparedValue(Text[I + 1]);
    Zeros |= static_cast<int16_t>(Value == 0);
    const int16_t Sign = -static_cast<int16_t>(Value < Next);  // 0 to add, -1 to subtract
    Sum += static_cast<int16_t>((Value ^ Sign) - Sign);
  }
  AnyZero = Zeros != 0;
  return Sum;
}

TReading PortableSum(const unsigned char* Text, std::size_t Length) {
  TReading Result;
  for (std::size_t Begin = 0; Begin < Length; Begin += BlockLength) {
    bool BlockZero = false;
    Result.Sum += SumBlock(Text, Begin, std::min(Length, Begin + BlockLength), BlockZero);
    Result.NonLetter |= BlockZero;
  }
  return Result;
}

#ifdef OSTRILO_ROMAN_READER_X86

// The AVX2 path works on ranks rather than values: I V X L C D M are ranks 1
// to 7 in either case, any other byte rank 0, so that a byte holds each one
// and a letter is subtracted exactly when the next letter's rank is higher.
constexpr char RankedLetters[] = "ivxlcdm";
constexpr std::array<int16_t, 8> RankValues{0, 1, 5, 10, 50, 100, 500, 1000};

// The low four bits of the seven lower-case letters all differ: looked up by
// them, one table gives the only lower-case letter that can stand there and a
// second its rank. Setting bit 5 turns a capital into its lower case and
// leaves a lower-case letter as it is, so a byte is a letter exactly when,
// with bit 5 set, it equals the letter that its low bits look up.
constexpr auto ByLowBits = [](bool Rank) {
  std::array<int8_t, 16> Table{};
  for (int Index = 0; Index < 7; ++Index) {
    const char Letter = RankedLetters[Index];
    if (Table[Letter & 0x0F] != 0) throw "two letters share their low four bits";
    Table[Letter & 0x0F] = static_cast<int8_t>(Rank ? Index + 1 : Letter);
  }
  return Table;
};

// Each letter's value is Units + 100 * Hundreds, both at most 50, looked up by
// the rank, plus 8 when the letter is subtracted. Both are stored plus Bias so
// that a byte holds them with their sign; the sums of the bytes then take Bias
// per letter off again.
constexpr int Bias = 64;
constexpr auto ValueParts = [](bool Hundreds) {
  std::array<int8_t, 16> Table{};
  for (int Key = 0; Key < 16; ++Key) {
    const int Value = RankValues[Key % 8];
    const int Part = Hundreds ? Value / 100 : Value % 100;
    Table[Key] = static_cast<int8_t>(Bias + (Key < 8 ? Part : -Part));
  }
  return Table;
};

struct TAvx2Tables {
  __m256i Letters, Ranks, Units, Hundreds;
};

// Byte shuffles look up within each 128-bit lane: each lane gets a copy.
__attribute__((target("avx2"))) inline __m256i InBothLanes(const std::array<int8_t, 16>& Table) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Table.data())));
}

__attribute__((target("avx2"))) inline TAvx2Tables MakeAvx2Tables() {
  static constexpr std::array<int8_t, 16> Letters = ByLowBits(false);
  static constexpr std::array<int8_t, 16> Ranks = ByLowBits(true);
  static constexpr std::array<int8_t, 16> Units = ValueParts(false);
  static constexpr std::array<int8_t, 16> Hundreds = ValueParts(true);
  return {InBothLanes(Letters), InBothLanes(Ranks), InBothLanes(Units), InBothLanes(Hundreds)};
}

__attribute__((target("avx2"))) inline __m256i RanksOf(const TAvx2Tables& Tables, const unsigned char* Text) {
  const __m256i Bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Text));
  const __m256i Low = _mm256_and_si256(Bytes, _mm256_set1_epi8(0x0F));
  const __m256i Lower = _mm256_or_si256(Bytes, _mm256_set1_epi8(0x20));
  const __m256i IsLetter = _mm256_cmpeq_epi8(Lower, _mm256_shuffle_epi8(Tables.Letters, Low));
  return _mm256_and_si256(IsLetter, _mm256_shuffle_epi8(Tables.Ranks, Low));
}

__attribute__((target("avx2"))) inline int64_t LaneSum(__m256i Lanes) {
  const __m128i Halves = _mm_add_epi64(_mm256_castsi256_si128(Lanes), _mm256_extracti128_si256(Lanes, 1));
  return _mm_cvtsi128_si64(Halves) + _mm_extract_epi64(Halves, 1);
}

// 32 letters a step while the next 32 can be loaded as well (their ranks
// decide the last letter's sign and serve the next step); the last 32 to 63
// letters through the table.
__attribute__((target("avx2"))) TReading Avx2Sum(const unsigned char* Text, std::size_t Length) {
  TReading Result;
  std::size_t I = 0;
  if (Length >= 64) {
    const TAvx2Tables Tables = MakeAvx2Tables();
    const __m256i Zero = _mm256_setzero_si256();
    const __m256i SubtractedKey = _mm256_set1_epi8(8);
    __m256i Units = Zero;
    __m256i Hundreds = Zero;
    __m256i Least = _mm256_set1_epi8(-1);
    __m256i Current = RanksOf(Tables, Text);
    for (; I + 64 <= Length; I += 32) {
      const __m256i Next = RanksOf(Tables, Text + I + 32);
      // The rank of each letter's successor: Current moved down by one byte,
      // with the first of Next at the top (alignr shifts within 128-bit lanes).
      const __m256i Successors =
          _mm256_alignr_epi8(_mm256_permute2x128_si256(Current, Next, 0x21), Current, 1);
      const __m256i Subtracted = _mm256_cmpgt_epi8(Successors, Current);
      const __m256i Keys = _mm256_or_si256(Current, _mm256_and_si256(Subtracted, SubtractedKey));
      Units = _mm256_add_epi64(Units, _mm256_sad_epu8(_mm256_shuffle_epi8(Tables.Units, Keys), Zero));
      Hundreds =
          _mm256_add_epi64(Hundreds, _mm256_sad_epu8(_mm256_shuffle_epi8(Tables.Hundreds, Keys), Zero));
      Least = _mm256_min_epu8(Least, Current);
      Current = Next;
    }
    const int64_t Biases = Bias * static_cast<int64_t>(I);
    Result.Sum = LaneSum(Units) - Biases + 100 * (LaneSum(Hundreds) - Biases);
    Result.NonLetter = _mm256_movemask_epi8(_mm256_cmpeq_epi8(Least, Zero)) != 0;
  }
  const TReading Tail = TableSum(Text, I, Length);
  Result.Sum += Tail.Sum;
  Result.NonLetter |= Tail.NonLetter;
  return Result;
}

#endif  // OSTRILO_ROMAN_READER_X86

// Path must be available.
TReading ReadBy(TRomanReaderPath Path, const unsigned char* Text, std::size_t Length) {
  switch (Path) {
    case TRomanReaderPath::rpTable:
      return TableSum(Text, 0, Length);
    case TRomanReaderPath::rpPortable:
      return PortableSum(Text, Length);
    case TRomanReaderPath::rpAvx2:
#ifdef OSTRILO_ROMAN_READER_X86
      return Avx2Sum(Text, Length);
#else
      break;
#endif
  }
  return PortableSum(Text, Length);
}

// A value above the 32-bit range is flagged, whatever the length, and read as 0.
int32_t Finish(const TReading& Reading, bool& Invalid) {
  const bool TooLarge = Reading.Sum > std::numeric_limits<int32_t>::max();
  Invalid = Reading.NonLetter || TooLarge;
  return TooLarge ? 0 : static_cast<int32_t>(Reading.Sum);
}

TRomanReaderPath WidestPath() {
#ifdef OSTRILO_ROMAN_READER_X86
  if (RomanReaderPathAvailable(TRomanReaderPath::rpAvx2)) return TRomanReaderPath::rpAvx2;
#endif
  return TRomanReaderPath::rpPortable;
}

// Below this length the table loop is faster than setting up a vector loop
// (typed numerals are a few letters long); the AVX2 loop needs 64 letters.
constexpr std::size_t ShortText = 64;

const unsigned char* BytesOf(const std::string& S) {
  return reinterpret_cast<const unsigned char*>(S.c_str());
}

}  // namespace

bool ostrilo::detail::RomanReaderPathAvailable(TRomanReaderPath Path) {
  switch (Path) {
    case TRomanReaderPath::rpTable:
    case TRomanReaderPath::rpPortable:
      return true;
    case TRomanReaderPath::rpAvx2:
#ifdef OSTRILO_ROMAN_READER_X86
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2");
#else
      return false;
#endif
  }
  return false;
}

int32_t ostrilo::detail::RomanToNumberBy(TRomanReaderPath Path, const std::string& S, bool& Invalid) {
  if (!RomanReaderPathAvailable(Path)) Path = TRomanReaderPath::rpPortable;
  return Finish(ReadBy(Path, BytesOf(S), S.size()), Invalid);
}

int32_t RomanToNumber(const std::string& S, bool& Invalid) {
  if (S.size() < ShortText) return Finish(TableSum(BytesOf(S), 0, S.size()), Invalid);
  static const TRomanReaderPath Widest = WidestPath();
  return Finish(ReadBy(Widest, BytesOf(S), S.size()), Invalid);
}
