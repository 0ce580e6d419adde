// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

namespace edition {

// Checks and counts UTF-8 by looking at lead and continuation bytes. The check decodes each
// sequence, because some bad forms show only in the resulting value; the counter doesn't, and
// relies on text that has passed the check.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            cp = lead & 0x1Fu;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            cp = lead & 0x0Fu;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07u;
            minimum = 0x10000;
        } else {
            // Stray continuation bytes land here, and so do 0xC0 and 0xC1, which could only start
            // overlong forms.
            return i;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size())
            return i; // the sequence is cut off by the end of the text
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0u) != 0x80u)
                return i;
            // Each continuation byte adds six bits: D0 A0 gives 0x10, then 0x420.
            cp = (cp << 6) | (next & 0x3Fu);
        }
        // E0 80 AF has the right shape but decodes to 0x2F, below the minimum of 0x800 for three
        // bytes, so it is refused.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return std::nullopt;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u)
            ++count;
    }
    return count;
}

} // namespace edition
