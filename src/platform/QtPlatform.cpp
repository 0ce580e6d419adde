// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPlatform.h"

#include "platform/Color.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

namespace rubai {

// Carries out the program's requests to the desktop with Qt's own dialogs and services. Each
// dialog is modal and holds the caller until it is answered; where an answer is returned,
// cancelling shows as an empty string, nullopt or false. The stored application title stands in
// when a message or input box is given an empty one.
QtPlatform::QtPlatform(QString applicationTitle) : m_applicationTitle(std::move(applicationTitle)) {}

void QtPlatform::messageBox(QWidget* parent, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? m_applicationTitle : title, text,
                    QMessageBox::Ok, parent);
    box.exec();
}

QString QtPlatform::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultAnswer)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title.isEmpty() ? m_applicationTitle : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    dialog.setInputMode(QInputDialog::TextInput);
    // The default answer arrives selected, so typing replaces it.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->selectAll();
    // Cancelling gives a null string, which also counts as empty, so a caller testing isEmpty()
    // cannot tell it from an accepted empty answer.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

std::optional<QString> QtPlatform::saveFileName(QWidget* parent, const SaveFileRequest& request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(request.filter);
    // Qt appends this suffix when the reader types a name without one.
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.suggestedName.isEmpty()) {
        const QFileInfo suggested(request.suggestedName);
        // Only an absolute suggestion moves the dialog to its folder; from a relative one such as
        // "a/b.txt" just "b.txt" is used.
        if (suggested.isAbsolute())
            dialog.setDirectory(suggested.absolutePath());
        dialog.selectFile(suggested.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<RgbColor> QtPlatform::pickColor(QWidget* parent, RgbColor initial)
{
    const QColor chosen = QColorDialog::getColor(toQColor(initial), parent);
    // QColorDialog reports cancelling as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

bool QtPlatform::choosePrinter(QWidget* parent, QPrinter& printer)
{
    // The dialog works on the caller's printer object, so the accepted choices are found there
    // afterwards.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPlatform::openExternal(const QString& target)
{
    // A bare name such as "notes.txt" is taken as a file in the current folder, not as a web host.
    const QUrl url = QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool QtPlatform::startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder)
{
    // The program runs on independently of this one; the result tells only whether it started.
    return QProcess::startDetached(program, arguments, workingFolder);
}

void QtPlatform::setClipboardText(const QString& text)
{
    if (auto* clipboard = QApplication::clipboard())
        clipboard->setText(text);
}

void QtPlatform::endProgram()
{
    // Leaves the event loop; main() then returns and the windows are destroyed unasked.
    QCoreApplication::exit(0);
}

} // namespace rubai
