// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace rubai {

// The width a window needs so that the window manager shows its whole title: the title in
// the title bar's font, set bold as most desktops draw it, with room for the window's icon
// and buttons beside it. Never more than the width of the screen the window is on.
int widthForTitle(const QString& title, const QWidget* window);

} // namespace rubai
