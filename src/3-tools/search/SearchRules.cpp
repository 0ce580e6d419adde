// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchRules.h"

#include "book/RubaiStore.h"

#include <QRegularExpression>

#include <limits>

namespace rubai {
namespace {

// Whether text holds needle, looking only where needle's letter at anchor stands: the
// letter is found by Qt's vector search, and only there is the whole needle compared.
bool containsAround(QStringView text, QStringView needle, qsizetype anchor)
{
    const QChar letter = needle[anchor];
    const qsizetype lastPlace = text.size() - needle.size() + anchor;
    for (qsizetype at = text.indexOf(letter, anchor); at >= 0 && at <= lastPlace; at = text.indexOf(letter, at + 1))
        if (text.sliced(at - anchor, needle.size()) == needle)
            return true;
    return false;
}

// A letter more common than this makes the plain substring test the faster one (measured
// on the book: one in 28 pays, one in 17 does not).
constexpr quint64 kCommonLetterShare = 20;

} // namespace

NumberedRow hitRow(int rubai, const QString& text, const QString& query, bool matchCase)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    const QString wanted = matchCase ? query : foldedForSearch(query);
    for (const QString& line : lines) {
        const QString compared = matchCase ? line : foldedForSearch(line);
        const qsizetype at = compared.indexOf(wanted);
        if (at < 0 || wanted.isEmpty())
            continue;
        if (compared.size() != line.size())
            return {rubai, line, {}};
        return {rubai, line, {at, wanted.size()}};
    }
    return {rubai, lines.isEmpty() ? QString() : lines.constFirst(), {}};
}

QString foldedForSearch(QStringView text)
{
    QString folded = text.toString().toLower();
    folded.replace(u'ё', u'е');
    return folded;
}

QString searchSummary(const QString& pattern, const QString& query, int hitCount)
{
    // One pass over the pattern, so a query holding "%2" stays as typed.
    return pattern.arg(query, QString::number(hitCount));
}

const std::vector<QString>& BookSearch::texts() const
{
    if (!m_textsRead) {
        m_textsRead = true;
        for (int id = 1;; ++id) {
            if (m_store.isEndMarker(id)) {
                m_reachedEnd = true;
                break;
            }
            std::optional<QString> text = m_store.StoreText(id);
            if (!text)
                break;
            for (const QChar letter : std::as_const(*text))
                if (letter.unicode() < m_letterCounts.size())
                    ++m_letterCounts[letter.unicode()];
            m_letterTotal += static_cast<quint64>(text->size());
            m_texts.push_back(std::move(*text));
        }
    }
    return m_texts;
}

const std::vector<QString>& BookSearch::foldedTexts() const
{
    // Lower-casing may change a text's length (U+0130 becomes "i" and a combining dot): only
    // containment is asked of these texts, never a position, so that does no harm.
    if (m_folded.empty() && !texts().empty()) {
        m_folded.reserve(m_texts.size());
        for (const QString& text : m_texts)
            m_folded.push_back(foldedForSearch(text));
    }
    return m_folded;
}

// The place in the query of its rarest letter, or -1 when even that one is too common to
// look for on its own (the texts must have been read).
qsizetype BookSearch::anchorOf(QStringView query) const
{
    if (query.size() < 2)
        return -1; // one letter: the substring test is that very search already
    qsizetype anchor = 0;
    quint32 fewest = std::numeric_limits<quint32>::max();
    for (qsizetype at = 0; at < query.size(); ++at) {
        const char16_t letter = query[at].unicode();
        const quint32 count = letter < m_letterCounts.size() ? m_letterCounts[letter] : 0;
        if (count < fewest) {
            fewest = count;
            anchor = at;
        }
    }
    return fewest * kCommonLetterShare > m_letterTotal ? -1 : anchor;
}

SearchOutcome BookSearch::find(const QString& query, bool matchCase, const QString& summaryPattern) const
{
    SearchOutcome outcome;
    if (query.isEmpty())
        return outcome;
    const QString wanted = matchCase ? query : foldedForSearch(query);
    const std::vector<QString>& scanned = matchCase ? texts() : foldedTexts();
    const qsizetype anchor = anchorOf(wanted);
    std::vector<std::size_t> hits;
    for (std::size_t at = 0; at < scanned.size(); ++at)
        if (anchor < 0 ? scanned[at].contains(wanted) : containsAround(scanned[at], wanted, anchor))
            hits.push_back(at);

    // The transcript is made at its full length at once: the whole book for a query that
    // finds every rubai, which growing step by step would copy over and over.
    const QString summary =
        m_reachedEnd ? searchSummary(summaryPattern, query, static_cast<int>(hits.size())) : QString();
    qsizetype length = summary.size();
    for (const std::size_t at : hits)
        length += m_texts[at].size();
    outcome.transcript.reserve(length);
    outcome.rows.reserve(hits.size());
    for (const std::size_t at : hits) {
        outcome.rows.push_back(hitRow(int(at) + 1, m_texts[at], query, matchCase));
        outcome.transcript += m_texts[at];
    }
    outcome.transcript += summary;
    outcome.hitCount = static_cast<int>(hits.size());
    return outcome;
}

} // namespace rubai
