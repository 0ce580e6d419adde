// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/RowText.h"

#include <algorithm>

namespace rubai {
namespace {

// As the reader compares letters: case aside, ё as е (most print leaves ё out).
QString folded(QStringView text)
{
    QString result = text.toString().toLower();
    result.replace(u'ё', u'е');
    return result;
}

// Where a line's words begin: past the quotes, dashes and blanks before its first letter.
QStringView fromFirstWord(QStringView line)
{
    const auto word = std::find_if(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
    return line.sliced(word - line.begin());
}

} // namespace

QString firstLine(const QString& text)
{
    const auto end = std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return QStringView(text).left(end - text.begin()).trimmed().toString();
}

int contentsRowFor(const QString& typed, const QStringList& firstLines)
{
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty())
        return -1;
    if (std::all_of(wanted.begin(), wanted.end(), [](QChar c) { return c.isDigit(); })) {
        bool ok = false;
        const int rubai = wanted.toInt(&ok);
        return ok && rubai >= 1 && rubai <= firstLines.size() ? rubai - 1 : -1;
    }
    const QString start = folded(wanted);
    for (qsizetype row = 0; row < firstLines.size(); ++row)
        if (folded(fromFirstWord(firstLines.at(row))).startsWith(start))
            return int(row);
    return -1;
}

} // namespace rubai
