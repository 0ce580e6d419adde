// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/TranslatorTable.h"
#include "help/HelpWindow.h"
#include "lang/FormRegistry.h"
#include "lang/InterfaceLanguage.h"
#include "lang/LanguageAtStart.h"
#include "lang/LanguageModule.h"
#include "lang/LanguageSwitch.h"
#include "menu/CommandTable.h"
#include "profile/ProfileFile.h"
#include "profile/SettingsFile.h"
#include "speech/DivinationDialog.h"
#include "support/BookFixture.h"
#include "window/OpenBookMenu.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>
#include <vector>

namespace rubai {
namespace {

// Checks that one language pass moves the interface to the texts of a chosen module, in windows
// already built and in dialogs built later. Tests add or remove module files first, then start the
// book, set a path and apply it, or go through the chooser as a reader would. Expected texts are
// mostly read back from the module files, so a reworded module needs no change here. The fixture's
// language object, the scripted platform and the settings file are shared within a test, so the
// order of steps matters. The closing tests work on text places without the book.
class LanguagePassTest : public test::BookFixture
{
protected:
    // The book is not started here, so a test can still write extra modules or empty the language
    // folder before it calls startBook().
    void SetUp() override { test::installShippedModules(programFolder.path()); }

    QString module(const char* name) const { return programPath(QStringLiteral("language/")) + QLatin1String(name); }
    // Reads the key straight from the file, past the language object under test, so the expected
    // text does not depend on the pass being right.
    QString moduleText(const char* name, const char* key) const { return LangText(module(name), QLatin1String(key)); }
    // Looks up without building: the result is null until something has built the dialog. Use
    // forms().touch() or dialogControl() where it should be built.
    QWidget* dialog(const char* name) const { return language.forms().existing(QLatin1String(name)); }
    void writeModule(const char* name, const QByteArray& texts) const
    {
        // The caller's lines land in [Language1], so they must be key=value lines ending in \r\n.
        // The header gives a name but no author and no locale, which the test of Qt's own buttons
        // relies on.
        test::writeBytes(module(name), "[general]\r\nlang=Test\r\n[Language1]\r\n" + texts);
    }
};

TEST_F(LanguagePassTest, StartUpBuildsNoDialogAndEachTakesItsTextsWhenFirstBuilt)
{
    startBook();
    // This must come before the first dialogControl() call below, since that builds the dialog it
    // looks in.
    for (const char* name : {"frmFind", "frmBMarks", "per", "font1", "frmLang", "Dialog", "Dialog1"})
        EXPECT_EQ(dialog(name), nullptr) << name;
    // Searches the whole object tree, so it also catches a dialog built at start-up under a name
    // the list above lacks.
    EXPECT_TRUE(book->findChildren<QDialog*>().isEmpty());
    EXPECT_EQ(caption("OGL"), moduleText("eng.lng", "L3"));
    EXPECT_EQ(control<QMenu>("Menupopup")->title(), moduleText("eng.lng", "L2"));
    // Built later, hidden, a dialog carries its texts at once; keys that feed two places show
    // the same text in both.
    EXPECT_EQ(dialogControl<QPushButton>("frmLang", "cmdApply")->text(),
              dialogControl<QPushButton>("font1", "cmdFontApply")->text());
    // dialogControl() built this dialog two statements earlier; building must not show it.
    EXPECT_FALSE(dialog("font1")->isVisible());
    EXPECT_EQ(dialog("font1")->windowTitle(), caption("Fonts"));
    EXPECT_EQ(dialog("frmLang")->windowTitle(), control<QMenu>("IF")->title());
}

TEST_F(LanguagePassTest, TheMainTitleTakesTheAboutTextOnlyInTheAboutView)
{
    startBook();
    // A pass run outside the About view must put back the product's title and not L45, which shows
    // only between About and Back.
    language.ApplyLanguage();
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Tarvil Рубаи 2.4"));
    menu("About");
    EXPECT_EQ(book->windowTitle(), moduleText("eng.lng", "L45"));
    menu("Back");
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Tarvil Рубаи 2.4"));
}

TEST_F(LanguagePassTest, TheProbeKeyDecidesForTheWholePass)
{
    // L1 is the probe. Here it is empty while L3 has a text, so if the pass chose key by key, the
    // foreign L3 would show.
    writeModule("empty-l1.lng", "L1=\r\nL3=Чужой\r\n");
    writeModule("partial.lng", "L1=Диапазон\r\nL2=Книга\r\n");
    startBook();

    language.setLanguagePath(module("empty-l1.lng"));
    language.ApplyLanguage();
    // The empty L1 turned the whole module down: L3 comes from the default module although the
    // file has its own.
    EXPECT_EQ(caption("OGL"), moduleText("eng.lng", "L3"));

    // The opposite case: L1 is filled, so the module is accepted as a whole and the keys it lacks
    // stay empty.
    language.setLanguagePath(module("partial.lng"));
    language.ApplyLanguage();
    EXPECT_EQ(caption("sir"), QStringLiteral("Диапазон"));
    EXPECT_EQ(caption("OGL"), QString()); // no fallback for a single key
    // Built only now, after the pass, the dialog follows the same rule: its title key L8 is not in
    // partial.lng, so the title is empty and not English.
    EXPECT_EQ(language.forms().touch(QStringLiteral("font1"))->windowTitle(), QString());
}

TEST_F(LanguagePassTest, AClosedDialogIsBuiltAgainAtItsNextShowingInTheLanguageOfThen)
{
    startBook();
    // A QPointer turns null when its object is destroyed, which is how the test tells a deleted
    // dialog from a hidden one.
    QPointer<QWidget> first = language.forms().touch(QStringLiteral("font1"));
    ASSERT_FALSE(first.isNull());
    first->close();
    // No event loop runs here, and Qt holds deferred deletions back until one does, so they are
    // delivered by hand. Without this line the pointer would still be set at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // A pass while it is gone neither builds it nor trips over what it left behind.
    language.setLanguagePath(module("rus.lng"));
    language.ApplyLanguage();
    EXPECT_EQ(dialog("font1"), nullptr);
    EXPECT_TRUE(language.placeFaults().isEmpty());
    // The menu builds a new dialog, which must take the Russian texts set while there was none.
    menu("Fonts");
    ASSERT_NE(dialog("font1"), nullptr);
    EXPECT_EQ(dialog("font1")->windowTitle(), moduleText("rus.lng", "L8"));
    EXPECT_EQ(dialogControl<QPushButton>("font1", "cmdFontApply")->text(), moduleText("rus.lng", "L35"));
}

TEST_F(LanguagePassTest, EveryWindowHandsOverItsPlacesWithoutAFault)
{
    startBook();
    // Touching a window builds it, and its text places are checked as it hands them over. The help
    // window is on this list too, though the start-up test does not name it.
    for (const char* name : {"frmFind", "frmBMarks", "per", "font1", "frmLang", "Dialog", "Dialog1", "frmHelp"})
        EXPECT_NE(language.forms().touch(QLatin1String(name)), nullptr) << name;
    EXPECT_TRUE(language.placeFaults().isEmpty()) << language.placeFaults().join(QLatin1Char('\n')).toStdString();
}

// The windows already built when the reader switches languages take the new one's texts: the
// Zoom and Help menus, the range window's Cancel, the draw's line, the help window and the
// greyed item's tip among them.
TEST_F(LanguagePassTest, ASwitchReachesTheTextsOfWindowsAlreadyBuilt)
{
    // Must precede the Help command: with no help file the command answers with a message, and
    // there would be no help window to check.
    test::installShippedHelp(programFolder.path());
    startBook();
    book->commands().run(Operation::Help);
    auto* help = qobject_cast<HelpWindow*>(dialog("frmHelp"));
    ASSERT_NE(help, nullptr);
    auto* draw = qobject_cast<DivinationDialog*>(language.forms().touch(QStringLiteral("Dialog1")));
    ASSERT_NE(draw, nullptr);
    // The draw is made before the switch, so its line already stands in the old language and has
    // to be composed again around the same number.
    draw->showDrawnRubai(17);
    language.forms().touch(QStringLiteral("Dialog"));

    ASSERT_TRUE(switchInterfaceLanguage(context, book.get(), module("de.lng")));
    // Read from the file itself, so the expected texts do not pass through the language object
    // that was just switched.
    const InterfaceTexts german{ProfileSnapshot(module("de.lng"))};
    const auto menuTitle = [this](const char* name) { return control<QMenu>(name)->title(); };
    // The table's texts are read as it is initialised, so it has to stay below the switch; built
    // earlier, it would hold the old captions.
    const struct
    {
        const char* where;
        QString shown;
        QString expected;
    } cases[] = {
        {"Zoom", menuTitle("Zoom"), german.text(UiText::ZoomMenu)},
        {"ZoomIn", caption("ZoomIn"), german.text(UiText::ZoomIn)},
        {"ZoomOut", caption("ZoomOut"), german.text(UiText::ZoomOut)},
        {"ZoomReset", caption("ZoomReset"), german.text(UiText::ZoomReset)},
        {"FullScreen", caption("FullScreen"), german.text(UiText::FullScreen)},
        {"mnuHelp", menuTitle("mnuHelp"), german.text(UiText::HelpMenuTitle)},
        {"HelpItem", caption("HelpItem"), moduleText("de.lng", "L50")},
        {"lang", control<QAction>("lang")->property(kGreyedTip).toString(), german.text(UiText::TranslationsMissing)},
        {"CancelButton",
         dialogControl<QPushButton>("Dialog", "CancelButton")->text(),
         german.text(UiText::CancelButton)},
        {"lblDrawn",
         dialogControl<QLabel>("Dialog1", "lblDrawn")->text(),
         german.text(UiText::DrawnRubai).arg(QStringLiteral("17"), *store.translatorName(translatorOfRubai(17)))},
        {"frmHelp", help->windowTitle(), german.text(UiText::HelpTitle)},
        {"lblHelpFind", dialogControl<QLabel>("frmHelp", "lblHelpFind")->text(), german.text(UiText::HelpFindLabel)},
    };
    for (const auto& c : cases) {
        // Two empty strings would compare equal, so a key missing from the module must fail here
        // first.
        EXPECT_FALSE(c.expected.isEmpty()) << c.where;
        EXPECT_EQ(c.shown, c.expected) << c.where;
    }
    // The help itself is the German one now.
    const QString germanHelp = QString::fromUtf8(test::readBytes(programPath(german.helpFileName())));
    // The third line of the file, index 2. value() gives an empty string when there are fewer
    // lines, and contains("") is true for every text, hence the assertion that follows.
    const QString firstParagraph = germanHelp.split(QLatin1Char('\n')).value(2);
    ASSERT_FALSE(firstParagraph.isEmpty());
    EXPECT_TRUE(dialogControl<QTextBrowser>("frmHelp", "txtHelp")->toPlainText().contains(firstParagraph));
    EXPECT_TRUE(language.placeFaults().isEmpty()) << language.placeFaults().join(QLatin1Char('\n')).toStdString();
}

TEST_F(LanguagePassTest, ChooserListsModulesAndAppliesTheChoiceEverywhere)
{
    test::writeBytes(module("bare.lng"), "[Language1]\r\nL1=Голый\r\n");
    startBook();
    language.forms().touch(QStringLiteral("font1")); // built, hidden, before the choice
    menu("lan");
    EXPECT_EQ(platform.modalShows, 1);
    auto* rows = dialogControl<QListWidget>("frmLang", "lfff");
    // Six shipped modules and bare.lng.
    ASSERT_EQ(rows->count(), 7);
    // Gives -1 when no row has exactly this text, so callers check for 0 or more before they use
    // the row.
    const auto rowOf = [rows](const QString& text) {
        for (int i = 0; i < rows->count(); ++i)
            if (rows->item(i)->text() == text)
                return i;
        return -1;
    };
    EXPECT_GE(rowOf(QStringLiteral("No language modules - Module author - None")), 0);
    // The module's name and authors come from its own file, the words between them from the
    // interface language. That is why the same row is expected with a Russian middle part after
    // Apply.
    const int russian =
        rowOf(QStringLiteral("Русский - Module author - ") + *readModuleIdentity(module("rus.lng")).authors);
    ASSERT_GE(russian, 0);

    auto* apply = dialogControl<QPushButton>("frmLang", "cmdApply");
    click(apply); // the row of the module in use is the one chosen: it is applied again
    EXPECT_EQ(language.languagePath(), module("eng.lng"));

    rows->setCurrentRow(russian);
    click(apply);
    click(apply); // twice gives the same
    EXPECT_EQ(language.languagePath(), module("rus.lng"));
    // endsWith also fixes the place: the language line closes the file, written once in spite of
    // two clicks, with the path in UTF-8.
    EXPECT_TRUE(
        test::readBytes(settingsPath()).endsWith("[Interface]\r\nlanguage=" + module("rus.lng").toUtf8() + "\r\n"));
    // One choice must reach the main window and the font dialog, which was built beforehand and
    // never shown.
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
    const QString before = language.languagePath();
    menu("lan");
    auto* rows = dialogControl<QListWidget>("frmLang", "lfff");
    ASSERT_EQ(QApplication::focusWidget(), rows); // the list takes the focus, as in a real showing
    // Keys go to whichever widget has the focus, so this also tests the tab order from the list to
    // Apply.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialogControl<QPushButton>("frmLang", "cmdApply"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(language.languagePath(), before);
    // The path would be unchanged even if Apply had done nothing, so the settings file is looked
    // at as well.
    EXPECT_TRUE(test::readBytes(settingsPath()).contains("language=" + before.toUtf8()));

    QTest::keyClick(rows, Qt::Key_Down);
    click(dialogControl<QPushButton>("frmLang", "cmdApply"));
    // lff holds the file names in the same row order as the descriptions in lfff, and its current
    // row follows the one picked there.
    EXPECT_EQ(language.languagePath(),
              module(qPrintable(dialogControl<QListWidget>("frmLang", "lff")->currentItem()->text())));
}

TEST_F(LanguagePassTest, TheChoosersRowsHoldAccentedCapitalsWhole)
{
    startBook();
    menu("lan");
    auto* rows = dialogControl<QListWidget>("frmLang", "lfff");
    const QFontMetrics metrics(rows->font());
    // With the text centred in its row, the room above the ascent must take the marks of "Ü".
    const int rise = -metrics.tightBoundingRect(QStringLiteral("ÜÉ")).top() - metrics.ascent();
    // Say the marks reach 15 above the baseline and the ascent is 13: rise is 2. With a font
    // height of 16, a row of 20 leaves (20 - 16) / 2 = 2 and passes; a row of 19 leaves 1 by
    // integer division and fails.
    for (int i = 0; i < rows->count(); ++i)
        EXPECT_GE((rows->visualItemRect(rows->item(i)).height() - metrics.height()) / 2, rise)
            << rows->item(i)->text().toStdString();
    // Each button shows its whole caption, whichever language it is in.
    writeModule("long.lng", "L1=x\r\nL35=Übernehmen und weiter\r\nL36=Schließen und zurück\r\n");
    language.setLanguagePath(module("long.lng"));
    // The chooser is open during this pass, so its buttons must be sized again for the longer
    // captions, not just when the dialog is built.
    language.ApplyLanguage();
    for (const char* name : {"cmdApply", "cmdCancel"}) {
        auto* button = dialogControl<QPushButton>("frmLang", name);
        // These three checks belong together: a button may grow to fit its caption, but not past
        // the list's width on the right or the window's edge on the left.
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
    // The cases share one book, so each starts from the language the one before it applied.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languagePath);
        // The language changes while the chooser waits hidden, as a menu item can change it.
        language.setLanguagePath(module(c.languagePath));
        language.ApplyLanguage();
        menu("lan");
        auto* rows = dialogControl<QListWidget>("frmLang", "lfff");
        // Must stop the test on failure: without a current row, currentItem() is null and the next
        // line would dereference it.
        ASSERT_GE(rows->currentRow(), 0);
        EXPECT_TRUE(rows->currentItem()->isSelected());
        EXPECT_EQ(dialogControl<QListWidget>("frmLang", "lff")->item(rows->currentRow())->text(),
                  QLatin1String(c.marked));
        // The marked row is the selection: Apply takes it as if the reader had picked it.
        click(dialogControl<QPushButton>("frmLang", "cmdApply"));
        // For missing.lng this means Apply changes the path: the name that led nowhere gives way
        // to eng.lng, the module whose texts were showing.
        EXPECT_EQ(language.languagePath(), module(c.marked));
        // A new SettingsFile reads the value back from disk, not from the language object.
        EXPECT_EQ(SettingsFile(context.folders).readLanguage(), module(c.marked));
        dialog("frmLang")->close();
        // Carries out a deletion the closing left pending, so it cannot strike while the next case
        // is at work.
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
    // Qt's styles keep this margin on either side of an item's text, so a row 200 wide with a
    // margin of 3 leaves 194 for the words.
    const int margin = rows->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rows) + 1;
    for (int i = 0; i < rows->count(); ++i) {
        const QListWidgetItem* row = rows->item(i);
        SCOPED_TRACE(row->text().toStdString());
        const QRect place = rows->visualItemRect(row);
        EXPECT_GE(place.left(), 0);
        // QRect::right() is the last pixel inside: in a viewport 200 wide the rightmost one
        // allowed is 199.
        EXPECT_LE(place.right(), rows->viewport()->width() - 1);
        // The row's text, set in the row's width, needs no more height than the row has.
        const QRect needed =
            QFontMetrics(rows->font())
                .boundingRect(QRect(0, 0, place.width() - 2 * margin, 10000), Qt::TextWordWrap, row->text());
        // Word wrap does not break a single word, so one too long for the row shows up as excess
        // width; too many lines show up as excess height below.
        EXPECT_LE(needed.width(), place.width() - 2 * margin);
        EXPECT_LE(needed.height(), place.height());
    }
    // A maximum of 0 means there is nothing to scroll to sideways.
    EXPECT_EQ(rows->horizontalScrollBar()->maximum(), 0);
}

TEST_F(LanguagePassTest, AModuleNameWithALineBreakIsRefusedAndTheSettingKept)
{
    // Written into the settings as it stands, this name would spread over three lines and bring in
    // a [General] section with a Font key of its own.
    writeModule("eng\n[General]\nFont=X.lng", "L1=Сломанный\r\n");
    startBook();
    const QByteArray settingsBefore = test::readBytes(settingsPath());
    const QString before = language.languagePath();
    menu("lan");
    auto* rows = dialogControl<QListWidget>("frmLang", "lff");
    // The file name is looked for in lff, but the row is chosen in lfff, the list the reader uses;
    // both share the same row numbers.
    for (int i = 0; i < rows->count(); ++i)
        if (rows->item(i)->text().contains(QLatin1Char('\n')))
            dialogControl<QListWidget>("frmLang", "lfff")->setCurrentRow(i);
    click(dialogControl<QPushButton>("frmLang", "cmdApply"));
    EXPECT_EQ(test::readBytes(settingsPath()), settingsBefore);
    EXPECT_EQ(language.languagePath(), before);
    // This also guards the search above: had no row matched, Apply would have taken the module in
    // use without a message.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("line break")));
}

TEST_F(LanguagePassTest, QtsOwnButtonsSpeakTheModulesLanguage)
{
    writeModule("nolocale.lng", "L1=Без локали\r\n");
    startBook();
    // Makes a new button box at each call, so the caption reflects the translation in force at
    // that moment. The mnemonic mark is dropped, as its place differs by language.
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
    // The order counts: nolocale.lng follows eng.lng, so "Отмена" there shows that the English
    // translation was taken away and not left standing.
    for (const auto& c : cases) {
        language.setLanguagePath(module(c.module));
        language.ApplyLanguage();
        EXPECT_EQ(cancelCaption(), QString::fromUtf8(c.cancel)) << c.module;
    }
}

TEST_F(LanguagePassTest, AnEmptyLanguageFolderEndsTheProgramWithItsMessage)
{
    // Undoes what SetUp() installed and puts back an empty folder, so the folder exists but holds
    // no module. It must happen before the book starts and reads it.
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
    // The scripted platform records the request to end and lets the test run on; more than one
    // request is accepted.
    EXPECT_GE(platform.endRequests, 1);
}

TEST(TextPlaces, AFaultyListIsToldPlaceByPlace)
{
    // The window is the parent of the controls below and deletes them when it goes out of scope.
    QWidget window;
    auto* button = new QPushButton(&window);
    button->setObjectName(QStringLiteral("cmdGo"));
    auto* label = new QLabel(&window);
    auto* list = new QListWidget(&window);
    const struct
    {
        const char* what;
        std::vector<TextPlace> places;
        const char* fault; // a part of the one fault told, or nullptr for none
    } cases[] = {
        {"sound",
         {place::caption(button, "L25"), place::caption(&window, "L22"), place::namedBy(list, label)},
         nullptr},
        {"a key no module carries", {place::caption(button, "L99")}, "no module carries the key \"L99\""},
        {"a key only the context menu reads", {place::caption(button, "L48")}, "\"L48\""},
        {"two captions for one control",
         {place::caption(button, "L25"), place::caption(button, "L26")},
         "cmdGo: given two"},
        {"one key twice for one control",
         {place::accessibleName(list, "L3"), place::accessibleName(list, "L3")},
         "two texts"},
        {"a name from a label that is missing", {place::namedBy(list, nullptr)}, "label that is missing"},
        {"a control that is missing", {place::caption(nullptr, "L25")}, "without a control"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList faults = placeFaults(c.places);
        // The sound list must tell nothing at all; it has no fault text to look for, so the loop
        // moves on.
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        // Exactly one: two places that clash are told as a single fault, not once for each.
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].contains(QString::fromUtf8(c.fault))) << faults[0].toStdString();
    }

    // The language keeps what it was told, and fills what it can all the same.
    InterfaceLanguage language;
    window.setObjectName(QStringLiteral("frmTest"));
    // L99 is faulty and L23 is sound, so one fault is expected, now with the window's object name
    // in front, which the free function above does not add.
    language.registerPlaces(&window, {place::caption(button, "L99"), place::caption(label, "L23")});
    ASSERT_EQ(language.placeFaults().size(), 1);
    EXPECT_TRUE(language.placeFaults()[0].startsWith(QStringLiteral("frmTest: ")));
}

TEST(TextPlaces, APassFillsEveryKindOfPlaceFromOneModule)
{
    QTemporaryDir folder;
    test::installShippedModules(folder.path());
    const QString german = folder.filePath(QStringLiteral("language/de.lng"));
    const QString english = folder.filePath(QStringLiteral("language/eng.lng"));
    InterfaceLanguage language;
    // The chosen module comes first, then the default one.
    language.startWith(german, english);
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    auto* button = new QPushButton(&window);
    auto* heading = new QLabel(&window);
    auto* list = new QComboBox(&window);
    // Two empty entries, of which just the second gets a place, so the test can see that the pass
    // leaves its neighbour alone.
    list->addItems({QString(), QString()});
    auto* field = new QLineEdit(&window);
    int refreshed = 0;
    language.registerPlaces(&window,
                            {place::caption(&window, "L22"),
                             place::caption(button, "L25"),
                             place::caption(heading, "L23"),
                             place::toolTip(button, UiText::NextTip),
                             place::listEntry(list, 1, UiText::StyleItalic),
                             place::accessibleName(field, "L22"),
                             place::namedBy(list, heading)},
                            [&] { ++refreshed; });
    int menuBuilds = 0;
    // Only the third hook is set, to count the menu builds; the pass has to get by with the other
    // three empty.
    language.setMainWindowHooks({{}, {}, [&] { ++menuBuilds; }, {}});
    language.ApplyLanguage();

    const InterfaceTexts texts = textsOfModule(german, english);
    EXPECT_EQ(window.windowTitle(), LangText(german, QStringLiteral("L22")));
    EXPECT_EQ(button->text(), LangText(german, QStringLiteral("L25")));
    EXPECT_EQ(button->toolTip(), texts.text(UiText::NextTip));
    EXPECT_EQ(list->itemText(1), texts.text(UiText::StyleItalic));
    EXPECT_EQ(list->itemText(0), QString());
    EXPECT_FALSE(field->accessibleName().isEmpty());
    // The accessible name comes from the caption key L22 but is read aloud, so the mnemonic mark
    // must not be in it.
    EXPECT_FALSE(field->accessibleName().contains(QLatin1Char('&')));
    // A name from a label speaks the label's caption of this very pass, and makes it the buddy.
    EXPECT_TRUE(LangText(german, QStringLiteral("L23")).startsWith(list->accessibleName()));
    EXPECT_EQ(heading->buddy(), list);
    // The window's callback and the menu hook each run once for the whole pass, not once per
    // place, and registering must not run them beforehand.
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_TRUE(language.placeFaults().isEmpty());
}

} // namespace
} // namespace rubai
