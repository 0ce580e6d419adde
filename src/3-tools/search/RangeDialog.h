// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rubai {

struct AppContext;

// Dialog: saves the texts of a range of rubai, first to last, to a text file, with a line
// that counts them. It opens with the spread on screen filled in, and closes after every OK,
// saved or not, and at Cancel.
class RangeDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RangeDialog)

public:
    // Creates the dialog hidden and runs its load step.
    RangeDialog(AppContext& context, QWidget* parent);

    // The last gathering's texts and count line, as saving writes them.
    const QString& transcript() const { return m_transcript; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void OKButton_Click();

    AppContext& m_context;
    QString m_transcript; // held here rather than in a hidden text box

    QLabel* Label1 = nullptr;
    QLineEdit* n = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* p = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr; // closes without saving, as the close box does
    QLabel* lblStat = nullptr;           // outside the visible area: the count, as decimal text
};

} // namespace rubai
