// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/LineFit.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace rubai {

class RubaiStore;

// What one search leaves behind: a row per hit in book order (the rubai's number and the
// line that holds the match), the count, and the transcript (every hit's full text back to
// back, then the summary line).
struct SearchOutcome
{
    std::vector<NumberedRow> rows;
    int hitCount = 0;
    QString transcript;
};

// A hit's row: the first line of text that holds the query, and where in it the query
// stands (compared as the search compares, folded unless matchCase). A line whose folding
// changes its length keeps the row but marks nothing.
NumberedRow hitRow(int rubai, const QString& text, const QString& query, bool matchCase);

// A text as the search compares it without match case: lower case (Unicode rules, the same
// for every locale), with ё read as е. Russian is mostly printed and typed without ё, so
// "еще" finds "ещё" and "ещё" finds "еще", as readers expect of a search.
QString foldedForSearch(QStringView text);

// The line that closes every transcript: the pattern in the interface language, with %1 for
// the query and %2 for the number of hits.
QString searchSummary(const QString& pattern, const QString& query, int hitCount);

// The whole-book search. The book's texts, their hit lines and their lower-case forms are
// made from the store at the first search that needs them, and kept: each search is then one
// substring test per text and a copy of what it found, and opening the book pays nothing.
class BookSearch final
{
public:
    explicit BookSearch(const RubaiStore& store) : m_store(store) {}

    // Every rubai from 1 up to the "EOF" entry whose text holds the query exactly as given.
    // Without matchCase both sides are compared folded (foldedForSearch). An empty query
    // finds nothing and leaves an empty transcript. A store that ends before its "EOF" entry
    // ends the search there, without the summary line. The summary keeps the query as typed.
    SearchOutcome find(const QString& query, bool matchCase, const QString& summaryPattern) const;

    // The texts the search runs over, read on first use (for measuring against).
    const std::vector<QString>& texts() const;
    const std::vector<QString>& foldedTexts() const;

private:
    qsizetype anchorOf(QStringView query) const;

    const RubaiStore& m_store;
    mutable std::vector<QString> m_texts;
    mutable std::vector<QString> m_folded;
    // How often each letter of the Latin and Cyrillic blocks occurs in the book: a query is
    // looked for first by its rarest letter.
    mutable std::array<quint32, 0x500> m_letterCounts{};
    mutable quint64 m_letterTotal = 0;
    mutable bool m_textsRead = false;
    mutable bool m_reachedEnd = false; // the "EOF" entry was found after the texts
};

} // namespace rubai
