// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the program's windows, and the dialogs driven from the
// keyboard alone.
#include "app/SplashWindow.h"
#include "lang/InterfaceTexts.h"
#include "lang/LanguageModule.h"
#include "platform/QtPlatform.h"
#include "search/SearchRules.h"
#include "support/BookFixture.h"
#include "widgets/NumberedRows.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace rubai {
namespace {

// Roles a reader acts on, so they must be named even where they take no keyboard focus.
bool interactiveRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::Cell:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown: return true;
    default: return false;
    }
}

QString describe(QAccessibleInterface* node)
{
    const QObject* object = node->object();
    QString where = object ? object->objectName() : QString();
    for (const QObject* up = object ? object->parent() : nullptr; up && where.size() < 200; up = up->parent())
        if (!up->objectName().isEmpty())
            where = up->objectName() + QLatin1Char('/') + where;
    return QStringLiteral("%1 (role %2)").arg(where.isEmpty() ? QStringLiteral("?") : where).arg(int(node->role()));
}

// Walks the accessibility tree below node, as a screen reader sees it, and lists every
// visible, enabled control that a reader can reach (it takes the focus, or is something to
// act on) and that has no name. Long lists are sampled: their rows are all made alike.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int depth = 0)
{
    if (!node || !node->isValid() || depth > 30)
        return;
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    const bool reachable = state.focusable || interactiveRole(node->role());
    if (reachable && !state.disabled && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed.append(describe(node));
    const int children = std::min(node->childCount(), 40);
    for (int i = 0; i < children; ++i)
        collectUnnamed(node->child(i), unnamed, depth + 1);
}

QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
QString nameOf(QObject* object) { return accessible(object)->text(QAccessible::Name); }
QString descriptionOf(QObject* object) { return accessible(object)->text(QAccessible::Description); }

// What a screen reader announces a field as: its name, or for a drop-down list, whose name
// on Linux is the entry it shows, the label that labels it.
QString announcedAs(QWidget* field)
{
    QAccessibleInterface* node = accessible(field);
    if (node->role() != QAccessible::ComboBox)
        return node->text(QAccessible::Name);
    const auto labels = node->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name).remove(QLatin1Char(':'));
}

QWidget* focused() { return QApplication::focusWidget(); }
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    ASSERT_NE(focused(), nullptr);
    QTest::keyClick(focused(), key, modifiers);
}

// Types text into the focused control a key at a time; QTest's own typing knows only ASCII.
void type(const QString& text)
{
    for (const QChar letter : text) {
        const auto code = Qt::Key(letter.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, focused(), code, QString(letter), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, focused(), code, QString(letter), Qt::NoModifier);
    }
}

class AccessibilityTest : public test::StartedBook
{
protected:
    void SetUp() override
    {
        StartedBook::SetUp();
        // The reader's window is the active one, so the focus is where a reader's would be.
        QApplication::setActiveWindow(book.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(book.get()));
    }
    QWidget* form(const char* name) const { return language.forms().existing(QLatin1String(name)); }
    QDialog* open(const char* name)
    {
        book->showDialog(QLatin1String(name));
        auto* dialog = qobject_cast<QDialog*>(language.forms().existing(QLatin1String(name)));
        EXPECT_TRUE(dialog && dialog->isVisible()) << name;
        return dialog;
    }
    QString modulePath(const QString& file) const { return programPath(QStringLiteral("language/")) + file; }
    void useLanguage(const QString& file)
    {
        language.setLanguagePath(modulePath(file));
        language.ApplyLanguage();
    }
};

// Every window in each of three interface languages: nothing a reader can reach is left
// without a name, and the names are the language's own words.
class NamesInEveryLanguage : public AccessibilityTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(NamesInEveryLanguage, EveryReachableControlOfEveryWindowIsNamedInTheLanguage)
{
    const QString module = modulePath(QLatin1String(GetParam()));
    useLanguage(QLatin1String(GetParam()));
    const auto text = [&module](const char* key) {
        return LangText(module, QLatin1String(key)).remove(QLatin1Char('&'));
    };

    book->showContentsList();
    EXPECT_EQ(unnamedControls(book.get()), QStringList());
    EXPECT_EQ(nameOf(control("lstOgl")), text("L3"));
    EXPECT_EQ(nameOf(control("LblExit")), text("L11"));
    EXPECT_EQ(accessible(control("LblExit"))->role(), QAccessible::PushButton);

    for (const char* name : {"frmFind", "frmBMarks", "per", "font1", "frmLang", "Dialog", "Dialog1"}) {
        QDialog* dialog = open(name);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(unnamedControls(dialog), QStringList()) << name;
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The names of fields and lists follow the labels and titles that the pass puts in.
    const struct
    {
        const char* form;
        const char* control;
        const char* key;
    } named[] = {
        {"frmFind", "txtFind", "L22"},
        {"frmBMarks", "lstBMarks", "L27"},
        {"per", "lstOgl", "L33"},
        {"frmLang", "lfff", "L18"},
        {"font1", "txtPreview", "L38"},
        {"Dialog", "n", "L46"},
        {"Dialog", "p", "L47"},
        {"font1", "cmbFont(0)", "L42"},
    };
    for (const auto& place : named) {
        QWidget* dialog = language.forms().touch(QLatin1String(place.form));
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QWidget*>(QLatin1String(place.control));
        ASSERT_NE(field, nullptr) << place.control;
        EXPECT_EQ(announcedAs(field), text(place.key)) << place.form << " " << place.control;
    }

    // The About view: its links and OK are named too, and the book says what it shows.
    book->About_Click();
    EXPECT_EQ(unnamedControls(book.get()), QStringList());
    EXPECT_EQ(nameOf(control("imgopenbook")), LangText(module, QStringLiteral("L45")));
    EXPECT_EQ(accessible(control("lblWeb"))->role(), QAccessible::Link);
}

INSTANTIATE_TEST_SUITE_P(Languages, NamesInEveryLanguage, ::testing::Values("rus.lng", "eng.lng", "de.lng"));

TEST_F(AccessibilityTest, EachPageReadsAsItsNumberItsVerseAndItsTranslator)
{
    const auto expectPage = [this](const char* pane, const char* translatorLabel, int rubai) {
        QWidget* page = control(pane);
        EXPECT_EQ(nameOf(page), QStringLiteral("Рубаи %1").arg(rubai));
        const QString description = descriptionOf(page);
        const QStringList verse = store.StoreText(rubai)->split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(verse.isEmpty());
        EXPECT_TRUE(description.startsWith(verse.constFirst().trimmed())) << description.toStdString();
        EXPECT_TRUE(description.contains(verse.constLast().trimmed())) << description.toStdString();
        EXPECT_TRUE(description.endsWith(QStringLiteral("— ") + text(translatorLabel))) << description.toStdString();
        EXPECT_FALSE(description.contains(QLatin1Char('\r')));
    };
    expectPage("TxtLeft", "Lp", 1);
    expectPage("TxtRight", "rp", 2);
    EXPECT_EQ(nameOf(control("imgopenbook")), QStringLiteral("Рубаи 1 и 2"));

    // Turning the page changes what the focused book says, so a screen reader reads it out.
    key(Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), control("imgopenbook"));
    expectPage("TxtLeft", "Lp", 3);
    expectPage("TxtRight", "rp", 4);
    EXPECT_EQ(nameOf(control("imgopenbook")), QStringLiteral("Рубаи 3 и 4"));
    EXPECT_TRUE(descriptionOf(control("imgopenbook")).contains(descriptionOf(control("TxtRight"))));

    // A screen reader presses the Next caption as a button.
    QAccessibleActionInterface* next = accessible(control("LblNext"))->actionInterface();
    ASSERT_NE(next, nullptr);
    next->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(book->currentPage(), 5);
}

TEST_F(AccessibilityTest, TheMenuKeyOpensTheContextMenuOverTheBook)
{
    QPointer<QWidget> shown;
    QTimer::singleShot(0, [&shown] {
        shown = QApplication::activePopupWidget();
        if (shown)
            shown->close();
    });
    // QTest has no character for the Menu key; the press is sent as the desktop sends it.
    QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QApplication::sendEvent(control("imgopenbook"), &menuKey);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(unnamedControls(shown), QStringList());
}

TEST_F(AccessibilityTest, TheContentsListTakesTheKeyboardAndPicksWithEnter)
{
    menu("OGL"); // shown where it was, and the keyboard goes there
    ASSERT_EQ(focused(), control("lstOgl"));
    for (int step = 0; step < 5; ++step)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(shown("lstOgl"));
    EXPECT_EQ(book->currentPage(), 5); // the fifth rubai is on spread 5
}

TEST_F(AccessibilityTest, SearchFromTheKeyboardFindsAndGoesToAHit)
{
    const QString word = store.StoreText(5)->section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(','));
    QDialog* dialog = open("frmFind");
    ASSERT_EQ(focused(), dialogControl("frmFind", "txtFind"));
    type(word);
    press(Qt::Key_Return); // the default button searches
    auto* hits = dialogControl<QListView>("frmFind", "lstFound");
    ASSERT_GT(hits->model()->rowCount(), 0);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), dialogControl("frmFind", "cmdFind"));
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), hits);
    press(Qt::Key_Down);
    const int rows = hits->model()->rowCount();
    const int first = hits->currentIndex().data(RowNumberRole).toInt();
    ASSERT_GT(first, 0);
    book->setCurrentPage(book->eofId() - 2); // the reader is elsewhere in the book
    book->ShowSpread();
    ASSERT_NE(book->currentPage(), spreadHolding(first));
    press(Qt::Key_Return); // on a hit: go there, do not search again
    EXPECT_EQ(book->currentPage(), spreadHolding(first));
    EXPECT_EQ(hits->model()->rowCount(), rows);
    EXPECT_TRUE(hits->currentIndex().isValid()); // a new search would have reset the list
    EXPECT_TRUE(dialog->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(form("frmFind") && form("frmFind")->isVisible());
}

TEST_F(AccessibilityTest, RangeFromTheKeyboardStartsOnOkAndSavesWithEnter)
{
    open("Dialog");
    ASSERT_EQ(focused(), dialogControl("Dialog", "OKButton"));
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), dialogControl("Dialog", "n"));
    QTest::keyClicks(focused(), QStringLiteral("3"));
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), dialogControl("Dialog", "p"));
    QTest::keyClicks(focused(), QStringLiteral("4"));
    press(Qt::Key_Return);
    EXPECT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_FALSE(form("Dialog") && form("Dialog")->isVisible());
}

TEST_F(AccessibilityTest, BookmarksFromTheKeyboardAddAndGo)
{
    key(Qt::Key_Right); // spread 3
    open("frmBMarks");
    ASSERT_EQ(focused(), dialogControl("frmBMarks", "lstBMarks"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), dialogControl("frmBMarks", "cmdAdd"));
    press(Qt::Key_Return);
    auto* list = dialogControl<QListWidget>("frmBMarks", "lstBMarks");
    ASSERT_EQ(list->count(), 1);
    book->setCurrentPage(1);
    book->ShowSpread();
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), list);
    press(Qt::Key_Down);
    ASSERT_EQ(list->currentRow(), 0);
    press(Qt::Key_Return); // the list's Enter goes to the chosen bookmark
    EXPECT_EQ(book->currentPage(), 3);
    press(Qt::Key_Escape);
    EXPECT_FALSE(form("frmBMarks") && form("frmBMarks")->isVisible());
}

TEST_F(AccessibilityTest, DivinationEnterPressesTheFocusedButtonOnly)
{
    open("Dialog1");
    auto* name = dialogControl<QLineEdit>("Dialog1", "txtFileName");
    const QString drawnName = name->text();
    name->setFocus();
    press(Qt::Key_Return); // in the file name: no new draw
    EXPECT_EQ(name->text(), drawnName);
    dialogControl("Dialog1", "Command1")->setFocus();
    press(Qt::Key_Return);
    EXPECT_FALSE(platform.clipboard.isEmpty());
    press(Qt::Key_Escape);
    EXPECT_FALSE(form("Dialog1") && form("Dialog1")->isVisible());
}

TEST_F(AccessibilityTest, FontDialogEnterNeverOpensTheColourChooser)
{
    open("font1");
    ASSERT_NE(focused(), nullptr);
    press(Qt::Key_Return);
    EXPECT_TRUE(platform.colorRequests.empty());
    press(Qt::Key_Escape);
    EXPECT_FALSE(form("font1") && form("font1")->isVisible());
}

TEST_F(AccessibilityTest, LanguageChooserAppliesTheChosenModuleWithEnter)
{
    open("frmLang");
    auto* modules = dialogControl<QListWidget>("frmLang", "lfff");
    ASSERT_EQ(focused(), modules);
    ASSERT_GT(modules->count(), 1);
    const QString before = language.languagePath();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_NE(language.languagePath(), before);
    EXPECT_TRUE(language.languagePath().endsWith(QStringLiteral(".lng")));
    press(Qt::Key_Escape);
    EXPECT_FALSE(form("frmLang") && form("frmLang")->isVisible());
}

TEST_F(AccessibilityTest, TranslatorsListFollowsTheArrowsAndClosesWithEsc)
{
    open("per");
    auto* lines = dialogControl<QListWidget>("per", "lstOgl");
    ASSERT_EQ(focused(), lines);
    for (int step = 0; step < 3; ++step)
        press(Qt::Key_Down);
    EXPECT_EQ(book->currentPage(), 7); // the third translator's section starts on spread 7
    press(Qt::Key_Escape);
    EXPECT_FALSE(form("per") && form("per")->isVisible());
}

TEST(SplashAccessibility, TheSplashSaysWhatItIsAndHowToGoOn)
{
    Tooltips tips;
    SplashWindow splash(tips, InterfaceTexts::ownText(UiText::SplashTip), [] {});
    splash.show();
    EXPECT_EQ(unnamedControls(&splash), QStringList());
    EXPECT_FALSE(nameOf(&splash).isEmpty());
    EXPECT_TRUE(descriptionOf(&splash).contains(QStringLiteral("ESC"))) << descriptionOf(&splash).toStdString();
}

TEST_F(AccessibilityTest, GoToPromptIsNamedAndAnswersTheKeyboard)
{
    // The desktop's own input box, shown modally for real.
    QtPlatform desktop(QStringLiteral("Tarvil Рубаи"));
    QStringList unnamed{QStringLiteral("not shown")};
    QString fieldName;
    bool focusInField = false;
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, &reader, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return; // not up yet
        reader.stop();
        unnamed = unnamedControls(box);
        QWidget* fieldFocused = box->focusWidget();
        focusInField = qobject_cast<QLineEdit*>(fieldFocused) != nullptr;
        fieldName = fieldFocused ? nameOf(fieldFocused) : QString();
        QApplication::setActiveWindow(box);
        if (!fieldFocused || !QTest::qWaitForWindowActive(box)) {
            box->close(); // answered as a cancel: the checks below say why
            return;
        }
        QTest::keyClicks(fieldFocused, QStringLiteral("17"));
        QTest::keyClick(fieldFocused, Qt::Key_Return);
    });
    reader.start();
    const QString answer = desktop.inputBox(
        book.get(), QStringLiteral("Введите номер рубаи:"), QStringLiteral("Перейти"), QStringLiteral("1"));
    EXPECT_EQ(unnamed, QStringList());
    EXPECT_TRUE(focusInField);
    EXPECT_EQ(fieldName, QStringLiteral("Введите номер рубаи:"));
    EXPECT_EQ(answer, QStringLiteral("17"));
}

} // namespace
} // namespace rubai
