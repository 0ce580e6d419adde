// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QListWidget;
class QPushButton;

namespace rubai {

struct AppContext;

// frmBMarks: the reader's bookmarks, one left page number each, kept in the bookmark file of
// the working folder. The list is read when the window is created and written back whenever
// it changes, when the window closes and when the program ends.
class BookmarksDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookmarksDialog)

public:
    // Creates the dialog hidden and runs its load step, which reads the file; or, given the
    // list the file held when the program started, lists that, as a window built then would.
    BookmarksDialog(AppContext& context, QWidget* parent, std::optional<QStringList> listedAtStart = std::nullopt);

    // Bookmarks the spread being read, unless it is already there; then that one is selected.
    void addCurrentSpread();

    // The program is ending: writes what the file does not hold yet.
    void saveBeforeExit();

    QStringList bookmarks() const;

    // The closing step: the list is written, and the window goes only if it was. A list that
    // could not be written stays here, hidden, for the next attempt.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void LoadBookmarks();
    void addRow(const QString& bookmark);
    bool SaveBookmarks();
    void cmdRem_Click();
    void cmdGo_Click();
    void keepListLeftOfButtons();

    AppContext& m_context;
    std::optional<QStringList> m_listedAtStart;
    int m_endMarker;        // rubai are numbered below it
    bool m_unsaved = false; // the list holds what the last write could not put in the file

    QListWidget* lstBMarks = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRem = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace rubai
