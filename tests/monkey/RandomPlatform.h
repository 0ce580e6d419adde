// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/QtPlatform.h"

#include <QString>

#include <functional>
#include <random>

namespace rubai::monkey {

// The desktop as the random walk meets it. Message boxes, questions, the input box and our own
// modal dialogs are the real ones, each in its own event loop, answered by the walk's keys and
// clicks. The save, colour and print dialogs and the shell answer at random from a generator
// of their own, so that the walk's own actions stay those of its seed: a file is saved only
// into the scratch folder, printing goes to a PDF file there, and nothing outside is opened.
class RandomPlatform final : public Platform
{
public:
    RandomPlatform(quint64 seed, QString scratch);

    void messageBox(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    bool askYesNo(QWidget* parent, const QString& text, const QString& title) override;
    void showModal(QDialog* dialog) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    std::optional<QString> saveFileName(QWidget* parent, const SaveFileRequest& request) override;
    std::optional<RgbColor> pickColor(QWidget* parent, RgbColor initial) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void openExternal(const QString& target, QObject* context, std::function<void()> failed) override;
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    void setClipboardText(const QString& text) override;
    // The book asked to end: the walk starts it again once every window is closed.
    void endProgram() override { ++endRequests; }

    int endRequests = 0;
    int messages = 0;
    int saves = 0;

private:
    bool chance(int percent);

    QtPlatform m_desktop;
    std::mt19937_64 m_answers;
    QString m_scratch;
};

} // namespace rubai::monkey
