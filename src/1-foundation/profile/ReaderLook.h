// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QString>

namespace rubai {

// How the book's text is set: the pages' face, size, style and colour, and the translator
// names under them. The names take the pages' style and colour, but a face and size of their
// own: their face follows the pages' only at a start (a face chosen in the font dialog reaches
// the pages alone), and a size the pages cannot pass on leaves theirs as it was. Underline
// and strike-through are the pages' only.
struct ReaderLook
{
    QString face;
    double size = 0; // points
    QString translatorFace;
    double translatorSize = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    RgbColor color = 0;

    bool operator==(const ReaderLook&) const = default;
};

// The translator names are set this much smaller than the pages.
inline constexpr double kTranslatorSizeBelowPages = 2;

// The look the book is built with, before any settings: the text face, bold, in black, at
// 14.25 points on the pages and 12 under them.
ReaderLook designedLook();

struct LookAtStart
{
    ReaderLook look;
    bool complete = false; // every saved value was taken
};

// The look a start shows: `designed` with the saved face, size and colour (as the settings file
// holds them) put on it in that order. A size or colour the pages cannot take stops there: what
// came before it stays, and the result is not complete.
LookAtStart lookFromSettings(ReaderLook designed, const QString& face, const QString& size, const QString& color);

} // namespace rubai
