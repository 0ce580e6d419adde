// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/FormRegistry.h"
#include "lang/LanguageChooser.h"
#include "lang/LanguagePass.h"
#include "lang/LanguageModule.h"
#include "profile/SettingsFile.h"
#include "settings/FontDialog.h"
#include "support/BookFixture.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

namespace rubai {
namespace {

class LanguagePassTest : public test::BookFixture
{
protected:
    void SetUp() override { test::installShippedModules(programFolder.path()); }

    QString module(const char* name) const { return programPath(QStringLiteral("language/")) + QLatin1String(name); }
    QString moduleText(const char* name, const char* key) const
    {
        return LangText(module(name), QLatin1String(key));
    }
    QWidget* dialog(const char* name) const { return book->forms().existing(QLatin1String(name)); }
    void writeModule(const char* name, const QByteArray& texts) const
    {
        test::writeBytes(module(name), "[general]\r\nlang=Test\r\n[Language1]\r\n" + texts);
    }
};

TEST_F(LanguagePassTest, StartUpCreatesEveryDialogOnceWithItsTexts)
{
    startBook();
    EXPECT_EQ(book->findChildren<FontDialog*>().size(), 1);
    EXPECT_EQ(book->findChildren<LanguageChooser*>().size(), 1);
    ASSERT_NE(dialog("font1"), nullptr);
    EXPECT_FALSE(dialog("font1")->isVisible());
    EXPECT_EQ(caption("OGL"), moduleText("eng.lng", "L3"));
    EXPECT_EQ(control<QMenu>("Menupopup")->title(), moduleText("eng.lng", "L2"));
    // Keys that feed two places show the same text in both.
    EXPECT_EQ(dialog("font1")->windowTitle(), caption("Fonts"));
    EXPECT_EQ(dialog("frmLang")->windowTitle(), control<QMenu>("IF")->title());
    EXPECT_EQ(dialogControl<QPushButton>("frmLang", "cmdApply")->text(),
              dialogControl<QPushButton>("font1", "cmdFontApply")->text());
}

TEST_F(LanguagePassTest, TheMainTitleTakesTheAboutTextOnlyInTheAboutView)
{
    startBook();
    book->ApplyLanguage();
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Tarvil Рубаи 2.4"));
    menu("About");
    EXPECT_EQ(book->windowTitle(), moduleText("eng.lng", "L45"));
    menu("Back");
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Tarvil Рубаи 2.4"));
}

TEST_F(LanguagePassTest, TheProbeKeyDecidesForTheWholePass)
{
    writeModule("empty-l1.lng", "L1=\r\nL3=Чужой\r\n");
    writeModule("partial.lng", "L1=Диапазон\r\nL2=Книга\r\n");
    startBook();

    book->setLanguagePath(module("empty-l1.lng"));
    book->ApplyLanguage();
    EXPECT_EQ(caption("OGL"), moduleText("eng.lng", "L3"));

    book->setLanguagePath(module("partial.lng"));
    book->ApplyLanguage();
    EXPECT_EQ(caption("sir"), QStringLiteral("Диапазон"));
    EXPECT_EQ(caption("OGL"), QString()); // no fallback for a single key
    EXPECT_EQ(dialog("font1")->windowTitle(), QString());
}

TEST_F(LanguagePassTest, AClosedDialogIsCreatedAgainByTheNextPass)
{
    startBook();
    QPointer<QWidget> first = dialog("font1");
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(dialog("font1"), nullptr);
    book->ApplyLanguage();
    ASSERT_NE(dialog("font1"), nullptr);
    EXPECT_EQ(dialog("font1")->windowTitle(), caption("Fonts"));
}

TEST_F(LanguagePassTest, ChooserListsModulesAndAppliesTheChoiceEverywhere)
{
    test::writeBytes(module("bare.lng"), "[Language1]\r\nL1=Голый\r\n");
    startBook();
    menu("lan");
    EXPECT_EQ(platform.modalShows, 1);
    auto* rows = dialogControl<QListWidget>("frmLang", "lfff");
    ASSERT_EQ(rows->count(), 7);
    const auto rowOf = [rows](const QString& text) {
        for (int i = 0; i < rows->count(); ++i)
            if (rows->item(i)->text() == text)
                return i;
        return -1;
    };
    EXPECT_GE(rowOf(QStringLiteral("No language modules - Module author - None")), 0);
    const int russian = rowOf(QStringLiteral("Русский - Module author - ") +
                              *readModuleIdentity(module("rus.lng")).authors);
    ASSERT_GE(russian, 0);

    auto* apply = dialogControl<QPushButton>("frmLang", "cmdApply");
    click(apply); // the row of the module in use is the one chosen: it is applied again
    EXPECT_EQ(book->languagePath(), module("eng.lng"));

    rows->setCurrentRow(russian);
    click(apply);
    click(apply); // twice gives the same
    EXPECT_EQ(book->languagePath(), module("rus.lng"));
    EXPECT_TRUE(test::readBytes(settingsPath()).endsWith(
        "[Interface]\r\nlanguage=" + module("rus.lng").toUtf8() + "\r\n"));
    EXPECT_EQ(caption("OGL"), moduleText("rus.lng", "L3"));
    EXPECT_EQ(dialog("font1")->windowTitle(), moduleText("rus.lng", "L8"));
    EXPECT_TRUE(dialog("frmLang")->isVisible()); // Apply leaves the chooser open
    // The chooser's own words follow at once; the modules keep their own names.
    EXPECT_EQ(rows->item(russian)->text(),
              QStringLiteral("Русский - Автор модуля - ") + *readModuleIdentity(module("rus.lng")).authors);
    EXPECT_GE(rowOf(QStringLiteral("Нет языковых модулей - Автор модуля - Нет")), 0);
}

// The row of the module in use is marked as chosen when the chooser opens, and it is: Apply
// (here from the keyboard) takes it, and the arrow keys pick another row as a click does.
TEST_F(LanguagePassTest, ApplyTakesTheRowMarkedAtOpeningOrTheOneTheKeysPick)
{
    startBook();
    const QString before = book->languagePath();
    menu("lan");
    auto* rows = dialogControl<QListWidget>("frmLang", "lfff");
    ASSERT_EQ(QApplication::focusWidget(), rows); // the list takes the focus, as in a real showing
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialogControl<QPushButton>("frmLang", "cmdApply"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(book->languagePath(), before);
    EXPECT_TRUE(test::readBytes(settingsPath()).contains("language=" + before.toUtf8()));

    QTest::keyClick(rows, Qt::Key_Down);
    click(dialogControl<QPushButton>("frmLang", "cmdApply"));
    EXPECT_EQ(book->languagePath(), module(qPrintable(dialogControl<QListWidget>("frmLang", "lff")->currentItem()->text())));
}

TEST_F(LanguagePassTest, TheChoosersRowsHoldAccentedCapitalsWhole)
{
    startBook();
    menu("lan");
    auto* rows = dialogControl<QListWidget>("frmLang", "lfff");
    const QFontMetrics metrics(rows->font());
    // With the text centred in its row, the room above the ascent must take the marks of "Ü".
    const int rise = -metrics.tightBoundingRect(QStringLiteral("ÜÉ")).top() - metrics.ascent();
    for (int i = 0; i < rows->count(); ++i)
        EXPECT_GE((rows->visualItemRect(rows->item(i)).height() - metrics.height()) / 2, rise)
            << rows->item(i)->text().toStdString();
    // Each button shows its whole caption, whichever language it is in.
    writeModule("long.lng", "L1=x\r\nL35=Übernehmen und weiter\r\nL36=Schließen und zurück\r\n");
    book->setLanguagePath(module("long.lng"));
    book->ApplyLanguage();
    for (const char* name : {"cmdApply", "cmdCancel"}) {
        auto* button = dialogControl<QPushButton>("frmLang", name);
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        EXPECT_LE(button->geometry().right(), rows->width()) << name;
        EXPECT_GE(button->x(), 0) << name;
    }
}

TEST_F(LanguagePassTest, TheChooserOpensOnTheModuleInUse)
{
    startBook();
    const struct
    {
        const char* languagePath;
        const char* marked;
    } cases[] = {
        {"de.lng", "de.lng"},
        {"rus.lng", "rus.lng"},
        {"missing.lng", "eng.lng"}, // a path that names no module: the default module's texts show
        {"fr.lng", "fr.lng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languagePath);
        // The language changes while the chooser waits hidden, as a menu item can change it.
        book->setLanguagePath(module(c.languagePath));
        book->ApplyLanguage();
        menu("lan");
        auto* rows = dialogControl<QListWidget>("frmLang", "lfff");
        ASSERT_GE(rows->currentRow(), 0);
        EXPECT_TRUE(rows->currentItem()->isSelected());
        EXPECT_EQ(dialogControl<QListWidget>("frmLang", "lff")->item(rows->currentRow())->text(),
                  QLatin1String(c.marked));
        // The marked row is the selection: Apply takes it as if the reader had picked it.
        click(dialogControl<QPushButton>("frmLang", "cmdApply"));
        EXPECT_EQ(book->languagePath(), module(c.marked));
        EXPECT_EQ(SettingsFile(context.folders).readLanguage(), module(c.marked));
        dialog("frmLang")->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LanguagePassTest, TheChoosersRowsShowWhole)
{
    // A module with a long list of authors: its row was cut at the list's right edge.
    test::writeBytes(module("long.lng"),
                     "[general]\r\nlang=Deutsch (Schweiz)\r\nAuthors=Anna Müller, Bernhard Schäfer, "
                     "Clara Überall, Dieter Größmann und Eva Zimmermann aus Zürich\r\n[Language1]\r\nL1=x\r\n");
    startBook();
    menu("lan");
    auto* rows = dialogControl<QListWidget>("frmLang", "lfff");
    ASSERT_EQ(rows->count(), 7);
    const int margin = rows->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rows) + 1;
    for (int i = 0; i < rows->count(); ++i) {
        const QListWidgetItem* row = rows->item(i);
        SCOPED_TRACE(row->text().toStdString());
        const QRect place = rows->visualItemRect(row);
        EXPECT_GE(place.left(), 0);
        EXPECT_LE(place.right(), rows->viewport()->width() - 1);
        // The row's text, set in the row's width, needs no more height than the row has.
        const QRect needed = QFontMetrics(rows->font())
                                 .boundingRect(QRect(0, 0, place.width() - 2 * margin, 10000), Qt::TextWordWrap,
                                               row->text());
        EXPECT_LE(needed.width(), place.width() - 2 * margin);
        EXPECT_LE(needed.height(), place.height());
    }
    EXPECT_EQ(rows->horizontalScrollBar()->maximum(), 0);
}

TEST_F(LanguagePassTest, AModuleNameWithALineBreakIsRefusedAndTheSettingKept)
{
    writeModule("eng\n[General]\nFont=X.lng", "L1=Сломанный\r\n");
    startBook();
    const QByteArray settingsBefore = test::readBytes(settingsPath());
    const QString before = book->languagePath();
    menu("lan");
    auto* rows = dialogControl<QListWidget>("frmLang", "lff");
    for (int i = 0; i < rows->count(); ++i)
        if (rows->item(i)->text().contains(QLatin1Char('\n')))
            dialogControl<QListWidget>("frmLang", "lfff")->setCurrentRow(i);
    click(dialogControl<QPushButton>("frmLang", "cmdApply"));
    EXPECT_EQ(test::readBytes(settingsPath()), settingsBefore);
    EXPECT_EQ(book->languagePath(), before);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("line break")));
}

TEST_F(LanguagePassTest, QtsOwnButtonsSpeakTheModulesLanguage)
{
    writeModule("nolocale.lng", "L1=Без локали\r\n");
    startBook();
    const auto cancelCaption = [] {
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        return buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
    };
    const struct
    {
        const char* module;
        const char* cancel;
    } cases[] = {
        {"de.lng", "Abbrechen"},
        {"rus.lng", "Отмена"},
        {"eng.lng", "Cancel"},
        {"nolocale.lng", "Отмена"}, // the desktop's locale, Russian in these tests
        {"fr.lng", "Annuler"},
    };
    for (const auto& c : cases) {
        book->setLanguagePath(module(c.module));
        book->ApplyLanguage();
        EXPECT_EQ(cancelCaption(), QString::fromUtf8(c.cancel)) << c.module;
    }
}

TEST_F(LanguagePassTest, AnEmptyLanguageFolderEndsTheProgramWithItsMessage)
{
    QDir(programPath(QStringLiteral("language"))).removeRecursively();
    QDir(programFolder.path()).mkdir(QStringLiteral("language"));
    startBook();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Ошибка интерфейса..."));
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("В директории: - ") + programFolder.path() +
                  QStringLiteral("/language.\r\nне найдены языковые модули\r\n"
                                 "Вы должны поместить их туда самостоятельно.\r\n\r\n"
                                 "Языковые модули - файлы с расширением lng.\r\n"
                                 "В них содержатся метки и текст на разных языках."));
    EXPECT_GE(platform.endRequests, 1);
}

TEST(LanguagePassAlone, AWindowMadeByThePassReadsNoModuleOfItsOwn)
{
    // Each window's load step runs a pass, as the dialogs' do; the pass that makes the window
    // reads the module once and gives the window its texts all the same.
    QTemporaryDir folder;
    test::installShippedModules(folder.path());
    const QString english = folder.filePath(QStringLiteral("language/eng.lng"));
    FormRegistry forms;
    LanguagePass pass(forms, english);
    int reads = 0;
    pass.setMainWindowHooks({[&] { ++reads; return english; }, {}, {}, {}});
    std::vector<std::unique_ptr<QWidget>> made;
    for (const char* name : {"font1", "frmLang"}) {
        forms.addForm(QLatin1String(name), [&, name] {
            auto window = std::make_unique<QWidget>();
            auto* apply = new QPushButton(window.get());
            apply->setObjectName(QLatin1String(std::strcmp(name, "font1") == 0 ? "cmdFontApply" : "cmdApply"));
            forms.adopt(QLatin1String(name), window.get());
            pass.ApplyLanguage();
            made.push_back(std::move(window));
            return made.back().get();
        });
    }
    pass.ApplyLanguage();
    EXPECT_EQ(reads, 1);
    ASSERT_EQ(made.size(), 2u);
    const QString applyText = LangText(english, QStringLiteral("L35"));
    EXPECT_FALSE(applyText.isEmpty());
    EXPECT_EQ(made[0]->findChild<QPushButton*>(QStringLiteral("cmdFontApply"))->text(), applyText);
    // A pass of the reader's own, later, reads the module again.
    pass.ApplyLanguage();
    EXPECT_EQ(reads, 2);
}

} // namespace
} // namespace rubai
