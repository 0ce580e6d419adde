// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <deque>
#include <vector>

namespace rubai::test {

// The desktop for tests: answers come from queues filled by the test, every request
// is recorded, nothing ever blocks. An empty queue answers as a reader who cancels.
class ScriptedPlatform final : public Platform
{
public:
    struct Message
    {
        QString text;
        QString title;
        MessageIcon icon = MessageIcon::None;
    };
    struct Input
    {
        QString prompt;
        QString title;
        QString defaultAnswer;
    };
    struct Started
    {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    // Answers, taken from the front.
    std::deque<QString> inputAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<bool> yesNoAnswers; // empty: the reader answers No
    std::deque<std::optional<RgbColor>> colorAnswers;
    std::deque<bool> printAnswers;
    // What the reader picks in a confirmed print dialog: printing to this PDF file (when
    // set), and the number of copies.
    QString printToFile;
    QString printerName; // a printer picked by name instead
    int printCopies = 1;
    bool shellSucceeds = true;

    // What was asked.
    std::vector<Message> messages;
    std::vector<Message> questions;
    std::vector<Input> inputs;
    std::vector<SaveFileRequest> saveRequests;
    std::vector<RgbColor> colorRequests;
    int printRequests = 0;
    QStringList opened;
    std::vector<Started> started;
    QString clipboard;
    int endRequests = 0;
    int modalShows = 0;
    // Runs modal dialogs the way the desktop does, in a nested event loop until they close;
    // the test answers them from a timer.
    bool runsModalLoops = false;

    void messageBox(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    bool askYesNo(QWidget* parent, const QString& text, const QString& title) override;
    // Shows the dialog without blocking, so the test can drive it.
    void showModal(QDialog* dialog) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    std::optional<QString> saveFileName(QWidget* parent, const SaveFileRequest& request) override;
    std::optional<RgbColor> pickColor(QWidget* parent, RgbColor initial) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    // Fails as the desktop does: later, from the event loop, once the opener has ended.
    void openExternal(const QString& target, QObject* context, std::function<void()> failed) override;
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    void setClipboardText(const QString& text) override;
    void endProgram() override { ++endRequests; }
};

} // namespace rubai::test
