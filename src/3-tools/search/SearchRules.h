// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace rubai {

class RubaiStore;

// What one search leaves behind: a line per hit in book order, the count, and the transcript
// (every hit's full text back to back, then the summary line).
struct SearchOutcome
{
    QStringList lines;
    int hitCount = 0;
    QString transcript;
};

// The characters of a rubai's opening that a hit line shows.
inline constexpr int kHitOpeningLength = 30;

// A hit's line: " N ", the text's first 30 characters (line ends included), "...".
QString hitLine(int rubai, const QString& text);

// A hit line as the list shows it: each line break within it as " / ", the way verse is
// quoted in running text, so that every line of the list keeps one row.
QString hitLineOnScreen(const QString& line);

// The rubai number a hit line starts with: the digits after its leading blank, within its
// first five characters. Nothing for a line that does not start that way.
std::optional<int> hitLineNumber(const QString& line);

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
    mutable std::vector<QString> m_hitLines; // each rubai's line, ready for a hit list
    mutable std::vector<QString> m_folded;
    // How often each letter of the Latin and Cyrillic blocks occurs in the book: a query is
    // looked for first by its rarest letter.
    mutable std::array<quint32, 0x500> m_letterCounts{};
    mutable quint64 m_letterTotal = 0;
    mutable bool m_textsRead = false;
    mutable bool m_reachedEnd = false; // the "EOF" entry was found after the texts
};

} // namespace rubai
