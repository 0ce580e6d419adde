// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The book's text as compiled into the program from the edition file by the build
// (tools/edition). Texts are UTF-8, byte for byte as the edition holds them.

#include <span>
#include <string_view>

namespace rubai::edition_data {

std::span<const std::string_view> entries();     // index 0 holds store id 1
std::span<const std::string_view> translators(); // index 0 holds T1
// The first 32 characters of each entry (all of a shorter one), index 0 for store id 1.
std::span<const std::string_view> heads();

} // namespace rubai::edition_data
