// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchRules.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace rubai {

struct AppContext;
class NumberedRowModel;

// frmFind: searches the whole book for a word or phrase, lists the hits, takes the reader to
// a hit's spread on a double click, and keeps the search's transcript for saving.
class FindDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindDialog)

public:
    // Creates the dialog hidden and runs its load step.
    FindDialog(AppContext& context, QWidget* parent);

    // The last search's hit texts and summary, as saving writes them.
    const QString& transcript() const { return m_transcript; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void cmdFind_Click();
    void lstFound_DblClick();
    void cmds_Click();

    AppContext& m_context;
    BookSearch m_search;
    QString m_transcript; // held here rather than in a hidden text box

    QLineEdit* txtFind = nullptr;
    QListView* lstFound = nullptr;
    NumberedRowModel* m_hitRows = nullptr;
    QGroupBox* frStat = nullptr;
    QLabel* lblFnd = nullptr;
    QLabel* lblStat = nullptr;
    QCheckBox* chkReg = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmds = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace rubai
