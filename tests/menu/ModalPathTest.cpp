// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu and the dialogs it opens, run through the real modal path: the menu's own
// event loop, then the dialog's nested one, each answered by the reader from a timer.
#include "menu/PopupMenu.h"
#include "support/BookFixture.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace rubai {
namespace {

// Waits, without blocking the event loop that is running, until ready() holds, then acts.
// After five seconds it gives up and closes whatever popup or modal window is open, so that
// a fault ends the test instead of hanging it.
void answerWhen(std::function<bool()> ready, std::function<void()> act, bool& answered)
{
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, poll, [=, &answered] {
        if (ready()) {
            answered = true;
            act();
        } else if (waited->elapsed() < 5000) {
            return;
        } else if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
        delete waited;
        poll->deleteLater();
    });
    poll->start(10);
}

QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Picks the context menu's item for a command with the keyboard, as a reader does, opening
// the submenu that holds it first (the language chooser is in the language submenu).
void choose(QMenu* menu, Operation command)
{
    for (QAction* item : menu->actions()) {
        if (operationOf(item) == command && item->isVisible()) {
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        QMenu* submenu = item->menu();
        if (submenu && std::any_of(submenu->actions().cbegin(), submenu->actions().cend(), [command](const QAction* a) {
                return operationOf(a) == command;
            })) {
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Right);
            choose(submenu, command);
            return;
        }
    }
}

struct ModalCase
{
    Operation command;
    const char* form;
};

class ModalPathTest : public test::StartedBook, public ::testing::WithParamInterface<ModalCase>
{
protected:
    void openContextMenu() { book->popupMenu().ShowPopupMenu(book->mapToGlobal(QPoint(200, 200))); }
};

TEST_P(ModalPathTest, TheDialogRunsModallyAndIsGoneWhenClosed)
{
    platform.runsModalLoops = true;
    const ModalCase chosen = GetParam();
    const QString form = QLatin1String(chosen.form);

    bool menuAnswered = false;
    bool dialogAnswered = false;
    QPointer<QWidget> dialog;
    bool wasModal = false;
    answerWhen([] { return openMenu() != nullptr; },
               [&] {
                   answerWhen(
                       [&] {
                           QWidget* modal = QApplication::activeModalWidget();
                           return modal && modal->objectName() == form && modal->isVisible();
                       },
                       [&] {
                           dialog = QApplication::activeModalWidget();
                           wasModal = true;
                           QTest::keyClick(dialog, Qt::Key_Escape);
                       },
                       dialogAnswered);
                   choose(openMenu(), chosen.command);
               },
               menuAnswered);
    openContextMenu(); // returns once the menu and the dialog it opened are both done

    EXPECT_TRUE(menuAnswered);
    EXPECT_TRUE(dialogAnswered);
    EXPECT_TRUE(wasModal);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull()) << "closing deletes the dialog";
    EXPECT_EQ(language.forms().existing(form), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The context menu is whole afterwards: it opens again and its items still work.
    bool againAnswered = false;
    answerWhen([] { return openMenu() != nullptr; }, [] { choose(openMenu(), Operation::Contents); }, againAnswered);
    openContextMenu();
    EXPECT_TRUE(againAnswered);
    EXPECT_TRUE(shown("lstOgl"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialogOfTheContextMenu, ModalPathTest,
    ::testing::Values(ModalCase{Operation::LanguageChooser, "frmLang"}, ModalCase{Operation::Fonts, "font1"},
                      ModalCase{Operation::SearchModal, "frmFind"}, ModalCase{Operation::Translators, "per"},
                      ModalCase{Operation::SaveRange, "Dialog"}, ModalCase{Operation::Divination, "Dialog1"}),
    [](const ::testing::TestParamInfo<ModalCase>& info) { return std::string(info.param.form); });

} // namespace
} // namespace rubai
