// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys that move through the open book: the arrows of old, and the keys readers of
// every other program try first (Page Up and Down, Space, Home, End).

#include "book/SpreadNavigation.h"

#include <Qt>

#include <optional>

namespace rubai {

enum class BookKey {
    None,
    Previous,    // the Previous action, with its bound
    Next,        // the Next action, with its bound
    First,       // the first spread
    Last,        // the last spread
    Minimise,    // Esc puts the window away
    ContextMenu, // the menu key opens the context menu over the book
};

// What a key pressed on the book does. Shift turns Space back, as in every reader; the
// other keys do the same with or without it. A key held with Ctrl or Alt belongs to the
// menus' shortcuts, never to the pages.
BookKey bookKeyFor(int key, Qt::KeyboardModifiers modifiers);

// The left page a First or Last key goes to; nothing when the book is already there.
std::optional<PageNumber> firstSpreadFrom(PageNumber current);
std::optional<PageNumber> lastSpreadFrom(PageNumber current, int eofId);

// The spread the book opens at: the remembered left page when it names a rubai of this
// book (an even one is lowered to its spread), the first spread for anything else (no
// value, not a number, outside the book).
PageNumber reopenedSpread(const QString& remembered, int eofId);

} // namespace rubai
