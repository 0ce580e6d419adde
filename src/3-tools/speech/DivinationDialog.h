// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace rubai {

struct AppContext;
struct ReadingOutcome;
class SpeechService;

// Dialog1: draws a rubai at random as a divination, moves the book's place to it, shows it,
// copies it, and reads it aloud or records it into a wave file.
class DivinationDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DivinationDialog)

public:
    // Creates the dialog hidden and runs its load step, which draws a rubai.
    DivinationDialog(AppContext& context, QWidget* parent);
    ~DivinationDialog() override;

    // The bars take the ranges of the selected engine.
    void OptUpdate();

    // What every draw does once it has its number: keeps it, shows its text, proposes its wave
    // file and moves CurrentPage to the spread that holds it (the book is not redrawn). A draw
    // made while the window is hidden moves CurrentPage only when the window is shown.
    void showDrawnRubai(int rubai);
    int drawnRubai() const { return m_drawn; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void prepareFirstShowing();
    void fillEngineList();
    void draw();
    void lstEngine_Click(int index);
    void sp_Click();
    void keepStopWhileReading();
    void Command1_Click();
    void readingFinished(const ReadingOutcome& outcome);

    AppContext& m_context;
    SpeechService* DirectSS = nullptr;
    int m_drawn = 0;
    QString m_drawnText;       // as the book holds it, line ends and all
    bool m_shownOnce = false;  // the engine list and the text sizes wait for the first showing
    bool m_placeWaits = false; // the draw was made hidden: CurrentPage moves when it is shown
    QString m_readCaption;     // the Read button's caption while it says Stop

    QLabel* Label1 = nullptr;
    QLabel* lblDrawn = nullptr; // the drawn rubai's number and translator
    QPushButton* rand = nullptr;
    QPushButton* sp = nullptr;
    QPushButton* ext = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* lstEngine = nullptr;
    QLabel* lblActives = nullptr;
    QRadioButton* optVoice = nullptr;
    QRadioButton* optRecord = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* Label2 = nullptr;
    QScrollBar* hscPitch = nullptr;
    QLabel* Label3 = nullptr;
    QScrollBar* hscSpeed = nullptr;
};

} // namespace rubai
