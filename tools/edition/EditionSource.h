// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EditionFile.h"

#include <string>

namespace edition {

// How many characters of each entry the compiled edition also keeps apart, as its head.
inline constexpr std::size_t kHeadCharacters = 32;

// The C++ source that puts a checked edition into the program (see src/1-foundation/book/EditionData.h).
std::string toCppSource(const Edition& edition, std::string_view sourceName);

} // namespace edition
