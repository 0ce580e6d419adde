// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

namespace rubai {

class RubaiStore;

// lstOgl: the contents list over the left page, one line per rubai (its opening words).
// Enter or a double click picks the selected rubai; Esc puts the list away.
class ContentsList final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentsList)

public:
    explicit ContentsList(QWidget* parent);

    // Adds a line for every rubai before the end marker (the list is added to, never emptied
    // first) and returns the end marker's id.
    int List(const RubaiStore& store);

signals:
    void picked(int rubai);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pickSelected();
};

} // namespace rubai
