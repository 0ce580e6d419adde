// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

namespace rubai {

struct AppContext;

// per: the book's translators in book order, each with the rubai it covers. Choosing a line
// (a click, an arrow key) turns the book behind the window to where that translator begins.
class TranslatorsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TranslatorsDialog)

public:
    // Creates the dialog hidden and runs its load step.
    TranslatorsDialog(AppContext& context, QWidget* parent);

private:
    void Form_Load();
    void GoToTranslator();

    AppContext& m_context;
    QLabel* Label1 = nullptr;
    QListWidget* lstOgl = nullptr;
};

} // namespace rubai
