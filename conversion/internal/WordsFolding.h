// The spelling rules the words reader and its word table share. Not part of
// the public header.
#pragma once

#include <cstdint>
#include <string_view>

namespace WordsReaderInternal {

// A blank, a tab or a hyphen: what stands between two words.
inline bool IsBlank(char C) {
  return C == ' ' || C == '\t' || C == '-';
}

// Word in lower case, written to Out, which has room for as many bytes: a
// lower-case letter takes as many bytes as its capital. Bytes that are not
// ASCII letters or well-formed two-byte UTF-8 sequences are kept as they are,
// so words in a single-byte code page compare byte for byte. Returns the hash
// of the lower-case word (FNV-1a).
uint64_t Lower(std::string_view Word, char* Out);

}  // namespace WordsReaderInternal
