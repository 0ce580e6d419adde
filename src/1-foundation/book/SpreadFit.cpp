// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/SpreadFit.h"

#include <algorithm>
#include <optional>

namespace rubai {
namespace {

using Pages = std::array<QList<ShownLine>, 2>;

class Fitter
{
public:
    Fitter(const std::array<QString, 2>& texts, const std::array<PageRoom, 2>& rooms, const VerseMeasures& measure)
        : m_rooms(rooms), m_measure(measure)
    {
        for (std::size_t page = 0; page < 2; ++page)
            m_lines[page] = verseLines(texts[page]);
    }

    // Every line whole at this size, or nothing if one is too wide or the page too tall.
    std::optional<Pages> whole(int percent) const
    {
        Pages pages;
        for (std::size_t page = 0; page < 2; ++page) {
            for (const QString& line : m_lines[page]) {
                if (!line.isEmpty() && m_measure.width(line, percent) > m_rooms[page].width)
                    return std::nullopt;
                pages[page].append(ShownLine{line, false});
            }
        }
        return tallEnough(pages, percent) ? std::optional(pages) : std::nullopt;
    }

    // Every line in at most two rows at this size, or nothing.
    std::optional<Pages> twoRows(int percent) const
    {
        Pages pages;
        for (std::size_t page = 0; page < 2; ++page) {
            const int width = m_rooms[page].width;
            for (const QString& line : m_lines[page]) {
                if (line.isEmpty() || m_measure.width(line, percent) <= width) {
                    pages[page].append(ShownLine{line, false});
                    continue;
                }
                const QList<ShownLine> rows = turnOver(line, m_measure.starts(line, percent), width);
                if (rows.isEmpty())
                    return std::nullopt;
                pages[page].append(rows);
            }
        }
        return tallEnough(pages, percent) ? std::optional(pages) : std::nullopt;
    }

    // A first guess at the size at which every line is whole: sizes are nearly proportional.
    int wholeEstimate() const
    {
        double scale = 1.0;
        for (std::size_t page = 0; page < 2; ++page) {
            int widest = 0;
            for (const QString& line : m_lines[page])
                if (!line.isEmpty())
                    widest = std::max(widest, m_measure.width(line, 100));
            if (widest > m_rooms[page].width)
                scale = std::min(scale, static_cast<double>(m_rooms[page].width) / widest);
            const int tall = m_measure.height(rowsTaken(wholeLines(page)), 100);
            if (tall > m_rooms[page].height)
                scale = std::min(scale, static_cast<double>(m_rooms[page].height) / tall);
        }
        return std::clamp(static_cast<int>(scale * 100), kSmallestPercent, 100);
    }

private:
    QList<ShownLine> wholeLines(std::size_t page) const
    {
        QList<ShownLine> lines;
        for (const QString& line : m_lines[page])
            lines.append(ShownLine{line, false});
        return lines;
    }

    bool tallEnough(const Pages& pages, int percent) const
    {
        for (std::size_t page = 0; page < 2; ++page) {
            const int rows = rowsTaken(pages[page]);
            if (rows > 0 && m_measure.height(rows, percent) > m_rooms[page].height)
                return false;
        }
        return true;
    }

    std::array<QStringList, 2> m_lines;
    const std::array<PageRoom, 2>& m_rooms;
    const VerseMeasures& m_measure;
};

} // namespace

int rowsTaken(const QList<ShownLine>& lines)
{
    for (qsizetype row = lines.size(); row > 0; --row)
        if (!lines.at(row - 1).text.trimmed().isEmpty())
            return static_cast<int>(row);
    return 0;
}

FittedSpread fitSpread(const std::array<QString, 2>& storedTexts, const std::array<PageRoom, 2>& rooms,
                       const VerseMeasures& measure)
{
    const Fitter fitter(storedTexts, rooms, measure);
    if (auto pages = fitter.whole(100))
        return {100, *pages};

    // Widths are not quite proportional to the size (hinting, rounding), so the estimate is
    // only where the search starts: the spread takes the largest size measured to fit.
    int percent = fitter.wholeEstimate();
    std::optional<Pages> whole = fitter.whole(percent);
    if (whole) {
        while (percent < 99)
            if (auto larger = fitter.whole(percent + 1)) {
                whole = std::move(larger);
                ++percent;
            } else {
                break;
            }
    } else {
        while (!whole && percent > kSmallestPercent)
            whole = fitter.whole(--percent);
    }
    if (whole && percent >= kSmallestWholePercent)
        return {percent, *whole};

    // Past the floor: the largest size at which every line takes two rows at most. Whole lines
    // fit in two rows, so the size found above is where this search starts.
    if (auto pages = fitter.twoRows(100))
        return {100, *pages};
    int fits = whole ? percent : kSmallestPercent;
    std::optional<Pages> best = whole ? whole : fitter.twoRows(fits);
    int tooLarge = 100;
    while (tooLarge - fits > 1) {
        const int middle = (fits + tooLarge) / 2;
        if (auto pages = fitter.twoRows(middle)) {
            best = std::move(pages);
            fits = middle;
        } else {
            tooLarge = middle;
        }
    }
    if (best)
        return {fits, *best};
    // Not even the smallest size holds it (a word wider than the page): whole lines, clipped.
    FittedSpread clipped{kSmallestPercent, {}};
    for (std::size_t page = 0; page < 2; ++page)
        for (const QString& line : verseLines(storedTexts[page]))
            clipped.pages[page].append(ShownLine{line, false});
    return clipped;
}

} // namespace rubai
