// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

namespace rubai {

// The real desktop: Qt's dialogs, xdg-open, QProcess and QClipboard.
class QtPlatform final : public Platform
{
public:
    // The title given here replaces an empty one in messageBox, askYesNo and inputBox;
    // saveFileName passes its title on unchanged.
    explicit QtPlatform(QString applicationTitle);

    void messageBox(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    bool askYesNo(QWidget* parent, const QString& text, const QString& title) override;
    void showModal(QDialog* dialog) override;
    // Cancelling and accepting an empty field both give an empty string, so a caller cannot tell
    // them apart.
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    std::optional<QString> saveFileName(QWidget* parent, const SaveFileRequest& request) override;
    std::optional<RgbColor> pickColor(QWidget* parent, RgbColor initial) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void openExternal(const QString& target, QObject* context, std::function<void()> failed) override;
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    void setClipboardText(const QString& text) override;
    // While an event loop runs, this returns to its caller, because the loop is only told to exit;
    // with no loop running it does not return.
    void endProgram() override;

private:
    QString m_applicationTitle;
};

} // namespace rubai
