// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/RandomPlatform.h"

#include <QPrinter>
#include <QTimer>

namespace rubai::monkey {

// Hands message boxes, questions, modal dialogs, the input box and clipboard text to the real
// desktop, and answers the other requests by drawing from m_answers. Those draws share one
// sequence, so adding, dropping or reordering one changes the later answers for the same seed.
RandomPlatform::RandomPlatform(quint64 seed, QString scratch)
    : m_desktop(QStringLiteral("Tarvil Рубаи")), m_answers(seed ^ 0x5eedf00dULL), m_scratch(std::move(scratch))
{
}

// Draws 0 to 99 with both ends included, so chance(20) holds for 0 to 19, 20 values in 100. Each
// call uses up a draw, even for 0 or 100.
bool RandomPlatform::chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(m_answers) < percent; }

void RandomPlatform::messageBox(QWidget* parent, const QString& text, const QString& title, MessageIcon icon)
{
    ++messages;
    m_desktop.messageBox(parent, text, title, icon);
}

bool RandomPlatform::askYesNo(QWidget* parent, const QString& text, const QString& title)
{
    ++messages;
    return m_desktop.askYesNo(parent, text, title);
}

void RandomPlatform::showModal(QDialog* dialog) { m_desktop.showModal(dialog); }

QString RandomPlatform::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& defaultAnswer)
{
    return m_desktop.inputBox(parent, prompt, title, defaultAnswer);
}

std::optional<QString> RandomPlatform::saveFileName(QWidget*, const SaveFileRequest&)
{
    if (chance(20))
        return std::nullopt;
    // Counts names handed out, not files written; a cancelled dialog has already returned.
    ++saves;
    // Names a reader might give, and some no reader would: all inside the scratch folder.
    static const QString names[] = {
        QStringLiteral("poems"),
        QStringLiteral("poems.txt"),
        QStringLiteral("Рубаи"),
        QStringLiteral("%1%2"),
        QStringLiteral("no such/x"),
        QString(),
        QStringLiteral("a\tb\x01"),
        QString(200, QLatin1Char('n')),
        QStringLiteral(".."),
    };
    const auto pick = std::uniform_int_distribution<std::size_t>(0, std::size(names) - 1)(m_answers);
    // The empty name yields the folder path with a trailing slash, and "no such/x" needs a
    // subfolder that nothing here creates.
    return m_scratch + QLatin1Char('/') + names[pick];
}

std::optional<RgbColor> RandomPlatform::pickColor(QWidget*, RgbColor)
{
    if (chance(30))
        return std::nullopt;
    return static_cast<RgbColor>(std::uniform_int_distribution<quint32>(0, 0xFFFFFF)(m_answers));
}

bool RandomPlatform::choosePrinter(QWidget*, QPrinter& printer)
{
    if (chance(60))
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The name is fixed, so a later printout replaces the earlier one. Walker::checkFiles passes
    // over it, as it reads only .txt files there.
    printer.setOutputFileName(m_scratch + QStringLiteral("/printed.pdf"));
    return true;
}

// failed runs at most once, from the event loop after this call has returned, and not at all if
// context is destroyed first.
void RandomPlatform::openExternal(const QString&, QObject* context, std::function<void()> failed)
{
    // As the desktop's opener: it ends later, and now and then no program could open it.
    if (chance(50))
        QTimer::singleShot(std::uniform_int_distribution<int>(0, 30)(m_answers), context, std::move(failed));
}

bool RandomPlatform::startProgram(const QString&, const QStringList&, const QString&) { return chance(50); }

void RandomPlatform::setClipboardText(const QString& text) { m_desktop.setClipboardText(text); }

} // namespace rubai::monkey
