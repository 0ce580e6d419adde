// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EditionFile.h"

#include <string>

namespace edition {

// The C++ source that puts a checked edition into the program (see src/book/EditionData.h).
std::string toCppSource(const Edition& edition, std::string_view sourceName);

} // namespace edition
