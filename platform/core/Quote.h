// User text quoted for a message that may be written to a terminal: nothing
// in it can move the cursor, retitle the window or end the message early.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrilo::detail {

// Text between single quotes. Control characters (C0 and C1), DEL and bytes
// that are not valid UTF-8 are written as escapes: "\0", "\t", "\n", "\r",
// else "\x1b", "\x7f", "\xff" (a C1 control by its two UTF-8 bytes); the
// rest of the text, valid UTF-8, stays as it is. A text of more than
// MaxQuoted characters keeps its first MaxQuoted, then "..." inside the
// quotes and its length after them: "'aaa...' (52428800 bytes)".
std::string QuoteForMessage(std::string_view Text);

inline constexpr std::size_t MaxQuoted = 80;

}  // namespace ostrilo::detail
