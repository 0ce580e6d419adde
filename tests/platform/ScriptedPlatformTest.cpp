// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Color.h"
#include "platform/QtPlatform.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace rubai {
namespace {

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

TEST(ScriptedPlatform, AnswersInOrderThenCancels)
{
    test::ScriptedPlatform platform;
    platform.inputAnswers = {QStringLiteral("17")};
    EXPECT_EQ(platform.inputBox(nullptr, QStringLiteral("?"), QStringLiteral("t"), QStringLiteral("1")),
              QStringLiteral("17"));
    EXPECT_EQ(platform.inputBox(nullptr, QStringLiteral("?"), QStringLiteral("t"), QStringLiteral("1")),
              QString());
    ASSERT_EQ(platform.inputs.size(), 2u);
    EXPECT_EQ(platform.inputs[0].defaultAnswer, QStringLiteral("1"));
    EXPECT_FALSE(platform.saveFileName(nullptr, {}).has_value());
}

} // namespace
} // namespace rubai
