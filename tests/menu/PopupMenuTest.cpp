// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/PopupMenu.h"
#include "lang/LanguageModule.h"
#include "menu/Sidebar.h"
#include "support/BookFixture.h"
#include "support/ProgramFolder.h"

#include <QActionGroup>
#include <QPushButton>

namespace rubai {
namespace {

// Checks the context menu by reading its built items and by handing operations straight to
// carryOut, so no menu has to be opened and clicked. What a command did is then read from the
// platform object, which records messages, modal shows, prompts and the clipboard, or from the
// book and the forms that language holds. Those records add up within a test, so the order of
// commands decides the counts expected. Texts are compared with the English module's file, and the
// strip beside the items is tested as a painted image.
class PopupMenuTest : public test::StartedBook
{
protected:
    PopupMenu& popup() const { return book->popupMenu(); }
    // Reads the file directly and not the module in use, so the expected text stays English even
    // after a test has switched the program to another module.
    QString english(const char* key) const
    {
        return LangText(programPath(QStringLiteral("language/eng.lng")), QLatin1String(key));
    }
    // (operation, text) of every item of a menu, top to bottom; separators as (none, "-").
    static std::vector<std::pair<std::optional<Operation>, QString>> items(const QMenu* menu)
    {
        std::vector<std::pair<std::optional<Operation>, QString>> list;
        for (const QAction* a : menu->actions())
            list.emplace_back(operationOf(a), a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    }
};

TEST_F(PopupMenuTest, ItemsCarryTheirOperationsAndTheModulesTexts)
{
    // Stops the test here if there is no menu: MainPopup() is null once the menu is unhooked, and
    // the lines below dereference it.
    ASSERT_TRUE(popup().isHooked());
    const std::nullopt_t none = std::nullopt;
    // The whole list is compared, so an item added, lost or moved fails here. Other tests rely on
    // these positions: index 0 is the strip, 1 the language submenu and 2 the contents item.
    const std::vector<std::pair<std::optional<Operation>, QString>> expected{
        {none, QString()}, // the strip
        {none, english("L18")},
        {Operation::Contents, english("L3")},
        {none, QStringLiteral("-")},
        {Operation::Fonts, english("L8")},
        {Operation::SearchModal, english("L22")},
        {Operation::SaveSpreadText, english("L6")},
        {Operation::ExportToWord, english("L7")},
        {Operation::Translators, english("L33")},
        {Operation::SaveRange, english("L1")},
        {Operation::Help, english("L50")},
        {Operation::Divination, english("L54")},
        {Operation::CopySpread, english("L57")},
        {none, QStringLiteral("-")},
        {Operation::Exit, english("L11")},
    };
    EXPECT_EQ(items(popup().MainPopup()), expected);
    EXPECT_EQ(popup().MainPopup()->actions()[1]->menu(), popup().LanguageSubmenu());
    // The chooser's item shows a round mark, the other item none.
    const QList<QAction*> language = popup().LanguageSubmenu()->actions();
    ASSERT_EQ(language.size(), 2);
    EXPECT_EQ(operationOf(language[0]), Operation::LanguageChooser);
    EXPECT_EQ(language[0]->text(), english("L48"));
    EXPECT_TRUE(language[0]->isChecked());
    ASSERT_NE(language[0]->actionGroup(), nullptr);
    EXPECT_TRUE(language[0]->actionGroup()->isExclusive());
    EXPECT_EQ(operationOf(language[1]), Operation::AboutModules);
    EXPECT_FALSE(language[1]->isCheckable());
}

TEST_F(PopupMenuTest, AModuleWithoutTheProbeKeyGivesTheWholeMenuTheDefaultTexts)
{
    const QString module = programPath(QStringLiteral("language/nol18.lng"));
    // The file has L1 and L3 but no L18. The window caption then comes from its L1, while the menu
    // passes over even the L3 that is present, so its texts are never a mix of two languages.
    test::writeBytes(module, "[Language1]\r\nL1=Диапазон\r\nL3=Содержание\r\n");
    language.setLanguagePath(module);
    language.ApplyLanguage();
    EXPECT_EQ(caption("sir"), QStringLiteral("Диапазон")); // the windows use the module
    EXPECT_EQ(popup().MainPopup()->actions()[2]->text(), english("L3"));
    EXPECT_TRUE(popup().LanguageSubmenu()->actions()[0]->isChecked()); // the mark stays
}

TEST_F(PopupMenuTest, CommandsThatDoNothingAndTheOnesThatDo)
{
    popup().carryOut(std::nullopt);                                   // closed without a choice
    // The strip carries no operation, so this passes the same empty value as a menu closed without
    // a choice.
    popup().carryOut(operationOf(popup().MainPopup()->actions()[0])); // the strip
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.modalShows, 0);

    popup().carryOut(Operation::AboutModules); // the first time says nothing
    EXPECT_TRUE(platform.messages.empty());
    popup().carryOut(Operation::AboutModules);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("From the authors...")); // the English module's
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("Language modules are files with the extension <lng>.\r\n"
                             "They hold the labels and texts in different languages,\r\n"
                             "you can translate them into any language...\r\nEnjoy your reading."));

    popup().carryOut(Operation::Contents);
    EXPECT_TRUE(shown("lstOgl"));
    popup().carryOut(Operation::Fonts);
    popup().carryOut(Operation::LanguageChooser);
    // Exactly two, one for the fonts and one for the language chooser, so the contents list before
    // them was not shown modally.
    EXPECT_EQ(platform.modalShows, 2);
    // Help is a window of the program, with the help of the module in use.
    test::installShippedHelp(programFolder.path());
    // The help files have to be in the program folder before this command runs.
    popup().carryOut(Operation::Help);
    QWidget* help = language.forms().existing(QStringLiteral("frmHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    EXPECT_TRUE(platform.opened.isEmpty());
}

TEST_F(PopupMenuTest, BothMenusRunOneTableAndGreyWhatIsNotBuilt)
{
    // Items of the two menus that do the same thing share one operation and one state.
    const std::pair<const char*, Operation> shared[] = {
        {"OGL", Operation::Contents},
        {"sir", Operation::SaveRange},
        {"lan", Operation::LanguageChooser},
        {"Fonts", Operation::Fonts},
        {"SaveAs", Operation::SaveSpreadText},
        {"MsWordApp", Operation::ExportToWord},
        {"Xit", Operation::Exit},
    };
    // Searches the submenu as well, because the language chooser is not in the main popup. Gives
    // null when neither menu has the command.
    const auto popupItem = [this](Operation command) -> QAction* {
        for (QAction* action : popup().MainPopup()->actions() + popup().LanguageSubmenu()->actions())
            if (operationOf(action) == command)
                return action;
        return nullptr;
    };
    for (const auto& [name, command] : shared) {
        ASSERT_NE(popupItem(command), nullptr) << name;
        // The expected state is asked of the command table, not written down here, so the loop
        // holds whichever commands are built. The check on SaveAs after it keeps one command
        // pinned as enabled.
        const bool available = book->commands().isAvailable(command);
        EXPECT_EQ(caption(name).isEmpty(), false) << name;
        EXPECT_EQ(control<QAction>(name)->isEnabled(), available) << name;
        EXPECT_EQ(popupItem(command)->isEnabled(), available) << name;
    }
    EXPECT_TRUE(control<QAction>("SaveAs")->isEnabled());

    // A greyed command chosen anyway does nothing at all.
    int greyed = 0;
    for (QAction* action : popup().MainPopup()->actions())
        if (!action->isSeparator() && !action->isEnabled()) {
            ++greyed;
            popup().carryOut(operationOf(action));
        }
    // Without a disabled item the loop would carry out nothing and the checks below would pass
    // emptily.
    EXPECT_GT(greyed, 0);
    EXPECT_EQ(platform.modalShows, 0);
    EXPECT_TRUE(platform.messages.empty() && platform.saveRequests.empty() && platform.opened.isEmpty());
    EXPECT_EQ(platform.endRequests, 0);
}

TEST_F(PopupMenuTest, SearchOpensBesideTheBookFromTheMenuBarAndModalFromTheContextMenu)
{
    EXPECT_EQ(language.forms().existing(QStringLiteral("frmFind")), nullptr); // built at its first showing
    menu("FindTx");
    QWidget* search = language.forms().existing(QStringLiteral("frmFind"));
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    EXPECT_FALSE(search->isModal());
    EXPECT_EQ(platform.modalShows, 0);
    // Already open beside the book: the context menu brings it forward, it cannot turn modal.
    popup().carryOut(Operation::SearchModal);
    EXPECT_EQ(platform.modalShows, 0);
    EXPECT_TRUE(search->isVisible());

    search->close();
    // Closing only schedules the deletion, and no event loop runs here to perform it. Without this
    // the old window could still be found and the next command would not build a modal one. The
    // search pointer dangles from here on, so the form is looked up again below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    popup().carryOut(Operation::SearchModal);
    EXPECT_EQ(platform.modalShows, 1);
    EXPECT_TRUE(language.forms().existing(QStringLiteral("frmFind"))->isModal());
}

TEST_F(PopupMenuTest, CopyPutsBothPagesOnTheClipboard)
{
    pick(1957);
    popup().carryOut(Operation::CopySpread);
    // The left page comes first, then a line break, then the right one: 1957 is odd and so begins
    // its spread.
    EXPECT_EQ(platform.clipboard, *store.StoreText(1957) + QStringLiteral("\r\n") + *store.StoreText(1958));
}

TEST_F(PopupMenuTest, ExitTakesTheMenuAwayBeforeTheWindowGoes)
{
    popup().carryOut(Operation::Exit);
    EXPECT_FALSE(popup().isHooked());
    EXPECT_EQ(popup().MainPopup(), nullptr);
    // The platform only counts the request to end, so the test process lives on to check it.
    EXPECT_EQ(platform.endRequests, 1);
}

TEST_F(PopupMenuTest, TheStripRunsTheTextColumnAndReadsUpwards)
{
    // 246 is 12 × 19 + 2 × 9, and the menu has twelve items besides the strip and its two
    // separators.
    EXPECT_EQ(sidebarLength(15, 2, 19, 9), 246);

    CaptionStyle style;
    // Both ends of the gradient get the same dark blue, whose red is 0, so a pixel with red above
    // 128 can only belong to the white text.
    style.activeCaption = QColor(0, 0, 128);
    style.gradientCaption = QColor(0, 0, 128);
    style.captionText = QColor(255, 255, 255);
    style.smallCaptionFont = QApplication::font();
    const QImage turned = turnCaption(paintCaption(QStringLiteral("Tarvil"), 246, style));
    // The image is one pixel longer than the length asked for, so its rows run from 0 to 246.
    ASSERT_EQ(turned.size(), QSize(18, 247));
    // The text starts at the bottom: its lit pixels sit in the lowest part of the strip.
    int highest = 247, lowest = -1;
    for (int y = 0; y < turned.height(); ++y)
        for (int x = 0; x < turned.width(); ++x)
            if (qRed(turned.pixel(x, y)) > 128) {
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
            }
    // Still -1 if no lit pixel was found, which means that no text was painted.
    ASSERT_GE(lowest, 0);
    EXPECT_GT(lowest, 246 - 12);
    // Rows count downwards, so the text must begin below row 234 and end before it climbs past row
    // 123. Turned the other way, it would start at the top and fail both checks.
    EXPECT_GT(highest, 246 / 2);

    // With no title the strip is still the gradient, dark at the bottom.
    style.gradientCaption = QColor(200, 200, 255);
    const QImage empty = turnCaption(paintCaption(QString(), 246, style));
    EXPECT_EQ(QColor(empty.pixel(9, 246)), QColor(0, 0, 128));
    // Only the bottom row is compared exactly; at the top it is enough that the blue has risen
    // from 128 towards 255.
    EXPECT_GT(qBlue(empty.pixel(9, 0)), 200);
    EXPECT_FALSE(popup().MainPopup()->DrawSidebar().isNull());
}

TEST_F(PopupMenuTest, GoToPromptShowsTheSpreadOfTheEnteredNumber)
{
    // One answer for each prompt in turn: a number, then a null string standing for a cancelled
    // prompt.
    platform.inputAnswers = {QStringLiteral("18"), QString()};
    menu("FindPg");
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.inputs[0].prompt, english("L52"));
    EXPECT_EQ(platform.inputs[0].title, english("L53") + QStringLiteral(" 2632)."));
    EXPECT_EQ(platform.inputs[0].defaultAnswer, QStringLiteral("1"));
    // 18 is the right page of its spread, so the book opens at 17.
    EXPECT_EQ(book->currentPage(), 17);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 17"));

    menu("FindPg"); // cancelled: the same spread again
    // The prompt offers the current spread. An empty answer is worth 0, which is out of range, so
    // the offered 17 is kept.
    EXPECT_EQ(platform.inputs[1].defaultAnswer, QStringLiteral("17"));
    EXPECT_EQ(book->currentPage(), 17);
}

} // namespace
} // namespace rubai
