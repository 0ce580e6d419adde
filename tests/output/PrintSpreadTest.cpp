// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to a PDF file, read back with poppler's tools as a reader's printout would be seen.
#include "output/PrintSpread.h"
#include "support/BookFixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace rubai {
namespace {

struct PrintedWord
{
    QString text;
    double top = 0;
    double height = 0;
};

// Runs a poppler tool and returns what it printed.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<PrintedWord> wordsOf(const QString& pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PrintedWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html))
        words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble() - m.captured(1).toDouble()});
    return words;
}

QStringList wordsOfText(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Dark pixels of the first printed sheet at a low resolution.
int darkPixels(const QString& pdf, const QString& image)
{
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"),
         QStringLiteral("40"),
         QStringLiteral("-gray"),
         QStringLiteral("-singlefile"),
         pdf,
         image});
    QFile file(image + QStringLiteral(".pgm"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // P5, width, height, maximum, then one byte a pixel.
    const QList<QByteArray> header = bytes.left(64).split('\n');
    const qsizetype pixels = header.value(1).split(' ').value(0).toInt() * header.value(1).split(' ').value(1).toInt();
    int dark = 0;
    for (qsizetype i = bytes.size() - pixels; i < bytes.size(); ++i)
        dark += static_cast<uchar>(bytes[i]) < 128;
    return dark;
}

class PrintSpreadTest : public test::StartedBook
{
protected:
    QString pdf(const char* name) const { return workingFolder.filePath(QLatin1String(name)); }
    PrintOutcome printTo(const QString& file)
    {
        platform.printAnswers.push_back(true);
        platform.printToFile = file;
        return PrintSpread(context, book.get());
    }
    void changeLook(const std::function<void(ReaderLook&)>& change) const
    {
        ReaderLook look = book->look();
        change(look);
        book->setLook(look);
    }
};

TEST_F(PrintSpreadTest, BothTextsInOrderWithTwoSpaceLinesBetween)
{
    platform.printAnswers.push_back(true);
    platform.printToFile = pdf("spread.pdf");
    menu("Prt");
    ASSERT_EQ(platform.printRequests, 1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Page sent to printer."));
    EXPECT_TRUE(platform.messages[0].title.isEmpty()); // the application's title

    const std::vector<PrintedWord> words = wordsOf(pdf("spread.pdf"));
    QStringList printed;
    for (const PrintedWord& w : words)
        printed << w.text;
    EXPECT_EQ(printed, wordsOfText(*store.StoreText(1)) + wordsOfText(*store.StoreText(2)));

    // Line pitch: the left text's four lines, then its two empty lines and the two lines
    // holding a space, so the right text starts five pitches below the left's last line.
    const std::size_t leftWords = static_cast<std::size_t>(wordsOfText(*store.StoreText(1)).size());
    std::vector<double> lineTops;
    for (const PrintedWord& w : words)
        if (lineTops.empty() || w.top > lineTops.back() + 1)
            lineTops.push_back(w.top);
    ASSERT_GE(lineTops.size(), 8u);
    const double pitch = lineTops[1] - lineTops[0];
    EXPECT_NEAR((words[leftWords].top - lineTops[3]) / pitch, 5.0, 0.2);
}

TEST_F(PrintSpreadTest, ThePageFontPrintsFivePointsLargerWithItsStyle)
{
    // 14 pt on the page prints at 19 pt, 9 pt at 14 pt: the words grow by 19/14.
    changeLook([](ReaderLook& l) {
        l.face = QStringLiteral("DejaVu Serif");
        l.size = 14;
    });
    printTo(pdf("19.pdf"));
    changeLook([](ReaderLook& l) { l.size = 9; });
    printTo(pdf("14.pdf"));
    EXPECT_NEAR(wordsOf(pdf("19.pdf"))[0].height / wordsOf(pdf("14.pdf"))[0].height, 19.0 / 14.0, 0.03);

    changeLook([](ReaderLook& l) {
        l.size = 14;
        l.bold = true;
        l.italic = true;
    });
    printTo(pdf("plain.pdf"));
    EXPECT_TRUE(run(QStringLiteral("pdffonts"), {pdf("plain.pdf")}).contains(QStringLiteral("DejaVuSerif-BoldItalic")));
    changeLook([](ReaderLook& l) {
        l.underline = true;
        l.strikeOut = true;
    });
    printTo(pdf("lined.pdf"));
    // The lines under and through the words darken the sheet.
    const int plain = darkPixels(pdf("plain.pdf"), pdf("plain"));
    const int lined = darkPixels(pdf("lined.pdf"), pdf("lined"));
    ASSERT_GT(plain, 0);
    EXPECT_GT(lined, plain * 11 / 10);
}

TEST_F(PrintSpreadTest, CopiesWideLinesAndLongTextsFollowThePaper)
{
    platform.printCopies = 3;
    printTo(pdf("copies.pdf"));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf("copies.pdf")})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));

    // At 53 points the verse lines are wider than the paper and the spread longer than a
    // sheet: every word is still printed, over two sheets.
    platform.printCopies = 1;
    changeLook([](ReaderLook& l) { l.size = 48; });
    printTo(pdf("large.pdf"));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf("large.pdf")})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    QStringList printed;
    for (const PrintedWord& w : wordsOf(pdf("large.pdf")))
        printed << w.text;
    EXPECT_EQ(printed, wordsOfText(*store.StoreText(1)) + wordsOfText(*store.StoreText(2)));
}

TEST_F(PrintSpreadTest, EverySheetKeepsFifteenMillimetresClearOfTheText)
{
    // The PDF's printable area is the whole sheet: the text started at its very corner.
    // Printed small, and so large that lines wrap and the spread takes two sheets.
    constexpr double kMargin = 15 / 25.4 * 72; // 15 mm in the PDF's points
    for (const double size : {9.0, 48.0}) {
        SCOPED_TRACE(size);
        changeLook([size](ReaderLook& l) { l.size = size; });
        const QString file = pdf(size < 10 ? "small.pdf" : "large.pdf");
        printTo(file);
        const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        static const QRegularExpression sheet(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
        const QRegularExpressionMatch paper = sheet.match(boxes);
        ASSERT_TRUE(paper.hasMatch());
        const double width = paper.captured(1).toDouble();
        const double height = paper.captured(2).toDouble();
        static const QRegularExpression word(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        int words = 0;
        for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
            ++words;
            SCOPED_TRACE(m.captured(5).toStdString());
            EXPECT_GE(m.captured(1).toDouble(), kMargin - 0.5);
            EXPECT_GE(m.captured(2).toDouble(), kMargin - 0.5);
            EXPECT_LE(m.captured(3).toDouble(), width - kMargin + 0.5);
            EXPECT_LE(m.captured(4).toDouble(), height - kMargin + 0.5);
        }
        EXPECT_EQ(words, wordsOfText(*store.StoreText(1)).size() + wordsOfText(*store.StoreText(2)).size());
    }
}

TEST_F(PrintSpreadTest, ACancelledDialogPrintsAndShowsNothingAndABadPrinterIsReported)
{
    platform.printAnswers.push_back(false);
    platform.printToFile = pdf("never.pdf");
    EXPECT_EQ(PrintSpread(context, book.get()), PrintOutcome::Cancelled);
    EXPECT_FALSE(QFile::exists(pdf("never.pdf")));
    EXPECT_TRUE(platform.messages.empty());

    platform.printToFile.clear();
    platform.printerName = QStringLiteral("no-such-printer");
    platform.printAnswers.push_back(true);
    EXPECT_EQ(PrintSpread(context, book.get()), PrintOutcome::Failed);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.startsWith(QStringLiteral("Printing failed: ")));
}

TEST(PrintedLines, EveryCrLfStartsALine)
{
    EXPECT_EQ(printedLines(QStringLiteral("a\r\nb\r\n\r\n")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QString()}));
    EXPECT_EQ(printedLines(QStringLiteral("a\r\nb")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(printedLines(QStringLiteral("a\r\n\r\n\r")), (QStringList{QStringLiteral("a"), QString(), QString()}));
}

} // namespace
} // namespace rubai
