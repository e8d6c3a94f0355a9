// The library's front door (ostrilo/ostrilo.h) for JavaScript, through embind.
// The ES module in package/ checks the JavaScript types of the arguments,
// fills in the defaults and turns a failure into a thrown Error; every value
// is judged here, operands as text and settings by their names, so that each
// message is the one ostrilo-convert prints for the same input. A call that
// fails here gives an empty result and keeps its failure for failed() and
// takeFailure(), so that no C++ exception and no JavaScript throw crosses the
// boundary and every C++ object is destroyed in the ordinary way. Options
// come as plain arguments, not as an object, which each call would have to
// read property by property.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ostrilo/ostrilo.h"

using emscripten::val;

namespace {

// The failure of the last call, kept until TakeFailure hands it over.
struct TFailure {
  bool Failed = false;
  std::string Message;
  std::optional<std::pair<std::string, int>> Word;
  std::optional<std::string> Option;
};

TFailure& LastFailure() {
  static TFailure Instance;
  return Instance;
}

// Runs Call and gives its result; a failure of the library gives Empty and is
// kept for TakeFailure.
template <typename TCall, typename T = std::invoke_result_t<TCall>>
T Guarded(TCall&& Call, T Empty = T()) {
  TFailure& Failure = LastFailure();
  if (Failure.Failed) Failure = {};
  try {
    return std::forward<TCall>(Call)();
  } catch (const ostrilo::Error& Error) {
    Failure.Failed = true;
    Failure.Message = Error.what();
    if (const auto* Read = dynamic_cast<const ostrilo::ReadError*>(&Error)) {
      Failure.Word.emplace(Read->Word(), Read->Position());
    } else if (const auto* Option = dynamic_cast<const ostrilo::OptionError*>(&Error)) {
      Failure.Option = Option->Option();
    }
    return Empty;
  }
}

bool Failed() {
  return LastFailure().Failed;
}

// { error, word?, position?, option? } of the last call's failure, which is
// then forgotten.
val TakeFailure() {
  TFailure Failure = std::exchange(LastFailure(), {});
  val Result = val::object();
  Result.set("error", Failure.Message);
  if (Failure.Word) {
    Result.set("word", Failure.Word->first);
    Result.set("position", Failure.Word->second);
  }
  if (Failure.Option) Result.set("option", *Failure.Option);
  return Result;
}

// The module passes a language as its place in Languages() (which
// LanguageIndex gives), and an option word that is unset (the language's own)
// as Has... = false.
ostrilo::Language LanguageAt(int Index) {
  return ostrilo::Languages()[static_cast<std::size_t>(Index)];
}

// The place of the language Tag in Languages(); -1 for a tag of no language,
// whose failure is kept.
int LanguageIndex(const std::string& Tag) {
  return Guarded(
      [&] {
        const ostrilo::Language Lang = ostrilo::LanguageNamed(Tag);
        const auto All = ostrilo::Languages();
        return static_cast<int>(std::find(All.begin(), All.end(), Lang) - All.begin());
      },
      -1);
}

std::optional<std::string> Optional(bool Has, const std::string& Text) {
  return Has ? std::optional<std::string>(Text) : std::nullopt;
}

// Spellers made once for each language and set of options a page uses, as
// the library intends, for every call: the quick way and the others. The
// language's own options (with or without IgnoreOne), which nearly every
// call uses, have places of their own, found without a key and kept for
// good. The others are found by their key; a page that keeps changing its
// options (a separator typed letter by letter) would grow them without end,
// so they are dropped when there are too many.
class TSpellers {
 public:
  const ostrilo::Speller& Get(int Lang, const ostrilo::SpellOptions& Options) {
    if (Options.Separator == " " && !Options.DecimalSeparator && !Options.Minus)
      return Own(Lang, Options.IgnoreOne);
    std::string Key;
    Key += static_cast<char>('0' + Lang);
    Key += Options.IgnoreOne ? '1' : '0';
    const auto Add = [&Key](const std::optional<std::string>& Text) {
      Key += Text ? std::to_string(Text->size()) + ':' + *Text : std::string("-");
      Key += '|';
    };
    Add(Options.Separator);
    Add(Options.DecimalSeparator);
    Add(Options.Minus);
    const auto Found = FOthers.find(Key);
    if (Found != FOthers.end()) return Found->second;
    if (FOthers.size() >= MaxOthers) FOthers.clear();
    return FOthers.emplace(std::move(Key), ostrilo::Speller(LanguageAt(Lang), Options)).first->second;
  }

  // The speller of the language's own options.
  const ostrilo::Speller& Own(int Lang, bool IgnoreOne) {
    std::optional<ostrilo::Speller>& Speller =
        FOwn[(IgnoreOne ? FOwn.size() / 2 : 0) + static_cast<std::size_t>(Lang)];
    if (!Speller) Speller.emplace(LanguageAt(Lang), ostrilo::SpellOptions{.IgnoreOne = IgnoreOne});
    return *Speller;
  }

 private:
  static constexpr std::size_t MaxOthers = 32;
  std::vector<std::optional<ostrilo::Speller>> FOwn =
      std::vector<std::optional<ostrilo::Speller>>(2 * ostrilo::Languages().size());
  std::map<std::string, ostrilo::Speller> FOthers;
};

TSpellers& Spellers() {
  static TSpellers Instance;
  return Instance;
}

// Number is the text of the operand, read as ostrilo-convert's roman reads
// it.
std::string ToRoman(const std::string& Number) {
  return Guarded([&] { return ostrilo::ToRoman(ostrilo::ReadCardinal(Number)); });
}

val FromRoman(const std::string& Numeral) {
  const std::optional<std::int32_t> Number = ostrilo::FromRoman(Numeral);
  return Number ? val(*Number) : val::null();
}

std::string Words(const std::string& Text, int Lang, const std::string& Separator, bool IgnoreOne,
                  bool HasDecimalSeparator, const std::string& DecimalSeparator, bool HasMinus,
                  const std::string& Minus, bool Extended) {
  return Guarded([&] {
    const ostrilo::SpellOptions Options{Separator, IgnoreOne, Optional(HasDecimalSeparator, DecimalSeparator),
                                        Optional(HasMinus, Minus)};
    const ostrilo::Speller& Speller = Spellers().Get(Lang, Options);
    return Extended ? Speller.ExtendedWords(Text) : Speller.Words(Text);
  });
}

// Amounts take the options of words but the decimal separator; an empty Code
// is the language's own currency, Style "words" or "cheque". The settings are
// judged before the amount, as ostrilo-convert judges its options before its
// operands.
std::string Amount(const std::string& Text, int Lang, const std::string& Separator, bool IgnoreOne,
                   bool HasMinus, const std::string& Minus, const std::string& Code,
                   const std::string& Style) {
  return Guarded([&] {
    const ostrilo::AmountStyle Shape = ostrilo::AmountStyleNamed(Style);
    const ostrilo::Currency Currency = ostrilo::AmountCurrency(LanguageAt(Lang), Code);
    const ostrilo::SpellOptions Options{Separator, IgnoreOne, std::nullopt, Optional(HasMinus, Minus)};
    return Spellers().Get(Lang, Options).Amount(Text, Currency, Shape);
  });
}

// Number is the text of the operand, read as ostrilo-convert's ordinal reads
// it; Gender is the name of one.
std::string Ordinal(const std::string& Number, int Lang, const std::string& Separator, bool IgnoreOne,
                    const std::string& Gender, bool Digits) {
  return Guarded([&] {
    const ostrilo::Gender Which = ostrilo::GenderNamed(Gender);
    (void)ostrilo::OrdinalLanguage(LanguageAt(Lang));
    const std::int64_t Value = ostrilo::ReadCardinal64(Number);
    const ostrilo::Speller& Speller = Spellers().Get(Lang, {Separator, IgnoreOne});
    return Digits ? Speller.OrdinalDigits(Value) : Speller.Ordinal(Value, Which);
  });
}

// Number is the text of the operand, read as ostrilo-convert's year reads it;
// Case is the name of one.
std::string Year(const std::string& Number, int Lang, const std::string& Case) {
  return Guarded([&] {
    const ostrilo::Case Which = ostrilo::CaseNamed(Case);
    (void)ostrilo::YearLanguage(LanguageAt(Lang));
    const std::int64_t Value = ostrilo::ReadInteger64(Number);
    return Spellers().Own(Lang, false).Year(Value, Which);
  });
}

val ReadNumber(const std::string& Text, int Lang) {
  return Guarded(
      [&] {
        const ostrilo::ReadResult Read = ostrilo::ReadWords(Text, LanguageAt(Lang));
        val Result = val::object();
        Result.set("decimal", Read.DecimalText());
        Result.set("canonical", Read.Canonical());
        return Result;
      },
      val::null());
}

// The quick way for the words of a language's default options (but IgnoreOne),
// which nearly every call uses: plain wasm functions over buffers in the
// module's memory, where embind would copy each string through its own
// marshalling and a call costs as much as the words. The module writes the
// text's UTF-8 into the buffer that QuickInput gives (kept from call to call
// until a longer text asks for another), calls QuickWords, and reads the words
// at the address that QuickWords leaves in the slot QuickResultSlot gives.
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

// Runs Say, keeps its words for the module and gives the answer of the quick
// functions.
template <typename TSay>
int QuickAnswer(TSay&& Say) {
  TQuick& Q = Quick();
  if (!Guarded([&] {
        Q.Result = Say();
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

// The slot where QuickWords leaves the address of its words.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* QuickResultSlot() {
  return &Quick().ResultAt;
}

// The words of the first Size bytes of the input buffer, as words(...) writes
// them with the default options: twice their length in bytes, plus one where
// they are ASCII (which the module reads faster); or -1 for a failure kept for
// takeFailure.
EMSCRIPTEN_KEEPALIVE int QuickWords(int Lang, int IgnoreOne, int Extended, std::size_t Size) {
  const std::string_view Text(Quick().Input.data(), Size);
  return QuickAnswer([&] {
    const ostrilo::Speller& Speller = Spellers().Own(Lang, IgnoreOne != 0);
    return Extended ? Speller.ExtendedWords(Text) : Speller.Words(Text);
  });
}

// The words of a whole number that the module has checked to be a safe
// integer of JavaScript (below 2^53 in magnitude), answered as QuickWords
// answers.
EMSCRIPTEN_KEEPALIVE int QuickWholeWords(int Lang, int IgnoreOne, double Number) {
  return QuickAnswer(
      [&] { return Spellers().Own(Lang, IgnoreOne != 0).Words(static_cast<std::int64_t>(Number)); });
}

}  // extern "C"

namespace {

// The tags of the languages, in the library's order.
val Languages() {
  val Tags = val::array();
  for (const ostrilo::Language Lang : ostrilo::Languages())
    Tags.call<void>("push", std::string(ostrilo::LanguageTag(Lang)));
  return Tags;
}

// The currency codes that a language has words for, its default first.
val Currencies(const std::string& Tag) {
  val Codes = val::array();
  const std::optional<ostrilo::Language> Lang = ostrilo::ParseLanguage(Tag);
  if (!Lang) return Codes;
  const ostrilo::Currency Default = ostrilo::DefaultCurrency(*Lang);
  Codes.call<void>("push", std::string(ostrilo::CurrencyCode(Default)));
  for (const ostrilo::Currency Code : ostrilo::Currencies(*Lang))
    if (Code != Default) Codes.call<void>("push", std::string(ostrilo::CurrencyCode(Code)));
  return Codes;
}

bool HasOrdinals(const std::string& Tag) {
  const std::optional<ostrilo::Language> Lang = ostrilo::ParseLanguage(Tag);
  return Lang && ostrilo::HasOrdinals(*Lang);
}

// The bytes of the heap in use, by which the tests see that calls free what
// they allocate.
double HeapInUse() {
  return static_cast<double>(mallinfo().uordblks);
}

}  // namespace

EMSCRIPTEN_BINDINGS(ostrilo) {
  emscripten::function("toRoman", &ToRoman);
  emscripten::function("fromRoman", &FromRoman);
  emscripten::function("words", &Words);
  emscripten::function("amount", &Amount);
  emscripten::function("ordinal", &Ordinal);
  emscripten::function("year", &Year);
  emscripten::function("readNumber", &ReadNumber);
  emscripten::function("languages", &Languages);
  emscripten::function("languageIndex", &LanguageIndex);
  emscripten::function("currencies", &Currencies);
  emscripten::function("hasOrdinals", &HasOrdinals);
  emscripten::function("heapInUse", &HeapInUse);
  emscripten::function("failed", &Failed);
  emscripten::function("takeFailure", &TakeFailure);
}
