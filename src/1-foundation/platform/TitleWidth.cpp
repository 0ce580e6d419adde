// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TitleWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace rubai {
namespace {

// The window's icon and up to three buttons on the title bar, with the bar's padding and the
// gap a centred title keeps from them.
constexpr int kTitleBarControls = 120;

} // namespace

int widthForTitle(const QString& title, const QWidget* window)
{
    // Qt hands the desktop's title-bar font to the widgets under this name.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int wanted = QFontMetrics(font).horizontalAdvance(title) + kTitleBarControls;
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? std::min(wanted, screen->availableGeometry().width()) : wanted;
}

} // namespace rubai
