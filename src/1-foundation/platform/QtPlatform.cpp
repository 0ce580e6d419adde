// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPlatform.h"

#include "platform/Color.h"
#include "platform/TitleWidth.h"

#include <cstdlib>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSpacerItem>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace rubai {
namespace {

// Our texts break lines with CR LF; a message box wants plain line feeds.
QString boxText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// Qt sizes a message box by its text and leaves the title a plain font's width and little
// more: a short message under a longer title lost the title's middle. A row as wide as the
// title needs keeps the whole title on the bar.
void keepTitleWhole(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width = widthForTitle(box.windowTitle(), &box) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(),
                      0,
                      1,
                      grid->columnCount());
    }
}

} // namespace

QtPlatform::QtPlatform(QString applicationTitle) : m_applicationTitle(std::move(applicationTitle)) {}

void QtPlatform::messageBox(QWidget* parent, const QString& text, const QString& title, MessageIcon icon)
{
    const QMessageBox::Icon shown = icon == MessageIcon::Information   ? QMessageBox::Information
                                    : icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                    : icon == MessageIcon::Critical    ? QMessageBox::Critical
                                                                       : QMessageBox::NoIcon;
    QMessageBox box(shown, title.isEmpty() ? m_applicationTitle : title, boxText(text), QMessageBox::Ok, parent);
    keepTitleWhole(box);
    box.exec();
}

bool QtPlatform::askYesNo(QWidget* parent, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question,
                    title.isEmpty() ? m_applicationTitle : title,
                    boxText(text),
                    QMessageBox::Yes | QMessageBox::No,
                    parent);
    keepTitleWhole(box);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtPlatform::showModal(QDialog* dialog) { dialog->exec(); }

QString QtPlatform::inputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultAnswer)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title.isEmpty() ? m_applicationTitle : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // The default answer arrives selected, so typing replaces it.
        edit->selectAll();
        // The box is as wide as its title needs: the go-to prompt shows the book's range
        // there and nowhere else. The box keeps its size to its contents, so the field
        // carries the width.
        // The box lays itself out only as it shows: its margins are the style's.
        const QStyle* style = dialog.style();
        const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog) +
                            style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialog);
        edit->setMinimumWidth(widthForTitle(dialog.windowTitle(), &dialog) - margins);
    }
    // Its size is fixed and declared so (least and greatest the same): a desktop then offers no
    // maximise, a tiling one floats it, and where the program draws its own title bars this box
    // gets one, as wide as the box.
    // The box builds its layout when first measured.
    dialog.sizeHint();
    if (QLayout* layout = dialog.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

std::optional<QString> QtPlatform::saveFileName(QWidget* parent, const SaveFileRequest& request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.suggestedName.isEmpty()) {
        const QFileInfo suggested(request.suggestedName);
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
    // The sixteen custom colours start black at every call: nothing of an earlier choice,
    // nor what Qt keeps in its own settings, carries over.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::black);
    const QColor chosen = QColorDialog::getColor(toQColor(initial), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

bool QtPlatform::choosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::openExternal(const QString& target, QObject* context, std::function<void()> failed)
{
    const QUrl url = QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.isValid()) {
        QTimer::singleShot(0, context, std::move(failed));
        return;
    }
    // xdg-open ends non-zero when no program could take the target (3 when no tool for it
    // is there, 4 when the one it tried failed). It may also run as long as the program it
    // started, so it is never waited for; the process goes when it ends, and is not ended
    // with the book, which would end the reader's document with it.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto ended = [failed = std::move(failed)](bool opened) {
        if (!opened)
            failed();
    };
    QObject::connect(opener, &QProcess::finished, context, [ended](int code, QProcess::ExitStatus status) {
        ended(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(opener, &QProcess::errorOccurred, context, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended(false);
    });
    // Without a context to tell, the process still goes away when it ends.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            opener->deleteLater();
    });
    opener->start();
}

bool QtPlatform::startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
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
    // Before the loop runs (a fatal fault while the main window loads) there is no loop to
    // leave, so the process ends here.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    else
        std::exit(0);
}

} // namespace rubai
