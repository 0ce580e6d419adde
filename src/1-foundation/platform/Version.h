// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rubai {

// The program's version, from the build's project version (major.minor.0.revision).
inline constexpr int kVersionMajor = RUBAI_VERSION_MAJOR;
inline constexpr int kVersionMinor = RUBAI_VERSION_MINOR;
inline constexpr int kVersionRevision = RUBAI_VERSION_REVISION;

} // namespace rubai
