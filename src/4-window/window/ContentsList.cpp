// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ContentsList.h"

#include "book/RowText.h"
#include "book/RubaiStore.h"
#include "widgets/NumberedRows.h"

#include <QApplication>
#include <QKeyEvent>

namespace rubai {
namespace {

// Enough of a text's start to hold its first line: the book's longest is under a hundred.
constexpr int kFirstLineReach = 160;

} // namespace

ContentsList::ContentsList(QWidget* parent) : QListView(parent)
{
    // A model of plain rows: the list holds one short line per rubai, thousands of them.
    m_rows = new NumberedRowModel(this);
    setModel(m_rows);
    showNumberedRows(this);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListView::doubleClicked, this, &ContentsList::pickSelected);
}

int ContentsList::List(const RubaiStore& store)
{
    std::vector<NumberedRow> rows;
    for (int row = 0; row < m_rows->rowCount(); ++row)
        rows.push_back(m_rows->row(row));
    rows.reserve(rows.size() + std::size_t(store.entryCount()));
    const auto eofId = scanToEndMarker(store, [&](int id) {
        const QString line = firstLine(store.StoreTextStart(id, kFirstLineReach).value_or(QString()));
        m_firstLines.append(line);
        rows.push_back({int(rows.size()) + 1, line, {}});
    });
    m_rows->setRows(std::move(rows));
    return eofId.value_or(store.entryCount() + 1);
}

void ContentsList::keyboardSearch(const QString& search)
{
    // Letters typed within the desktop's typing pause make one word; a longer pause starts
    // a new one.
    if (!m_sinceTyped.isValid() || m_sinceTyped.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_sinceTyped.start();
    m_typed += search;
    const int row = contentsRowFor(m_typed, m_firstLines);
    if (row < 0)
        return;
    const QModelIndex found = model()->index(row, 0);
    setCurrentIndex(found);
    scrollTo(found, QAbstractItemView::PositionAtCenter);
}

void ContentsList::showEvent(QShowEvent* event)
{
    m_typed.clear(); // what was typed the last time it was open names nothing now
    QListView::showEvent(event);
}

void ContentsList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: pickSelected(); return;
    case Qt::Key_Escape: hide(); return;
    // A blank between typed words belongs to them, not to the selection.
    case Qt::Key_Space: keyboardSearch(event->text()); return;
    default: QListView::keyPressEvent(event);
    }
}

void ContentsList::pickSelected()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return; // nothing chosen: the list stays open
    hide();
    emit picked(selected.constFirst().row() + 1);
}

} // namespace rubai
