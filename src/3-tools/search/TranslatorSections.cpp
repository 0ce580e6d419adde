// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TranslatorSections.h"

#include "book/RubaiStore.h"

namespace rubai {

// Ties a 1-based line number to a run of rubai, giving both the text of that line and the page it
// opens. The runs follow on without gaps from 1 to 2632, so moving one boundary means changing two
// neighbouring entries. translatorLines builds its texts in table order and translatorStart looks
// a line up by the same position, so text and jump agree only while that order is shared.
const std::array<TranslatorSection, kTranslatorSectionCount> kTranslatorSections{{
    {1, 2, 1},          {3, 6, 3},          {7, 17, 7},         {18, 34, 17},       {35, 77, 35},
    {78, 82, 77},       {83, 89, 83},       {90, 585, 89},      {586, 621, 585},    {622, 623, 621},
    {624, 629, 623},    {630, 632, 629},    {633, 634, 633},    {635, 650, 635},    {651, 657, 651},
    {658, 661, 657},    {662, 664, 661},    {665, 681, 665},    {682, 682, 681},    {683, 686, 683},
    {687, 696, 687},    {697, 699, 697},    {700, 703, 699},    {704, 709, 703},    {710, 713, 709},
    {714, 715, 713},    {716, 840, 715},    {841, 841, 841},    {842, 847, 841},    {848, 1307, 847},
    {1308, 1308, 1307}, {1309, 1315, 1309}, {1316, 1342, 1315}, {1343, 1346, 1343}, {1347, 1348, 1347},
    {1349, 1349, 1349}, {1350, 1364, 1349}, {1365, 1366, 1365}, {1367, 1372, 1367}, {1373, 1376, 1373},
    {1377, 1657, 1377}, {1658, 1688, 1657}, {1689, 1693, 1689}, {1694, 1730, 1693}, {1731, 1880, 1731},
    {1881, 2080, 1881}, {2081, 2632, 2081},
}};

namespace {

// The one line the book writes with its dash on the other side of the blank.
constexpr int kDashFirstLine = 36;

} // namespace

QString translatorLine(int k, const QString& name)
{
    // k is not checked here: 0 or 48 makes at() throw std::out_of_range.
    const TranslatorSection& section = kTranslatorSections.at(static_cast<std::size_t>(k - 1));
    QString range = QString::number(section.first);
    if (section.last != section.first)
        range += QLatin1Char('-') + QString::number(section.last);
    const QString dash = k == kDashFirstLine ? QStringLiteral("- ") : QStringLiteral(" -");
    return range + dash + name;
}

QStringList translatorLines(const RubaiStore& store)
{
    QStringList lines;
    // A missing name still yields a line, such as "1-2 -", so list rows stay in step with the
    // sections.
    for (int k = 1; k <= kTranslatorSectionCount; ++k)
        lines.append(translatorLine(k, store.translatorName(k).value_or(QString())));
    return lines;
}

std::optional<PageNumber> translatorStart(int line)
{
    // The dialog passes 0 when no line is selected.
    if (line < 1 || line > kTranslatorSectionCount)
        return std::nullopt;
    return kTranslatorSections.at(static_cast<std::size_t>(line - 1)).start;
}

} // namespace rubai
