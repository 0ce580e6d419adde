// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the controls on the book picture are made: every one placed in twips, in the text face.

#include "widgets/TextFace.h"
#include "widgets/Twips.h"

#include <QFont>
#include <QRect>

#include <optional>

class QFrame;

namespace rubai::book_layout {

// The client area at 100 %, and the picture box that covers it (a few pixels larger).
inline constexpr QSize kClientSize(twipsToPixels(9930), twipsToPixels(7305));
inline constexpr QSize kPictureSize(twipsToPixels(9975), twipsToPixels(7335));

// The text face at a size, bold or not.
QFont textFont(double points, bool bold);

// A word-wrapped plain-text label placed in twips, in its own font or the window's.
template <typename Label>
Label* label(QWidget* parent, const char* name, QRect twips, Qt::Alignment alignment,
             std::optional<QFont> font = std::nullopt)
{
    auto* control = placed(new Label(parent), name, twips.x(), twips.y(), twips.width(), twips.height());
    control->setAlignment(alignment);
    control->setWordWrap(true);
    control->setTextFormat(Qt::PlainText);
    if (font)
        control->setFont(*font);
    return control;
}

// A one-pixel line from left to right (twips) at height y.
QFrame* separatorLine(QWidget* parent, const char* name, int left, int right, int y);

} // namespace rubai::book_layout
