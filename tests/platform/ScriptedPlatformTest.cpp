// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedPlatform.h"
#include "platform/Color.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace rubai {
namespace {

// Settings colours are laid out as 0x00BBGGRR, the reverse of the usual RGB order. The last check
// uses three different channels, so swapping any two would show: red 0x12 stays in the low byte,
// green 0x34 moves up 8 bits and blue 0x56 up 16, giving 0x00563412.
TEST(Color, SettingsColourKeepsRedInTheLowByte)
{
    EXPECT_EQ(toQColor(0x000000FFu), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0x00FF0000u), QColor(0, 0, 255));
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x00563412u);
}

TEST(QtPlatform, ClipboardTextReachesTheSystemClipboard)
{
    QtPlatform platform(QStringLiteral("Tarvil Рубаи"));
    platform.setClipboardText(QStringLiteral("Рубаи\r\nвторая строка"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Рубаи\r\nвторая строка"));
}

// The real colour chooser, answered from a zero-time timer once it is up.
TEST(QtPlatform, TheColourChoosersCustomColoursStartBlackEveryTime)
{
    QtPlatform platform(QStringLiteral("Tarvil Рубаи"));
    // Custom colours are static in QColorDialog and shared by the whole process, so this white is
    // still in slot 3 when pickColor starts.
    QColorDialog::setCustomColor(3, Qt::white); // as Qt's own settings would bring them in
    std::vector<QColor> seen;
    // This must be called before pickColor, which blocks until the dialog closes; the queued timer
    // then fires inside the dialog's own event loop.
    const auto lookThenCancel = [&seen] {
        QTimer::singleShot(0, [&seen] {
            for (int i = 0; i < QColorDialog::customCount(); ++i)
                seen.push_back(QColorDialog::customColor(i));
            QColorDialog::setCustomColor(5, Qt::red); // the reader adds a colour of their own
            if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    };
    lookThenCancel();
    EXPECT_FALSE(platform.pickColor(nullptr, 0).has_value());
    lookThenCancel();
    EXPECT_FALSE(platform.pickColor(nullptr, 0).has_value());
    // With 16 custom slots, two calls give 32 entries. Without this check, a timer that never
    // fired would leave the loop below nothing to compare.
    ASSERT_EQ(seen.size(), 32u); // both calls
    for (const QColor& colour : seen)
        EXPECT_EQ(colour, QColor(Qt::black));
}

TEST(ScriptedPlatform, AnswersInOrderThenCancels)
{
    test::ScriptedPlatform platform;
    platform.inputAnswers = {QStringLiteral("17")};
    EXPECT_EQ(platform.inputBox(nullptr, QStringLiteral("?"), QStringLiteral("t"), QStringLiteral("1")),
              QStringLiteral("17"));
    // The only queued answer is used up, so this call counts as cancelled, yet it is still
    // recorded in inputs.
    EXPECT_EQ(platform.inputBox(nullptr, QStringLiteral("?"), QStringLiteral("t"), QStringLiteral("1")), QString());
    ASSERT_EQ(platform.inputs.size(), 2u);
    EXPECT_EQ(platform.inputs[0].defaultAnswer, QStringLiteral("1"));
    EXPECT_FALSE(platform.saveFileName(nullptr, {}).has_value());
}

} // namespace
} // namespace rubai
