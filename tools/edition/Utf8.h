// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace edition {

// Offset of the first byte that is not part of a well-formed UTF-8 sequence
// (overlong forms, surrogates and values past U+10FFFF count as malformed),
// or nothing when the whole text is valid.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

// Number of characters (code points) in valid UTF-8 text.
std::size_t characterCount(std::string_view text);

// Calls visit(codePoint) for each character of valid UTF-8 text.
template <typename Visit> void forEachCodePoint(std::string_view text, Visit visit);

} // namespace edition

#include "Utf8.inl"
