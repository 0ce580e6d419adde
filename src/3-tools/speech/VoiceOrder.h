// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace rubai {

// One voice of the speech engine, as the engine list shows it and as it is asked for.
struct Voice
{
    QString name;       // readable: "Russian", "English (Great Britain)"
    QString language;   // its main language: "ru", "en-gb"
    QString identifier; // what the engine selects it by: "zle/ru"
    friend bool operator==(const Voice&, const Voice&) = default;
};

// The voices in the list's order: the book is Russian, so the Russian voice comes first (a Read
// that never touches the list uses the first), then the other Russian ones, then the rest; each
// group keeps the engine's own order.
QList<Voice> voicesForTheBook(QList<Voice> voices);

// The name the engine list shows: the voice's language named in that language, as its speakers
// would name it ("Русский", "Deutsch (Österreich)"), with the engine's own name after it for a
// variant of a language. The engine's name where the language is not one the locale data knows.
QString voiceName(const Voice& voice);

} // namespace rubai
