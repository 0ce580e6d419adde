// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/SpreadNavigation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace rubai {

class RubaiStore;

// One translator's stretch of the book, in book order: the rubai it runs over, and the left
// page of the spread on which it begins (its first rubai, lowered by one when even).
struct TranslatorSection
{
    int first;
    int last;
    PageNumber start; // TranslatorStart
};

inline constexpr int kTranslatorSectionCount = 47;
// Fixed data, like the attribution rules: section k belongs to translator Tk.
extern const std::array<TranslatorSection, kTranslatorSectionCount> kTranslatorSections;

// The translators list's line for section k (1 ... 47): "first-last -name", a single rubai
// as "n -name", and line 36 written "1349- name" as the book has it.
QString translatorLine(int k, const QString& name);

// The 47 lines with the book's translator names.
QStringList translatorLines(const RubaiStore& store);

// The left page to show for a chosen line (1 ... 47); nothing for no line or one past the
// list, where the reader stays where they are.
std::optional<PageNumber> translatorStart(int line);

} // namespace rubai
