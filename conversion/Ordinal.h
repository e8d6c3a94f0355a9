// Ordinal numbers: in words, as the cardinal words of a TNumberToText with
// the last word made ordinal ("twenty first", "dve hiljade dvadeset prva"),
// and in digits ("21st", "21.").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conversion/NumberTables.h"
#include "ostrilo/ostrilo.h"

class TNumberToText;

namespace ostrilo::detail {

struct TProfile;
struct TOrdinalGrammar;

// The grammatical gender of a Serbian ordinal, which agrees with its noun.
// English ordinals have none.
enum class TGender : uint8_t { Masculine, Feminine, Neuter };

// The grammatical case of an ordinal: the nominative names ("2026. godina"),
// the genitive dates ("2026. godine"). English ordinals have one form.
enum class TCase : uint8_t { Nominative, Genitive };

// A word made ordinal: the ordinal of a names row (Value is the row's value)
// or of an orders row (Value is its exponent), in one gender and case.
struct TOrdinalWord {
  std::string Text;
  TGender Gender;
  bool Order;
  int64_t Value;
  TCase Case = TCase::Nominative;
};

// Speaks ordinals as a language's profile makes them (TOrdinalGrammar:
// English "first", "twelfth", "twentieth"; Serbian adjectives in three
// genders, a round order written together with its multiplier, as in
// "dvehiljaditi"), with the tables, Separator and IgnoreOne taken when it is
// made: later changes to a component it was made from do not reach it. Made
// once and then only read, it may be shared between threads.
class TOrdinalSpeller {
 public:
  // The ordinals of Lang with the tables of Words, which must be Lang's own
  // (VocabularyOf).
  TOrdinalSpeller(const TNumberToText& Words, Language Lang);
  // The ordinals of Profile with its tables, shared and never copied; where
  // the profile has none, Text raises the message of NoOrdinalsMessage.
  TOrdinalSpeller(const TProfile& Profile, std::string Separator, bool IgnoreOne);

  // Whether Text can speak: false where the tables are not those of the rules
  // (the built-in sr and sr-1250 tables have no ordinals).
  bool HasOrdinals() const noexcept;

  // The ordinal of N in words: the cardinal words Words gives for N with the
  // last one made ordinal in Gender (which English ignores). Raises
  // EConvertError for a negative N, and Exception, naming the languages that
  // have ordinals, where HasOrdinals() is false.
  std::string Text(int64_t N, TGender Gender) const;

  // The ordinal of every word of the tables that Text can make ordinal, in
  // each gender (English, with one form for all, gives it once, as
  // masculine), then in each genitive the grammar gives; none where
  // HasOrdinals() is false. A reader of ordinals takes its words from here.
  std::vector<TOrdinalWord> Words() const;
  // Whether Text writes a round order together with its multiplier as one
  // word (Serbian: "dvehiljaditi").
  bool JoinsMultiplier() const noexcept;

 private:
  struct TData;
  std::shared_ptr<const TData> FData;
};

// Ordinal, words that end in an ordinal of Gender in the nominative, with
// that ending in the genitive where Grammar gives one ("dvadeset šesta" gives
// "dvadeset šeste"); unchanged where it gives none.
std::string GenitiveOf(std::string Ordinal, TGender Gender, const ostrilo::detail::TOrdinalGrammar& Grammar);

// The ordinal of N in digits, with the suffixes of Grammar: English adds
// "st", "nd", "rd" or "th" ("21st", "112th"), Serbian a full stop ("21.").
// Raises EConvertError for a negative N.
std::string OrdinalDigits(int64_t N, const TOrdinalGrammar& Grammar);
// The same in Lang; raises Exception with NoOrdinalsMessage where Lang has no
// ordinals.
std::string OrdinalDigits(int64_t N, Language Lang);

}  // namespace ostrilo::detail
