// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QListView>
#include <QStringList>

namespace rubai {

class NumberedRowModel;
class RubaiStore;

// lstOgl: the contents list over the left page, one row per rubai (its number and first
// line). Enter or a double click picks the selected rubai; Esc puts the list away; typing a
// number or the first letters of a line goes to that row.
class ContentsList final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentsList)

public:
    explicit ContentsList(QWidget* parent);

    // Adds a row for every rubai before the end marker (the list is added to, never emptied
    // first) and returns the end marker's id.
    int List(const RubaiStore& store);

    void keyboardSearch(const QString& search) override;

signals:
    void picked(int rubai);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void pickSelected();

    NumberedRowModel* m_rows = nullptr;
    QStringList m_firstLines; // row k: the first line of rubai k + 1
    QString m_typed;          // what the reader has typed in a row, for finding a row
    QElapsedTimer m_sinceTyped;
};

} // namespace rubai
