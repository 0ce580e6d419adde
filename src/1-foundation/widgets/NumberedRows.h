// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lists of rubai that show each rubai's number and one of its lines: the contents, the
// bookmarks and the search hits. The line is cut at a word to fit its row, and a search
// match in it stays in view, marked.

#include "widgets/LineFit.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <vector>

class QAbstractItemView;

namespace rubai {

// What a row carries beside its whole text (the display role, which a screen reader reads).
enum NumberedRowRole {
    RowNumberRole = Qt::UserRole + 1, // the rubai's number
    RowLineRole,                      // the line shown after it
    RowMatchAtRole,                   // where a search match starts in the line, -1 for none
    RowMatchLengthRole,
};

// A row's whole text: the number, then the line.
QString numberedRowText(int number, const QString& line);

// A list of numbered rows, made at once (thousands of them: no item objects).
class NumberedRowModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberedRowModel)

public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<NumberedRow> rows);
    const NumberedRow& row(int at) const { return m_rows.at(std::size_t(at)); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<NumberedRow> m_rows;
};

// Paints a row as its number in a column of its own and its line fitted beside it. Rows
// without a number (RowNumberRole unset) are painted as they are.
class NumberedRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberedRowDelegate)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Shows a list's rows numbered; the view keeps its own model.
void showNumberedRows(QAbstractItemView* view);

} // namespace rubai
