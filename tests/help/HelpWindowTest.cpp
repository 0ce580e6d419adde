// SPDX-License-Identifier: GPL-3.0-or-later
// The help window as a reader meets it: F1, the Help menu and the context menu open the help of
// the interface language; Ctrl+F finds words in it, Escape closes it.
#include "help/HelpWindow.h"
#include "lang/InterfaceTexts.h"
#include "lang/LanguageModule.h"
#include "menu/CommandTable.h"
#include "profile/ProfileFile.h"
#include "support/BookFixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QMimeDatabase>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWheelEvent>

namespace rubai {
namespace {

class HelpWindowTest : public test::StartedBook
{
protected:
    void SetUp() override
    {
        StartedBook::SetUp();
        test::installShippedHelp(programFolder.path());
    }
    QString module(const QString& file) const { return programPath(QStringLiteral("language/")) + file; }
    void useModule(const QString& file)
    {
        language.setLanguagePath(module(file));
        language.ApplyLanguage();
    }
    // F1 reaches the menu bar only in the active window, as on the desktop.
    void pressF1()
    {
        book->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(book.get()));
        QTest::keyClick(book.get(), Qt::Key_F1);
    }
    HelpWindow* help() const { return qobject_cast<HelpWindow*>(language.forms().existing(QStringLiteral("frmHelp"))); }
    QTextBrowser* view() const { return help()->findChild<QTextBrowser*>(QStringLiteral("txtHelp")); }
    QLineEdit* findLine() const { return help()->findChild<QLineEdit*>(QStringLiteral("txtHelpFind")); }
    // The first paragraph of a shipped help, as the window shows it.
    static QString firstParagraph(const QString& helpFile)
    {
        QFile file(test::shippedHelpFolder() + QLatin1Char('/') + helpFile);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << helpFile.toStdString();
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).value(2);
    }
};

TEST_F(HelpWindowTest, F1ShowsTheHelpOfEveryShippedLanguageAndEscapeClosesIt)
{
    for (const char* file : {"rus.lng", "eng.lng", "de.lng", "fr.lng", "5.lng", "tl.lng"}) {
        SCOPED_TRACE(file);
        useModule(QLatin1String(file));
        const InterfaceTexts texts{ProfileSnapshot(module(QLatin1String(file)))};
        // The Help menu holds the help and About, in the module's words.
        EXPECT_EQ(control<QMenu>("mnuHelp")->title(), texts.text(UiText::HelpMenuTitle));
        EXPECT_EQ(caption("HelpItem"), LangText(module(QLatin1String(file)), QStringLiteral("L50")));
        EXPECT_EQ(control<QMenu>("mnuHelp")->actions(),
                  (QList<QAction*>{control<QAction>("HelpItem"), control<QAction>("About")}));

        pressF1();
        QTRY_VERIFY(help() && help()->isVisible());
        EXPECT_EQ(help()->windowTitle(), texts.text(UiText::HelpTitle));
        EXPECT_TRUE(view()->isReadOnly());
        const QString paragraph = firstParagraph(texts.helpFileName());
        ASSERT_FALSE(paragraph.isEmpty());
        EXPECT_TRUE(view()->toPlainText().contains(paragraph));
        EXPECT_TRUE(platform.messages.empty());
        // The headings are set in the book's face, the text in the window's.
        const QTextBlock heading = view()->document()->firstBlock();
        EXPECT_GT(heading.blockFormat().headingLevel(), 0);
        const auto face = [](const QTextBlock& block) {
            return block.begin().fragment().charFormat().fontFamilies().toStringList();
        };
        EXPECT_EQ(face(heading), QStringList{textFaceName()});
        EXPECT_NE(face(heading.next()), QStringList{textFaceName()});

        QTest::keyClick(view(), Qt::Key_Escape);
        QTRY_VERIFY(help() == nullptr);
    }
}

TEST_F(HelpWindowTest, CtrlFFindsWordsOneAfterAnotherAndFromTheTopAgain)
{
    test::writeBytes(programPath(QStringLiteral("help-en.txt")),
                     "# Title\n\nalpha beta alpha\n\n## Part\n\nthe last alpha\n");
    book->commands().run(Operation::Help);
    ASSERT_NE(help(), nullptr);
    EXPECT_FALSE(findLine()->isVisible());
    QTest::keyClick(view(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(findLine()->isVisible());
    EXPECT_EQ(help()->findChild<QLabel*>(QStringLiteral("lblHelpFind"))->text(), QStringLiteral("Find:"));
    QTRY_VERIFY(findLine()->hasFocus());

    // Typing finds the first, Enter the next ones, and past the last the first again.
    QTest::keyClicks(findLine(), QStringLiteral("alpha"));
    std::vector<int> found{view()->textCursor().selectionStart()};
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(findLine(), Qt::Key_Return);
        found.push_back(view()->textCursor().selectionStart());
    }
    EXPECT_EQ(view()->textCursor().selectedText(), QStringLiteral("alpha"));
    EXPECT_LT(found[0], found[1]);
    EXPECT_LT(found[1], found[2]);
    EXPECT_EQ(found[3], found[0]);
    // A word the help does not hold leaves nothing selected.
    findLine()->clear();
    QTest::keyClicks(findLine(), QStringLiteral("omega"));
    EXPECT_FALSE(view()->textCursor().hasSelection());

    QTest::keyClick(findLine(), Qt::Key_Escape);
    QTRY_VERIFY(help() == nullptr);
}

// Qt's warnings of a font of no size, seen while a test runs.
QStringList sizeWarnings;
void keepSizeWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("size <= 0")))
        sizeWarnings << message;
}

TEST_F(HelpWindowTest, CtrlWheelZoomsTheHelpTextOnlyWithinReadableSizes)
{
    book->commands().run(Operation::Help);
    ASSERT_NE(help(), nullptr);
    const double ordinary = view()->font().pointSizeF();
    const auto turn = [this](int delta) {
        QWheelEvent wheel(QPointF(20, 20),
                          view()->viewport()->mapToGlobal(QPointF(20, 20)),
                          QPoint(),
                          QPoint(0, delta),
                          Qt::NoButton,
                          Qt::ControlModifier,
                          Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(view()->viewport(), &wheel);
        QApplication::processEvents();
    };
    sizeWarnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepSizeWarnings);
    // Notch by notch, then a hard spin each way: the text grows and shrinks, and stops at a
    // size still read, however far the wheel goes.
    turn(120);
    turn(120);
    const double larger = view()->font().pointSizeF();
    EXPECT_GT(larger, ordinary);
    for (int spin = 0; spin < 4; ++spin)
        turn(-1200);
    const double smallest = view()->font().pointSizeF();
    EXPECT_GE(smallest, 6.0);
    EXPECT_LT(smallest, ordinary);
    for (int spin = 0; spin < 10; ++spin)
        turn(1200);
    const double largest = view()->font().pointSizeF();
    EXPECT_LE(largest, 48.0);
    EXPECT_GT(largest, larger);
    view()->viewport()->repaint();
    qInstallMessageHandler(before);
    EXPECT_TRUE(sizeWarnings.isEmpty()) << sizeWarnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HelpWindowTest, AModuleWithoutAHelpGetsTheRussianOneAndAMissingHelpIsNamed)
{
    // eng.lng without its help line, and with a help that is not there.
    QFile english(module(QStringLiteral("eng.lng")));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    QByteArray bytes = english.readAll();
    bytes.replace("help=help-en.txt\r\n", "");
    test::writeBytes(module(QStringLiteral("nohelp.lng")), bytes);
    test::writeBytes(module(QStringLiteral("lost.lng")),
                     QByteArray(bytes).replace("[general]\r\n", "[general]\r\nhelp=lost.txt\r\n"));

    useModule(QStringLiteral("nohelp.lng"));
    book->commands().run(Operation::Help);
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(view()->toPlainText().contains(firstParagraph(QStringLiteral("vorn.txt"))));
    EXPECT_EQ(help()->windowTitle(), QStringLiteral("Help")); // the module's own title
    help()->close();
    QTRY_VERIFY(help() == nullptr);

    useModule(QStringLiteral("lost.lng"));
    book->commands().run(Operation::Help);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("The help file was not found:\r\n") + programPath(QStringLiteral("lost.txt")));
    EXPECT_EQ(help(), nullptr);
}

TEST_F(HelpWindowTest, AnOpenHelpAndQtsOwnTextsFollowAHotSwitch)
{
    useModule(QStringLiteral("eng.lng"));
    book->commands().run(Operation::Help);
    ASSERT_NE(help(), nullptr);
    EXPECT_EQ(QLocale().language(), QLocale::English);
    const auto typeName = [] { return QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment(); };
    const QString english = typeName();

    useModule(QStringLiteral("de.lng"));
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(help()->windowTitle(), QStringLiteral("Hilfe"));
    EXPECT_TRUE(view()->toPlainText().contains(firstParagraph(QStringLiteral("help-de.txt"))));
    // A file dialog made now names the file types in German too, as the default locale does;
    // the reader's own numbers stay the desktop's.
    EXPECT_EQ(QLocale().language(), QLocale::German);
    const QString german = typeName();
    EXPECT_NE(german, english);
    EXPECT_EQ(QLocale::system().language(), QLocale::Russian);

    useModule(QStringLiteral("rus.lng"));
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    EXPECT_NE(typeName(), german);
    EXPECT_TRUE(view()->toPlainText().contains(firstParagraph(QStringLiteral("vorn.txt"))));
}

} // namespace
} // namespace rubai
