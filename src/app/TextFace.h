// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai {

// "PresentScript" is the name the program uses and stores for its text face.
QString textFaceName();

// Makes "PresentScript" resolve to an installed calligraphic face with Cyrillic letters.
// Nothing is installed or written: the name is mapped inside this process only.
void registerTextFace();

} // namespace rubai
