// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PrintSpread.h"

#include "book/Reader.h"
#include "lang/AppContext.h"
#include "platform/Platform.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <utility>
#include <vector>

namespace rubai {
namespace {

struct PrintedLine
{
    QString text;
    QFont font;
};

// Sets the lines down the printable area, starting a new sheet when one is full.
class SheetWriter
{
public:
    SheetWriter(QPainter& painter, QPrinter& printer) : m_painter(painter), m_printer(printer) {}

    void write(const PrintedLine& line)
    {
        m_painter.setFont(line.font);
        const QRect area = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
        const QRect room(0, 0, area.width(), area.height());
        // An empty line still takes a line's height.
        const QString shown = line.text.isEmpty() ? QStringLiteral(" ") : line.text;
        const int height = m_painter.boundingRect(room, Qt::TextWordWrap, shown).height();
        if (m_top > 0 && m_top + height > room.height())
            newSheet();
        m_painter.drawText(QRect(0, m_top, room.width(), height), Qt::TextWordWrap, shown);
        m_top += height;
    }

    void newSheet()
    {
        m_printer.newPage();
        m_top = 0;
    }

private:
    QPainter& m_painter;
    QPrinter& m_printer;
    int m_top = 0;
};

// The text keeps this far from every edge of the sheet, or further where the printer
// cannot print that close.
constexpr qreal kLeastMarginMm = 15;

void keepMargins(QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF margins(std::max(kLeastMarginMm, least.left()),
                            std::max(kLeastMarginMm, least.top()),
                            std::max(kLeastMarginMm, least.right()),
                            std::max(kLeastMarginMm, least.bottom()));
    printer.setPageMargins(margins, QPageLayout::Millimeter);
}

void messageNoPrinter(AppContext& context, QWidget* parent, const QString& printerName)
{
    context.platform.messageBox(parent,
                                printerName.isEmpty() ? uiText(context, UiText::PrinterMissing)
                                                      : uiText(context, UiText::PrinterRefused).arg(printerName),
                                QString(),
                                MessageIcon::Exclamation);
}

} // namespace

QFont printerFont(const ReaderLook& look)
{
    QFont font(look.face);
    font.setPointSizeF(look.size + 5);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    font.setStrikeOut(look.strikeOut);
    return font;
}

QStringList printedLines(const QString& pageText)
{
    QStringList lines = pageText.split(QStringLiteral("\r\n"));
    for (QString& line : lines)
        line.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return lines;
}

PrintOutcome PrintSpread(AppContext& context, QWidget* parent)
{
    const Reader& reader = *context.reader;
    QPrinter printer(QPrinter::HighResolution);
    if (!context.platform.choosePrinter(parent, printer))
        return PrintOutcome::Cancelled;

    std::vector<PrintedLine> lines;
    const QFont font = printerFont(reader.look());
    for (const QString& line : printedLines(reader.leftPageText()))
        lines.push_back({line, font});
    lines.push_back({QStringLiteral(" "), font});
    lines.push_back({QStringLiteral(" "), font});
    for (const QString& line : printedLines(reader.rightPageText()))
        lines.push_back({line, font});

    // Set down from the corner of the printable area, which on a sheet without a printer's
    // limits (a PDF) is the paper's very edge: the margins keep the text off it.
    keepMargins(printer);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer)) {
        messageNoPrinter(context, parent, printer.printerName());
        return PrintOutcome::Failed;
    }
    // A printer that makes its own copies is told the count; for one that cannot, every
    // copy is set down here.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    SheetWriter sheets(painter, printer);
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0)
            sheets.newSheet();
        for (const PrintedLine& line : lines)
            sheets.write(line);
    }
    context.platform.messageBox(parent, uiText(context, UiText::PageSentToPrinter), QString());
    if (!painter.end()) {
        messageNoPrinter(context, parent, printer.printerName());
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

} // namespace rubai
