// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every conversation with the desktop outside our own windows goes through here:
// message boxes, the input box, the common dialogs, shell requests and the clipboard.
// The program uses QtPlatform; tests use a scripted double that answers without blocking.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;
class QObject;
class QPrinter;
class QWidget;

namespace rubai {

// A colour as the settings file keeps it: 0x00BBGGRR, red in the low byte.
using RgbColor = quint32;

struct SaveFileRequest
{
    QString title;
    QString filter;               // Qt filter syntax, e.g. "Text files (*.txt)"
    QString suggestedName;        // file name or path offered first
    QString defaultSuffix;        // added when the reader types a name without one, e.g. "txt"
    bool confirmOverwrite = true; // ask before an existing file is chosen
};

enum class MessageIcon { None, Information, Exclamation, Critical };

class Platform
{
public:
    virtual ~Platform() = default;

    // A message with an OK button only. An empty title shows the application title.
    virtual void messageBox(QWidget* parent, const QString& text, const QString& title,
                            MessageIcon icon = MessageIcon::None) = 0;

    // A question with Yes and No buttons, No the default; true only for Yes. An empty title
    // shows the application title.
    virtual bool askYesNo(QWidget* parent, const QString& text, const QString& title) = 0;

    // Shows one of our own dialogs modally and returns when it is closed.
    virtual void showModal(QDialog* dialog) = 0;

    // A one-line input box with the default answer pre-selected. Cancel gives an empty text,
    // as an input box does.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultAnswer) = 0;

    // The save-file dialog; nothing when the reader cancels.
    virtual std::optional<QString> saveFileName(QWidget* parent, const SaveFileRequest& request) = 0;

    // The colour chooser starting at initial; nothing when the reader cancels.
    virtual std::optional<RgbColor> pickColor(QWidget* parent, RgbColor initial) = 0;

    // The print dialog for printer; false when the reader cancels.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;

    // Opens a web page, a mail link, a folder or a document with the desktop's own handler,
    // without waiting for it. When no handler could open it, `failed` runs later, from the
    // event loop, unless `context` is gone by then.
    virtual void openExternal(const QString& target, QObject* context, std::function<void()> failed) = 0;

    // Starts another program and leaves it running on its own.
    virtual bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) = 0;

    virtual void setClipboardText(const QString& text) = 0;

    // Ends the program at once: other windows go without their own closing steps.
    virtual void endProgram() = 0;
};

} // namespace rubai
