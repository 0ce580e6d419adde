// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai {

// "PresentScript" is the name the program uses and stores for its text face.
inline QString textFaceName() { return QStringLiteral("PresentScript"); }

// "Times New Roman", the face the translators list asks for.
QString serifFaceName();

// Makes "PresentScript" resolve to an installed calligraphic face with Cyrillic letters, and
// "Times New Roman" to an installed serif of the same metrics with Cyrillic letters.
// Nothing is installed or written: the names are mapped inside this process only.
void registerTextFace();

} // namespace rubai
