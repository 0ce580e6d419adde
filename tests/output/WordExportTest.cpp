// SPDX-License-Identifier: GPL-3.0-or-later
// The exported document read back from its file, and opened in a real word processor.
#include "output/WordExport.h"
#include "output/PrintSpread.h"
#include "support/BookFixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace rubai {
namespace {

QByteArray unzipped(const QString& archive, const QString& member)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, member});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

class WordExportTest : public test::StartedBook
{
protected:
    QStringList spreadParagraphs(int leftPage) const
    {
        return printedLines(*store.StoreText(leftPage)) + QStringList{QString()} +
               printedLines(*store.StoreText(leftPage + 1));
    }
    QString exportNow()
    {
        const QString path = ExportSpreadToWord(context, book.get());
        EXPECT_FALSE(path.isEmpty());
        return path;
    }
};

TEST_F(WordExportTest, TheDocumentHoldsTheSpreadAt16PointsInThePageFace)
{
    menu("MsWordApp");
    ASSERT_EQ(platform.opened.size(), 1);
    const QString path = platform.opened[0];
    EXPECT_TRUE(path.startsWith(exportFolder() + QStringLiteral("/Рубаи 1-2")));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".odt")));

    const QString content = QString::fromUtf8(unzipped(path, QStringLiteral("content.xml")));
    // Every line of the texts is a paragraph (the left text ends in an empty line of its own),
    // and two paragraph marks follow the left text.
    const QStringList expected = spreadParagraphs(1);
    QStringList paragraphs;
    static const QRegularExpression paragraph(QStringLiteral("<text:p[^>]*?(?:/>|>(.*?)</text:p>)"));
    for (const QRegularExpressionMatch& m : paragraph.globalMatch(content))
        paragraphs << QString(m.captured(1)).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    EXPECT_EQ(paragraphs, expected);
    // Every piece of text is set in the page's face at 16 points, by the name other programs
    // know the face by.
    const QString face = QFontInfo(control<QLabel>("TxtLeft")->font()).family().section(QStringLiteral(" ["), 0, 0);
    EXPECT_EQ(face, QStringLiteral("Z003"));
    static const QRegularExpression span(QStringLiteral("<text:span text:style-name=\"(\\w+)\">"));
    QSet<QString> spanStyles;
    for (const QRegularExpressionMatch& m : span.globalMatch(content))
        spanStyles.insert(m.captured(1));
    ASSERT_FALSE(spanStyles.isEmpty());
    for (const QString& style : spanStyles) {
        const QRegularExpression properties(QStringLiteral("style:name=\"") + style +
                                            QStringLiteral("\"[^>]*>\\s*<style:text-properties([^>]*)/>"));
        const QString found = properties.match(content).captured(1);
        EXPECT_TRUE(found.contains(QStringLiteral("fo:font-size=\"16pt\""))) << found.toStdString();
        EXPECT_TRUE(found.contains(QStringLiteral("fo:font-family=\"") + face + QLatin1Char('"')))
            << found.toStdString();
    }
}

TEST_F(WordExportTest, EveryExportIsANewDocumentAndFailuresNameTheFile)
{
    key(Qt::Key_Right);
    const QString first = exportNow();
    const QString second = exportNow();
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFile::exists(first) && QFile::exists(second));
    EXPECT_TRUE(second.contains(QStringLiteral("Рубаи 3-4")));

    // Nothing to open it with: the reader is told that the document was written, where,
    // and that no program could open it.
    platform.shellSucceeds = false;
    const QString unopened = exportNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.messages.empty(); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("The document was written:\r\n") + unopened +
                  QStringLiteral("\r\n\r\nNo program could open it."));
    EXPECT_TRUE(QFile::exists(unopened));

    // A folder that cannot be made: the file is named in the message, nothing is opened.
    platform.shellSucceeds = true;
    QDir(exportFolder()).removeRecursively();
    test::writeBytes(exportFolder(), "a file where the folder should be");
    const qsizetype opened = platform.opened.size();
    EXPECT_TRUE(ExportSpreadToWord(context, book.get()).isEmpty());
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_TRUE(platform.messages[1].text.contains(exportFolder() + QStringLiteral("/Рубаи 3-4.odt")));
    EXPECT_EQ(platform.opened.size(), opened);
    QFile::remove(exportFolder());
}

// CurrentPage moved without a redraw (a divination draw does this): the document is named
// after the spread it holds, the one on screen.
TEST_F(WordExportTest, TheDocumentIsNamedAfterTheSpreadOnScreen)
{
    book->setCurrentPage(499);
    const QString path = exportNow();
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Рубаи 1-2"))) << path.toStdString();
}

TEST_F(WordExportTest, AWordProcessorReadsTheText)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/install-deps installs it";
    const QString path = exportNow();
    QProcess convert;
    convert.start(office,
                  {QStringLiteral("--headless"),
                   QStringLiteral("--convert-to"),
                   QStringLiteral("txt:Text (encoded):UTF8"),
                   QStringLiteral("--outdir"),
                   workingFolder.path(),
                   path});
    ASSERT_TRUE(convert.waitForFinished(120000));
    QFile text(workingFolder.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << convert.readAllStandardError().constData();
    const QString written = QString::fromUtf8(text.readAll()).remove(QChar(0xFEFF));
    QStringList lines = written.split(QRegularExpression(QStringLiteral("\\r?\\n")));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList expected = spreadParagraphs(1);
    while (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    EXPECT_EQ(lines, expected);

    // The word processor sets it in the page's face, not a stand-in.
    QProcess pdf;
    pdf.start(office,
              {QStringLiteral("--headless"),
               QStringLiteral("--convert-to"),
               QStringLiteral("pdf"),
               QStringLiteral("--outdir"),
               workingFolder.path(),
               path});
    ASSERT_TRUE(pdf.waitForFinished(120000));
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"),
                {workingFolder.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pdf"))});
    fonts.waitForFinished(30000);
    EXPECT_TRUE(fonts.readAllStandardOutput().contains("Z003"));
}

} // namespace
} // namespace rubai
