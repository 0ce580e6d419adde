// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/LanguageModule.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace rubai {

struct AppContext;

// frmLang: lists the language modules of the language folder and makes the chosen one
// the interface language at once, remembering it for the next start.
class LanguageChooser final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguageChooser)

public:
    // Creates the chooser hidden and runs its load step, which lists the folder.
    LanguageChooser(AppContext& context, QWidget* parent);

protected:
    // Marks the row of the module in use each time the window opens.
    void showEvent(QShowEvent* event) override;

private:
    // Words each row in the interface language around the module's own name and authors;
    // every language pass does it again.
    void nameRows();
    void markModuleInUse();
    void Form_Load();
    void lfff_Click(int row);
    void cmdApply_Click();
    QString languageFolder() const;

    AppContext& m_context;
    QListWidget* lfff = nullptr; // "language - Автор модуля - authors", one row a module
    QListWidget* lff = nullptr;  // never shown: the file name of each row
    QLabel* tf = nullptr;        // never shown: the full path of the chosen module
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;
    std::vector<ModuleIdentity> m_modules; // row for row as lfff lists them
};

// The module files of a language folder, in the folder's own order.
QStringList modulesIn(const QString& languageFolder);

// A language folder without a module ends the program, after saying where modules go; the
// chooser's load step asks, and so does the start when it does not build the chooser.
// True when the program is ending.
bool endWithoutModules(AppContext& context, QWidget* parent);

} // namespace rubai
