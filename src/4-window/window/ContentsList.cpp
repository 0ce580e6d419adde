// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ContentsList.h"

#include "book/RubaiStore.h"
#include "book/SpreadNavigation.h"

#include <QKeyEvent>
#include <QStringListModel>

namespace rubai {

ContentsList::ContentsList(QWidget* parent) : QListView(parent)
{
    // A plain string model: the list holds one short line per rubai, thousands of them.
    setModel(new QStringListModel(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListView::doubleClicked, this, &ContentsList::pickSelected);
}

int ContentsList::List(const RubaiStore& store)
{
    QStringList entries;
    entries.reserve(store.entryCount());
    const auto eofId = scanToEndMarker(store, [&store, &entries](int id) {
        entries.append(contentsEntry(store.StoreTextStart(id, kContentsEntryLength).value_or(QString())));
    });
    auto* lines = static_cast<QStringListModel*>(model());
    lines->setStringList(lines->rowCount() == 0 ? entries : lines->stringList() + entries);
    return eofId.value_or(store.entryCount() + 1);
}

void ContentsList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: pickSelected(); return;
    case Qt::Key_Escape: hide(); return;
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
