// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedPlatform.h"

#include <QTimer>

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QTest>

namespace rubai::test {
namespace {

// Answers the program's desktop requests from state the test sets beforehand. A request is
// recorded before it is answered, and where a reply is due from a queue, takeFront hands out the
// next one, so the second question gets the second queued answer. The queues are independent of
// each other, so only the order within one kind of request matters. openExternal and startProgram
// use no queue: both follow shellSucceeds.
template <typename T> T takeFront(std::deque<T>& answers, const T& whenEmpty)
{
    if (answers.empty())
        return whenEmpty;
    // Copied before the pop, which destroys the element front() refers to.
    const T answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

void ScriptedPlatform::messageBox(QWidget*, const QString& text, const QString& title, MessageIcon icon)
{
    messages.push_back({text, title, icon});
}

bool ScriptedPlatform::askYesNo(QWidget*, const QString& text, const QString& title)
{
    questions.push_back({text, title, MessageIcon::None});
    return takeFront(yesNoAnswers, false);
}

void ScriptedPlatform::showModal(QDialog* dialog)
{
    // As a modal showing does, short of blocking: the dialog becomes the active window, its
    // first control in tab order takes the focus, and an auto-default button may become the
    // default one. Tests see the same focus and Enter the reader gets.
    ++modalShows;
    // exec() returns only once the dialog has closed, so a timer that answers it must be running
    // before this call.
    if (runsModalLoops) {
        dialog->exec();
        return;
    }
    // Qt applies a changed modality only when a window is next shown, so a dialog already on
    // screen keeps its own.
    if (!dialog->isVisible())
        dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    if (!QTest::qWaitForWindowActive(dialog))
        qWarning("A modal dialog did not become the active window");
}

QString ScriptedPlatform::inputBox(QWidget*, const QString& prompt, const QString& title, const QString& defaultAnswer)
{
    inputs.push_back({prompt, title, defaultAnswer});
    return takeFront(inputAnswers, QString());
}

std::optional<QString> ScriptedPlatform::saveFileName(QWidget*, const SaveFileRequest& request)
{
    saveRequests.push_back(request);
    return takeFront(saveAnswers, std::optional<QString>());
}

std::optional<RgbColor> ScriptedPlatform::pickColor(QWidget*, RgbColor initial)
{
    colorRequests.push_back(initial);
    return takeFront(colorAnswers, std::optional<RgbColor>());
}

bool ScriptedPlatform::choosePrinter(QWidget*, QPrinter& printer)
{
    ++printRequests;
    // A refused dialog leaves the printer as it was handed in.
    const bool confirmed = takeFront(printAnswers, false);
    if (confirmed) {
        if (!printToFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printToFile);
        }
        // An empty name would not mean "no change": QPrinter switches to PDF output for it.
        if (!printerName.isEmpty())
            printer.setPrinterName(printerName);
        printer.setCopyCount(printCopies);
    }
    return confirmed;
}

void ScriptedPlatform::openExternal(const QString& target, QObject* context, std::function<void()> failed)
{
    opened.append(target);
    // With context given, Qt drops the call if that object is destroyed before the event loop gets
    // to it.
    if (!shellSucceeds)
        QTimer::singleShot(0, context, std::move(failed));
}

bool ScriptedPlatform::startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    started.push_back({program, arguments, workingFolder});
    return shellSucceeds;
}

void ScriptedPlatform::setClipboardText(const QString& text) { clipboard = text; }

} // namespace rubai::test
