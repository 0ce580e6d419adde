// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace rubai {

struct AppContext;

// frmHelp: the help of the interface language, read-only, beside the book. Its headings are set
// in the book's face; Ctrl+F opens a find line under the text, and Escape closes the window.
class HelpWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    HelpWindow(AppContext& context, QWidget* parent);

    // Shows text, written with "#" headings, "-" lists and blank lines between paragraphs,
    // under the title, with the find line's label.
    void showHelp(const QString& title, const QString& text, const QString& findLabel);

    // Looks for the find line's words after the selection, from the top again past the end;
    // whether they were found.
    bool findNext();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* txtHelp = nullptr;
    QLabel* lblHelpFind = nullptr;
    QLineEdit* txtHelpFind = nullptr;
};

} // namespace rubai
