// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own message and input boxes, shown modally for real and measured while up.
#include "book/PageEntry.h"
#include "platform/QtPlatform.h"
#include "platform/TitleWidth.h"
#include "support/QtPrinting.h"
#include "widgets/TitleStrip.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace rubai {
namespace {

struct ShownBox
{
    QString title;
    int width = -1;
    bool fixed = false;      // its least and greatest sizes are one
    int stripTitleRoom = -1; // the room a title strip of the program's own leaves its title
};

// Opens a box with open(), and once it is up notes its title and width and cancels it.
ShownBox measure(const std::function<void()>& open)
{
    ShownBox shown;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return; // not up yet
        watcher.stop();
        shown = {box->windowTitle(), box->width(), box->minimumSize() == box->maximumSize()};
        if (wantsTitleStrip(box)) {
            giveTitleStrip(box);
            auto* strip = box->findChild<TitleStrip*>();
            shown.stripTitleRoom = strip->titleRoom().width();
        }
        box->reject();
    });
    watcher.start();
    open();
    return shown;
}

TEST(DesktopBoxes, AreAsWideAsTheirTitlesNeed)
{
    // Short texts under longer titles, where the text alone would make the box narrow: the
    // reader saw "T… и" over "Page sent to printer." and the go-to prompt's range cut off.
    QtPlatform desktop(QStringLiteral("Tarvil Рубаи"));
    QWidget owner;
    const struct
    {
        const char* what;
        std::function<void()> open;
        QString title;
    } cases[] = {
        {"message under the application's title",
         [&] { desktop.messageBox(&owner, QStringLiteral("Page sent to printer."), QString(), MessageIcon::None); },
         QStringLiteral("Tarvil Рубаи")},
        {"message with a title of its own",
         [&] {
             desktop.messageBox(
                 &owner, QStringLiteral("Нет."), QStringLiteral("Ошибка интерфейса..."), MessageIcon::Exclamation);
         },
         QStringLiteral("Ошибка интерфейса...")},
        {"Russian go-to prompt",
         [&] {
             desktop.inputBox(&owner,
                              QStringLiteral("Введите номер рубаи:"),
                              pagePromptTitle(QStringLiteral("Перейти к рубаи (1 -"), 2633),
                              QStringLiteral("1"));
         },
         QStringLiteral("Перейти к рубаи (1 - 2632).")},
        {"German go-to prompt",
         [&] {
             desktop.inputBox(&owner,
                              QStringLiteral("Nummer eines Rubai eingeben:"),
                              pagePromptTitle(QStringLiteral("Gehe zu Rubai (1 bis"), 2633),
                              QStringLiteral("1"));
         },
         QStringLiteral("Gehe zu Rubai (1 bis 2632).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShownBox shown = measure(c.open);
        EXPECT_EQ(shown.title, c.title);
        EXPECT_GE(shown.width, widthForTitle(c.title, &owner));
        // Of a fixed size, declared so, so that a desktop offers no maximise and a tiling one
        // floats them; where the program draws the title bars, its strip holds the whole title.
        EXPECT_TRUE(shown.fixed);
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(shown.stripTitleRoom, QFontMetrics(bold).horizontalAdvance(c.title));
    }
}

TEST(DesktopBoxes, ATitleLongerThanTheScreenLeavesTheBoxOnIt)
{
    QtPlatform desktop(QStringLiteral("Tarvil Рубаи"));
    QWidget owner;
    const QString title = QStringLiteral("Ошибка интерфейса... ").repeated(60);
    const ShownBox message =
        measure([&] { desktop.messageBox(&owner, QStringLiteral("Нет."), title, MessageIcon::None); });
    const ShownBox prompt = measure([&] { desktop.inputBox(&owner, QStringLiteral("?"), title, QString()); });
    const int screenWidth = owner.screen()->availableGeometry().width();
    EXPECT_GT(message.width, 0);
    EXPECT_LE(message.width, screenWidth);
    EXPECT_GT(prompt.width, 0);
    EXPECT_LE(prompt.width, screenWidth);
}

} // namespace
} // namespace rubai
