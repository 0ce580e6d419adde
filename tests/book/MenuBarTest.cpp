// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/InterfaceTexts.h"
#include "lang/LanguageModule.h"
#include "profile/ProfileFile.h"
#include "profile/SettingsFile.h"
#include "support/BookFixture.h"

#include <QAction>
#include <QFile>
#include <QHelpEvent>
#include <QMenuBar>
#include <QToolTip>

namespace rubai {
namespace {

class MenuBarTest : public test::StartedBook
{
protected:
    QString module(const char* name) const { return programPath(QStringLiteral("language/")) + QLatin1String(name); }
    QString storedLanguage() const { return SettingsFile(context.folders).readLanguage(); }
    bool marked(const char* item) const { return control<QAction>(item)->isChecked(); }
    // A shortcut reaches the menu bar only in the active window, as on the desktop.
    void shortcut(Qt::Key key) const
    {
        book->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(book.get()));
        QTest::keyClick(book.get(), key, Qt::ControlModifier);
    }
};

// Russian and English in Book → Interface once did nothing at all.
TEST_F(MenuBarTest, InterfaceItemsSwitchToTheirModulesAndMarkTheOneInUse)
{
    EXPECT_TRUE(marked("En")); // a first start reads the English module
    EXPECT_FALSE(marked("Ru"));

    shortcut(Qt::Key_R);
    EXPECT_EQ(language.languagePath(), module("rus.lng"));
    EXPECT_EQ(storedLanguage(), module("rus.lng"));
    EXPECT_EQ(caption("OGL"), LangText(module("rus.lng"), QStringLiteral("L3")));
    EXPECT_TRUE(marked("Ru"));
    EXPECT_FALSE(marked("En"));

    menu("En");
    EXPECT_EQ(language.languagePath(), module("eng.lng"));
    EXPECT_EQ(storedLanguage(), module("eng.lng"));
    EXPECT_EQ(caption("OGL"), LangText(module("eng.lng"), QStringLiteral("L3")));
    EXPECT_TRUE(marked("En"));
    EXPECT_FALSE(marked("Ru"));

    // Another module, chosen in the language chooser, leaves neither marked.
    language.setLanguagePath(module("de.lng"));
    language.ApplyLanguage();
    EXPECT_FALSE(marked("En"));
    EXPECT_FALSE(marked("Ru"));
}

TEST_F(MenuBarTest, ItemsWhoseModuleOrProgramIsMissingAreGreyed)
{
    EXPECT_TRUE(control<QAction>("Ru")->isEnabled());
    EXPECT_FALSE(control<QAction>("lang")->isEnabled()); // no lang.exe beside the book
    // The greyed item says why, in the reader's language, when the pointer rests on it.
    language.setLanguagePath(module("rus.lng"));
    language.ApplyLanguage();
    const QString why = InterfaceTexts(ProfileSnapshot(module("rus.lng"))).text(UiText::TranslationsMissing);
    EXPECT_TRUE(why.contains(QStringLiteral("Windows")));
    EXPECT_EQ(control<QAction>("lang")->toolTip(), why);
    QMenuBar* bar = book->menuBar();
    const QPoint over = bar->actionGeometry(control<QAction>("lang")).center();
    QHelpEvent rest(QEvent::ToolTip, over, bar->mapToGlobal(over));
    QCoreApplication::sendEvent(bar, &rest);
    QTRY_VERIFY(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), why);
    QToolTip::hideText();

    ASSERT_TRUE(QFile::remove(module("rus.lng")));
    QFile program(workingFolder.filePath(QStringLiteral("lang.exe")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    language.ApplyLanguage();
    EXPECT_FALSE(control<QAction>("Ru")->isEnabled());
    EXPECT_TRUE(control<QAction>("lang")->isEnabled());
    EXPECT_NE(control<QAction>("lang")->toolTip(), why);
}

// Maximising only moved the book to the corner, and shrinking cropped it.
TEST_F(MenuBarTest, TheWindowKeepsTheBooksSizeInEveryLanguage)
{
    for (const char* name : {"eng.lng", "de.lng", "rus.lng", "fr.lng"}) {
        SCOPED_TRACE(name);
        language.setLanguagePath(module(name));
        language.ApplyLanguage();
        const QSize own = book->size();
        // At 100 % the window is the book's size, and the smallest it can be.
        EXPECT_EQ(book->minimumSize(), own);
        // The whole picture of the book shows below the menu bar, however many rows it takes.
        EXPECT_EQ(book->centralWidget()->height(), 487);
        EXPECT_EQ(book->centralWidget()->width(), 662);
    }
}

} // namespace
} // namespace rubai
