// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/NumberedRows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace rubai {
namespace {

// The number column holds the widest number of the book, and a gap.
constexpr char kWidestNumber[] = "0000";

// The match's mark: a warm ground behind the letters, which reads on a chosen row too.
const QColor kMatchGround(255, 214, 102);

} // namespace

// Two spaces part number and line, so 12 and "abc" give "12  abc". data() returns this for the
// display and accessible roles; the delegate doesn't draw it, but takes number and line from their
// own roles.
QString numberedRowText(int number, const QString& line)
{
    return QString::number(number) + QStringLiteral("  ") + line;
}

// The swap stands between begin and end of a reset, so that views drop their selection and indexes
// and ask for the rows afresh. A reference got earlier from row() doesn't outlive this call.
void NumberedRowModel::setRows(std::vector<NumberedRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// A flat list: only the invisible root has rows, so a valid parent gives 0.
int NumberedRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant NumberedRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const NumberedRow& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return numberedRowText(row.number, row.line);
    case RowNumberRole: return row.number;
    case RowLineRole: return row.line;
    // Without a match this still returns a valid value, -1, which paint() passes on as a match
    // that isn't present.
    case RowMatchAtRole: return qlonglong(row.match.at);
    case RowMatchLengthRole: return qlonglong(row.match.length);
    default: return {};
    }
}

void NumberedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant number = index.data(RowNumberRole);
    if (!number.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    // With the text emptied the style draws the row's ground, selection and the like, and the
    // number and line are painted over it below.
    row.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, view);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &row, view);
    const QFontMetrics metrics(row.font);
    // Numbers are right-aligned in this column, so their units stand under each other. With a
    // column of 32 pixels and a gap of 8, the line starts 40 pixels into the text area.
    const int column = metrics.horizontalAdvance(QLatin1String(kWidestNumber));
    const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
    const QRect numberArea(area.left(), area.top(), column, area.height());
    const QRect lineArea = area.adjusted(column + gap, 0, 0, 0);

    const bool chosen = row.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = (row.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const QColor ink = row.palette.color(group, chosen ? QPalette::HighlightedText : QPalette::Text);

    // The view's painter goes on to other rows, so the font and pens set here are undone at the
    // end.
    painter->save();
    painter->setFont(row.font);
    painter->setPen(ink);
    painter->drawText(numberArea, Qt::AlignRight | Qt::AlignVCenter, number.toString());

    const LineMatch match{qsizetype(index.data(RowMatchAtRole).toLongLong()),
                          qsizetype(index.data(RowMatchLengthRole).toLongLong())};
    // A model that doesn't answer this role gives an invalid value, which converts to 0 and would
    // pass for a match at the line's start; hence the test of validity.
    const QVariant hasMatch = index.data(RowMatchAtRole);
    const FittedLine fitted = fitLine(
        index.data(RowLineRole).toString(),
        hasMatch.isValid() ? match : LineMatch{},
        [&metrics, &lineArea](const QString& text) { return metrics.horizontalAdvance(text) <= lineArea.width(); });
    // A match that runs past the end of the fitted text is not marked, and the text is drawn in
    // one piece.
    if (fitted.match.present() && fitted.match.at + fitted.match.length <= fitted.text.size()) {
        // The text is drawn in three pieces placed by their measured widths. For "abc def" with a
        // match at 4 of length 3, the ground starts after the width of "abc " and the rest after
        // that of "def" too.
        const int before = metrics.horizontalAdvance(fitted.text.left(fitted.match.at));
        const int width = metrics.horizontalAdvance(fitted.text.mid(fitted.match.at, fitted.match.length));
        const QRect ground(lineArea.left() + before, lineArea.top() + 1, width, lineArea.height() - 2);
        painter->fillRect(ground, kMatchGround);
        // On a chosen row ink is the highlighted text colour, meant for the selection's ground;
        // the match has its own ground, so it takes the ordinary text colour.
        painter->setPen(row.palette.color(group, QPalette::Text));
        painter->drawText(ground,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          fitted.text.mid(fitted.match.at, fitted.match.length));
        painter->setPen(ink);
        painter->drawText(
            lineArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted.text.left(fitted.match.at));
        painter->drawText(lineArea.adjusted(before + width, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          fitted.text.mid(fitted.match.at + fitted.match.length));
    } else {
        painter->drawText(lineArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted.text);
    }
    painter->restore();
}

void showNumberedRows(QAbstractItemView* view)
{
    // A view doesn't own its delegate; having the view as parent gets it deleted with the view.
    view->setItemDelegate(new NumberedRowDelegate(view));
    // The delegate cuts each line at a word itself.
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace rubai
