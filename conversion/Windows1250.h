// Text between UTF-8 and the Windows-1250 code page (Central European), by a
// table of the code page's upper half: the same on every platform, with no
// dependence on the C library's character set support.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrilo::detail {

// Text in Windows-1250 written in UTF-8. Raises Exception "'Text' cannot be
// written in UTF-8" for a byte the code page leaves undefined (0x81, 0x83,
// 0x88, 0x90, 0x98).
std::string Windows1250ToUtf8(std::string_view Text);

// Text in UTF-8 written in Windows-1250. Raises Exception "'Text' cannot be
// written in WINDOWS-1250" for text that is not valid UTF-8 or holds a
// character the code page lacks.
std::string Utf8ToWindows1250(std::string_view Text);

// The byte of the character Code in Windows-1250; none where the code page
// lacks it.
std::optional<char> Windows1250Byte(char32_t Code);

}  // namespace ostrilo::detail
