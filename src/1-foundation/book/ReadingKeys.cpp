// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/ReadingKeys.h"

namespace rubai {
namespace {

// Turns key presses into book actions through a fixed table, and works out which left page a jump
// to either end, or a reopening of the book, leads to. Nothing here moves the book: the functions
// keep no state and hand back an action or a page number for the caller to act on.
struct KeyRule
{
    int key;
    BookKey plain;   // without Shift
    BookKey shifted; // with Shift
};

constexpr KeyRule kKeyRules[] = {
    {Qt::Key_Left, BookKey::Previous, BookKey::Previous},
    {Qt::Key_Right, BookKey::Next, BookKey::Next},
    {Qt::Key_Up, BookKey::Previous, BookKey::Previous},
    {Qt::Key_Down, BookKey::Next, BookKey::Next},
    {Qt::Key_PageUp, BookKey::Previous, BookKey::Previous},
    {Qt::Key_PageDown, BookKey::Next, BookKey::Next},
    {Qt::Key_Space, BookKey::Next, BookKey::Previous},
    {Qt::Key_Home, BookKey::First, BookKey::First},
    {Qt::Key_End, BookKey::Last, BookKey::Last},
    {Qt::Key_Escape, BookKey::Minimise, BookKey::Minimise},
    {Qt::Key_Menu, BookKey::ContextMenu, BookKey::ContextMenu},
};

} // namespace

BookKey bookKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's own flag says nothing about the key's meaning.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // Tested before the table is searched, so Ctrl+Home gives None although Home has a rule.
    if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return BookKey::None;
    for (const KeyRule& rule : kKeyRules)
        if (rule.key == key)
            return (held & Qt::ShiftModifier) ? rule.shifted : rule.plain;
    return BookKey::None;
}

std::optional<PageNumber> firstSpreadFrom(PageNumber current)
{
    if (current == 1)
        return std::nullopt;
    return PageNumber(1);
}

std::optional<PageNumber> lastSpreadFrom(PageNumber current, int eofId)
{
    const PageNumber last = spreadHolding(eofId - 1);
    // With an eofId of 1 there is no rubai: 0 is lowered to -1, which must not be returned as a
    // page.
    if (current == last || last < 1)
        return std::nullopt;
    return last;
}

PageNumber reopenedSpread(const QString& remembered, int eofId)
{
    bool ok = false;
    const int rubai = remembered.trimmed().toInt(&ok);
    // The range is checked on the full int, before spreadHolding narrows it to 16 bits.
    if (!ok || rubai < 1 || rubai > eofId - 1)
        return 1;
    return spreadHolding(rubai);
}

} // namespace rubai
