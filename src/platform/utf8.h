#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The longest start of `text` of at most `maxBytes` bytes that ends on a
// character boundary of UTF-8: a cut never leaves half a character behind.
inline std::string_view CutAtCharacter(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    // Back over continuation bytes (10xxxxxx) to the lead byte, which goes too.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace platform
