// SPDX-License-Identifier: GPL-3.0-or-later
// The interface as a reader of each shipped module sees it: every window and the messages
// the program shows speak the module's language, and nothing of another script slips in
// beyond the book's own texts, the product's name, paths, OK and the system's own words.
#include "book/TranslatorTable.h"
#include "lang/InterfaceTexts.h"
#include "lang/LanguageSwitch.h"
#include "menu/CommandTable.h"
#include "menu/PopupMenu.h"
#include "menu/SidebarMenu.h"
#include "profile/ProfileFile.h"
#include "search/SearchRules.h"
#include "speech/DivinationDialog.h"
#include "support/BookFixture.h"
#include "widgets/BalloonTip.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace rubai {
namespace {

enum class Script { Latin, Cyrillic };

struct ShippedModule
{
    const char* file;
    Script script;
};
void PrintTo(const ShippedModule& module, std::ostream* out) { *out << module.file; }

// Words of the other script a text may hold: the product's name, the key a tip names, the
// extension of the module files, the patterns of the file types, and the Web the edition's
// link caption names.
QString withoutAllowedWords(QString text)
{
    for (const char* allowed :
         {"Tarvil Рубаи", "Tarvil - Рубаи", "Tarvil", "ESC", "OK", "<lng>", "lng", "(*.txt)", "(*.*)", "Web"})
        text.remove(QString::fromUtf8(allowed));
    return text;
}

// The letters of text that belong to the other script than the interface's.
QString foreignLetters(const QString& text, Script script)
{
    const QChar::Script foreign = script == Script::Latin ? QChar::Script_Cyrillic : QChar::Script_Latin;
    QString found;
    for (const QChar c : withoutAllowedWords(text))
        if (c.isLetter() && c.script() == foreign)
            found += c;
    return found;
}

// A path the program names stays as it is: lines that hold one are left out.
QString withoutPaths(const QString& text)
{
    QStringList kept;
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        if (!line.contains(QLatin1Char('/')))
            kept << line;
    return kept.join(QStringLiteral("\r\n"));
}

class ReaderLanguage : public test::StartedBook, public ::testing::WithParamInterface<ShippedModule>
{
protected:
    void SetUp() override
    {
        StartedBook::SetUp();
        language.setLanguagePath(modulePath());
        language.ApplyLanguage();
    }

    QString modulePath() const { return programPath(QStringLiteral("language/")) + QLatin1String(GetParam().file); }
    QString moduleText(UiText id) const { return InterfaceTexts(ProfileSnapshot(modulePath())).text(id); }

    // Every text a window shows: its title, its visible controls' captions, tips and list
    // entries, and its balloon tips; controls that show the book, the reader's typing or the
    // system's names (faces, voices) are left out.
    void collect(QWidget* window, const QStringList& leftOut)
    {
        const auto note = [&](const QObject* from, const QString& text) {
            if (from && !text.isEmpty())
                seen.push_back({window->objectName() + QLatin1Char('/') + from->objectName(), text});
        };
        note(window, window->windowTitle());
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (leftOut.contains(control->objectName()))
                continue;
            if (auto* tip = qobject_cast<BalloonTip*>(control)) {
                note(tip->control(), tip->tool().text);
                continue;
            }
            if (!control->isVisibleTo(window) || qobject_cast<QLineEdit*>(control))
                continue;
            note(control, control->toolTip());
            if (auto* label = qobject_cast<QLabel*>(control))
                note(control, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                note(control, button->text());
            else if (auto* box = qobject_cast<QGroupBox*>(control))
                note(control, box->title());
            else if (auto* list = qobject_cast<QComboBox*>(control))
                for (int i = 0; i < list->count(); ++i)
                    note(control, list->itemText(i));
            else if (auto* list = qobject_cast<QListWidget*>(control))
                for (int i = 0; i < list->count(); ++i)
                    note(control, list->item(i)->text());
        }
    }
    void collectMenu(const QMenu* menu)
    {
        for (const QAction* action : menu->actions()) {
            if (!action->isVisible())
                continue;
            seen.push_back({menu->objectName() + QLatin1Char('/') + action->objectName(), action->text()});
            if (action->menu())
                collectMenu(action->menu());
        }
    }

    void expectOwnScript(const QString& where, const QString& text) const
    {
        EXPECT_EQ(foreignLetters(text, GetParam().script), QString())
            << where.toStdString() << ": " << text.toStdString();
    }

    struct Seen
    {
        QString where;
        QString text;
    };
    std::vector<Seen> seen;
};

TEST_P(ReaderLanguage, EveryWindowSpeaksTheModulesLanguage)
{
    // The main window: its menus, the tips of its clasps and the About view's own lines; the
    // pages, their numbers and the book's captions are the book's.
    for (QAction* title : book->menuBar()->actions())
        if (title->isVisible()) {
            seen.push_back({QStringLiteral("menu bar"), title->text()});
            if (title->menu())
                collectMenu(title->menu());
        }
    for (const char* tipped : {"LblBack", "LblNext", "LblExit"})
        seen.push_back({QLatin1String(tipped), control(tipped)->toolTip()});
    for (const char* caption : {"LblBack", "LblNext"})
        seen.push_back({QLatin1String(caption), text(caption)});
    book->About_Click();
    seen.push_back({QStringLiteral("title"), book->windowTitle()});
    for (const char* own : {"lblVersion", "lblHistory", "lblabou", "lblZak", "lblThen", "lblWeb", "lblMail"})
        seen.push_back({QLatin1String(own), text(own)});
    book->lblOk_Click();
    book->popupMenu().BuildPopupMenu();
    collectMenu(book->popupMenu().MainPopup());

    // The book's lines, the system's faces and voices, the modules' own names, and the chooser's
    // path label, which lies below the window's edge.
    const QStringList bookTexts{QStringLiteral("lstOgl"),
                                QStringLiteral("Label1"),
                                QStringLiteral("lstEngine"),
                                QStringLiteral("cmbFont(0)"),
                                QStringLiteral("lfff"),
                                QStringLiteral("tf")};
    for (const char* name : {"frmFind", "frmBMarks", "per", "font1", "frmLang", "Dialog", "Dialog1"}) {
        QWidget* dialog = language.forms().touch(QLatin1String(name));
        ASSERT_NE(dialog, nullptr) << name;
        // The translators' heading is the one Label1 that is the interface's, not the book's.
        QStringList leftOut = bookTexts;
        if (QLatin1String(name) == QLatin1String("per"))
            leftOut.removeAll(QStringLiteral("Label1"));
        collect(dialog, leftOut);
    }
    // The draw's line speaks the module's language around the translator's name, which is
    // the book's.
    for (Seen& text : seen)
        if (text.where == QStringLiteral("Dialog1/lblDrawn")) {
            const int drawn =
                qobject_cast<DivinationDialog*>(language.forms().existing(QStringLiteral("Dialog1")))->drawnRubai();
            text.text.remove(*store.translatorName(translatorOfRubai(drawn)));
        }
    // The chooser names each module in the module's own language, between its own words.
    auto* modules = dialogControl<QListWidget>("frmLang", "lfff");
    ASSERT_GT(modules->count(), 0);
    for (int row = 0; row < modules->count(); ++row)
        EXPECT_TRUE(modules->item(row)->text().contains(QStringLiteral(" - ") + moduleText(UiText::ModuleAuthor) +
                                                        QStringLiteral(" - ")));

    ASSERT_GT(seen.size(), 100u);
    for (const Seen& text : seen)
        expectOwnScript(text.where, text.text);
    // The texts that used to be fixed come from the module.
    const auto shows = [this](const QString& text) {
        return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.text == text; });
    };
    for (const UiText id : {UiText::PreviousTip,
                            UiText::TranslatorsHeading,
                            UiText::SpeakAloud,
                            UiText::StyleBold,
                            UiText::CopyTip,
                            UiText::AboutDescription})
        EXPECT_TRUE(shows(moduleText(id))) << InterfaceTexts::keyName(id).toStdString();
    EXPECT_TRUE(shows(balloonText(moduleText(UiText::SearchTip))));
    // The texts the edition carries are the module's where it says them, else the edition's
    // own, so the Russian module shows exactly what the edition holds.
    const std::pair<UiText, int> editionTexts[] = {
        {UiText::PreviousCaption, store_offset::Previous},
        {UiText::NextCaption, store_offset::Next},
        {UiText::AboutCredits, store_offset::Credits},
        {UiText::AboutPoet, store_offset::FirstAboutText},
        {UiText::AboutLegend, store_offset::SecondAboutText},
        {UiText::WebLinkCaption, store_offset::WebLink},
        {UiText::MailLinkCaption, store_offset::MailLink},
    };
    for (const auto& [id, offset] : editionTexts) {
        const QString said = moduleText(id);
        const QString expected = said.isEmpty() ? *store.StoreText(book->eofId() + offset) : said;
        EXPECT_TRUE(shows(expected)) << InterfaceTexts::keyName(id).toStdString();
        if (QLatin1String(GetParam().file) == QLatin1String("rus.lng")) {
            EXPECT_TRUE(said.isEmpty()) << InterfaceTexts::keyName(id).toStdString();
        }
    }
}

TEST_P(ReaderLanguage, SavedTranscriptsCloseWithALineInTheModulesLanguage)
{
    // A search for a comma, which every rubai holds, saved; a range of two rubai, saved.
    QWidget* find = language.forms().touch(QStringLiteral("frmFind"));
    QTest::keyClicks(find->findChild<QLineEdit*>(QStringLiteral("txtFind")), QStringLiteral(","));
    find->findChild<QAbstractButton*>(QStringLiteral("cmdFind"))->click();
    const QString searchFile = workingFolder.filePath(QStringLiteral("search"));
    platform.saveAnswers.push_back(searchFile);
    find->findChild<QAbstractButton*>(QStringLiteral("cmds"))->click();

    QWidget* range = language.forms().touch(QStringLiteral("Dialog"));
    range->findChild<QLineEdit*>(QStringLiteral("n"))->setText(QStringLiteral("1"));
    range->findChild<QLineEdit*>(QStringLiteral("p"))->setText(QStringLiteral("2"));
    const QString rangeFile = workingFolder.filePath(QStringLiteral("range"));
    platform.saveAnswers.push_back(rangeFile);
    range->findChild<QAbstractButton*>(QStringLiteral("OKButton"))->click();

    const auto lastLine = [](const QString& path) {
        QFile file(path + QStringLiteral(".txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        return lines.isEmpty() ? QString() : lines.constLast();
    };
    const QString searchLine = lastLine(searchFile);
    const QString rangeLine = lastLine(rangeFile);
    const int hits = BookSearch(store).find(QStringLiteral(","), false, QString()).hitCount;
    EXPECT_EQ(searchLine, moduleText(UiText::SearchSummary).arg(QStringLiteral(","), QString::number(hits)));
    EXPECT_EQ(rangeLine, moduleText(UiText::RangeSummary).arg(2));
    expectOwnScript(QStringLiteral("search"), searchLine);
    expectOwnScript(QStringLiteral("range"), rangeLine);
    // The Russian interface writes the lines as it always has.
    if (QLatin1String(GetParam().file) == QLatin1String("rus.lng")) {
        EXPECT_EQ(searchLine, QStringLiteral(" Результат поиска: - , - Найдено совпадений: ") + QString::number(hits));
        EXPECT_EQ(rangeLine, QStringLiteral("Сохранено: 2"));
    }
}

// What sets a message off, and the text it must begin with.
struct Trigger
{
    const char* name;
    UiText opening;
    std::function<void()> run;
    int systemParagraph = -1; // the paragraph that hands on the system's reason, left unchecked
};

TEST_P(ReaderLanguage, EveryMessageSpeaksTheModulesLanguage)
{
    const QString folder = workingFolder.path();
    const auto run = [this](Operation operation) { book->commands().run(operation); };
    // Each trigger is one thing a reader does that the program answers with a message.
    const std::vector<Trigger> triggers = {
        {"empty search",
         UiText::NothingToFind,
         [this] {
             QWidget* find = language.forms().touch(QStringLiteral("frmFind"));
             find->findChild<QLineEdit*>(QStringLiteral("txtFind"))->clear();
             find->findChild<QAbstractButton*>(QStringLiteral("cmdFind"))->click();
         }},
        {"print",
         UiText::PageSentToPrinter,
         [&] {
             platform.printAnswers.push_back(true);
             platform.printToFile = folder + QStringLiteral("/page.pdf");
             run(Operation::Print);
         }},
        {"help without a file", UiText::HelpNotFound, [&] { run(Operation::Help); }},
        {"save over a file",
         UiText::ReplaceQuestion,
         [&] {
             test::writeBytes(folder + QStringLiteral("/kept.txt"), QByteArrayLiteral("x"));
             platform.saveAnswers.push_back(folder + QStringLiteral("/kept"));
             run(Operation::SaveSpreadText);
         }},
        {"save into no folder",
         UiText::SaveFailed,
         [&] {
             platform.saveAnswers.push_back(folder + QStringLiteral("/none/spread"));
             run(Operation::SaveSpreadText);
         },
         1},
        {"export nobody opens",
         UiText::ExportNotOpened,
         [&] {
             platform.shellSucceeds = false;
             run(Operation::ExportToWord);
             platform.shellSucceeds = true;
         }},
        // The submenu's item speaks from its second choice on.
        {"about modules",
         UiText::AboutModules,
         [&] {
             run(Operation::AboutModules);
             run(Operation::AboutModules);
         }},
        {"bookmarks not saved",
         UiText::BookmarksNotSaved,
         [&] {
             ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("qelbmark.dat")));
             run(Operation::AddBookmark);
         },
         1},
        {"settings not saved",
         UiText::SettingsNotSaved,
         [this] {
             // A folder where the file should be: no write can replace it.
             QFile::remove(settingsPath());
             ASSERT_TRUE(QDir(programFolder.path()).mkdir(QStringLiteral("qel2.ini")));
             switchInterfaceLanguage(context, book.get(), modulePath());
         }},
    };
    for (const Trigger& trigger : triggers) {
        SCOPED_TRACE(trigger.name);
        platform.messages.clear();
        platform.questions.clear();
        platform.saveRequests.clear();
        trigger.run();
        // Some answers come later, from the event loop (a program that could not open a file).
        (void)QTest::qWaitFor([&] { return !platform.messages.empty() || !platform.questions.empty(); }, 2000);
        std::vector<test::ScriptedPlatform::Message> shown = platform.messages;
        shown.insert(shown.end(), platform.questions.begin(), platform.questions.end());
        ASSERT_EQ(shown.size(), 1u);
        const QString opening = moduleText(trigger.opening).section(QStringLiteral("%1"), 0, 0);
        EXPECT_TRUE(shown[0].text.startsWith(opening)) << shown[0].text.toStdString();
        QStringList paragraphs = shown[0].text.split(QStringLiteral("\r\n\r\n"));
        if (trigger.systemParagraph >= 0 && trigger.systemParagraph < paragraphs.size())
            paragraphs.removeAt(trigger.systemParagraph);
        expectOwnScript(QLatin1String(trigger.name), withoutPaths(paragraphs.join(QStringLiteral("\r\n\r\n"))));
        expectOwnScript(QLatin1String(trigger.name), shown[0].title);
        for (const SaveFileRequest& request : platform.saveRequests) {
            expectOwnScript(QLatin1String(trigger.name), request.title);
            expectOwnScript(QLatin1String(trigger.name), request.filter);
        }
    }
}

// The Ukrainian module is 5.lng.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ReaderLanguage,
    ::testing::Values(ShippedModule{"eng.lng", Script::Latin}, ShippedModule{"de.lng", Script::Latin},
                      ShippedModule{"fr.lng", Script::Latin}, ShippedModule{"tl.lng", Script::Latin},
                      ShippedModule{"rus.lng", Script::Cyrillic}, ShippedModule{"5.lng", Script::Cyrillic}),
    [](const ::testing::TestParamInfo<ShippedModule>& info) {
        const std::string file = info.param.file;
        const std::string name = file.substr(0, file.find('.'));
        return name == "5" ? std::string("ukrainian") : name;
    });

} // namespace
} // namespace rubai
